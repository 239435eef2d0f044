// Requests. Training, housing and upgrading soldiers.
#pragma once

#include <cstdint>

// Declares the soldier requests; they return nothing, and outcomes come back through the answer
// handlers listed in Soldier.cpp.
void RequestCreateSoldier(int buildingId, int soldierId, int8_t useGems, uint8_t count);
void RequestCancelSoldier(int buildingId, int soldierId);
void RequestBuildSoldierInfo(int buildingId);
void RequestUpgradeSoldier(int soldierId);
void RequestSpeedSoldier(int buildingId);
void RequestSpeedUpgradeSoldier();
void RequestDeleteSoldier(int buildingId, int soldierId);
