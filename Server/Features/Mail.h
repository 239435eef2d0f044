// What other features may put in a player's mailbox.
#pragma once

#include <array>
#include <string>

#include "Server/Account.h"

namespace server {

// A gift of crystal, gold, honour, hero clips and gems, in that order, for the player to claim.
void mailResources(Account& account, const std::string& comment, const std::array<int, 5>& amounts);

}  // namespace server
