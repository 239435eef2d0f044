// The player's spells: their levels, and the charges that wait in the spell room.
#pragma once

#include "Server/Account.h"

namespace server {

int spellLevel(const Account& account, int spellId);

// Uses up the charge of a spell; false without one. The caller tells the client.
[[nodiscard]] bool takeSpell(Account& account, int spellId);

}  // namespace server
