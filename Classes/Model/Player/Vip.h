// The VIP level that the player's purchases have earned, and what is left today of its quick battles.
#pragma once

#include <cstdint>

struct VipState {
    int level = 0;
    uint32_t totalCharged = 0;
    uint16_t quickRaids = 0;
    uint16_t quickSandTableBattles = 0;
};

// The VIP level-up window would close a reward reveal that is showing, as each stands alone: a level reached meanwhile
// waits, and the reveal shows it once the player has closed it.
void ShowWaitingVipLevelUp();
