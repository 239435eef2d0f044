// The windows that open by themselves at home, the news and the activities, wait while a guide of the tutorial runs,
// and open once when it is over: not again when the player comes home from a raid. A window that opens over a guide
// all the same takes every touch: the guide, its veil and its hand step aside, and its step goes on where it was
// when the window closes. They wait as well for the windows that a guide leads into, such as the arena's line-up at
// the end of its guide, and open once the player is back on the idle city.
#include <gmock/gmock.h>

#include <set>

#include "App/GameLogic.h"
#include "Data/Records/Building.h"
#include "Guide/IGuideFrame.h"
#include "Guide/PlayerGuide.h"
#include "Guide/StepManager.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Net/Messages/BuildingBases.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/City.h"
#include "Server/Features/Guide.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"
#include "Server/Options.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/InSight.h"
#include "Support/ShopSteps.h"
#include "Support/Tutorial.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/Battle/RacingFrame.h"
#include "UI/Battle/RacingSetting.h"
#include "UI/City/GameFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Shop/InternalActivityFrame.h"
#include "UI/Shop/NewActivityFrame.h"
#include "UI/Shop/ShopConfig.h"
#include "UI/Shop/ShopFrame.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Frame.h"
#include "UIKit/FrameManager.h"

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

bool SelfOpened() {
    return IsShown(NewActivityFrame::m_pThis) || IsShown(InternalActivityFrame::m_pThis);
}

// The arena's guide from the arena's purchase to the line-up it ends in, with the news and the activities due all the
// while: the player buys the arena and places it, and comes back to the game once it stands. Neither replaces the
// guide nor the line-up; both open, once each, when the player has left the arena for the idle city.
TEST_P(SelfOpening, TheArenaGuideFromThePurchaseToTheLineUpIsNotCutOff) {
    const DriverOptions window = GetParam();
    constexpr int kArenaKeep = 4;
    InNewProcess([&] {
        Driver game(window);
        game.enterCity();
        game.withAccount([](server::Account& account) {
            server::giveName(account, "Wren");
            server::city::changeBuilding(account, KeepOf(account))->level = kArenaKeep;
            server::setBalance(account, Currency::Money, 20'000);
        });
        game.run(1);
    });
    InNewProcess([&] {
        Driver game(window);
        game.enterCity();
        D_Control* card = BuildingCard(game, kArena, kShopMilitary);
        ASSERT_TRUE(card);
        game.tap(card);
        game.waitUntil([] { return !IsShown(ShopFrame::m_pThis) && HomeScene()->GetTestAddNode(); });
        game.run(0.5);
        INode* site = HomeScene()->GetTestAddNode();
        DragIntoView(game, [site] { return site->convertToWorldSpace({}); });
        const auto form = std::ranges::find_if(site->getChildren(),
                                               [](engine::Node* child) { return dynamic_cast<D_Canvas*>(child); });
        ASSERT_NE(form, site->getChildren().end());
        game.tap(static_cast<D_Canvas*>(*form)->GetControl("btn_ok"));
        game.waitUntil([] { return GetMainPlayer()->GetBuildingNumByID(kArena) == 1; });
        game.waitUntil(
            [] {
                const Building* arena = GetMainPlayer()->GetBuildingByBaseId(kArena);
                return arena && arena->GetLvl() == 1 && arena->IsIdle();
            },
            600);
        game.screenshot("self_opening_arena_bought_" + window.shotSuffix());
        // The arena's guide is the one left to meet of those that a city like this one offers.
        game.withAccount([](server::Account& account) {
            server::setGuideBits(
                account,
                {.steps = 7,
                 .guides = GuideSub_Training | GuideSub_Magic | GuideSub_HeroAltar | GuideSub_HeroSite |
                           GuideSub_DungenSub | GuideSub_DungenBattleDone | GuideSub_HeroDevour | GuideSub_HeroClip});
        });
        game.run(1);
    });

    DriverOptions options = window;
    options.activities = true;
    options.editServer = [](server::Options& server) { server.news = true; };
    Driver game(options);
    game.enterCity();
    IGuideFrame* guide = GuideFrameRacing::Instance();
    game.waitUntil([guide] { return Steps().GetCurGuideFrame() == guide && guide->IsShow(); }, 30);
    FollowGuide(game, [&](const std::string& step) {
        EXPECT_FALSE(SelfOpened()) << "over the guide's step " << step;
        game.screenshot("self_opening_arena_guide_" + step + "_" + options.shotSuffix());
    });
    EXPECT_EQ(Steps().GetGuideBits() & guide->GetGuideBit(), guide->GetGuideBit());

    // The guide has led into the line-up and ended there: nothing that opens by itself comes over it.
    ASSERT_TRUE(IsShown(RacingSetting::m_pThis));
    game.run(3);
    Steps().checkStep();
    game.run(1);
    game.screenshot("self_opening_over_the_line_up_" + options.shotSuffix());
    EXPECT_TRUE(IsShown(RacingSetting::m_pThis)) << "the line-up was replaced";
    EXPECT_FALSE(SelfOpened()) << "a window opened by itself over the line-up";
    EXPECT_TRUE(FrameManager::Instance()->IsWindowUp());

    // Out of the line-up and the ladder, the news and the activities open on the idle city, one after the other.
    game.tap(RacingSetting::m_pThis, "BackImg");
    game.run(1);
    if (IsShown(g_pRacingFrame)) {
        EXPECT_FALSE(SelfOpened()) << "a window opened by itself over the ladder";
        game.tap(g_pRacingFrame, "CloseImg");
    }
    std::set<const BaseFrame*> opened;
    for (int round = 0; round < 2; ++round) {
        game.waitUntil(SelfOpened, 30);
        game.run(0.5);
        EXPECT_FALSE(IsShown(RacingSetting::m_pThis));
        BaseFrame* shown = IsShown(NewActivityFrame::m_pThis) ? static_cast<BaseFrame*>(NewActivityFrame::m_pThis)
                                                              : InternalActivityFrame::m_pThis;
        opened.insert(shown);
        game.screenshot("self_opening_after_the_arena_" + std::to_string(round) + "_" + options.shotSuffix());
        game.tap(shown, "CloseImg");
        game.waitUntil([shown] { return !IsShown(shown); });
    }
    EXPECT_EQ(opened.size(), 2u) << "each opened once";
}

INSTANTIATE_TEST_SUITE_P(Windows, SelfOpening,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}));

}  // namespace
