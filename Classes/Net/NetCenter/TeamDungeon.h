// Requests. Team-dungeon rooms.
#pragma once

#include <cstdint>

// Declares the senders for team-dungeon rooms. The hero team is no parameter: joining, creating
// and accepting an invitation read it from CHeroTeamMgr.
void RequestJoinRoom(int dungeonId);
void RequestCancelJoinRoom();
void RequesetRoomPlayerLineup(int64_t memberId);
void RequestRoomChangeLineup();
void RequestTeamDungeonChangePos(int position);
void RequestTeamDungeonExitRoom();
void RequestCreateRoom(int dungeonId);
void RequestTeamDungeonInvitePlayer();
void RequestTeamDungeonAgreeInvite(int roomId, int dungeonId);
void RequestRoomKickPlayer(int64_t memberId);
void RequestTeamDungeonRoomReady();
void RequestTeamDungeonInfo();
void RequestRoomDungeonReward();
