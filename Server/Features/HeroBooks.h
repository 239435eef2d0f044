// Books that a hero reads from the bag: experience books raise its level, skill books (and cards of heroes) its skill.
#pragma once

#include "Net/Messages/Item.h"
#include "Server/Account.h"

namespace server {

// The use kinds of the item-use request that feed books to the hero it names.
constexpr int kUseExpBooks = 1;
constexpr int kUseSkillBooks = 4;

// Reads the books, all or none, and tells the client the hero's new experience; any other use kind is not for it.
void feedBooks(Account& account, const MSG_REQUEST_USEITEM& request);

}  // namespace server
