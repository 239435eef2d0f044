// The territory map's route graph: which way an army of the player's guild may march, and the cheapest route with
// its stamina (SP), as the node states stood when the graph was last built.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <vector>

#include "Net/Messages/TerritoryRules.h"

struct HoldSimInfo;

struct JvdianPoint {
    float x = 0;
    float y = 0;
};

struct SJvdianNodeInfo {
    int id = 0;     // 1 to 999
    int level = 0;  // 0 a born place, 1 to 4 a stronghold
    JvdianPoint position;
};

struct SJvdianPathInfo {
    int id0 = 0;  // the ends as the file writes them
    int id1 = 0;
    std::vector<JvdianPoint> wayPoints;  // from the id0 end to the id1 end
};

using JvdianNodeMap = std::map<int, SJvdianNodeInfo>;
using JvdianPathMap = std::map<int, SJvdianPathInfo>;

// What a graph is built from: the player's guild, the clock and the live node states, and the stamina rules.
class IJvdianWarState {
public:
    virtual ~IJvdianWarState() = default;
    virtual int GuildId() const = 0;
    virtual int64_t ServerTime() const = 0;
    virtual const HoldSimInfo* NodeState(int nodeId) const = 0;
    // "sta_move", 0 without the rules' record.
    virtual int OwnNodeCost() const = 0;
    // "sta" of a stronghold level 1 to 4, 0 without its record.
    virtual int LevelCost(int level) const = 0;
};

// The running game's player and tables.
const IJvdianWarState& PlayerJvdianWarState();

class JvdianPathHelper {
public:
    using EdgeNode = JvdianEdge;
    using Record = JvdianReach;

    // `state` outlives the helper.
    explicit JvdianPathHelper(const IJvdianWarState& state = PlayerJvdianWarState()) : m_state(&state) {}

    void BuildPathMap(JvdianNodeMap::const_iterator nodesBegin, JvdianNodeMap::const_iterator nodesEnd,
                      JvdianPathMap::const_iterator pathsBegin, JvdianPathMap::const_iterator pathsEnd);
    // With `compute`, searches and keeps the answer; without, repeats the kept answer when the ends are the same.
    // True when the route is not empty.
    bool FindWaypint(int fromId, int toId, std::list<int>& route, int* sp, bool compute);
    int GetNeedSp(const std::list<int>& route) const;
    void Clear();

    int GetOwnGuildId() const { return m_ownGuildId; }
    const std::map<int, std::vector<EdgeNode>>& GetEdges() const { return m_edges; }

private:
    void _initPathmapInfo();
    void _pushEdge(int id0, int id1);
    int _getWeight(int fromId, int toId) const;
    int _indexOf(int nodeId) const;

    const IJvdianWarState* m_state;
    int m_ownGuildId = -1;
    int m_ownNodeCost = 0;
    std::map<int, int> m_costByLevel;
    std::map<int, int> m_nodeLevels;
    std::map<int, std::vector<EdgeNode>> m_edges;
    // The search works on the nodes by their place in id order, so that it reads no map as it runs.
    std::map<int, int> m_indexOf;
    std::vector<int> m_ids;
    std::vector<std::vector<EdgeNode>> m_adjacency;  // targets as places
    std::vector<Record> m_results;                   // by place; predecessors as places
    int m_start = -1;
    int m_destination = -1;

    int m_cachedFrom = 0;
    int m_cachedTo = 0;
    std::list<int> m_cachedRoute;
    int m_cachedSp = 0;
};
