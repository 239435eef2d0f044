/*
 * Drops room invitations and entry counts, so RemoveRoomInvitationById finds nothing stored by
 * them.
 */
#include "Model/Player.h"

void Player::SetTeamDungeonEnterNum(int) {}
void Player::RemoveRoomInvitationById(int) {}
void Player::Server_RespTeamDungeonInvitetation(const MSG_RESP_ROOM_INVITATION&) {}
// Gives 0, not the number last passed to SetTeamDungeonEnterNum.
int Player::GetTeamDungeonEnterNum() const {
    return {};
}
