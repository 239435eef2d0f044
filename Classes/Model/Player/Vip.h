// The VIP level that the player's purchases have earned, and what is left today of its quick battles.
#pragma once

#include <cstdint>

struct VipState {
    int level = 0;
    uint32_t totalCharged = 0;
    uint16_t quickRaids = 0;
    uint16_t quickSandTableBattles = 0;
};
