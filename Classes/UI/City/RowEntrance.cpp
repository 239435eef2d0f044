/*
 * Builds the three-step move by which a button overshoots its place, dips below it and settles.
 */
#include "UI/City/RowEntrance.h"

#include "Engine/Actions.h"

engine::IntervalAction* RowEntrance(float rise, size_t place) {
    constexpr float kOvershoot = 10;
    constexpr float kFirstRiseSeconds = 0.12f;
    constexpr float kLaterBy = 0.02f;
    constexpr float kBounceSeconds = 0.007f;
    using namespace engine::actions;
    // The offsets add up to rise: +10, -20, +10.
    return sequence({moveBy(kFirstRiseSeconds + kLaterBy * static_cast<float>(place), {0, rise + kOvershoot}),
                     moveBy(kBounceSeconds, {0, -2 * kOvershoot}), moveBy(kBounceSeconds, {0, kOvershoot})});
}
