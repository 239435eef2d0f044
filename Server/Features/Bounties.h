// What other features tell the bounty board. Its own rules are in Bounties.cpp.
#pragma once

#include "Server/Account.h"

namespace server {

// Soldiers that the player has given to a bounty on the board; a bounty of another kind ignores them.
void soldiersGivenToBounty(Account& account, int taskId, int count);

}  // namespace server
