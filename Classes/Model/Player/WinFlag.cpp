/*
 * Splits a battle's result byte into the percent destroyed, held in the low seven bits, and the
 * stars: 0xB2 is 50 percent with the top bit set, so two stars.
 */
#include "Model/Player.h"

namespace {

constexpr uint8_t kMainBuildingFell = 0x80;
// Percent of the city destroyed.
constexpr int kEverything = 100;
constexpr int kTwoStarsAbove = 89;
constexpr int kOneStarFrom = 50;

}  // namespace

WinFlag Player::GetWinFlag(uint8_t result) {
    const int percent = result & ~kMainBuildingFell;
    // Below 50 percent the flag earns nothing, and at 100 there are three stars without it.
    int stars = (result & kMainBuildingFell) ? 2 : 1;
    if (percent >= kEverything)
        stars = 3;
    else if (percent > kTwoStarsAbove)
        stars = 2;
    else if (percent < kOneStarFrom)
        stars = 0;
    return {percent, stars};
}
