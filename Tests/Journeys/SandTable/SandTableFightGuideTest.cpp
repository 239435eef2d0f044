// The battle power that opens the sand table offers its guide once: from the gate on the city map into the table, to
// the team and its first steps; a later visit to the city brings it no more.
#include <gtest/gtest.h>

#include "App/GameLogic.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "SandTable/PuzzlePlayer.h"
#include "Server/Features/Guide.h"
#include "Server/Features/Power.h"
#include "Server/Features/Role.h"
#include "Support/Driver.h"
#include "Support/Tutorial.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/SandTable/STMainFrame.h"

namespace {

constexpr int kPower = 15000;  // past the sand table's threshold, short of team defence's

TEST(SandTableFightGuide, LeadsANewPlayerFromTheGateToTheTeamOnce) {
    DriverOptions options{.tutorial = true};
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        game.withAccount([](server::Account& account) {
            server::giveName(account, "Ada");
            server::setGuideBits(account, {.steps = 7, .guides = INT32_MAX & ~static_cast<int32_t>(GuideSub_LostRealm)});
            server::setPower(account, server::PowerSource::Buildings, kPower);
        });
        game.run(1);
    });
    Driver game(options);
    game.enterCity();
    GuideFrameLostRealm* guide = GuideFrameLostRealm::Instance();
    game.waitUntil([guide] { return StepManager::Instance()->GetCurGuideFrame() == guide && guide->IsShow(); }, 60);
    FollowGuide(game, [&](const std::string& step) {
        game.run(0.3);
        game.screenshot("sandtable_guide_" + options.shotSuffix() + "_" + step);
    });
    EXPECT_EQ(GameLogic::Instance()->GetState(), E_Game_State::SandTableMap);
    EXPECT_TRUE(IsShown(STMainFrame::m_pThis));
    game.waitUntil([guide] { return (StepManager::Instance()->GetGuideBits() & guide->GetGuideBit()) != 0; }, 10);

    GetPuzzlePlayer()->ReturnHome();
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; });
    game.run(5);
    EXPECT_NE(StepManager::Instance()->GetCurGuideFrame(), guide) << "once";
}

}  // namespace
