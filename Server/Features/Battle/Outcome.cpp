/*
 * Unpacks a battle's result byte into a percentage and stars, and passes each finished battle to
 * the registered hooks in registration order.
 */
#include "Server/Features/Battle/Outcome.h"

namespace server {
namespace {

constexpr uint8_t kCentreFell = 0x80;
constexpr int kRazed = 100;
constexpr int kNearlyRazed = 89;
constexpr int kHalf = 50;

std::vector<BattleHook>& battleHooks() {
    // Constructed on first use, so hooks can register during static initialization of other source
    // files.
    static std::vector<BattleHook> hooks;
    return hooks;
}

}  // namespace

int percentOf(uint8_t result) {
    return result & ~kCentreFell;
}

int starsOf(uint8_t result) {
    const int percent = percentOf(result);
    if (percent == kRazed) return 3;
    if (percent > kNearlyRazed) return 2;
    // Tested before the top bit, so 0x80 | 40 earns 0 stars, while 0x80 | 60 earns 2 and plain 60
    // earns 1.
    if (percent < kHalf) return 0;
    return (result & kCentreFell) ? 2 : 1;
}

bool onBattleFinished(BattleHook hook) {
    battleHooks().push_back(std::move(hook));
    return true;
}

void battle::tellFinished(Account& attacker, const FinishedBattle& finished) {
    for (const BattleHook& hook : battleHooks()) hook(attacker, finished);
}

}  // namespace server
