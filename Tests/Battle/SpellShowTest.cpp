// The player's spells: casting, steering, replaying and ending.
#include "App/Format.h"
#include "App/Stage.h"
#include "Battle/Presentation/MagicNodeInfo.h"
#include "Battle/Presentation/MagicPlayer.h"
#include "Battle/Presentation/PathRender.h"
#include "Engine/Director.h"
#include "Showground.h"

using engine::Point;

namespace {

constexpr int kFirebird = 3, kMending = 5, kFrostWisps = 6, kWhirlwind = 8;

class SpellShow : public Showground {
protected:
    void SetUp() override {
        open();
        spells = MagicPlayer::GetInstance();
    }
    void TearDown() override { spells->Clear(); }

    // The node does not exist right after AddMagic, so the map runs until GetMagicNodeInfo finds
    // it, for six seconds at most.
    INode* cast(int spell, float x = 0, float y = 0) {
        spells->AddMagic(spell, 1, at(x, y).x, at(x, y).y);
        runUntil([&] { return spells->GetMagicNodeInfo(spell, 1); });
        return spells->GetMagicNodeInfo(spell, 1)->node;
    }

    MagicPlayer* spells = nullptr;
};

// The second number is the spell's whole time from the moment its node appears. As 1.25 seconds
// have passed before the wait begins, spell 3 with its 8 must end 6.75 seconds later, give or take
// 0.1.
TEST_F(SpellShow, EveryShippedSpellRunsItsTimeAndLeavesNothing) {
    const int overlays = map->getChildCount();
    for (const auto& [spell, seconds] :
         std::map<int, int>{{3, 8}, {4, 4}, {5, 6}, {6, 8}, {7, 6}, {8, 10}, {9, 3}, {10, 2}}) {
        cast(spell);
        run(1.25f);
        shoot(Format("spell_%d", spell));
        EXPECT_NEAR(runUntil([&] { return !spells->IsPlaying(); }, 12), seconds - 1.25, 0.1) << spell;
        run(2.5f);
        EXPECT_EQ(nodeCount(), 0) << spell;
        EXPECT_EQ(map->getChildCount(), overlays) << spell;
    }
}

TEST_F(SpellShow, WhatFallsPlaysItsListWhereItLands) {
    constexpr int kMeteors = 9, kBlast = 25012;
    cast(kMeteors);
    // The blast must come within a second but not at once, since runUntil has to return more than
    // 0. The assertion also guards the index 0 below.
    ASSERT_GT(runUntil([&] { return !nodesOnMap(kBlast).empty(); }, 1), 0);
    EXPECT_NEAR(nodesOnMap(kBlast)[0]->getPositionX(), at(0, 0).x, 160);
    EXPECT_NEAR(nodesOnMap(kBlast)[0]->getPositionY(), at(0, 0).y, 80);
}

TEST_F(SpellShow, TheNodeFollowsTheCastAnimationUnlessAReplayHasBegun) {
    spells->AddMagic(kMending, 99, 100, 100);
    EXPECT_EQ(nodeCount(), 0);
    EXPECT_EQ(spells->AddMagicNodeForReplay(kMending, 99, 100, 100), nullptr);

    // A cast is only pending at first, so nothing plays yet. The replay that begins now drops it:
    // runUntil comes back negative because two seconds pass without a spell playing.
    spells->AddMagic(kMending, 1, 100, 100);
    EXPECT_FALSE(spells->IsPlaying());
    spells->AddMagicForReplay(kMending, 1, 100, 100);
    EXPECT_LT(runUntil([&] { return spells->IsPlaying(); }, 2), 0);
}

TEST_F(SpellShow, TiltSteersToTheMapsEdgeAndStaysOnWhileAnySpellWantsIt) {
    INode* bird = cast(kFirebird);
    EXPECT_TRUE(map->isAccelerometerEnabled());
    spells->OnAccelerateEvent(0.5f, 0);
    run(1);
    EXPECT_NEAR(bird->getPositionX(), at(260, 0).x, 1);
    // A tilt far beyond the first one would carry the node off the map, so it has to stop at
    // exactly 0.
    spells->OnAccelerateEvent(0, -20);
    run(1);
    EXPECT_EQ(bird->getPositionY(), 0);

    // The wisps start while the bird still flies and outlast it. The accelerometer may go off only
    // with the last spell that steers by it.
    cast(kFrostWisps);
    runUntil([&] { return !spells->GetMagicNodeInfo(kFirebird, 1); }, 8);
    EXPECT_TRUE(map->isAccelerometerEnabled());
    runUntil([&] { return !spells->IsPlaying(); });
    EXPECT_FALSE(map->isAccelerometerEnabled());
}

TEST_F(SpellShow, AReplayMovesItsNodesAndTakesNoInput) {
    // Unlike a cast, a replay hands back its node at once, and neither spell turns on the
    // accelerometer or puts anything on the stage.
    INode* bird = spells->AddMagicNodeForReplay(kFirebird, 1, at(0, 0).x, at(0, 0).y);
    spells->AddMagicNodeForReplay(kWhirlwind, 1, at(0, 0).x, at(0, 0).y);
    EXPECT_FALSE(map->isAccelerometerEnabled());
    EXPECT_EQ(Stage::Instance()->getChildCount(), 0);
    spells->MoveMagicNode(bird, 0, 1, 1);
    spells->MoveMagicNode(bird, 0.5f, at(100, 50).x, at(100, 50).y);
    run(0.5f);
    EXPECT_NEAR(bird->getPositionX(), at(100, 50).x, 1);
    EXPECT_NEAR(bird->getPositionY(), at(100, 50).y, 1);
}

TEST_F(SpellShow, AWalkerFollowsTheStrokeThatBeginsOnIt) {
    INode* whirlwind = cast(kWhirlwind);
    // The stage itself would start the whole game.
    map->getParent()->addChild(Stage::Instance()->getChildren().at(0));
    map->SetTouchDownEvent([&](int x, int y) { spells->OnTouchDown(x, y); });
    engine::TouchDispatcher& finger = engine::TouchDispatcher::instance();
    const Point start = whirlwind->convertToWorldSpace({0, 20});

    finger.press(start);
    // Points too near the last one kept are dropped: 5 and 15 are too close to the start, and 40
    // is too close to 25.
    for (const int x : {5, 15, 25, 40, 100, 200}) finger.move(start + Point(x, 0));
    EXPECT_EQ(whirlwind->pathQueue.size(), 2u);  // 100 and 200; it walks to 25
    shoot("spell_stroke");
    finger.lift(start + Point(200, 0));
    run(1.5f);
    EXPECT_NEAR(whirlwind->convertToWorldSpace({}).x, start.x + 200, 2);

    finger.press(start + Point(200, 0));
    // Neighbouring points lie 30 apart, far enough to be kept, so 60 of them overrun the queue,
    // which stops growing at 45.
    for (int move = 0; move < 60; ++move) finger.move(start + Point(move % 2 * 30, 100));
    EXPECT_EQ(whirlwind->pathQueue.size(), 45u);
    finger.lift(start);
}

}  // namespace
