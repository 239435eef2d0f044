/*
 * Drops the MSG_RESP_ECTYPE_CLEAN reply, so its contents reach no player state.
 */
#include "Model/Player.h"

void Player::Server_RespEctypeClean(const MSG_RESP_ECTYPE_CLEAN&) {}
