#include "Model/ActiveInfo.h"
#include "Model/Player.h"
#include "Pending/Placeholder.h"

int Player::GetHalvexEmailCount() const {
    return {};
}

bool Player::CanBuildTerritory() const {
    return {};
}
