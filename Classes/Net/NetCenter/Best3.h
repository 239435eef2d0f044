// Requests. Best of three.
#pragma once

#include <cstdint>

#include "Net/Messages/Best3.h"

void RequestBest3RemainTime();
void RequestBest3Info();
void RequestBest3GetLineup();
void RequestBest3SetLineup(const Best3Lineup& lineup);
void RequestBest3OpponentLineup(int64_t opponentId);
void RequestBest3Refresh();
void RequestBest3Ranking(uint32_t page);
void RequestBest3Reward();
void RequestBest3Battle(int64_t opponentId, const Best3Lineup& lineup);

// Sends nothing: this shop cannot be refreshed.
void RequestRefreshBest3ShopItem();
