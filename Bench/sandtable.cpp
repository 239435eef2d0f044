// The sand table at 1280 x 720, drawn frame by frame as the player sees it: its loading, a step a frame, and then the
// hero team walking across the board while a layered reveal marks the fields that the points reach.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "App/GameLogic.h"
#include "Bench/Report.h"
#include "Engine/Runtime.h"
#include "Model/Player.h"
#include "SandTable/PuzzlePlayer.h"
#include "SandTable/SandTableField.h"
#include "Server/Features/Power.h"
#include "Support/Driver.h"

namespace {

constexpr int kPower = 20000;
constexpr int kMostLoadingFrames = 600;
constexpr int kWalkFrames = 150;
constexpr int kCorner = 5;

void Prepare() {
    Driver game({.width = 1280, .height = 720});
    game.enterCity();
    game.withAccount([](server::Account& account) { server::setPower(account, server::PowerSource::Buildings, kPower); });
    game.run(1);
}

bool Running() {
    return GameLogic::Instance()->GetState() == E_Game_State::SandTableMap && PuzzlePlayer::Existing() &&
           GetPuzzlePlayer()->GetState() == PuzzlePlayer::kRunning;
}

TEST(Bench, SandTable) {
    InNewProcess(Prepare);
    InNewProcess([] {
        Driver game({.width = 1280, .height = 720});
        game.enterCity();
        const auto drawn = [&game] {
            return MillisecondsOf([&] {
                game.frame();
                engine::Runtime::draw();
                glFinish();
            });
        };
        // The city as the player sees it before going to the table: the window is open and the city's pictures are
        // on the graphics card, which would otherwise be counted against the table's first frame.
        for (int frame = 0; frame < 3; ++frame) drawn();
        std::vector<double> loading;
        loading.push_back(MillisecondsOf([] { GetMainPlayer()->GoToPuzzle(); }));
        const double firstFrame = MillisecondsOf([&] { game.frame(); });
        const double firstDraw = MillisecondsOf([] {
            engine::Runtime::draw();
            glFinish();
        });
        loading.push_back(firstFrame + firstDraw);
        for (int frame = 0; !Running() && frame < kMostLoadingFrames; ++frame) loading.push_back(drawn());
        ASSERT_TRUE(Running()) << "the table loads";
        game.run(2);

        PuzzlePlayer& table = *GetPuzzlePlayer();
        table.PickUpMapCell(kCorner);
        ASSERT_EQ(table.GetSelectedField(), table.GetField(kCorner));
        table.MoveTo(table.GetField(kCorner));
        table.SetSp(table.GetSP() + 10);  // points that rise start a layered reveal at the next tick
        table.Update(0);
        std::vector<double> walking;
        for (int frame = 0; frame < kWalkFrames; ++frame) walking.push_back(drawn());
        game.screenshot("bench_sandtable_1280");

        Report report;
        report.atMost("sandtable.frame_with_software_gl_95th", Percentile(walking, 0.95), "ms", 16.7);
        report.atMost("sandtable.longest_loading_frame", *std::ranges::max_element(loading), "ms", 50);
        report.note("sandtable.frame_with_software_gl_median", Percentile(walking, 0.5), "ms");
        report.note("sandtable.loading_frames", static_cast<double>(loading.size()), "count");
        report.note("sandtable.entry_frame_without_drawing", firstFrame, "ms");
        report.note("sandtable.entry_frame_drawing", firstDraw, "ms");
        EXPECT_EQ(report.exitCode(), 0);
    });
}

}  // namespace
