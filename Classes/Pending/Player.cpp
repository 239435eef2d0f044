#include "Model/Player.h"

int Player::GetDefensiveBattleWave() const {
    return {};
}

int Player::GetLuckbingoStampCount() const {
    return {};
}

std::string Player::GetHalvexRoleName() const {
    return {};
}
