// The guild buffs on sale to the player and those bought, which the next battles use up, and the guild magics that
// the guild boss battle casts.
#pragma once

#include <cstdint>
#include <map>

struct T_ConsortiaBufNumInfo {
    uint8_t buffId = 0;
    int count = 0;
    void SetNum(int charges) { count = charges; }
};

// One guild magic as the player holds it.
struct T_ConsortiaMagicInfo {
    uint16_t count = 0;  // charges
    uint8_t magicId = 0;
    uint8_t level = 1;
};

struct GuildBuffState {
    uint32_t onSaleId = 0;
    uint32_t onSaleAmount = 0;
    std::map<int, T_ConsortiaBufNumInfo> held;  // by buff id; never with 0 charges
    std::map<uint8_t, T_ConsortiaMagicInfo> magics;  // by magic id; made on the first reset
};
