// The player's hero shrine, as other features read it.
#pragma once

#include <map>

#include "Server/Account.h"
#include "Server/Saved.h"

namespace server {

struct Shrine {
    std::map<int, int> uses;  // by the name of a line of heroes
    int level = 0;
    int power = 0;  // towards the next level
    SAVED_AS("shrine", uses, level, power)
};

// What the shrine adds to the strikes of the player's heroes in a stronghold bout, in percent.
int shrineBoostPercent(Account& account);

}  // namespace server
