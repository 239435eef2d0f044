/*
 * Finds the shortest recovery among the main player's posted heroes and picks the toast by it.
 */
#include "Model/WantOfTroops.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "App/TimeUtil.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kNoTroops{1509};
constexpr TextId kHeroesRecovering{165801};

}  // namespace

void RefuseForWantOfTroops() {
    float soonest = 0;
    for (const Hero* hero : std::views::values(GetMainPlayer()->GetHeroes())) {
        if (!hero || hero->GetSiteBuildingId() == 0 || hero->revivalSeconds <= 0) continue;
        // 0 stands for none found yet; with 90 and 30 seconds left it ends at 30.
        soonest = soonest == 0 ? hero->revivalSeconds : std::min(soonest, hero->revivalSeconds);
    }
    if (soonest <= 0) return Toast(kNoTroops);
    // Rounded up, so 0.4 seconds left shows as 1.
    Toast(kHeroesRecovering, FormateTime(static_cast<int64_t>(std::ceil(soonest)), E_FormateTimeType::Second));
}
