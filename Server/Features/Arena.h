// What the storming battles need of the league, whose steps are fought against the rivals' cities.
#pragma once

#include <optional>

#include "Server/Account.h"

namespace server {

// The rival, from 1, whose city is this step's opponent; none when the player may not fight that step now.
std::optional<int> leagueRival(Account& account, int step);

// A step won: the league goes on by one and pays the honour and points that the league screen shows. Answers the
// honour.
int winLeagueStep(Account& account);

}  // namespace server
