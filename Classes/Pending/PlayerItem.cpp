/*
 * Drops the item lottery reply, so a draw adds nothing to the player here.
 */
#include "Model/Player.h"

void Player::Server_RespItemLottery(const MSG_RESP_ITEMLOTTERY&) {}
