/*
 * Builds a directed, weighted graph from the map's nodes and paths and finds the cheapest routes
 * on it. BuildPathMap wipes the old graph, loads the guild and the stamina costs from the war
 * state, numbers the nodes and pushes an edge for each direction that is not barred. FindWaypint
 * searches those edges and keeps its answer, so the graph has to be built before a search can find
 * anything.
 */
#include "UI/Guild/JvdianPathHelper.h"

#include <algorithm>

#include "Data/Records/Territory.h"
#include "Data/StaticDB.h"
#include "Model/Player.h"

namespace {

constexpr int kTopLevel = 4;

class PlayerWarState final : public IJvdianWarState {
public:
    int GuildId() const override { return GetMainPlayer()->GetConsortiaId(); }
    int64_t ServerTime() const override { return GetMainPlayer()->GetServerTimeLong(); }
    const HoldSimInfo* NodeState(int nodeId) const override { return GetMainPlayer()->GetHoldSimInfo(nodeId); }
    int OwnNodeCost() const override {
        const auto* config = StaticDB::Instance()->GetFortifiedConfig();
        return config ? config->sta_move : 0;
    }
    int LevelCost(int level) const override {
        const auto* hole = StaticDB::Instance()->GetFortifiedHoleInfo(static_cast<uint8_t>(level));
        return hole ? hole->sta : 0;
    }
};

}  // namespace

const IJvdianWarState& PlayerJvdianWarState() {
    static const PlayerWarState state;
    return state;
}

void JvdianPathHelper::Clear() {
    m_nodeLevels.clear();
    m_edges.clear();
    m_indexOf.clear();
    m_ids.clear();
    m_adjacency.clear();
    m_results.clear();
    m_ownGuildId = -1;
    m_start = -1;
    m_ownNodeCost = 0;
}

void JvdianPathHelper::_initPathmapInfo() {
    // The value -1 means that nothing is loaded yet. Clear puts it back, which is why BuildPathMap
    // clears first: otherwise guild and costs would stay those of the previous build.
    if (m_ownGuildId != -1) return;
    m_ownGuildId = m_state->GuildId();
    m_ownNodeCost = m_state->OwnNodeCost();
    m_costByLevel.clear();
    m_costByLevel[0] = 0;
    for (int level = 1; level <= kTopLevel; ++level) m_costByLevel[level] = m_state->LevelCost(level);
}

void JvdianPathHelper::BuildPathMap(JvdianNodeMap::const_iterator nodesBegin, JvdianNodeMap::const_iterator nodesEnd,
                                    JvdianPathMap::const_iterator pathsBegin, JvdianPathMap::const_iterator pathsEnd) {
    Clear();
    _initPathmapInfo();
    for (auto node = nodesBegin; node != nodesEnd; ++node) m_nodeLevels[node->first] = node->second.level;
    // Walking the map gives places in ascending id order. With ids 5, 12 and 40 the places are 0,
    // 1 and 2, so m_indexOf[12] is 1 and m_ids[1] is 12.
    for (const auto& [id, level] : m_nodeLevels) {
        m_indexOf[id] = static_cast<int>(m_ids.size());
        m_ids.push_back(id);
    }
    m_adjacency.resize(m_ids.size());
    for (auto path = pathsBegin; path != pathsEnd; ++path) _pushEdge(path->second.id0, path->second.id1);
}

int JvdianPathHelper::_indexOf(int nodeId) const {
    const auto index = m_indexOf.find(nodeId);
    return index == m_indexOf.end() ? -1 : index->second;
}

int JvdianPathHelper::_getWeight(int fromId, int toId) const {
    const auto level = m_nodeLevels.find(toId);
    // The base cost is that of the target's level, not the start's. An unknown target or a level
    // without a loaded cost counts as 0.
    const auto cost = level == m_nodeLevels.end() ? m_costByLevel.end() : m_costByLevel.find(level->second);
    return JvdianStepCost(m_state->NodeState(fromId), m_state->NodeState(toId), m_ownGuildId, m_state->ServerTime(),
                          m_ownNodeCost, cost == m_costByLevel.end() ? 0 : cost->second);
}

void JvdianPathHelper::_pushEdge(int id0, int id1) {
    // Each direction is judged by itself: a path may be passable one way only.
    for (const auto& [from, to] : {std::pair{id0, id1}, std::pair{id1, id0}}) {
        const int cost = _getWeight(from, to);
        if (cost == kJvdianBarred) continue;
        m_edges[from].push_back({to, cost});
        const int fromIndex = _indexOf(from), toIndex = _indexOf(to);
        // m_edges takes the edge by id in any case, but the search graph needs a place for both
        // ends, so a path to an id that is no node stays out of the search.
        if (fromIndex >= 0 && toIndex >= 0) m_adjacency[fromIndex].push_back({toIndex, cost});
    }
}

bool JvdianPathHelper::FindWaypint(int fromId, int toId, std::list<int>& route, int* sp, bool compute) {
    if (!compute) {
        // Clear leaves the kept answer alone, so it outlives a rebuild and changes only with the
        // next computed search. For other ends the route comes back empty and sp is not written.
        if (fromId != m_cachedFrom || toId != m_cachedTo) {
            route.clear();
            return false;
        }
        route = m_cachedRoute;
        if (sp) *sp = m_cachedSp;
        return !route.empty();
    }
    m_cachedRoute.clear();
    m_cachedSp = 0;
    m_cachedFrom = fromId;
    m_cachedTo = toId;
    m_start = fromId;
    m_destination = toId;
    m_results = JvdianCheapestRoutes(m_adjacency, _indexOf(m_start));
    route.clear();
    // The search answers in places, so each one is turned back into a node id before the route
    // leaves the helper.
    for (const int place : JvdianRouteTo(m_results, _indexOf(m_destination))) route.push_back(m_ids[place]);
    m_cachedRoute = route;
    m_cachedSp = route.empty() ? 0 : GetNeedSp(route);
    if (sp) *sp = m_cachedSp;
    return !route.empty();
}

int JvdianPathHelper::GetNeedSp(const std::list<int>& route) const {
    int sp = 0;
    // Adds up the steps between neighbours: a route of three nodes has two steps, with costs 4 and
    // 6 giving 10. An empty route or a single node costs 0.
    for (auto step = route.begin(); step != route.end() && std::next(step) != route.end(); ++step)
        sp += _getWeight(*step, *std::next(step));
    return sp;
}
