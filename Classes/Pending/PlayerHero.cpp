/*
 * Drops the hero shrine and activation replies; GetHeroShrineInfo likewise sends no request.
 */
#include "Model/Player.h"

void Player::Server_RespHeroShrine(const MSG_RESP_HERO_SHRINE&) {}
void Player::Server_RespHeroActive(const MSG_RESP_HERO_ACTIVE&) {}
void Player::Server_RespUpdateHeroShrine(const MSG_UPDATE_HERO_SHRINE&) {}
void Player::GetHeroShrineInfo() {}
