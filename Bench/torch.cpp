// A torch battle, the player's hero against a rival guild's runner, drawn at 1280 x 720 frame by frame as the player
// sees it, from the count-in to the outcome.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <vector>

#include "Bench/Report.h"
#include "Data/Records/Building.h"
#include "Engine/Runtime.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Flame.h"
#include "Net/NetCenter/Guild.h"
#include "Server/Features/Heroes.h"
#include "Support/Driver.h"
#include "UI/Guild/FlameBattleFrame.h"
#include "UI/Guild/FlameFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

// Times each frame of one battle, reached through the game's own screens by taps. Two processes
// run in turn: Prepare gives the account a hero and a guild, and the second process counts on
// finding both when it enters the city. Intercept then leads to the battle screen, and the test
// draws until Over or the frame limit.
constexpr int kMostFrames = 30 * 60 * 4;
constexpr int kEmberWardens = 1;
constexpr int kDefender = 219;
constexpr int kExperience = 30000;  // level 20 or a little more, so that the fight takes a while

DriverOptions Options() {
    return {
        .width = 1280, .height = 720, .editServer = [](server::Options& server) { server.torchRivalMoveEvery = 5; }};
}

// The driver stays alive until the client's player shows the guild, so that the process does not
// end with the join still unanswered.
void Prepare() {
    Driver game(Options());
    game.enterCity();
    game.withAccount([](server::Account& account) { server::addHero(account, kDefender).exp = kExperience; });
    game.run(1);
    RequestJoinConsortia(kEmberWardens);
    game.waitUntil([] { return GetMainPlayer()->HasConsortia(); });
}

D_ListBox* List(const char* path) {
    return dynamic_cast<D_ListBox*>(Driver::find(FlameFrame::m_pThis, path));
}

// Into the war's defend list, until a rival runs at the guild; then the interception with the one hero.
void Intercept(Driver& game) {
    game.waitUntil([] { return GetMainPlayer()->GetFlameState().record.openSeconds == 0; }, 120);
    game.waitUntil([] { return GetMainPlayer()->GetFlameState().record.torchId >= 0; }, 30);
    FlameFrame::Instance()->Show(E_FlameFrameTab::DefendList);
    // The list is asked for again by tapping, up to 60 times, with a short run after each tap for
    // the rows to arrive. It ends at the first row.
    for (int wait = 0; wait < 60 && List("MainCanvas.DefendListBox")->Count() == 0; ++wait) {
        game.run(5);
        game.tap(FlameFrame::m_pThis, "MainCanvas.SelfInfoCanvs.ReflashCanvs");
        game.run(0.5);
    }
    ASSERT_GT(List("MainCanvas.DefendListBox")->Count(), 0);
    game.tap(Controls(List("MainCanvas.DefendListBox")->Data(0)).Find("ItemCanvs.DefendCanvs"));
    // Exactly one hero must be offered: a second would keep this wait from being met.
    game.waitUntil([] { return List("InfoCanvas.ListBoxCanvs.HeroListBox")->Count() == 1; });
    game.tap(Controls(List("InfoCanvas.ListBoxCanvs.HeroListBox")->Data(0)).Find("HeroCanvs"));
    game.tap(FlameFrame::m_pThis, "InfoCanvas.CanvasLeft.CanvasBegin");
    // Over reads FlameBattleFrame::m_pThis without a check, so the battle screen has to be up
    // before this returns.
    game.waitUntil([] { return IsShown(FlameBattleFrame::m_pThis); });
}

bool Over() {
    return FlameBattleFrame::m_pThis->GetStatus() == E_Flame_STATUS::End;
}

TEST(Bench, Torch) {
    InNewProcess(Prepare);
    InNewProcess([] {
        Driver game(Options());
        game.enterCity();
        Intercept(game);
        std::vector<double> drawn;
        // Over is asked before each frame, so nothing after the outcome is timed. The limit of
        // 7,200 frames stops a battle that does not end, and the assertion below tells the two
        // cases apart.
        for (int frame = 0; !Over() && frame < kMostFrames; ++frame) {
            drawn.push_back(MillisecondsOf([&] {
                game.frame();
                engine::Runtime::draw();
                glFinish();
            }));
        }
        ASSERT_TRUE(Over()) << "the battle ends";
        game.screenshot("bench_torch_1280");
        Report report;
        // 16.7 ms is one frame at 60 a second. About one frame in twenty may take longer: some 100
        // of 2,000.
        report.atMost("torch.frame_with_software_gl_95th", Percentile(drawn, 0.95), "ms", 16.7);
        report.note("torch.frame_with_software_gl_median", Percentile(drawn, 0.5), "ms");
        report.note("torch.frames_drawn", static_cast<double>(drawn.size()), "count");
        EXPECT_EQ(report.exitCode(), 0);
    });
}

}  // namespace
