// What the game and the server both know of the territory war's map: path keys, the stamina (SP) of a step and the
// cheapest route, so that the route the game offers costs what the server spends.
#pragma once

#include <cstdint>
#include <vector>

struct HoldSimInfo;

// The smaller end times 1000 plus the larger, whatever the order of the ends; node ids run from 1 to 999.
int GenJvdianPathKey(int first, int second);
// The smaller end, then the larger.
void ParserJvdianPathKey(int key, int& first, int& second);
bool IsContainJvdianPoint(int key, int id);

// The SP of one step from `from` onto `to` for the guild `guildId` at server time `now`, or -1 when the step is
// barred: both nodes need a state; a node in battle admits only its two guilds; the guild marches only from a node
// that it holds, and onto another's only once that node's progress has ended. A step onto the guild's own node
// costs `ownNodeCost`, onto another's `levelCost` (that of the target's level).
int JvdianStepCost(const HoldSimInfo* from, const HoldSimInfo* to, int guildId, int64_t now, int ownNodeCost,
                   int levelCost);

struct JvdianEdge {
    int target = 0;
    int cost = 0;
};

struct JvdianReach {
    int prev = 0;  // the start and the unreached are their own
    int cost = 0;  // kJvdianUnreached when no route was found; so is the start's
};

inline constexpr int kJvdianUnreached = INT32_MAX;
// The cost of a step that is barred.
inline constexpr int kJvdianBarred = -1;

// The cheapest routes from `start` over passable steps, nodes named by their place in `edges`. The open node of
// least cost is taken first, the one opened earlier among equals, and a step replaces a node's predecessor only when
// strictly cheaper: routes depend on nothing but the order of the map.
std::vector<JvdianReach> JvdianCheapestRoutes(const std::vector<std::vector<JvdianEdge>>& edges, int start);
// The places from `start` to `destination`, start first; empty when it was not reached.
std::vector<int> JvdianRouteTo(const std::vector<JvdianReach>& reach, int destination);
