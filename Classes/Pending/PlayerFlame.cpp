/*
 * Drops the flame replies for ranks, grabs, defence and rewards, and lets time pass without
 * effect.
 */
#include "Model/Player.h"

void Player::Server_RespFlameInfo(const MSG_RESP_FLAME_INFO&) {}
void Player::Server_RespFlameRank(const MSG_RESP_FLAME_RANK&) {}
void Player::Server_RespFlameGrabHero(const MSG_RESP_FLAME_GRAB_HERO&) {}
void Player::Server_RespFlameGrab(const MSG_RESP_FLAME_GRAB&) {}
void Player::Server_RespFlameDefendList(const MSG_RESP_FLAME_DEFEND_LIST&) {}
void Player::Server_RespFlameDefendHero(const MSG_RESP_FLAME_DEFEND_HERO&) {}
void Player::Server_RespFlameDefend(const MSG_RESP_FLAME_DEFEND&) {}
void Player::Server_RespFlameReward(const MSG_RESP_FLAME_REWARD&) {}
// Spelled Resq where its neighbours have Resp, so a search for Server_Resp passes it by.
void Player::Server_ResqFlameCount(const MSG_RESP_FLAME_COUNT&) {}
void Player::_flameUpdate(float seconds) {}
// False from the empty braces, whatever Server_RespFlameInfo delivered.
bool Player::IsFlameFightVaild() const {
    return {};
}
