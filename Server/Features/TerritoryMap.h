// The territory war's map as the server reads it from the game's own file: the strongholds with their levels, the
// paths between them, the four born places and the buffs of each level; and the cheapest march of a guild's army,
// found and priced by the same rule as the game's route search, so that what the game offers is what is spent.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "Net/Messages/TerritoryRules.h"
#include "Server/Tables.h"

struct HoldSimInfo;

namespace server {

class World;

class TerritoryMap {
public:
    struct Route {
        std::vector<int> nodes;  // start first; empty when there is none
        int sp = 0;
    };
    using States = std::function<const HoldSimInfo*(int nodeId)>;

    // From the roots of "Judian_map.xml" and "Judian_config.xml".
    TerritoryMap(const Row& map, const Row& config);
    static TerritoryMap of(World& world);

    // Node id: level, in id order.
    const std::map<int, int>& levels() const { return m_levels; }
    // -1 for an unknown node.
    int level(int nodeId) const;
    const std::vector<int>& bornPlaces() const { return m_bornPlaces; }
    // The other ends of the node's paths, in path-key order.
    std::vector<int> neighbours(int nodeId) const;
    bool joined(int first, int second) const { return m_paths.contains(GenJvdianPathKey(first, second)); }
    // The buff of those who fight on a node of this level and the buff of its holders; 0 for none.
    std::pair<uint32_t, uint32_t> buffs(int level) const;
    // What one step costs `guild` at `now`, -1 when it is barred.
    int stepCost(int guild, int64_t now, const States& states, int from, int to) const;
    // The cheapest march of `guild` at `now` over the node states, with its SP. Equal ends give no route.
    Route cheapest(int guild, int64_t now, const States& states, int from, int to) const;

private:
    std::map<int, int> m_levels;
    std::map<int, std::pair<int, int>> m_paths;  // path key: the ends as the file writes them
    std::vector<int> m_bornPlaces;
    std::map<int, std::pair<uint32_t, uint32_t>> m_buffs;
    int m_ownNodeCost = 0;
    std::map<int, int> m_levelCosts;
};

}  // namespace server
