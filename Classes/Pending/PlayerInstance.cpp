/*
 * Reports 0 for battle counts and trial progress; SetDefensiveBattleInfo does not alter what
 * GetDefensiveBattleNum returns.
 */
#include "Model/Player.h"

void Player::SetDefensiveBattleInfo(float, uint16_t, uint16_t) {}
int Player::GetDefensiveBattleNum() const {
    return {};
}
int Player::GetHeroBattleNum() const {
    return {};
}
uint32_t Player::GetHeroTrialProgress() const {
    return {};
}
