// Requests. Visits, raids, the league, and what any battle reports.
#pragma once

#include <cstdint>

#include "Net/Messages/Battle.h"

// Visits a city.
void RequestChoosePlayer(int64_t targetId);

void RequestBattlePlayer(int64_t targetId);
void RequestFinishBattle(uint8_t result);
void RequestLeaguePlayer(int step);
void RequestCleanRobPlayer();

// The own side has lost or used up something.
void RequesBattleLosing(int kind, int unitId, int extra);

void RequesDefenderBattleLosing(int kind, int unitId, int extra);
void RequesBattleDeathaWard();
void RequesBattleLayHero(int heroId);
void RequesGetbattleResource(const MSG_REQUEST_GETBATTLERESOURCE& request);
void RequesBeginbattle();
