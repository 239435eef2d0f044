// The end of a battle, shared by raids and dungeon battles.
#pragma once

#include "Server/Features/Battle.h"

namespace server::battle {

// Tells the listeners of onBattleFinished().
void tellFinished(Account& attacker, const FinishedBattle& finished);

}  // namespace server::battle
