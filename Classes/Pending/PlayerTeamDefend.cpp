/*
 * Drops team defence invitations, so none is kept for the player to answer.
 */
#include "Model/Player.h"

void Player::Server_RespTeamDefendInvitation(const MSG_RESP_TEAM_DEFEND_INVITATION&) {}
