// The tasks that reward a player for the progress of the friends they invited.
#pragma once

#include <array>
#include <cstdint>

struct InviteScheduleInfo {
    uint8_t kind = 0;
    int progress = 0;
    int claimed = 0;  // the threshold of the highest reward taken
};

struct InviteRewardInfo {
    uint8_t kind = 0;
    std::array<int, 6> steps{};  // the progress that earns each reward
};
