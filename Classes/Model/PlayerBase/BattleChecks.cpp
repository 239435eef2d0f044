// Whether the player may enter the modes that have daily attempts.
#include "App/Settings.h"
#include "Model/Player.h"

namespace {

constexpr uint32_t kRegionalDefensiveFloor = 999;  // the regional edition opens the defensive battle above it

}  // namespace

bool PlayerBase::CheckCanEnterDefenviseBattle() const {
    if (IsHalvexVersion() && GetBattlePower() <= kRegionalDefensiveFloor) return false;
    return GetMainPlayer()->GetDefensiveBattleNum() >= 1;
}

bool PlayerBase::CheckCanEnterHeroBattle() const {
    if (IsHalvexVersion()) return false;
    return GetMainPlayer()->GetHeroBattleNum() >= 1;
}
