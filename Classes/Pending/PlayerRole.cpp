/*
 * Ignores the role name it is given, so the player keeps its present one.
 */
#include "Model/Player.h"

void Player::SetHalvexRoleName(const std::string&) {}
