// Requests. Buildings of the own city and of visited ones.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "Net/Messages/Building.h"

void RequestCreateBuilding(int baseId, uint16_t x, uint16_t y, int useGems);
void RequestUpgradeBuilding(int buildingId, int useGems);
void RequestCancelBuild(int buildingId);
void RequestSpeedBuild(int buildingId);
void RequestMoveBuild(int buildingId, uint16_t x, uint16_t y);
void RequestGainresBuilding(int buildingId);
void RequestChangeBuilding(int buildingId, int newBaseId);
void RequestFillStorageCredit(int kind, int amount);
void RequestDelBuilding(int buildingId, int useGems);
void RequestAddBuildingQueue();
void RequestBuildingShoping(int kind, int goodsId);
void RequestUpgradeWall(const MSG_REQUEST_UPGRADEWALL& request);

// Replaces the heroes bound to a tower.
void RequestBuildingBindHero(uint32_t buildingId, std::span<const uint32_t> heroIds);

// Sends the layout editor's arrangement, once it is complete.
void RequestChangeBuildingPos();

// The same for a stored home layout.
void RequestChangeBuildingPos2(int layoutIndex);

void RequestChangeBuildingStr(uint16_t buildingId, std::string_view text);
