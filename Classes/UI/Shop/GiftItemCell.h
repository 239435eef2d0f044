// An item cell of a gift list. The gift lists name gems as the item 3001, which the bag has no record of.
#pragma once

#include <cstdint>

class D_ItemCanvas;

constexpr uint16_t kGemsAsItem = 3001;

void ShowGiftItem(D_ItemCanvas* cell, uint16_t itemId, int flags);
