// The player's bag. The client hears of each new count after the answers of the same request.
#pragma once

#include <map>

#include "Server/Account.h"
#include "Server/Tables.h"

namespace server {

using Items = std::map<int, int>;  // counts by item id

// Null for an unknown id.
const Row* itemRow(const Account& account, int itemId);
int itemCount(const Account& account, int itemId);

// All or nothing: each new kind needs a slot, and no stack may overflow.
[[nodiscard]] bool giveItems(Account& account, const Items& items);
[[nodiscard]] bool takeItem(Account& account, int itemId, int count = 1);

// Tells the client how many of it are held, after the answers of the request: what a refusal restates.
void restateItem(Account& account, int itemId);
// The whole bag, at once.
void restateBag(Account& account);
// Tells the client the new counts at once, ahead of an answer whose screens read them.
void announceItems(Account& account);

}  // namespace server
