// The fixed map of the territory war: its nodes, their levels and the paths between them.
#pragma once

#include <list>

class JvdianMapDB {
public:
    static JvdianMapDB* Instance();
    virtual ~JvdianMapDB() = default;
    // -1 for an unknown node; 0 is a birth place.
    int GetJvdianLevel(int nodeId) const;
    // The other ends of the node's paths; false when it has none.
    bool GetNeighbours(std::list<int>& neighbours, int nodeId) const;
};
