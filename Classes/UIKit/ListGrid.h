// A grid laid on a list that scrolls sideways, each of whose items stacks a few cells one above another. The cells
// are placed as a reader takes them in: along the first line of what the list shows, then along the next, and on into
// the next view once a view is full. Filled down each item first, two heroes would stand one above the other with the
// rest of the first line empty.
#pragma once

#include <span>
#include <vector>

class D_Control;
class D_ListBox;

struct GridSpot {
    int item;  // the list's item, counted from the first appended
    int slot;  // the cell within it, from the top
    bool operator==(const GridSpot&) const = default;
};

// Where each of `cells` cells goes, in order, with `slots` cells to an item and `columns` items across a view.
std::vector<GridSpot> GridSpots(int cells, int slots, int columns);

// How many of the list's items a view shows whole; at least one.
int GridColumns(const D_ListBox& list);

// Replaces the list's items by those that the cells need, with every slot hidden, and gives the cells' controls in
// reading order. The slots are the controls of an item, from the top.
std::vector<D_Control*> BuildGrid(D_ListBox& list, int cells, std::span<const char* const> slots);
