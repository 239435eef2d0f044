// The hero trial's part of what Sieges.h passes on.
#pragma once

#include "Server/Account.h"

namespace server::trials {

bool underWay(Account& account);
void heroFell(Account& account);
void finish(Account& account);

}  // namespace server::trials
