// The torch war: the record, the day's counters and the cool-downs.
#pragma once

#include <vector>

#include "Net/Messages/Flame.h"

struct FlameState {
    static constexpr int kDailyCount = 10;

    MSG_RESP_FLAME_INFO record{};
    uint8_t grabsLeft = kDailyCount;
    uint8_t defencesLeft = kDailyCount;
    float grabCooldown = 0;
    float defendCooldown = 0;
    float torchCooldown = 0;
    uint16_t rankPosition = 0;
    uint16_t rankCount = 0;
    std::vector<uint32_t> heroes;  // the player's heroes for the mode
};
