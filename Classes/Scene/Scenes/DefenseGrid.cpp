/*
 * Keeps the sum of the marks that buildings lay on each cell. Mark adds or removes a whole
 * building, Ruin turns its core into walkable ground, and both go through Add.
 */
#include "Scene/Scenes/DefenseGrid.h"

#include "Scene/Nodes/NodeInfo.h"

void DefenseGrid::Reset(Cell size) {
    m_size = size;
    m_cells.assign(static_cast<size_t>(size.x) * size.y, 0);
}

// Cells off the grid are skipped. The byte wraps at 256, so taking off the same amount restores it
// even after an overflow: 201 + 101 gives 46, and 46 - 101 gives 201 again.
void DefenseGrid::Add(Cell cell, int amount) {
    if (contains(cell)) m_cells[cell.y * m_size.x + cell.x] = static_cast<uint8_t>(at(cell) + amount);
}

// Along x run outerHeight, roadY and width; along y run outerWidth, roadX and height. With a ring
// of 2 and an outer size of 3, cells 0-1 and 5-6 are ring and 2-4 are footprint.
void DefenseGrid::Mark(Cell corner, const NodeBaseInfo& base, int ringWidth, int coreMark, int sign) {
    const Cell core{ringWidth + base.roadY, ringWidth + base.roadX};
    for (int y = 0; y < base.outerWidth + 2 * ringWidth; ++y) {
        for (int x = 0; x < base.outerHeight + 2 * ringWidth; ++x) {
            // The far side of the ring begins where it would for a ring two cells wide.
            const bool inRing = x < ringWidth || y < ringWidth || x > base.outerHeight + 1 || y > base.outerWidth + 1;
            const bool inCore = x >= core.x && x < core.x + base.width && y >= core.y && y < core.y + base.height;
            Add({corner.x - ringWidth + x, corner.y - ringWidth + y}, sign * (inRing   ? kRing
                                                                              : inCore ? coreMark
                                                                                       : kEdge));
        }
    }
}

// Here `corner` is the core's own first cell. A core cell of 201 drops to 0 and is raised to 1, so
// it stays barred to drops; a second call skips it, being below kWall.
void DefenseGrid::Ruin(Cell corner, const NodeBaseInfo& base, int coreMark) {
    for (int y = corner.y; y < corner.y + base.height; ++y) {
        for (int x = corner.x; x < corner.x + base.width; ++x) {
            if (at({x, y}) < kWall) continue;
            Add({x, y}, -coreMark);
            if (at({x, y}) == 0) Add({x, y}, kRing);
        }
    }
}
