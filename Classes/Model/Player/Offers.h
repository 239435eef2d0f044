// The month card, the activities with the player's progress, the lucky bingo and the lamp wish.
#pragma once

#include <cstdint>
#include <map>

#include "Net/Messages/Activity.h"

struct OfferState {
    static constexpr int kDefaultWishCharge = 600;
    uint32_t monthCardEnd = 0;  // server times
    uint32_t monthCardLastClaim = 0;
    std::map<uint32_t, ActiveInfo> activities;  // by activity id
    std::map<uint32_t, uint16_t> rewardSets;    // by activity id: the tiers in use
    std::map<uint32_t, ActiveSchedule> schedules;
    bool activitiesShown = false;  // the activity screen opens by itself once a login
    LuckBingoState bingo{};
    LuckBingoConfig bingoConfig{};
    LampWishState lampWish{};
    int16_t wishCharge = 0;
};
