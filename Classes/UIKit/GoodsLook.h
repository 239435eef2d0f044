// How an item, a rune or a jewel looks in a cell. The bag, shop and reward cells all have these parts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "UIKit/Controls.h"

class D_Custom;

struct GoodsLook {
    struct Rune {
        int level = 0;
        int slot = 0;
    };

    // Both give the empty look for an id without a record.
    static GoodsLook OfItem(uint32_t itemId);
    static GoodsLook OfEquipment(uint32_t equipmentId);

    void Show(const Controls& cell, bool withIcon, bool withFrame) const;
    static void Hide(const Controls& cell) { GoodsLook().Show(cell, false, false); }
    static void SetGray(const Controls& cell, bool gray);

    std::string icon = "icon/bag/item0000.png";
    int quality = 0;  // only 1 to 4 have a frame
    std::optional<Rune> rune;
    bool known = false;
};

// What the copy of a bag or shop cell takes from its model.
void CopyGoodsCellProperties(const D_Custom& model, D_Custom& copy);
