/*
 * Encodes a pair of map nodes as one order-free key, prices a single step between two nodes, and
 * searches for the cheapest routes over a whole map. The search works on places in the edge list,
 * not on node ids, and knows nothing of guilds or battles. Its result is a table of predecessors,
 * which JvdianRouteTo walks backwards to list one route.
 */
#include "Net/Messages/TerritoryRules.h"

#include <algorithm>

#include "Net/Messages/Territory.h"

namespace {

constexpr int kIdsPerKey = 1000;
constexpr uint8_t kInBattle = 2;

}  // namespace

// Ends 7 and 3 give 3007 in either order, which parses back to 3 and 7.
int GenJvdianPathKey(int first, int second) {
    return std::min(first, second) * kIdsPerKey + std::max(first, second);
}

void ParserJvdianPathKey(int key, int& first, int& second) {
    first = key / kIdsPerKey;
    second = key % kIdsPerKey;
}

bool IsContainJvdianPoint(int key, int id) {
    int first = 0, second = 0;
    ParserJvdianPathKey(key, first, second);
    return id == first || id == second;
}

int JvdianStepCost(const HoldSimInfo* from, const HoldSimInfo* to, int guildId, int64_t now, int ownNodeCost,
                   int levelCost) {
    if (!from || !to) return kJvdianBarred;
    const auto guild = static_cast<uint32_t>(guildId);
    if (to->state == kInBattle && to->owner != guild && to->secondGuild != guild) return kJvdianBarred;
    if (from->owner != guild) return kJvdianBarred;
    // Decided before the time check, so a step onto an own node does not wait for openTime.
    if (to->owner == guild) return ownNodeCost;
    // The progress end time is a 32-bit server time, unsigned on the wire.
    if (now < static_cast<int64_t>(from->openTime)) return kJvdianBarred;
    return levelCost;
}

std::vector<JvdianReach> JvdianCheapestRoutes(const std::vector<std::vector<JvdianEdge>>& edges, int start) {
    std::vector<JvdianReach> reach(edges.size());
    for (size_t place = 0; place < edges.size(); ++place) reach[place] = {static_cast<int>(place), kJvdianUnreached};
    if (start < 0 || static_cast<size_t>(start) >= edges.size()) return reach;
    std::vector<bool> visited(edges.size(), false);
    std::vector<int> open;
    // Costs are added as they stand: an edge of kJvdianBarred would lower the total by 1, so
    // barred steps must be left out of `edges`.
    const auto expand = [&](int node, int base) {
        for (const JvdianEdge& edge : edges[node]) {
            if (edge.target < 0 || static_cast<size_t>(edge.target) >= edges.size() || visited[edge.target]) continue;
            JvdianReach& target = reach[edge.target];
            if (target.cost == kJvdianUnreached) open.push_back(edge.target);
            // The sum is 64-bit so that it cannot overflow; one that reaches kJvdianUnreached
            // leaves the target unreached.
            const int64_t cost = static_cast<int64_t>(base) + edge.cost;
            if (cost < target.cost) target = {node, static_cast<int>(cost)};
        }
    };
    visited[start] = true;
    expand(start, 0);
    while (!open.empty()) {
        size_t cheapest = open.size();
        int lowest = kJvdianUnreached;
        for (size_t entry = 0; entry < open.size(); ++entry) {
            if (reach[open[entry]].cost < lowest) {
                lowest = reach[open[entry]].cost;
                cheapest = entry;
            }
        }
        if (cheapest == open.size()) break;
        const int node = open[cheapest];
        // Erasing keeps the order of the rest, on which the choice among equal costs depends.
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(cheapest));
        visited[node] = true;
        expand(node, lowest);
    }
    reach[start] = {start, kJvdianUnreached};
    return reach;
}

std::vector<int> JvdianRouteTo(const std::vector<JvdianReach>& reach, int destination) {
    std::vector<int> route;
    // The start also counts as unreached, so a route to it is empty.
    if (destination < 0 || static_cast<size_t>(destination) >= reach.size() ||
        reach[destination].cost == kJvdianUnreached)
        return route;
    // Predecessors are always nodes taken earlier, so the chain ends at the start, which is its own.
    for (int node = destination;; node = reach[node].prev) {
        route.push_back(node);
        if (reach[node].prev == node) break;
    }
    std::ranges::reverse(route);
    return route;
}
