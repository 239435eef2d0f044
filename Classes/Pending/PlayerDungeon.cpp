#include "Model/Player.h"

void Player::SetDungenBuyCount(uint32_t) {}
void Player::Server_RespDungenBuyCount(const MSG_UPDATE_BUY_ECTYPE_NUM&) {}
void Player::Server_RespEctypeClean(const MSG_RESP_ECTYPE_CLEAN&) {}
void Player::Server_RespCleanHeroInfo(const MSG_RESP_CLEAN_HERO_INFO&) {}
