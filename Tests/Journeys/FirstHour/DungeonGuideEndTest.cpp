// The dungeon guide leads the player into the first real dungeon battle and closes as it begins; when the player is
// back in the city from it, the guide has its last word on a card of its own, in place of the campaign's map. The
// home's activities wait for that card and open when its Next closes it, not while the guide hands over to the battle.
#include <gmock/gmock.h>

#include <optional>

#include "App/GameLogic.h"
#include "Data/Text.h"
#include "Guide/IGuideFrame.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "Net/Messages/BuildingBases.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Guide.h"
#include "Server/Features/Role.h"
#include "Support/Driver.h"
#include "Support/DropPoint.h"
#include "Support/Tutorial.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/DungenMainFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Guide/GuideFrameBattle.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/GiftBagFrame.h"
#include "UI/Shop/InternalActivityFrame.h"
#include "UIKit/Controls.h"

namespace {

constexpr TextId kComeBack{37068};
constexpr TextId kTheLitFlagAttacks{175460};
constexpr double kLongestBattle = 240;

StepManager& Steps() {
    return *StepManager::Instance();
}

int SoldiersToLay() {
    int left = 0;
    for (const auto& [kind, soldier] : GetMainPlayer()->GetBattleSoldiers()) left += soldier.count;
    return left;
}

class DungeonGuideEnd : public testing::TestWithParam<DriverOptions> {};

TEST_P(DungeonGuideEnd, TheLastWordComesWhenThePlayerIsBackAndTheActivitiesAfterIt) {
    DriverOptions options = GetParam();
    options.tutorial = true;
    InNewProcess([&] {
        // Through the tutorial, which fills the barracks, and past the three guides before the dungeon's, which leave
        // the keep at its third level.
        Driver game(options);
        game.enterCity();
        WalkFirstTimeSteps(game);
        game.withAccount([](server::Account& account) {
            server::giveName(account, "Tester");
            server::setGuideBits(account,
                                 {.steps = 7, .guides = GuideSub_Magic | GuideSub_HeroAltar | GuideSub_HeroSite});
            for (const auto& [id, building] : server::buildingsOf(account))
                if (building.baseId == kCityCentre) server::city::changeBuilding(account, id)->level = 3;
        });
        game.run(1);
    });
    options.activities = true;
    Driver game(options);
    game.enterCity();
    const auto shot = [&](const std::string& step) {
        game.screenshot("dungeon_guide_" + step + "_" + options.shotSuffix());
    };
    GuideFrameDungenSub* guide = GuideFrameDungenSub::Instance();
    game.waitUntil([&] { return Steps().GetCurGuideFrame() == guide && guide->IsShow(); });
    EXPECT_FALSE(IsShown(InternalActivityFrame::m_pThis)) << "the activities wait while the guide runs";
    // On the chapter's map the guide's flag goes straight to the battle: the band under the map says so, and that the
    // loot shows while the player scouts, not that a tap shows what the flag pays.
    int mapsSeen = 0;
    FollowGuide(game, [&](const std::string& step) {
        shot("to_" + step);
        DungenMainFrame* map = DungenMainFrame::m_pThis;
        if (!IsShown(map) || !Driver::find(map, "CanvasSub")->IsVisibleEx()) return;
        ++mapsSeen;
        EXPECT_TRUE(Driver::find(map, "CanvasSub.LabelPick")->IsVisibleEx()) << step;
        EXPECT_EQ(Driver::text(map, "CanvasSub.LabelPick"), GetTextInfo(kTheLitFlagAttacks)) << step;
    });
    EXPECT_EQ(mapsSeen, 1);
    EXPECT_EQ(Steps().GetGuideBits() & GuideSub_DungenSub, GuideSub_DungenSub)
        << "the guide closed as the battle began";

    // The battle's own guide, then the rest of the army laid by the player.
    game.waitUntil([] { return IsShown(g_pBattleFrame) && !IsShown(g_pInterludeFrame); });
    EXPECT_FALSE(IsShown(InternalActivityFrame::m_pThis)) << "the activities opened as the guide handed over";
    game.waitUntil([] { return Steps().GetCurGuideFrame() == GuideFrameBattle::m_pThis; }, 5);
    FollowGuide(game);
    const std::optional<engine::Point> drop = DropPoint({.sides = 120, .bottom = 130, .top = 140});
    ASSERT_TRUE(drop);
    for (int taps = 0; taps < 60 && SoldiersToLay() > 0; ++taps) game.tapAt(*drop);
    game.waitUntil([] { return IsShown(g_pBattleReportFrame); }, kLongestBattle);
    game.run(1);
    EXPECT_FALSE(guide->IsShow()) << "the last word waits for the city";
    game.tap(g_pBattleReportFrame, "ExitBtn");
    // The card comes in the city, in place of the campaign's map.
    game.waitUntil([&] {
        return GameLogic::Instance()->GetState() == E_Game_State::Home && Steps().GetCurGuideFrame() == guide &&
               guide->IsShow();
    });
    EXPECT_FALSE(IsShown(DungenMainFrame::m_pThis));
    game.run(0.5);
    EXPECT_EQ(Driver::text(guide, "CanvasStep_Main.ContentCanvs.TxtLabel"), GetTextInfo(kComeBack));
    EXPECT_FALSE(guide->ui().Find("CanvasSkip")->IsVisibleEx()) << "nothing is left to skip";
    EXPECT_FALSE(IsShown(InternalActivityFrame::m_pThis)) << "the activities came before the last word";
    shot("back");
    // The card holds back the city's buttons until its Next, under a veil that says so: the gift button opens nothing.
    if (Driver::find(GameFrame::Instance(), "GiftBagCanvas")->IsVisibleEx()) {
        game.tapAt(Driver::centerOf(Driver::find(GameFrame::Instance(), "GiftBagCanvas")));
        game.run(0.5);
        EXPECT_FALSE(IsShown(GiftBagFrame::m_pThis));
        EXPECT_TRUE(guide->IsShow());
    }
    FollowGuide(game, [&](const std::string& step) { shot("back_" + step); });
    EXPECT_EQ(Steps().GetCurGuideFrame(), nullptr);

    // Its Next leads on: the activities open by themselves now.
    game.waitUntil([] { return IsShown(InternalActivityFrame::m_pThis); }, 5);
    game.run(0.5);
    shot("activities");
}

INSTANTIATE_TEST_SUITE_P(Windows, DungeonGuideEnd,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}));

}  // namespace
