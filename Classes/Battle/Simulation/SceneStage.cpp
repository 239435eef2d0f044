/*
 * Converts between map positions and the cells of a diamond-shaped grid, and picks random cells
 * and places for units. Both directions rest on the origin and half sizes in m_area, so they must
 * change together. Buildings keep a cell as their position and other units a map position, which
 * the node methods even out for their callers. A negated cell stands for the negated position.
 */
#include "Battle/Simulation/SceneStage.h"

#include <algorithm>

#include "Battle/Simulation/AStarWalk.h"
#include "Battle/Simulation/BaseObjectArea.h"
#include "Battle/Simulation/CBaseBuilding.h"
#include "Data/Records/Building.h"

// Unshifted this is the cell's top corner, shifted its centre. With cells of 80 by 40, 10 by 10 of
// them around (0, 0), cell (5, 5) gives (0, 0) or, shifted, (0, -20).
engine::Point SceneStage::GetMapPositionByCell(point cell, bool shifted) const {
    if (cell.x < 0) return -GetMapPositionByCell(-cell, shifted);
    const double a = cell.x + m_area.halfCellsX;
    const double b = cell.y - m_area.halfCellsY;
    const double y = m_area.originY - (a + b) * m_area.halfCellHeight;
    return {(a - b) * m_area.halfCellWidth + m_area.originX, shifted ? y - m_area.halfCellHeight : y};
}

engine::Point SceneStage::GetRandomPositionByCell(point cell) const {
    constexpr int kPlacesAcross = 4;
    if (cell.x < 0) return -GetRandomPositionByCell(-cell);
    const engine::Point corner = GetMapPositionByCell(cell, false);
    const auto left = static_cast<float>(corner.x - m_area.halfCellWidth);
    // The two draws pick one of 4 x 4 places inside the diamond, each an eighth of a cell or more
    // from its edges. They are separate statements so that their order is fixed.
    const int first = BattleRandom(kPlacesAcross);
    const int second = BattleRandom(kPlacesAcross);
    return {left + (first - second + kPlacesAcross) * m_area.eighthCellWidth,
            corner.y - (first + second) * m_area.eighthCellHeight - m_area.eighthCellHeight};
}

point SceneStage::GetCellPosition(point position, int* area, bool clamp) const {
    if (m_area.cellWidth != 0 && m_area.cellHeight != 0) {
        const double u = (position.x - m_area.originX) / m_area.cellWidth;
        const double v = (m_area.originY - position.y) / m_area.cellHeight;
        const double x = u + v - m_area.halfCellsX;
        const double y = v - u + m_area.halfCellsY;
        // With the 10 by 10 grid above, (0, -20) gives u = 5 and v = 5.5, hence x = y = 5.5 and
        // cell (5, 5).
        if (x > 0 && x < m_area.cellsX && y > 0 && y < m_area.cellsY) {
            if (area) *area = m_area.areaId;
            return {static_cast<int>(x), static_cast<int>(y)};
        }
        // Here area is also an input: only a caller that already names this area gets the nearest
        // border cell, negated to tell it from a real hit. Of 10 cells, 12.7 becomes 9 and -3.2
        // becomes 0.
        if (clamp && area && *area == m_area.areaId) {
            const auto limited = [](double value, int count) {
                return std::max(std::min(static_cast<int>(value), count - 1), 0);
            };
            return -point(limited(x, m_area.cellsX), limited(y, m_area.cellsY));
        }
    }
    if (area) *area = -1;
    return kNoCell;
}

point SceneStage::GetNodeCellPostion(const CBaseObject& unit) const {
    return unit.IsBuilding() ? unit.GetPos() : GetCellPosition(unit.GetPos());
}

engine::Point SceneStage::GetNodePosition(const CBaseObject& unit) const {
    return unit.IsBuilding() ? GetMapPositionByCell(unit.GetPos()) : unit.getPosition();
}

point SceneStage::GetNearestCell(const CBaseObject& unit, point from) const {
    return unit.IsBuilding() ? BaseObjectArea::GetNodeCell(from, unit) : GetCellPosition(unit.GetPos());
}

point SceneStage::GetRandomCell(int index, int columns, point corner) {
    // Counts row by row: index 7 in 3 columns from (10, 20) is (11, 22).
    return columns < 1 ? corner : point(corner.x + index % columns, corner.y + index / columns);
}

// The border is cut into four equal strips, which chase one another around the footprint.
point SceneStage::GetRandomCellByNode(point origin, const T_BuildInfo* row) {
    constexpr int kSides = 4;
    const int size = row ? row->Lattice1 : 0;
    const int border = row ? row->Lattice2 : 0;
    // With footprint 3 and border 1 a strip has 1 * (1 + 3) = 4 cells, and four of them make the 5
    // * 5 - 3 * 3 = 16 cells of the ring.
    const int index = BattleRandom(border * (border + size));
    switch (BattleRandom(kSides)) {
        case 0: return GetRandomCell(index, border + size, {origin.x - border, origin.y - border});
        case 1: return GetRandomCell(index, border, {origin.x + size, origin.y - border});
        case 2: return GetRandomCell(index, border + size, {origin.x, origin.y + size});
        default: return GetRandomCell(index, border, {origin.x - border, origin.y});
    }
}

point SceneStage::GetRandomCellByNode(const CBaseBuilding& building) {
    return GetRandomCellByNode(building.GetPos(), building.GetBuildingInfo());
}

engine::Point SceneStage::GetRandomPositionByNode(const CBaseBuilding& building) const {
    return GetRandomPositionByCell(GetRandomCellByNode(building));
}

CBaseObject* SceneStage::GetNodeByCell(point cell) const {
    // Looks among the walls only; a cell with any other building gives null.
    const auto found = walls.find(CellIndex(cell.x, cell.y));
    return found != walls.end() ? found->second : nullptr;
}
