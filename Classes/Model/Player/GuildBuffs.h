// The guild buffs on sale to the player and those bought, which the next battles use up.
#pragma once

#include <cstdint>
#include <map>

struct T_ConsortiaBufNumInfo {
    uint8_t buffId = 0;
    int count = 0;
    void SetNum(int charges) { count = charges; }
};

struct GuildBuffState {
    uint32_t onSaleId = 0;
    uint32_t onSaleAmount = 0;
    std::map<int, T_ConsortiaBufNumInfo> held;  // by buff id; never with 0 charges
};
