/*
 * Accepts the four team dungeon replies (info, building, soldier, hero) and leaves the player's
 * data untouched by each.
 */
#include "Model/DungePlayer.h"

void DungePlayer::Server_RespTeamDungeonInfo(const MSG_RESP_ROOM_DUNGEON_INFO&) {}
void DungePlayer::Server_RespTeamDungeonBuilding(const MSG_RESP_ROOM_DUNGEON_BUILDING&) {}
void DungePlayer::Server_RespTeamDungeonSoldier(const MSG_RESP_ROOM_DUNGEON_SOLDIER&) {}
void DungePlayer::Server_RespTeamDungeonHero(const MSG_RESP_ROOM_DUNGEON_HERO&) {}
