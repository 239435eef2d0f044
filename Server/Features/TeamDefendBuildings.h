// The team defence's own building kinds, whose levels the player raises apart from the city's.
#pragma once

#include "Server/Account.h"

namespace server {

// The level of the kind in the player's team defence, from 1.
int teamDefendLevel(const Account& account, int baseId);

}  // namespace server
