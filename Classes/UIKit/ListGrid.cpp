/*
 * Lays cells out in reading order over a list whose items are columns. `BuildGrid` gets the
 * columns from the template's width, computes the spots, builds enough items and then shows just
 * the slots in use.
 */
#include "UIKit/ListGrid.h"

#include <algorithm>

#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

std::vector<GridSpot> GridSpots(int cells, int slots, int columns) {
    slots = std::max(slots, 1);
    columns = std::max(columns, 1);
    const int perView = slots * columns;
    std::vector<GridSpot> spots;
    spots.reserve(static_cast<size_t>(std::max(cells, 0)));
    for (int cell = 0; cell < cells; ++cell) {
        // With 2 slots and 3 columns a view holds 6 cells: cell 4 goes to item 1, slot 1, and cell
        // 7 opens the second view at item 4, slot 0.
        const int view = cell / perView, within = cell % perView;
        spots.push_back({view * columns + within % columns, within / columns});
    }
    return spots;
}

int GridColumns(const D_ListBox& list) {
    const D_Canvas* item = list.GetTemplate();
    if (!item || item->Width() <= 0) return 1;
    return std::max(list.Width() / item->Width(), 1);
}

std::vector<D_Control*> BuildGrid(D_ListBox& list, int cells, std::span<const char* const> slots) {
    const std::vector<GridSpot> spots = GridSpots(cells, static_cast<int>(slots.size()), GridColumns(list));
    int items = 0;
    // The last cell need not lie in the last item: 4 cells in 3 columns end back at item 0, yet
    // need 3 items.
    for (const GridSpot& spot : spots) items = std::max(items, spot.item + 1);
    list.Build(items);
    for (int item = 0; item < list.Count(); ++item)
        for (const char* slot : slots) Controls(list.Data(item)).SetVisible(slot, false);
    std::vector<D_Control*> found;
    found.reserve(spots.size());
    for (const GridSpot& spot : spots) {
        D_Control* cell = Controls(list.Data(spot.item)).Find(slots[static_cast<size_t>(spot.slot)]);
        if (cell) cell->setVisible(true);
        // A control not found keeps its place as null, so that indexes still match the cells.
        found.push_back(cell);
    }
    return found;
}
