// The windows that open by themselves at home, the news and the activities, wait while a guide of the tutorial runs,
// and open once when it is over: not again when the player comes home from a raid. A window that opens over a guide
// all the same takes every touch: the guide, its veil and its hand step aside, and its step goes on where it was
// when the window closes.
#include <gmock/gmock.h>

#include <set>

#include "App/GameLogic.h"
#include "Guide/IGuideFrame.h"
#include "Guide/PlayerGuide.h"
#include "Guide/StepManager.h"
#include "Server/Options.h"
#include "Support/Driver.h"
#include "Support/Tutorial.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/InternalActivityFrame.h"
#include "UI/Shop/NewActivityFrame.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Frame.h"

namespace {

StepManager& Steps() {
    return *StepManager::Instance();
}

bool AtHome() {
    return GameLogic::Instance()->GetState() == E_Game_State::Home && IsShown(GameFrame::m_pThis);
}

class SelfOpening : public testing::TestWithParam<DriverOptions> {};

TEST_P(SelfOpening, WindowsWaitForTheGuidesAndOneOverAGuideTakesItsTouches) {
    DriverOptions options = GetParam();
    options.tutorial = true;
    options.activities = true;
    options.editServer = [](server::Options& server) { server.news = true; };
    Driver game(options);
    game.enterCity();
    WalkFirstTimeSteps(game);
    game.waitUntil([] { return Steps().GetCurGuideFrame() != nullptr; });
    IGuideFrame* guide = Steps().GetCurGuideFrame();
    game.run(3);
    EXPECT_FALSE(IsShown(NewActivityFrame::m_pThis)) << "the news waits while a guide runs";
    EXPECT_FALSE(IsShown(InternalActivityFrame::m_pThis)) << "so do the activities";

    // Something opens a window over the guide all the same.
    const int step = guide->GetSubStep();
    NewActivityFrame::Instance()->Show();
    game.run(0.5);
    EXPECT_TRUE(guide->IsStandingAside());
    EXPECT_FALSE(PlayerGuide::Instance()->isVisible()) << "no veil over the window";
    game.screenshot("self_opening_over_guide_" + options.shotSuffix());
    // A tap where the guide points reaches the window, not the step under it.
    game.tapAt(Driver::centerOf(NewActivityFrame::m_pThis->GetFrame()->GetRoot()));
    EXPECT_EQ(guide->GetSubStep(), step);
    EXPECT_EQ(Steps().GetCurGuideFrame(), guide);
    game.tap(NewActivityFrame::m_pThis, "CloseImg");
    game.waitUntil([] { return !IsShown(NewActivityFrame::m_pThis); });
    EXPECT_FALSE(guide->IsStandingAside()) << "the guide comes back where it was";
    EXPECT_TRUE(guide->IsShow());
    EXPECT_EQ(guide->GetSubStep(), step);
    const int32_t bit = guide->GetGuideBit();
    FollowGuide(game);
    EXPECT_EQ(Steps().GetGuideBits() & bit, bit) << "the guide went on to its end";

    // With the guides over, the news and the activities open by themselves, one after the other.
    SkipFirstGuides(game);
    std::set<const BaseFrame*> opened;
    for (int round = 0; round < 2; ++round) {
        game.waitUntil([] { return IsShown(NewActivityFrame::m_pThis) || IsShown(InternalActivityFrame::m_pThis); });
        game.run(0.5);
        BaseFrame* shown = IsShown(NewActivityFrame::m_pThis) ? static_cast<BaseFrame*>(NewActivityFrame::m_pThis)
                                                              : InternalActivityFrame::m_pThis;
        opened.insert(shown);
        game.tap(shown, "CloseImg");
        game.waitUntil([shown] { return !IsShown(shown); });
    }
    EXPECT_EQ(opened.size(), 2u) << "each opened once";

    // Home again from a scouted raid: nothing opens by itself a second time.
    game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvs");
    game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvasPop.AttackCanvas_1");
    game.waitUntil([] { return IsShown(g_pBattleFrame) && !IsShown(g_pInterludeFrame); });
    game.run(1);
    game.tap(g_pBattleFrame, "CanvasCenter.BtnEndBattle");
    game.waitUntil(AtHome);
    game.run(5);
    EXPECT_FALSE(IsShown(NewActivityFrame::m_pThis));
    EXPECT_FALSE(IsShown(InternalActivityFrame::m_pThis));
    game.screenshot("self_opening_home_again_" + options.shotSuffix());
}

INSTANTIATE_TEST_SUITE_P(Windows, SelfOpening,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}));

}  // namespace
