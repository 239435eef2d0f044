/*
 * Keeps the arithmetic behind one unit's spell effects: percentage factors, bonuses from recent
 * healers and reflected damage. A percentage multiplies its factor and is undone by dividing by
 * the same multiplier, so several can overlap. Healer bonuses expire on the battle clock, and
 * stale ones are removed only when the bonus is read.
 */
#include "Battle/Simulation/T_ObjectSpellInfo.h"

#include <algorithm>
#include <cmath>

#include "Battle/Simulation/BattleTypes.h"

namespace {

constexpr int kMaxDamageImproveEntries = 10;
constexpr double kLeastMultiplier = 0.01;

// A factor never becomes 0, from which no undoing could bring it back; -100 % makes it slightly negative instead.
double scaled(double value, double multiplier, bool add) {
    const bool turned = add ? value < 0 : value > 0;
    // From 1, -100 % gives 1 * -0.01 = -0.01; undoing divides by -0.01 and arrives at 1 again.
    if (std::abs(multiplier) < kFloatEpsilon) {
        multiplier = turned ? kLeastMultiplier : -kLeastMultiplier;
    } else if (multiplier < 0 && turned) {
        multiplier = -multiplier;
    }
    return add ? value * multiplier : value / multiplier;
}

}  // namespace

double T_ObjectSpellInfo::GetValue(double value, int percent, bool add) {
    // Undoing gets the percent negated, so 30 and later -30 both give the multiplier 1.3.
    return scaled(value, add ? 1 + percent * 0.01 : 1 - percent * 0.01, add);
}

void T_ObjectSpellInfo::ModifyTreatmentHP(int percent, bool apply) {
    healingFactor = scaled(healingFactor, apply ? 1 + percent / 100.0 : 1 - percent / 100.0, apply);
}

void T_ObjectSpellInfo::clear_() {
    *this = {.rageGainPercent = rageGainPercent,
             .damageCap = damageCap,
             .revivesOnce = revivesOnce,
             .lossCounted = lossCounted};
}

void T_ObjectSpellInfo::AddDamageImprove(uint16_t healerId, uint32_t clock) {
    if (damageImproveValue == 0) return;
    int64_t& expiry = damageImproveTimes[healerId];
    // A running bonus is not prolonged: with an interval of 5000, healing at 1000 sets 6000, and
    // healing again at 4000 leaves it there.
    if (expiry <= clock) expiry = int64_t{clock} + damageImproveInterval;
}

int T_ObjectSpellInfo::GetDamageImprove(uint32_t clock) {
    int live = 0;
    auto entry = damageImproveTimes.begin();
    // Looks at no more than ten entries a call, expired ones included.
    for (int seen = 0; seen < kMaxDamageImproveEntries && entry != damageImproveTimes.end(); ++seen) {
        if (entry->second > clock) {
            ++live;
            ++entry;
        } else {
            entry = damageImproveTimes.erase(entry);
        }
    }
    return live * damageImproveValue;
}

int T_ObjectSpellInfo::TakeReflected(int damage) {
    // The larger reflect counts, not the sum, and at most the whole blow goes back.
    const double share = std::min(std::max(reflect, singleReflect) * 0.01 + kDoubleEpsilon, 1.0);
    singleReflect = 0;
    return static_cast<int>(damage * share);
}
