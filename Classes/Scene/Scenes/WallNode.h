// A straight run of walls, picked up to be moved and turned as one.
#pragma once

#include "Scene/Maps/MapInfo.h"
#include "Scene/Nodes/MixNode.h"

class WallNode : public MixNode {
public:
    explicit WallNode(const AreaInfo& area) : m_area(area) {}

    // The walls are on no map, and still know their cells. Reorder() ends the adding.
    void AddWall(INode* wall) { m_walls.emplace_back(wall); }
    void Reorder();
    // The wall that it turns about.
    void SetCenterNode(const INode* wall);
    const std::vector<engine::Ref<INode>>& GetWallList() const { return m_walls; }

    // A quarter turn.
    void Rotate();
    // Back to the cells that it held when it came onto the map. The pictures stay as they are.
    void Revert();
    // Gives each wall the cell on which it now stands.
    void ResetWallPostion();

    void onEnter() override;

private:
    struct Place {
        Cell cell;
        int cellKey = 0;
        bool vertical = false;
    };

    void ReverseNodeList();
    void setVertical(bool vertical);
    void layOut();
    Cell cellOfWall(int index) const;

    AreaInfo m_area;
    NodeInfo m_type;
    std::vector<engine::Ref<INode>> m_walls;  // in the order of their cells
    bool m_vertical = false;                  // all in one column
    int m_center = 0;                         // an index
    Place m_entered;
};
