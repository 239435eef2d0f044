// Titles of nobility, which follow from the battle power: the last title of the table whose threshold it reaches.
#pragma once

#include "Server/Account.h"

namespace server {

// The title's place in the table, from 0; 0 below the first threshold too.
int titleOf(const Account& account);

}  // namespace server
