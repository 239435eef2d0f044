// A whole best-of-three fight against the ladder's weakest rival, fought in the game: once drawn at 1280 x 720, frame
// by frame as the player sees it, and once without drawing, to see how far ahead of real time its rounds run.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "App/GameLogic.h"
#include "Bench/Report.h"
#include "Data/Records/Building.h"
#include "Engine/Runtime.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Best3.h"
#include "Net/NetCenter/Best3.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Power.h"
#include "Support/Driver.h"
#include "UI/Battle/Best3BattleFrame.h"
#include "UI/Battle/Best3BattleReportFrame.h"

namespace {

constexpr int kFramesPerSecond = 30;  // of the driver's clock
constexpr int kMostFrames = 30 * 60 * 10;
// Two strong teams around a weak one, so that the fight goes to three rounds; each character stands once.
constexpr int kKinds[3] = {209, 211, 229};
constexpr int kExp[3] = {80000, 100, 80000};

void Prepare() {
    Driver game({.width = 1280, .height = 720});
    game.enterCity();
    game.withAccount([](server::Account& account) {
        for (int team = 0; team < 3; ++team) server::addHero(account, kKinds[team]).exp = kExp[team];
        server::setPower(account, server::PowerSource::Buildings, 10000);
    });
    game.run(1);
}

// The three teams, kept, and a challenge of the weakest rival offered.
void Challenge(Driver& game) {
    GetMainPlayer()->GoToBest3Racing();
    game.run(1);
    Best3Lineup lineup{};
    for (int team = 0; team < 3; ++team) {
        for (const auto& [id, hero] : GetMainPlayer()->GetHeroes()) {
            if (hero->GetBaseID() != kKinds[team]) continue;
            lineup.teams[team].count = 1;
            lineup.teams[team].heroes[0] = {.cell = 5, .heroId = static_cast<uint8_t>(id)};
        }
    }
    ASSERT_TRUE(GetMainPlayer()->SetBest3Lineup(&lineup, true));
    RequestBest3SetLineup(lineup);
    game.run(1);
    GetMainPlayer()->GetBest3Info();
    game.run(1);
    const MSG_RESP_BEST3_INFO& info = GetMainPlayer()->GetBest3State().info;
    ASSERT_GT(info.opponentCount, 0);
    const int order[] = {0, 1, 2};
    GetMainPlayer()->AttackBest3Player(info.opponents[0].userId, order, 3);
    game.waitUntil([] { return IsShown(Best3BattleFrame::m_pThis); });
}

bool Over() {
    return IsShown(Best3BattleReportFrame::m_pThis);
}

TEST(Bench, Best3) {
    std::vector<double> drawn;
    double virtualSeconds = 0, wallSeconds = 0;
    InNewProcess(Prepare);
    InNewProcess([&] {
        Driver game({.width = 1280, .height = 720});
        game.enterCity();
        Challenge(game);
        for (int frame = 0; !Over() && frame < kMostFrames; ++frame) {
            drawn.push_back(MillisecondsOf([&] {
                game.frame();
                engine::Runtime::draw();
                glFinish();
            }));
        }
        ASSERT_TRUE(Over()) << "the fight ends";
        game.screenshot("bench_best3_1280");
        Report report;
        report.atMost("best3.frame_with_software_gl_95th", Percentile(drawn, 0.95), "ms", 16.7);
        report.note("best3.frame_with_software_gl_median", Percentile(drawn, 0.5), "ms");
        report.note("best3.frames_drawn", static_cast<double>(drawn.size()), "count");

        // The second fight, undrawn: the virtual seconds that its frames cover against the wall time they take.
        game.tap(Best3BattleReportFrame::m_pThis, "ExitBtn");
        game.run(2);
        Challenge(game);
        int frames = 0;
        const auto start = std::chrono::steady_clock::now();
        for (; !Over() && frames < kMostFrames; ++frames) game.frame();
        wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        virtualSeconds = static_cast<double>(frames) / kFramesPerSecond;
        ASSERT_TRUE(Over());
        report.atLeast("best3.rounds_times_real_time", virtualSeconds / wallSeconds, "x", 500);
        report.note("best3.fight_seconds", virtualSeconds, "s");
        EXPECT_EQ(report.exitCode(), 0);
    });
}

}  // namespace
