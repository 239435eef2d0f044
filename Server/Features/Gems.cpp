/*
 * Turns missing resources and waiting time into a price in gems, and pays prices that mix a
 * currency with gems. The three formulas cut the fraction off after adding 1, so any positive
 * amount costs at least one gem. pay prices the shortfall with gemsForResource and hands the whole
 * sum to the wallet in one call.
 */
#include "Server/Features/Gems.h"

#include <algorithm>

namespace server {

// Both formulas work in single precision, as the game's do, so that they round alike.

int gemsForResource(int64_t amount) {
    constexpr float kGemsPerLot = 45;
    constexpr float kLot = 100000;
    // An amount of 100000 gives 45 + 1 = 46 gems, and an amount of 1 gives 1.00045, cut to 1.
    return amount <= 0 ? 0 : static_cast<int>(static_cast<float>(amount) * kGemsPerLot / kLot + 1);
}

int gemsForTime(Time seconds) {
    constexpr Time kFreeSeconds = 300;
    constexpr float kGemsPerHour = 10;
    constexpr float kLargestDiscount = 0.5f;
    constexpr float kHalfDiscountAt = 500;
    if (seconds <= kFreeSeconds) return 0;
    const float full = static_cast<float>(seconds - kFreeSeconds) / kSecondsPerHour * kGemsPerHour;
    // The discount grows with the price towards one half. For 3900 seconds, 3600 are charged: full
    // is 10, the discount about 1 percent, and 9.9 + 1 is cut to 10.
    return static_cast<int>(full * (1 - kLargestDiscount * full / (full + kHalfDiscountAt)) + 1);
}

int gemsForTraining(Time seconds) {
    constexpr double kGemsPerHour = 20;
    constexpr double kLargestDiscount = 0.5;
    constexpr double kHalfDiscountAt = 500;  // tenths of hours
    const double hours = static_cast<double>(seconds) / kSecondsPerHour;
    const double tenths = hours * 10;
    // One hour is 10 tenths: 20 gems less about 1 percent, plus 1, is cut to 20. Zero seconds
    // still cost 1.
    return static_cast<int>(hours * kGemsPerHour * (1 - kLargestDiscount * tenths / (tenths + kHalfDiscountAt)) + 1);
}

bool pay(Account& account, Price price, bool useGems, int extraGems) {
    const bool isResource = price.currency == Currency::Money || price.currency == Currency::Crystal;
    // The shortfall is 0 when gems may not be used, when the currency is neither money nor
    // crystal, or when the balance covers the price.
    const int64_t missing =
        useGems && isResource ? std::max<int64_t>(price.amount - balance(account, price.currency), 0) : 0;
    const int64_t gems = int64_t{gemsForResource(missing)} + extraGems;
    if (gems == 0) return spend(account, price.currency, price.amount);
    // With a price of 1000 and a balance of 400, this takes the 400 and the gems for 600.
    return spend(account, {{price.currency, price.amount - missing}, {Currency::Credit, gems}});
}

}  // namespace server
