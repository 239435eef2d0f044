#include "Model/Player.h"

void Player::SetDefensiveBattleInfo(float, uint16_t, uint16_t) {}
void Player::CreateDefensiveBattle(int) {}
void Player::Server_RespInstanceClean(const MSG_RESP_INSTANCE_CLEAN&) {}
int Player::GetDefensiveBattleNum() const {
    return {};
}
int Player::GetHeroBattleNum() const {
    return {};
}
