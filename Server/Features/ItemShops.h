// What other features may take from the item shops.
#pragma once

#include "Server/Account.h"

namespace server {

// One hero recruit that the crystal shop's score pays for; false, and nothing taken, while the score falls short.
bool takeCrystalShopPick(Account& account);

}  // namespace server
