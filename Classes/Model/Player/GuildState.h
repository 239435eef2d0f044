// What the player model keeps of the guild beside the guild record.
#pragma once

#include <cstdint>

struct GuildState {
    uint32_t pendingRequests = 0;  // join requests waiting for a decision
    float joinCooldown = 0;        // seconds until the player may join again
};
