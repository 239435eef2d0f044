// How the minor ratings of a fighter turn into the odds and the weight of its blows; the hero screens use the same
// formulas to tell the player what a rating does.
#pragma once

#include <algorithm>
#include <cstdint>

#include "Battle/Simulation/BattleTypes.h"

namespace blow_odds {

// Ratings are counted against each other in ten-thousandths of a chance.
constexpr int kWholeChance = 10000;

// The chance, in ten-thousandths, that a critical or tenacity rating brings: rating / (rating + 1000).
inline int16_t RatingChance(float rating) {
    return static_cast<int16_t>(rating / (rating + 1000) * 10000);
}

// What a critical blow multiplies its damage by: one and a half, and a hundredth more for each point of the
// critical-damage rating.
inline double CriticalFactor(int hitDamage) {
    return std::max(0, hitDamage) * 0.01 + 1.5 + kFloatEpsilon;
}

}  // namespace blow_odds
