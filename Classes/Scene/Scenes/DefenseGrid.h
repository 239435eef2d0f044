// What lies on each cell of a city: one byte a cell, row by row, as the path finder reads it.
// Buildings add their marks and take them away again, so rings may overlap.
#pragma once

#include <cstdint>
#include <vector>

#include "Scene/Maps/MapInfo.h"

struct NodeBaseInfo;

class DefenseGrid {
public:
    static constexpr int kRing = 1;    // attackers cannot be dropped here
    static constexpr int kEdge = 101;  // the path round a building
    static constexpr int kWall = 151;
    static constexpr int kCore = 201;

    void Reset(Cell size);
    void Clear() { Reset(m_size); }
    Cell size() const { return m_size; }
    const uint8_t* data() const { return m_cells.data(); }

    // 0 outside the grid.
    uint8_t at(Cell cell) const { return contains(cell) ? m_cells[cell.y * m_size.x + cell.x] : 0; }
    bool contains(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < m_size.x && cell.y < m_size.y; }
    bool IsRing(Cell cell) const { return at(cell) >= kRing && IsFree(cell); }
    // Nothing is built on it.
    bool IsFree(Cell cell) const { return at(cell) < kEdge; }
    bool IsWall(Cell cell) const { return at(cell) >= kWall && at(cell) < kCore; }

    // Adds a building's marks, or with a `sign` of -1 removes them. `corner` is that of its outer footprint.
    void Mark(Cell corner, const NodeBaseInfo& base, int ringWidth, int coreMark, int sign);
    // Ruins can be walked over, but nobody can be dropped on them.
    void Ruin(Cell corner, const NodeBaseInfo& base, int coreMark);
    void Add(Cell cell, int amount);

private:
    Cell m_size;
    std::vector<uint8_t> m_cells;
};
