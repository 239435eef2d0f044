#include "Model/Player.h"

void Player::SetTeamDungeonEnterNum(int) {}
void Player::SetTeamDungeonRefreshTime(float) {}
void Player::RemoveRoomInvitationById(int) {}
void Player::Server_RespTeamDungeonInvitetation(const MSG_RESP_ROOM_INVITATION&) {}
