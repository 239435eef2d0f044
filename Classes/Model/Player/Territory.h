// The territory war as the server last told it: the activity, the boss chain, the map and the player's teams.
#pragma once

#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Net/Messages/Territory.h"

struct ConsortiaBronInfo {
    uint32_t guildId = 0;
    uint32_t bornNodeId = 0;
    uint32_t flagId = 0;  // 0 to 3, the guild's place in the birth list
    std::string flagImage;
};

struct JvdianBuffInfo {
    int index = 0;  // from 1
    uint32_t first = 0;
    uint32_t second = 0;
};

struct SJvdainGatherInfo {
    uint32_t nodeId = 0;
    std::string name;
};

// What a node looked like when a route was planned through it.
struct SJvdainStatus {
    uint32_t nodeId = 0;
    uint32_t state = 0;
    uint32_t owner = 0;
    uint32_t secondGuild = 0;
};

// The route a team still has to walk; its first snapshot is the node it stands on.
struct SJvdianTeamMove {
    uint32_t team = 0;
    uint32_t destination = 0;
    uint32_t firstNode = 0;
    std::list<SJvdainStatus> route;
};

// The armies standing on one node, as last asked.
struct SJvdianTeamInfo {
    uint32_t nodeId = 0;
    uint32_t value16 = 0;
    uint16_t value22 = 0;
    uint16_t value20 = 0;
    std::string firstText;
    std::string secondText;
    std::vector<TerritoryArmyEntry> armies;
};

// The flag pictures, by flag id.
extern const char* const kJvdianFlagImages[4];

struct TerritoryState {
    // Activity and boss chain
    uint32_t status = 0;
    uint8_t bossId = 0;
    uint32_t bossHp = 0;
    uint32_t bossDamage = 0;
    uint8_t bossKilled = 0;
    uint32_t rewardFlag = 0;
    std::vector<std::pair<uint32_t, uint32_t>> lastReward;  // item id, count
    int stamina = 0;
    int64_t staminaRefreshTime = 0;
    int score = 0;
    int kills = 0;
    int brokenTimes = 0;
    int manualRevives = 1;  // bought today plus one
    int staminaSupplies = 1;
    bool inWarScene = false;

    // The map
    MSG_RESP_TERRIROTY_MAP map{};
    MSG_RESP_TERRIROTY_HISTORY_MAP history{};
    bool historyHeld = false;
    std::map<uint32_t, HoldSimInfo> nodes;
    std::vector<ConsortiaBronInfo> births;
    std::vector<JvdianBuffInfo> buffs;
    std::list<SJvdainGatherInfo> gathering;  // oldest first
    std::map<uint16_t, bool> awaited;        // reply id: arrived

    // Teams
    std::map<int, JudianLineup> lineups;
    std::map<int, SJvdianTeamMove> moves;
    SJvdianTeamInfo armies;
};
