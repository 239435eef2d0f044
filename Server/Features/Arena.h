// What the storming battles need of the league, whose steps are fought against the rivals' cities.
#pragma once

#include <optional>

#include "Net/Messages/Racing.h"
#include "Server/Account.h"

namespace server {

// The arena defence that the player placed, as a friend who challenges him meets it; no heroes when none is placed.
RacingEnemyInfo3 arenaDefenceOf(Account& defender);

// Whether a ladder fight was granted and its end not yet told.
bool arenaFightOpen(Account& account);

// The rival, from 1, whose city is this step's opponent; none when the player may not fight that step now.
std::optional<int> leagueRival(Account& account, int step);

// Challenges given by a friend, beyond the day's number; answers the challenges left.
void grantAttempts(Account& account, int count);

// A step won: the league goes on by one and pays the honour and points that the league screen shows. Answers the
// honour.
int winLeagueStep(Account& account);

}  // namespace server
