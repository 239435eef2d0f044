// The fixed map of the territory war, read once from "zt_data/Judian_map.xml": its nodes with their levels and
// places, the paths between them with the way points that a marching army follows, the born places, and the
// route graph that says which way the player's guild may march and at what cost.
#pragma once

#include <list>
#include <memory>
#include <vector>

#include "UI/Guild/JvdianPathHelper.h"

class TiXmlElement;

class JvdianMapDB {
public:
    static JvdianMapDB* Instance();
    // A map read from the root of a map document (null: an empty map), its routes judged by `state`.
    explicit JvdianMapDB(const TiXmlElement* root, const IJvdianWarState& state = PlayerJvdianWarState());
    virtual ~JvdianMapDB();

    const SJvdianNodeInfo* GetJvdianNodeInfo(int nodeId) const;
    // -1 for an unknown node; 0 is a born place.
    int GetJvdianLevel(int nodeId) const;
    const SJvdianPathInfo* GetJvdianPathInfo(int key) const;
    const SJvdianPathInfo* GetJvdianPathInfo(int firstId, int secondId) const;
    JvdianNodeMap::const_iterator GetJvdianNodeInfoBegin() const { return m_nodes.begin(); }
    JvdianNodeMap::const_iterator GetJvdianNodeInfoEnd() const { return m_nodes.end(); }
    JvdianPathMap::const_iterator GetJvdianPathInfoBegin() const { return m_paths.begin(); }
    JvdianPathMap::const_iterator GetJvdianPathInfoEnd() const { return m_paths.end(); }
    int GetJvdianNodeInfoSize() const { return static_cast<int>(m_nodes.size()); }
    const std::vector<int>& GetBornPoints() const { return m_bornPoints; }
    // The other ends of the node's paths, in path-key order; false when it has none.
    bool GetNeighbours(std::list<int>& neighbours, int nodeId) const;

    // Builds the route graph again from the node states of this moment.
    void UpdatePathMapStatus();
    // The cheapest route, start first; empty when there is none or the ends are the same (then `sp` is left alone).
    std::list<int> FindWayPoint(int fromId, int toId, int* sp = nullptr, bool rebuild = true);
    // The last computed route, when it was asked for the same ends; no new search.
    std::list<int> GetCachedWayPoint(int fromId, int toId, int* sp = nullptr);

private:
    void _readBlock(const TiXmlElement& block);
    void _readLine(const TiXmlElement& line);
    void _getPathContainPoint(std::list<SJvdianPathInfo>& paths, int nodeId) const;

    JvdianNodeMap m_nodes;
    JvdianPathMap m_paths;
    std::vector<int> m_bornPoints;
    std::unique_ptr<JvdianPathHelper> m_pathHelper;
};
