// The cell of an item, a rune or a jewel in a list of rewards. Its count is hidden for the screen to fill.
#pragma once

#include <cstdint>

#include "UIKit/D_Custom.h"

struct GoodsLook;

class D_RewardItemCanvas : public D_Custom {
public:
    using D_Custom::D_Custom;
    static D_Custom* createInstance(int width, int height, const std::string& templateFile);

    // An id that is also a jewel's shows the jewel.
    void SetItem(uint32_t itemId);
    void SetEquipment(uint32_t equipmentId);

private:
    void show(const GoodsLook& look);
};
