// Making, turning and walking figures, and the looks that they wear.
#include "Battle/Presentation/CurrentScene.h"
#include "Showground.h"

namespace {

// Each test starts on an opened show ground. Places are offsets that at() turns into scene
// positions, and an unhurried footman covers 100 of them a second, on which the expected times
// below rest.
class Figures : public Showground {
protected:
    void SetUp() override { open(); }

    // Move points are whole numbers, so the scene position loses its fraction here; expectAt()
    // therefore compares with a tolerance.
    void walk(INode* node, float x, float y, float modifier = 0) {
        player->AddMovePoint(node, static_cast<int>(at(x, y).x), static_cast<int>(at(x, y).y), modifier);
    }
    float secondsToStand(INode* node) {
        return runUntil([&] { return ActionPlayer::GetActionType(node) == ActionType::Stand; });
    }
    void expectAt(INode* node, float x, float y) {
        EXPECT_NEAR(node->getPositionX(), at(x, y).x, 0.5);
        EXPECT_NEAR(node->getPositionY(), at(x, y).y, 0.5);
    }
};

TEST(Facing, RunsClockwiseFromDownAndMirrorsTheRight) {
    const int ways[][2]{{0, -10}, {-10, -10}, {-10, 0}, {-10, 10}, {0, 10}, {10, 10}, {10, 0}, {10, -10}};
    for (int facing = 0; const auto& [x, y] : ways) EXPECT_EQ(ActionPlayer::GetDir(5, 5, 5 + x, 5 + y), facing++);
    // A slope this slight still counts as straight to the right: the way is rounded to the nearest
    // of the eight facings.
    EXPECT_EQ(ActionPlayer::GetDir(0, 0, 100, -1), 6);
    // Facings 5 to 7 fold onto 3 to 1, that is 8 less the facing. Status 35 is 30 with facing 5
    // and becomes 33, 17 becomes 11, and 32 stays as it is.
    EXPECT_EQ(ActionPlayer::GetRoleStatus(nullptr, 35), 33);
    EXPECT_EQ(ActionPlayer::GetRoleStatus(nullptr, 17), 11);
    EXPECT_EQ(ActionPlayer::GetRoleStatus(nullptr, 32), 32);
}

TEST_F(Figures, AHeroWearsTheFigureAndHaloOfItsLineAndForm) {
    // Halos hang on the figure as INode children; the cast passes over children of other types.
    const auto halosOf = [](INode* figure) {
        std::vector<std::pair<int, int>> halos;
        for (engine::Node* child : figure->getChildren()) {
            if (auto* halo = dynamic_cast<INode*>(child)) halos.emplace_back(NodeIdOf(halo), halo->status);
        }
        return halos;
    };
    INode* plain = player->GetHeroNodeByHeroBaseId(313, true);
    EXPECT_EQ(NodeIdOf(plain), 10311);
    EXPECT_THAT(halosOf(plain), testing::UnorderedElementsAre(std::pair(20159, 101), std::pair(20159, 1)));

    INode* awakened = player->GetHeroNodeByHeroBaseId(10449, true);
    EXPECT_EQ(NodeIdOf(awakened), 10441);
    EXPECT_EQ(awakened->GetNodeInfo()->level, 2);
    EXPECT_THAT(halosOf(awakened), testing::ElementsAre(std::pair(20370, 0)));

    EXPECT_THAT(halosOf(player->GetHeroNodeByHeroBaseId(313, false)), testing::IsEmpty());
    EXPECT_EQ(player->GetHeroNodeByHeroBaseId(999, true), nullptr);
}

TEST_F(Figures, WalksItsQueueInOrderPastARepeatedPointAndThenStands) {
    INode* node = soldier(kFootman, 0, 0);
    EXPECT_EQ(player->GetMoveTargetCellId(node), ActionPlayer::kNoTargetCell);
    walk(node, 100, 0);
    walk(node, 100, 0);
    walk(node, 100, 100);
    // The first leg runs to the right, facing 6, which folds to 2 and gives 22. The last leg runs
    // up, facing 4, so the figure comes to rest in 14.
    EXPECT_EQ(node->status, 22);
    EXPECT_EQ(node->direction, 6);
    // The target is the cell of the last point in the queue, not of the one being walked to.
    EXPECT_EQ(player->GetMoveTargetCellId(node), map->GetCellPosition(at(100, 100).x, at(100, 100).y));

    EXPECT_NEAR(secondsToStand(node), 2, 0.1);
    expectAt(node, 100, 100);
    EXPECT_EQ(node->status, 14);
}

TEST_F(Figures, AFullQueueDropsItsOldestPoint) {
    INode* node = soldier(kFootman, 0, 0);
    // The delay holds the figure back for half a second, so the queue still has what was pushed
    // when it is counted: of 121 points the first is gone and point 2 leads.
    player->SetDelay(node, 500);
    for (int point = 1; point <= 121; ++point) walk(node, point, 0);
    ASSERT_EQ(node->pathQueue.size(), 120u);
    EXPECT_EQ(node->pathQueue.front(), at(2, 0));
    EXPECT_NEAR(runUntil([&] { return node->IsMoving(); }), 0.5, 0.05);
}

TEST_F(Figures, HasteIsCappedAndRetimesARunningWalk) {
    INode* node = soldier(kFootman, 0, 0);
    // A modifier of 9 would make the walk ten times as fast and end it after 0.5 seconds. It takes
    // 1 second for 500, so the speed stops at five times the normal one.
    walk(node, 500, 0, 9);
    EXPECT_NEAR(secondsToStand(node), 1, 0.05);

    node = soldier(kFootman, 0, 0);
    walk(node, 400, 0);
    run(1);
    // The first second covers 100. With the modifier at 1 the speed doubles, and the next half
    // second adds another 100.
    player->ModifyMoveSpeed(node, 1);
    run(0.5f);
    expectAt(node, 200, 0);
    player->ModifyMoveSpeed(node, -1);
    EXPECT_EQ(node->moveRecord->speedModifier, 0);
    // With the modifier back at 0, the general speed-up of 4 alone carries the figure over the
    // remaining 200 in half a second.
    player->SetSpeedUp(4);
    EXPECT_NEAR(secondsToStand(node), 0.5, 0.05);

    player->ModifyAttackSpeed(node, 1);
    EXPECT_FLOAT_EQ(node->attackSpeedModifier, 0.5f);
    player->ModifyAttackSpeed(node, -1);
    EXPECT_EQ(node->attackSpeedModifier, 0);
}

TEST_F(Figures, AStoppedWalkResumesButAJumpStopsOnlyAtAGivenPlace) {
    INode* node = soldier(kFootman, 0, 0);
    walk(node, 100, 0);
    run(0.5f);
    player->Stop(node);
    run(1);
    expectAt(node, 50, 0);
    player->ResumeMove(node);
    secondsToStand(node);
    expectAt(node, 100, 0);

    // Negated coordinates ask for a jump instead of a walk. Half a second into it the figure is 50
    // above the ground line.
    player->MoveTo(node, -at(400, 0).x, -at(400, 0).y);
    run(0.5f);
    EXPECT_NEAR(node->getPositionY(), at(0, 50).y, 1);
    player->Stop(node);
    EXPECT_TRUE(node->IsMoving());
    player->Stop(node, at(300, 0).x, at(300, 0).y);
    run(1);
    expectAt(node, 300, 0);
    EXPECT_EQ(ActionPlayer::GetActionType(node), ActionType::Stand);
}

TEST_F(Figures, ALookStaysUntilRemovedAsOftenAsItWasAdded) {
    constexpr int kBarTheDoor = 1001, kFrontHolder = 1000;
    INode* node = soldier(kFootman, 0, 0);
    player->AddAttackBuffer(node, kBarTheDoor, 0);
    EXPECT_EQ(node->getChildByTag(kFrontHolder), nullptr);

    player->AddBuffer(node, kBarTheDoor, 1);
    // Ids 1001 and 1004 share one look that is counted: two additions show a single child, and it
    // takes two removals to clear it, even if both name 1001.
    player->AddBuffer(node, kBarTheDoor + 3, 1);
    player->RemoveBuffer(node, kBarTheDoor, 1);
    ASSERT_NE(node->getChildByTag(kFrontHolder), nullptr);
    EXPECT_EQ(node->getChildByTag(kFrontHolder)->getChildCount(), 1);
    player->RemoveBuffer(node, kBarTheDoor, 1);
    EXPECT_EQ(node->getChildByTag(kFrontHolder), nullptr);
}

}  // namespace
