// What the territory war's two reward screens share: a row's five item cells and the pop-up with an item's details.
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
