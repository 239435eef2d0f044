#include "Model/Player.h"

void Player::SetBanRecord(const MSG_RESP_BANROLE&) {}
void Player::SetHalvexRoleName(const std::string&) {}
