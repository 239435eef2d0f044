/*
 * Turns two tables into a graph of nodes and paths and answers questions on it, from a node's
 * level to the cheapest march. The constructor fills the ordered maps, and the queries only read
 * them. Who holds a node is not stored here: callers pass `states`, the guild and the time, so a
 * price holds for those inputs alone. `cheapest` prices its edges and its total through the same
 * `stepCost`, which keeps the two in agreement.
 */
#include "Server/Features/TerritoryMap.h"

#include <algorithm>

#include "Net/Messages/Territory.h"
#include "Server/World.h"

namespace server {
namespace {

constexpr int kBornLevel = 0;
constexpr int kTopLevel = 4;

const Row* group(const Row& root, std::string_view name) {
    for (const Row& row : root.rows)
        if (row.name == name) return &row;
    return nullptr;
}

}  // namespace

TerritoryMap::TerritoryMap(const Row& map, const Row& config) {
    // As the game reads it: nodes of every block add up, the born places are those of the last block, and a later
    // path between the same two nodes replaces an earlier one.
    for (const Row& element : map.rows) {
        if (element.name == "Block") {
            m_bornPlaces.clear();
            for (const Row& node : element.rows) {
                m_levels[node.number("ID")] = node.number("Lv");
                if (node.number("Lv") == kBornLevel) m_bornPlaces.push_back(node.number("ID"));
            }
            std::ranges::sort(m_bornPlaces);
        } else if (element.name == "Line") {
            for (const Row& path : element.rows)
                m_paths[GenJvdianPathKey(path.number("Id0"), path.number("Id1"))] = {path.number("Id0"),
                                                                                     path.number("Id1")};
        } else if (element.name == "Buffs") {
            for (const Row& buff : element.rows)
                m_buffs[buff.number("Lv")] = {static_cast<uint32_t>(buff.number("First")),
                                              static_cast<uint32_t>(buff.number("Second"))};
        }
    }
    if (const Row* rules = group(config, "Rules"); rules && !rules->rows.empty())
        m_ownNodeCost = rules->rows.front().number("sta_move");
    // Only levels 1 to 4 are looked up, so a born place, at level 0, has no entry and `stepCost`
    // passes 0 for it.
    if (const Row* strongholds = group(config, "Strongholds"))
        for (int level = 1; level <= kTopLevel; ++level)
            if (const Row* stronghold = strongholds->find("id", level)) m_levelCosts[level] = stronghold->number("sta");
}

// Builds a fresh map on each call, so keep the result when asking several things of it.
TerritoryMap TerritoryMap::of(World& world) {
    return TerritoryMap(world.table("Judian_map.xml"), world.table("Judian_config.xml"));
}

int TerritoryMap::level(int nodeId) const {
    const auto found = m_levels.find(nodeId);
    return found == m_levels.end() ? -1 : found->second;
}

std::vector<int> TerritoryMap::neighbours(int nodeId) const {
    std::vector<int> ends;
    for (const auto& [key, path] : m_paths) {
        if (!IsContainJvdianPoint(key, nodeId)) continue;
        // Adds the end that is not `nodeId`; a path from a node to itself adds nothing.
        if (path.first != nodeId)
            ends.push_back(path.first);
        else if (path.second != nodeId)
            ends.push_back(path.second);
    }
    return ends;
}

std::pair<uint32_t, uint32_t> TerritoryMap::buffs(int level) const {
    const auto found = m_buffs.find(level);
    return found == m_buffs.end() ? std::pair<uint32_t, uint32_t>{} : found->second;
}

int TerritoryMap::stepCost(int guild, int64_t now, const States& states, int from, int to) const {
    // The level that counts is that of the node entered, not the one left.
    const auto cost = m_levelCosts.find(level(to));
    return JvdianStepCost(states(from), states(to), guild, now, m_ownNodeCost,
                          cost == m_levelCosts.end() ? 0 : cost->second);
}

TerritoryMap::Route TerritoryMap::cheapest(int guild, int64_t now, const States& states, int from, int to) const {
    if (from == to) return {};
    // Places in id order and steps in path-key order, each path's written direction first, as the game builds them.
    std::map<int, int> placeOf;
    std::vector<int> ids;
    // The search works on dense indexes: ids 3, 7 and 12 become places 0, 1 and 2, and `ids[1]`
    // gives 7 back.
    for (const auto& [id, level] : m_levels) {
        placeOf[id] = static_cast<int>(ids.size());
        ids.push_back(id);
    }
    std::vector<std::vector<JvdianEdge>> edges(ids.size());
    for (const auto& [key, path] : m_paths) {
        // Each direction is priced on its own, since between a level 1 and a level 3 node the
        // target's level differs by direction.
        for (const auto& [first, second] : {path, std::pair{path.second, path.first}}) {
            const auto a = placeOf.find(first), b = placeOf.find(second);
            // A path may name a node that no block lists; it has no place, so it is skipped.
            if (a == placeOf.end() || b == placeOf.end()) continue;
            const int cost = stepCost(guild, now, states, first, second);
            // A barred step gets no edge, so its marker value never enters the search as a price.
            if (cost != kJvdianBarred) edges[a->second].push_back({b->second, cost});
        }
    }
    const auto start = placeOf.find(from), end = placeOf.find(to);
    if (start == placeOf.end() || end == placeOf.end()) return {};
    Route route;
    for (const int place : JvdianRouteTo(JvdianCheapestRoutes(edges, start->second), end->second))
        route.nodes.push_back(ids[place]);
    // The start itself is free: nodes 5, 8, 9 sum the steps 5 to 8 and 8 to 9. Without a route the
    // sum stays 0, so check `nodes` rather than `sp`.
    for (size_t step = 1; step < route.nodes.size(); ++step)
        route.sp += stepCost(guild, now, states, route.nodes[step - 1], route.nodes[step]);
    return route;
}

}  // namespace server
