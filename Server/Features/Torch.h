// The torch war, as the other features see it: when it next opens, and the fall of a hero in a torch battle.
#pragma once

#include "Server/Account.h"

namespace server {

// Seconds until the next war opens; 0 while one runs.
Time torchWarOpensIn(World& world);
// A hero of the player fell in the torch battle under way, so it cannot have been won. False when no torch battle
// is under way or the hero is not the one that intercepts.
bool torchHeroFell(Account& account, int heroId);

}  // namespace server
