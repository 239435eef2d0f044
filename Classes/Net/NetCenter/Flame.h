// Requests. The torch war.
#pragma once

#include <cstdint>

void RequestFlameInfo();
void RequestFlameRank(int page, int kind);
void RequestFlameGrabHero(int guildId);
void RequestFlameGrab(int heroId, int guildId);
void RequestFlameDefendList(int page);
void RequestFlameDefendHero();
void RequestFlameDefend(int heroId, int64_t runnerId, int runId);
void RequestFlameDefendResult(int8_t won);
void RequestFlameReward();
void RequestFlameCount();
