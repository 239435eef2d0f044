// The talents that the player rolls and keeps for later, and those that each hero remembers.
#pragma once

#include "Server/Account.h"

namespace server {

// Rolls a talent into the first free slot for the hero, a better one when `lucky`, and tells the client. False, and
// the client hears that nothing was rolled, when the hero cannot take talents or every slot is full.
bool rollTalent(Account& account, int heroId, bool lucky);

}  // namespace server
