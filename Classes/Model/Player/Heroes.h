// What the player keeps about the roster of heroes, besides the heroes themselves.
#pragma once

#include <cstdint>
#include <vector>

#include "Model/FBHeroLvlStatistics.h"

struct HeroState {
    static constexpr uint16_t kFallbackBaseId = 441;  // stands in for a kind that this version does not know

    int grantedSlots = 0;  // by the hero hall
    int unlockedSlots = 0;
    int honorRecruits = 0;
    bool canPromote = false;  // some hero can
    int64_t lastFreeRecruitTime = 0;
    std::vector<uint16_t> battleLosses;
    FBHeroLvlStatistics statistics;
};
