// What the territory war's two reward screens share: a row's five item cells, the pop-up with an item's details, and
// the shade that the pop-ups lie on.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "UIKit/Controls.h"

// Fills cells `first` to 5 ("CanvasItem_N") with the pairs in order; a pair with id and count both non-zero shows its
// item and its count and takes the item id as the cell's tag, the other cells are hidden. Answers the cells shown.
std::vector<D_Control*> FillRewardCells(const Controls& row, std::span<const std::pair<uint32_t, uint32_t>> pairs,
                                        int first = 1);
// Shows one cell with the item and count, as the first slot of a row shows the gems.
D_Control* FillRewardCell(const Controls& row, int slot, uint32_t itemId, uint32_t count);

// Whether an item has a pop-up: it has a record and is not of the kind that has none.
bool HasRewardItemPop(int itemId);
// Fills the pop-up ("CanvasPop") with the item's cell, name, description and the count held of its stack.
void FillRewardItemPop(const Controls& pop, int itemId);

// The pop-ups lie over their shade, which covers the window and lies over the screen's own controls: `shade` is made
// the window's size around a form of `formSize`, and each pop-up and its close image are raised over it.
void LayPopsOverShade(D_Control* shade, engine::Size formSize, std::span<D_Control* const> pops,
                      std::span<D_Control* const> closes);
// Opens the pop-up of the item in a tapped cell over the shade and holds the list still under it; an item without a
// pop-up opens nothing.
void OpenRewardItemPop(const Controls& view, const D_Control& cell, const char* shade, const char* pop,
                       const char* list);
