/*
 * Checks how the loading pipeline runs registered steps in pieces and turns them into a progress
 * bar. Steps are registered by kind with a piece count, and each pass runs one piece, or several
 * while a callable allows it. The pipeline keeps the piece index between passes. Loading ends only
 * once the End marker has been registered and the full bar has had its pass.
 */
#include "App/LoadPipeline.h"

#include <gmock/gmock.h>

namespace {

using enum E_LoadSetup;

// The step moves the index on itself and returns true on its last piece. A total of zero finishes
// at the first call.
LoadStep Pieces(int total) {
    return [total](int& index) { return ++index >= total; };
}

TEST(LoadPipeline, MovesTheBarAPieceAPassAndWaitsForTheEndMarker) {
    LoadPipeline pipeline;
    pipeline.Register(StaticTables, Pieces(2), 2);
    for (const E_LoadSetup kind : {Screens, HomeMap, Buildings, Soldiers}) pipeline.Register(kind, Pieces(1), 1);

    std::vector<int> bar;
    for (int pass = 0; pass < 9; ++pass) {
        if (pass == 8) pipeline.Register(End, {}, 0);
        EXPECT_FALSE(pipeline.RunPass());
        bar.push_back(pipeline.GetProgress());
    }
    // Each kind is worth a sixth of the bar, rounded down, so half of StaticTables gives 8. The
    // second 83 is a pass with nothing left to run before End arrives.
    EXPECT_THAT(bar, testing::ElementsAre(0, 8, 16, 33, 50, 66, 83, 83, 100));
    EXPECT_TRUE(pipeline.RunPass());
}

TEST(LoadPipeline, APassMayRunPiecesUntilItsTimeIsUpButTheEmptyAndTheFullBarEachGetAFrame) {
    LoadPipeline pipeline;
    pipeline.Register(StaticTables, Pieces(3), 3);
    pipeline.Register(Screens, Pieces(2), 2);
    int asked = 0;
    const auto twoMore = [&asked] { return ++asked % 3 != 0; };  // three pieces a pass

    std::vector<int> bar;
    for (int pass = 0; pass < 3; ++pass) {
        EXPECT_FALSE(pipeline.RunPass(twoMore));
        bar.push_back(pipeline.GetProgress());
    }
    EXPECT_TRUE(pipeline.IsFinished(Screens));
    pipeline.Register(End, {}, 0);
    EXPECT_FALSE(pipeline.RunPass(twoMore));
    bar.push_back(pipeline.GetProgress());
    EXPECT_TRUE(pipeline.RunPass(twoMore));
    // The first pass only shows the empty bar, the second runs three pieces and the third stops
    // after the two that remain.
    EXPECT_THAT(bar, testing::ElementsAre(0, 16, 33, 100)) << "a pass stops at the end of what is registered";
}

TEST(LoadPipeline, EmptyStepsAndUnknownKindsAddNothing) {
    LoadPipeline pipeline;
    pipeline.Register(E_LoadSetup{8}, Pieces(1), 1);
    pipeline.Register(Soldiers, Pieces(0), 0);
    pipeline.RunPass();
    pipeline.RunPass();
    EXPECT_TRUE(pipeline.IsFinished(Soldiers));
    EXPECT_EQ(pipeline.GetProgress(), 0);
}

TEST(LoadPipeline, AStepMayStartTheLoadingAfresh) {
    LoadPipeline pipeline;
    // The step resets the pipeline while being run by it. Its true result belongs to the old
    // loading and must not mark StaticTables as finished in the new one.
    const auto reload = [&pipeline](int&) {
        pipeline.Reset();
        pipeline.Register(Screens, Pieces(1), 1);
        return true;
    };
    pipeline.Register(StaticTables, reload, 1);
    for (int pass = 0; pass < 4; ++pass) pipeline.RunPass();
    EXPECT_FALSE(pipeline.IsFinished(StaticTables));
    EXPECT_TRUE(pipeline.IsFinished(Screens));
}

}  // namespace
