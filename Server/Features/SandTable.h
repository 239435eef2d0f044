// What the battles need of the sand table.
#pragma once

#include "Server/Account.h"

namespace server {

// Ends the battle of the sand table under way and answers with its result, which the fallen that the game reported
// decide: every rival fallen, and a hero of the player's still standing. False when no such battle runs.
bool finishSandTableBattle(Account& account);
// Books a hero fallen in the sand table's battle under way, the player's own or a rival; false when none runs.
bool sandTableHeroFell(Account& account, bool own, int heroId);

}  // namespace server
