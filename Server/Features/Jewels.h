// The jewel bag and the jewels that heroes wear. The client hears of each new count after the answers of the same
// request.
#pragma once

#include "Server/Account.h"
#include "Server/Tables.h"

namespace server {

// The record of a jewel, or null for an unknown id.
const Row* jewelRow(const Account& account, int jewelId);
int jewelCount(const Account& account, int jewelId);
// The cells the player has opened.
int jewelCells(const Account& account);

// All or nothing: a new kind needs a free cell, and no stack may pass its largest size.
[[nodiscard]] bool giveJewels(Account& account, int jewelId, int count = 1);

// What the hero wears goes back to the bag, even past its cells, so that nothing is lost; as it leaves the roster.
void returnJewelsOf(Account& account, int heroId);
// Whether the hero wears any jewel.
bool wearsJewels(const Account& account, int heroId);

}  // namespace server
