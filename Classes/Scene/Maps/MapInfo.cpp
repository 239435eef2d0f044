/*
 * Converts between cells and map points, the two directions being inverses about one origin, and
 * numbers cells for lookup.
 */
#include "Scene/Maps/MapInfo.h"

engine::Point AreaInfo::origin() const {
    return {positionX - cellWidth * cellsY / 2.0f, positionY + cellHeight * cellsX / 2.0f};
}

engine::Point AreaInfo::VertexOf(Cell cell) const {
    const float along = cell.x + cellsX / 2.0f;
    const float across = cell.y - cellsY / 2.0f;
    return origin() + engine::Point((along - across) * cellWidth / 2, -(along + across) * cellHeight / 2);
}

engine::Point AreaInfo::CellCoordinatesOf(engine::Point point) const {
    const float right = (point.x - origin().x) / cellWidth;
    const float down = (origin().y - point.y) / cellHeight;
    return {right + down - cellsX / 2.0f, down - right + cellsY / 2.0f};
}

// Unique just for cells inside the grid: with 40 cells in a row, (40, 0) and (0, 1) both give 40
// in area 0.
int AreaInfo::KeyOf(Cell cell) const {
    constexpr int kKeysPerArea = 1'000'000;
    return id * kKeysPerArea + cell.y * cellsX + cell.x;
}
