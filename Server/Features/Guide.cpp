// Which tutorial steps and feature guides the player has finished. An account saved before the tutorial existed counts
// as having finished it.
#include "Server/Features/Guide.h"

#include "Net/Messages/Role.h"
#include "Server/Feature.h"

namespace server {
namespace {

constexpr int32_t kAllFinished = -1;
constexpr int32_t kNoneFinished = 0;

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

void saveGuides(Account& account, const MSG_REQUEST_UPDATEGUIDESUB& request) {
    account.state<GuideProgress>().guideBits = request.guideBits;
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
