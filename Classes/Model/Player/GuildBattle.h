// The guild battle season as the server last told it.
#pragma once

#include <list>

#include "Net/Messages/GuildBattle.h"

struct GuildBattleState {
    bool timesRequested = false;
    bool infoRequested = false;
    float countdown = 0;  // seconds until the season state changes; runs on below 0 to the floor
    float floor = 0;      // where the count-down stops and the times are asked again
    uint32_t watchValue = 0;
    MSG_RESP_CONSORTIA_BATTLE_TIME time{};
    MSG_RESP_CONSORTIA_BATTLE_INFO info{};
    MSG_RESP_CONSORTIA_BATTLE_INFO_INACTIVE lastSeason{};
    std::list<MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE> lastSeasonRank;  // pages in arrival order
};
