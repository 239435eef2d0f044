// What the player model keeps of the guild beside the guild record.
#pragma once

#include <cstdint>

#include "Net/Messages/Guild.h"

struct GuildState {
    uint32_t pendingRequests = 0;  // join requests waiting for a decision
    float joinCooldown = 0;        // seconds until the player may join again
    MSG_RESP_CONSORTIA_SHOP_INFO market{};
    uint32_t storageMoney = 0;
    int ownWealth = 0;  // the player's own guild wealth
    int caravanLevel = 0;
    int caravanExp = 0;
    uint8_t ownJob = CONSORTIA_MEMBER;  // from the last member page that listed the player
};
