/*
 * Clamps a position to a building's footprint to get the nearest cell, and for GetNodePos tries to
 * move that cell along the edge it lies on. Each candidate wins with a chance of one in three. If
 * none does, the nearest cell stands.
 */
#include "Battle/Simulation/BaseObjectArea.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "Battle/Simulation/AStarWalk.h"
#include "Battle/Simulation/CBaseObject.h"

namespace {

constexpr int kSpread = 4;
constexpr int kOddsOfEachCell = 3;

// Walks the edge that lies at `across`, if that is an edge, and stops at the first cell near `along` that wins its
// draw.
std::optional<int> drawAlongEdge(int across, int along, int width) {
    if (across != 0 && across != width - 1) return std::nullopt;
    // Low indices are tried first and so win more often: with a width of 3, index 0 has 1/3, index
    // 1 has 2/9.
    for (int index = 0; index < width; ++index)
        if (std::abs(along - index) < kSpread && BattleRandom(kOddsOfEachCell) == 0) return index;
    return std::nullopt;
}

}  // namespace

point BaseObjectArea::GetNodeCell(point from, const CBaseObject& building) {
    const point origin = building.GetPos();
    // At least 0, since std::clamp needs ordered bounds.
    const int last = std::max(building.GetNodeWidth() - 1, 0);
    return {std::clamp<int>(from.x, origin.x, origin.x + last), std::clamp<int>(from.y, origin.y, origin.y + last)};
}

point BaseObjectArea::GetNodePos(point from, const CBaseObject& building) {
    const point origin = building.GetPos();
    const point nearest = GetNodeCell(from, building);
    const int column = nearest.x - origin.x;
    const int row = nearest.y - origin.y;
    const int width = building.GetNodeWidth();
    // At a corner both edges are tried, the column's first.
    if (const std::optional<int> drawn = drawAlongEdge(column, row, width)) return {nearest.x, origin.y + *drawn};
    if (const std::optional<int> drawn = drawAlongEdge(row, column, width)) return {origin.x + *drawn, nearest.y};
    return nearest;
}
