// What it takes to upgrade the selected row of walls.
#pragma once

#include <vector>

#include "UI/Shop/PayAlertType.h"

struct WallRowUpgrade {
    // Of the walls that can be upgraded; the last of them decides the currency.
    static WallRowUpgrade OfSelection();

    std::vector<int> wallIds;
    E_PayInfoType currency = E_PayInfoType::Money;
    int price = 0;
};
