/*
 * Runs a 1.2 second tile fade over a white layer in steps of 0.1, looking at the picture halfway
 * and counting the callbacks.
 */
#include "App/TileFade.h"

#include <gtest/gtest.h>

#include "Engine/Director.h"
#include "Engine/Layer.h"
#include "Engine/Runtime.h"

TEST(TileFade, UncoversTheBottomLeftFirstAndThenCallsBack) {
    engine::Director& director = engine::Director::instance();
    director.setWinSize({160, 120});
    auto* scene = engine::make<engine::Scene>();
    auto* oldMap = engine::make<engine::ColorLayer>(engine::Color4(engine::kWhite, engine::kOpaque));
    int finished = 0;
    scene->addChild(FadeOutInTiles(oldMap, 1.2f, [&finished] { ++finished; }));
    director.runScene(scene);

    for (int frame = 0; frame < 6; ++frame) director.step(0.1f);
    const engine::Image halfway = engine::Runtime::capture();
    // Rows count from the top, so this is the bottom left, already black, while the top right is
    // still white.
    EXPECT_EQ(halfway.pixel(8, 112).r, 0);
    EXPECT_EQ(halfway.pixel(152, 8).r, 255);
    EXPECT_EQ(finished, 0);

    // Nine more steps pass the end at 1.2 seconds; the callback must not repeat.
    for (int frame = 0; frame < 9; ++frame) director.step(0.1f);
    EXPECT_EQ(finished, 1);
}
