// Requests. The territory war and its strongholds (judian).
#pragma once

#include <cstdint>
#include <string_view>

#include "Net/Messages/Territory.h"

// All of these return nothing, so a caller learns neither whether the request went out nor what
// came of it.
void RequestConsortiaTerritoryState();
void RequestFortifiedBossInfo();
void RequestEnterFortifiedBoss();
void RequestAttackFortifiedBoss(int bossId, int damage);
void RequestJudianGetLineup();
void RequestJudianSetLineup(const JudianLineup& lineup);
void RequestFortifiedRankInfo(TERRIROTY_RANK_TYPE kind, int page);
void RequestFortifiedReward();
void RequestTerrirotyMapMove(int team, int nodeId);
// Both coordinates are unsigned 16-bit values, so a negative or larger int wraps on the way in: -1
// arrives as 65535.
void RequestTerrirotyBuild(uint16_t x, uint16_t y);
// The text is a view that owns nothing, so the caller's string must live at least until the call
// returns.
void RequestTerritoryGather(int nodeId, int previousNodeId, std::string_view text);
void RequestGatherInfo();
void RequestBrokenHold(int nodeId);
void RequestJuDianBattle(int nodeId);
void RequestFortifiedRewardList(int group, uint8_t forModel);
void RequestStrongHoldInfo(int nodeId);
void RequestConsortiaBronid();
void RequestJudianbuff();
void RequestTerrirotyHistoryMap();
void RequestMapHoldInfo();
void RequestReviveJudianLineUp(int team);
void RequestTeamInfo(int nodeId, int page);
void RequestTerrirotyMap();
void RequestBuyJudiansta();
