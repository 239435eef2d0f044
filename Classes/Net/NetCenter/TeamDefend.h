// Requests. Team-defence rooms.
#pragma once

#include <cstdint>

#include "Net/Messages/TeamDefend.h"

// Declares the senders for team-defence rooms. Dungeon ids, areas, rotations and base ids come in
// as int but are cast to 16 or 8 bits, so callers must keep them within that range.
void RequestTeamDefendJoinRoom(int dungeonId, const TeamDefendBuilding& layout);
void RequestTeamDefendCancelJoinRoom();
void RequestTeamDefendChangeBuilding(const TeamDefendBuilding& layout);
void RequestTeamDefendChangePosition(int area);
void RequestTeamDefendChangeRatate(int rotation);
void RequestTeamDefendExitRoom();
void RequestTeamDefendCreateRoom(int dungeonId, const TeamDefendBuilding& layout);
void RequestTeamDefendInvitePlayer(uint32_t power);
void RequestTeamDefendAgreeInvitePlayer(int roomId, int dungeonId, const TeamDefendBuilding& layout);
void RequestTeamDefendKickPlayer(int64_t memberId);
void RequestTeamDefendRoomReady();
// Has the same effect as RequestTeamDefendRoomReady.
void RequestTeamDefendReady();
void RequestTeamDefendReward();
void RequestTeamDefendBuildingLevelUp(int baseId);
void RequestTeamDefendBuildingLevelUpSpeedUp();
