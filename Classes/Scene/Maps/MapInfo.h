// A map of the registry, and the isometric cell grids (areas) that lie on it.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Engine/Geometry.h"

// x grows towards the lower right of the screen, y towards the lower left.
struct Cell {
    int x = 0;
    int y = 0;

    bool operator==(const Cell&) const = default;
};

struct AreaInfo {
    static constexpr int kNone = -1;

    // The top vertex of a cell.
    engine::Point VertexOf(Cell cell) const;
    // In cells, with the fraction, and not limited to the grid.
    engine::Point CellCoordinatesOf(engine::Point point) const;
    int KeyOf(Cell cell) const;

    int16_t id = 0;
    int16_t basePicture = 0;
    int16_t earlyBasePicture = 0;  // for buildings of a low level; 0 for none
    float baseScale = 1;
    int16_t cellWidth = 0;  // of the whole diamond
    int16_t cellHeight = 0;
    int16_t cellsX = 0;
    int16_t cellsY = 0;
    int16_t positionX = 0;  // the middle of a square grid
    int16_t positionY = 0;

private:
    engine::Point origin() const;
};

enum class GroundType { Pictures = 0, TileGrid = 1, Diamonds = 2 };

struct MapInfo {
    int id = -1;
    GroundType type = GroundType::Pictures;
    std::string name;
    std::string fileName;
    std::map<int, AreaInfo> areas;  // filled only in a map layer's own copy
};
