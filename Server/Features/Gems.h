// What gems buy in place of missing resources and of waiting. The game shows these same prices before it asks.
#pragma once

#include "Server/Features/Wallet.h"

namespace server {

int gemsForResource(int64_t amount);

// The last five minutes are free.
int gemsForTime(Time seconds);

// For soldiers in training: twice as dear, and never free.
int gemsForTraining(Time seconds);

// Pays `price` and `extraGems`, or nothing. With `useGems`, gems make up for missing money or crystal. A request that
// carries no such choice passes true when the game offers the top-up for it: the game sends what its balance does not
// cover only once the player has agreed to the gems.
[[nodiscard]] bool pay(Account& account, Price price, bool useGems, int extraGems = 0);

}  // namespace server
