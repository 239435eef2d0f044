#include "Model/Player.h"



void Player::GoToBest3Racing() {}






int Player::GetDefensiveBattleWave() const {
    return {};
}

int Player::GetLuckbingoStampCount() const {
    return {};
}

std::string Player::GetBanNotice() const {
    return {};
}

std::string Player::GetHalvexRoleName() const {
    return {};
}
