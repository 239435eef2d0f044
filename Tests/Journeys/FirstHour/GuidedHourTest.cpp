// The first hour as a stranger plays it who follows every guide's hand where it points: after the tutorial, the
// guides that the city offers one after another (the spell, the hero altar, the hero site, the way to the dungeons)
// and the first real dungeon battle's own guide, each walked by taps to its end.
#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "Guide/IGuideFrame.h"
#include "Guide/StepManager.h"
#include "Support/Driver.h"
#include "Support/Tutorial.h"
#include "Support/DropPoint.h"
#include "Model/Player.h"
#include "Net/Messages/Battle.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/DungenMainFrame.h"
#include "Data/Records/Building.h"
#include "Data/Records/Dungeon.h"
#include "Data/StaticDB.h"
#include "Server/Features/Wallet.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Guide/GuideFrameBattle.h"

namespace {

class GuidedHour : public testing::TestWithParam<DriverOptions> {
protected:
    void shot(const std::string& milestone) {
        const DriverOptions& options = GetParam();
        game.screenshot(Format("guidedhour_%s%d_%s", options.language, options.width, milestone));
    }

    static DriverOptions WithTutorial(DriverOptions options) {
        options.tutorial = true;
        return options;
    }

    Driver game{WithTutorial(GetParam())};
};

TEST_P(GuidedHour, EveryGuideIsFollowedToItsEnd) {
    game.enterCity();
    WalkFirstTimeSteps(game);
    const int32_t wanted[] = {GuideSub_Magic, GuideSub_HeroAltar, GuideSub_HeroSite, GuideSub_DungenSub,
                              GuideSub_Battle};
    for (const int32_t bit : wanted) {
        game.waitUntil([] { return StepManager::Instance()->GetCurGuideFrame() != nullptr; }, 30);
        IGuideFrame* guide = StepManager::Instance()->GetCurGuideFrame();
        EXPECT_EQ(StepManager::Instance()->GetGuideBits() & bit, 0) << "guide " << bit << " comes next";
        FollowGuide(game, [&](const std::string& step) { shot(Format("%x_%s", bit, step.c_str())); });
        EXPECT_NE(StepManager::Instance()->GetCurGuideFrame(), guide);
        EXPECT_EQ(StepManager::Instance()->GetGuideBits() & bit, bit) << "guide " << bit << " is done";
    }
    // The battle's guide has cast the spell and laid the first soldier, and leaves the fight to the player, who
    // lays the rest below the button that ends the battle.
    ASSERT_TRUE(IsShown(g_pBattleFrame));
    EXPECT_FALSE(IsShown(GuideFrameBattle::m_pThis));
    EXPECT_EQ(g_pBattleFrame->GetStatus(), E_BattleStatus::Fighting);
    shot("battle");
    const std::optional<engine::Point> drop = DropPoint({.sides = 120, .bottom = 130, .top = 140});
    ASSERT_TRUE(drop);
    for (int taps = 0; taps < 60 && g_pBattleFrame->GetStatus() == E_BattleStatus::Fighting; ++taps)
        game.tapAt(*drop);
    game.waitUntil([] { return IsShown(g_pBattleReportFrame); }, 240);
    game.run(2);
    shot("result");
    EXPECT_EQ(Player::GetWinFlag(GetMainPlayer()->GetFinishBattle()->result).stars, 3);
    game.tap(g_pBattleReportFrame, "ExitBtn");
    game.waitUntil([] {
        return GameLogic::Instance()->GetState() == E_Game_State::Home && IsShown(DungenMainFrame::m_pThis);
    });
    game.run(1);
    shot("campaign");
    game.tap(DungenMainFrame::m_pThis, "CloseImg");
    game.run(3);
    shot("home");
    // The guides built the spell workshop, raised the keep and built the altar; the dungeon pays its reward whole,
    // and the city is the player's again, with the figures that the server holds.
    EXPECT_EQ(StepManager::Instance()->GetCurGuideFrame(), nullptr);
    EXPECT_GE(GetMainPlayer()->GetMoney(), StaticDB::Instance()->GetDungenInfo(1)->Gold);
    EXPECT_TRUE(GetMainPlayer()->GetBuildingByBaseId(kHeroAltar));
    game.withAccount([](server::Account& account) {
        EXPECT_EQ(server::balance(account, Currency::Money), GetMainPlayer()->GetMoney());
        EXPECT_EQ(server::balance(account, Currency::Credit), GetMainPlayer()->GetCredit());
    });
}

INSTANTIATE_TEST_SUITE_P(Windows, GuidedHour,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}));

}  // namespace
