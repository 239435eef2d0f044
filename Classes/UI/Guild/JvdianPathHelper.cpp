#include "UI/Guild/JvdianPathHelper.h"

#include <algorithm>
#include <climits>

#include "Data/Records/Territory.h"
#include "Data/StaticDB.h"
#include "Model/Player.h"
#include "Net/Messages/Territory.h"

namespace {

constexpr int kIdsPerKey = 1000;
constexpr int kBarred = -1;
constexpr int kUnreached = INT_MAX;
constexpr uint8_t kInBattle = 2;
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
    if (!from || !to) return kBarred;
    const auto guild = static_cast<uint32_t>(guildId);
    if (to->state == kInBattle && to->owner != guild && to->secondGuild != guild) return kBarred;
    if (from->owner != guild) return kBarred;
    if (to->owner == guild) return ownNodeCost;
    // The progress end time is a 32-bit server time, unsigned on the wire.
    if (now < static_cast<int64_t>(from->openTime)) return kBarred;
    return levelCost;
}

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
    const auto cost = level == m_nodeLevels.end() ? m_costByLevel.end() : m_costByLevel.find(level->second);
    return JvdianStepCost(m_state->NodeState(fromId), m_state->NodeState(toId), m_ownGuildId, m_state->ServerTime(),
                          m_ownNodeCost, cost == m_costByLevel.end() ? 0 : cost->second);
}

void JvdianPathHelper::_pushEdge(int id0, int id1) {
    // Each direction is judged by itself: a path may be passable one way only.
    for (const auto& [from, to] : {std::pair{id0, id1}, std::pair{id1, id0}}) {
        const int cost = _getWeight(from, to);
        if (cost == kBarred) continue;
        m_edges[from].push_back({to, cost});
        const int fromIndex = _indexOf(from), toIndex = _indexOf(to);
        if (fromIndex >= 0 && toIndex >= 0) m_adjacency[fromIndex].push_back({toIndex, cost});
    }
}

void JvdianPathHelper::_dijkstra() {
    m_results.assign(m_ids.size(), {});
    const int start = _indexOf(m_start);
    if (m_ids.empty() || start < 0) return;
    for (size_t index = 0; index < m_ids.size(); ++index) m_results[index] = {static_cast<int>(index), kUnreached};
    std::vector<bool> visited(m_ids.size(), false);
    std::vector<int> open;
    // Ties go to the predecessor found first and to the open node appended first: routes must not depend on more
    // than the map's order.
    const auto expand = [&](int node, int base) {
        for (const EdgeNode& edge : m_adjacency[node]) {
            if (visited[edge.target]) continue;
            Record& target = m_results[edge.target];
            if (target.cost == kUnreached) open.push_back(edge.target);
            const int64_t cost = static_cast<int64_t>(base) + edge.cost;
            if (cost < target.cost) target = {node, static_cast<int>(cost)};
        }
    };
    visited[start] = true;
    expand(start, 0);
    while (!open.empty()) {
        size_t cheapest = open.size();
        int lowest = kUnreached;
        for (size_t entry = 0; entry < open.size(); ++entry) {
            if (m_results[open[entry]].cost < lowest) {
                lowest = m_results[open[entry]].cost;
                cheapest = entry;
            }
        }
        if (cheapest == open.size()) break;
        const int node = open[cheapest];
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(cheapest));
        visited[node] = true;
        expand(node, lowest);
    }
    m_results[start] = {start, kUnreached};
}

bool JvdianPathHelper::FindWaypint(int fromId, int toId, std::list<int>& route, int* sp, bool compute) {
    if (!compute) {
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
    _dijkstra();
    route.clear();
    const int destination = _indexOf(m_destination);
    if (destination >= 0 && static_cast<size_t>(destination) < m_results.size() &&
        m_results[destination].cost < kUnreached) {
        // Each step leads back to the start, which is its own predecessor.
        for (int node = destination;; node = m_results[node].prev) {
            route.push_front(m_ids[node]);
            if (m_results[node].prev == node) break;
        }
    }
    m_cachedRoute = route;
    m_cachedSp = route.empty() ? 0 : GetNeedSp(route);
    if (sp) *sp = m_cachedSp;
    return !route.empty();
}

int JvdianPathHelper::GetNeedSp(const std::list<int>& route) const {
    int sp = 0;
    for (auto step = route.begin(); step != route.end() && std::next(step) != route.end(); ++step)
        sp += _getWeight(*step, *std::next(step));
    return sp;
}
