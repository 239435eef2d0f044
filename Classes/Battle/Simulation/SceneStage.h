// Converts between the battle's diamond-shaped cells and map positions, and knows which wall stands on a cell.
#pragma once

#include <map>

#include "Battle/Simulation/BattleTypes.h"
#include "Battle/Simulation/SceneMap.h"
#include "Engine/Geometry.h"

class CBaseBuilding;
struct T_BuildInfo;

// A map position cut to whole units.
inline point WholePoint(engine::Point position) {
    return {static_cast<int>(position.x), static_cast<int>(position.y)};
}

class SceneStage {
public:
    // Without an area every position lies outside.
    void SetAreaInfo(const CBaseAreaInfo* area) { m_area = area ? *area : CBaseAreaInfo(); }

    // The cell's top corner, or with `shifted` its centre. Here and in the next, a negated cell gives a negated
    // position.
    engine::Point GetMapPositionByCell(point cell, bool shifted = true) const;
    // One of the 16 places in the cell. Draws twice.
    engine::Point GetRandomPositionByCell(point cell) const;
    // kNoCell outside the area; there `clamp`, with `*area` naming this area, gives the nearest cell negated.
    point GetCellPosition(point position, int* area = nullptr, bool clamp = false) const;

    point GetNodeCellPostion(const CBaseObject& unit) const;
    engine::Point GetNodePosition(const CBaseObject& unit) const;
    // The unit's cell; of a building, the footprint cell nearest to `from`.
    point GetNearestCell(const CBaseObject& unit, point from) const;

    static point GetRandomCell(int index, int columns, point corner);
    // A cell of the walkable border around a building.
    static point GetRandomCellByNode(point origin, const T_BuildInfo* row);
    static point GetRandomCellByNode(const CBaseBuilding& building);
    engine::Point GetRandomPositionByNode(const CBaseBuilding& building) const;

    // The wall on the cell, or null.
    CBaseObject* GetNodeByCell(point cell) const;

    std::map<int, CBaseObject*> walls;  // by cell index; kept by the registry

private:
    CBaseAreaInfo m_area;
};
