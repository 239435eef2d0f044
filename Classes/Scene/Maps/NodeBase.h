// What marks a picked building: green or red tiles under it, and four arrows around it.
// Both have their origin at the top vertex of its outer footprint.
#pragma once

#include <string>

#include "Engine/Node.h"
#include "Scene/Maps/MapInfo.h"

class NodeBase : public engine::Node {
public:
    explicit NodeBase(std::string picture = "map/MoveBase.png.pvr.ccz") : m_picture(std::move(picture)) {}

    void SetBaseInfo(const AreaInfo& area, int outerWidth, int outerHeight, bool free);
    void SetBaseEnable(bool free);
    void ShowBase();
    void setOffset(float x, float y) { setPosition(getPosition() + engine::Point(x, y)); }

private:
    std::string m_picture;
    AreaInfo m_area;
    Cell m_tiles;  // each covers two by two cells
    bool m_free = true;
};

class MoveArrowTip : public engine::Node {
public:
    static MoveArrowTip* GetMoveArrowTip(int outerWidth, int outerHeight, int halfCellWidth, int halfCellHeight);

    void setOffset(float x, float y) { setPosition(getPosition() + engine::Point(x, y)); }
};
