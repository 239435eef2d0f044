// Best of three: what the battles' own reports tell the fight under way. A round ends with the game's finish of the
// battle; the losses reported during it decide who won the round.
#pragma once

#include "Server/Account.h"

namespace server {

// A hero of the round under way fell: one of the player's (`own`) or of the opponent's. False when no fight is under way.
bool best3HeroFell(Account& account, bool own, int heroId);
// The round under way has ended; the fight answers it. False when no fight is under way.
bool finishBest3Round(Account& account);

}  // namespace server
