// Which tutorial steps and feature guides the player has finished. An account saved before the tutorial existed counts
// as having finished it.
#include "Server/Features/Guide.h"

#include <algorithm>
#include <ranges>

#include "Net/Messages/Role.h"
#include "Server/Feature.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Tasks.h"

namespace server {
namespace {

constexpr int32_t kAllFinished = -1;
constexpr int32_t kNoneFinished = 0;
// The hero-altar guide ends with the player's first recruit: it reveals the hall's starting hero as the draw, and
// sends no draw of its own, so the recruit is counted here, once, when the guide is reported done.
constexpr int32_t kHeroAltarGuide = 0x4;
constexpr int kGuideRecruit = 211;

struct GuideProgress {
    int32_t stepBits = kAllFinished;
    int32_t guideBits = kAllFinished;
    SAVED_AS("guide", stepBits, guideBits)
};

void start(Account& account) {
    if (account.world().options().tutorialFinished) return;
    account.state<GuideProgress>() = {.stepBits = kNoneFinished, .guideBits = kNoneFinished};
}

void saveSteps(Account& account, const MSG_REQUEST_UPDATEGUIDE& request) {
    account.state<GuideProgress>().stepBits = request.stepBits;
}

bool finishes(int32_t before, int32_t after, int32_t bit) {
    return before != kAllFinished && (before & bit) == 0 && after != kAllFinished && (after & bit) != 0;
}

bool holdsTheGuideRecruit(const Account& account) {
    return std::ranges::any_of(heroesOf(account) | std::views::values,
                               [](const Hero& hero) { return hero.baseId == kGuideRecruit; });
}

void saveGuides(Account& account, const MSG_REQUEST_UPDATEGUIDESUB& request) {
    int32_t& bits = account.state<GuideProgress>().guideBits;
    if (finishes(bits, request.guideBits, kHeroAltarGuide) && holdsTheGuideRecruit(account))
        countDeed(account, Feat::HeroesRecruited);
    bits = request.guideBits;
}

void describe(const Account& owner, MSG_DBSERVER_ROLEINFO& role) {
    role.guideStep = owner.state<GuideProgress>().stepBits;
    role.guideSub = owner.state<GuideProgress>().guideBits;
}

const auto kGuide = Feature().onCreate(start).hears(saveSteps).hears(saveGuides).onRoleInfo(describe);

}  // namespace

GuideBits guideBitsOf(const Account& account) {
    const GuideProgress& progress = account.state<GuideProgress>();
    return {.steps = progress.stepBits, .guides = progress.guideBits};
}

void setGuideBits(Account& account, GuideBits bits) {
    account.state<GuideProgress>() = {.stepBits = bits.steps, .guideBits = bits.guides};
}

}  // namespace server
