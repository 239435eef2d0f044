#include "Model/Player.h"

void Player::Server_RespEctypeClean(const MSG_RESP_ECTYPE_CLEAN&) {}
void Player::Server_RespCleanHeroInfo(const MSG_RESP_CLEAN_HERO_INFO&) {}
