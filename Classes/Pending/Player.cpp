#include "Model/Player.h"

int Player::GetLuckbingoStampCount() const {
    return {};
}

std::string Player::GetHalvexRoleName() const {
    return {};
}
