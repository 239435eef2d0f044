/*
 * Answers false to CanBuildTerritory, whatever state the player is in.
 */
#include "Model/ActiveInfo.h"
#include "Model/Player.h"
#include "Pending/Placeholder.h"

bool Player::CanBuildTerritory() const {
    return {};
}
