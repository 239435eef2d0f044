// The cost of loading and of showing a city of 250 buildings.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "App/GameLogic.h"
#include "Bench/Report.h"
#include "Engine/Runtime.h"
#include "Model/Player.h"
#include "Server/Features/City/CityState.h"
#include "Support/Driver.h"

namespace {

constexpr size_t kBuildings = 250;
constexpr int kFrames = 120;
constexpr int kWall = 9;
constexpr int kKinds[] = {3, 4, 5, 6, 7, 8, 17, 18, 19};
const DriverOptions kWindow{.width = 1280, .height = 720};

// Walled blocks, each with a building, outwards from the middle so that the screen is full of them.
void Crowd(server::Account& account) {
    size_t blocks = 0;
    // Does nothing once the account holds 250 buildings or when the ground is taken, so callers
    // can offer more places than are needed.
    const auto place = [&](int baseId, int x, int y) {
        const server::Building building{.baseId = baseId, .level = 5, .x = x, .y = y};
        if (server::buildingsOf(account).size() < kBuildings && server::city::standsFree(account, building))
            server::city::addBuilding(account, building);
    };
    // Five rings make 81 blocks of five places each, 405 in all, which leaves room to spare above
    // the 250.
    for (int ring = 0; ring < 5; ++ring) {
        for (int row = -ring; row <= ring; ++row) {
            for (int column = -ring; column <= ring; ++column) {
                // Keeps only the ring's edge, as the inside was laid by earlier rings: ring 2
                // spans 25 blocks and lays 16.
                if (std::max(std::abs(row), std::abs(column)) != ring) continue;
                const int x = 38 + 8 * column;
                const int y = 38 + 8 * row;
                // The count moves on even when nothing is placed, so the kinds keep taking turns.
                place(kKinds[blocks++ % std::size(kKinds)], x + 1, y + 1);
                for (int along = 0; along < 8; along += 2) place(kWall, x + along, y + 6);
            }
        }
    }
}

TEST(Bench, City) {
    // The city is made in another process, so that this one loads it from a fresh start.
    InNewProcess([] {
        Driver game(kWindow);
        game.enterCity();
        game.withAccount(Crowd);
    });

    Driver game(kWindow);
    double longestLoadingFrame = 0;
    for (int frame = 0; GameLogic::Instance()->GetState() != E_Game_State::Home; ++frame) {
        // Fails the test instead of looping for ever if the city never opens.
        ASSERT_LT(frame, 10'000);
        // Read before the frame runs, so the frame that ends the loading is still counted.
        const bool loading = GameLogic::Instance()->GetState() == E_Game_State::Loading;
        // Drawn, as the player sees the loading screen: the first drawing of a picture sends it to the graphics card.
        const double took = MillisecondsOf([&] {
            game.frame();
            engine::Runtime::draw();
            glFinish();
        });
        if (loading) longestLoadingFrame = std::max(longestLoadingFrame, took);
    }
    game.run(5);
    ASSERT_EQ(GetMainPlayer()->GetBuildingList().size(), kBuildings);
    game.screenshot("bench_city");

    // The median of 120 frames, the 60th from the least, so a few slow ones don't move it.
    const auto typicalFrame = [](bool draw) {
        std::vector<double> samples;
        for (int frame = 0; frame < kFrames; ++frame) {
            samples.push_back(MillisecondsOf([draw] {
                engine::Runtime::frame(draw);
                if (draw) glFinish();
            }));
        }
        return Percentile(samples, 0.5);
    };
    Report report;
    report.atMost("city.frame_without_drawing", typicalFrame(false), "ms", 3);
    report.atMost("city.frame_with_software_gl", typicalFrame(true), "ms", 33);
    report.atMost("city.longest_loading_frame", longestLoadingFrame, "ms", 100);
    EXPECT_EQ(report.exitCode(), 0);
}

}  // namespace
