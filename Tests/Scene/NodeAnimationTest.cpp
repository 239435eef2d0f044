/*
 * Plays small made-up animations on scene nodes and checks the frame, position, status or end that
 * results. A test writes node files and pictures into the fixture, places a node, starts a play or
 * a move, and then advances the clock with step or run. The fixture's ends and secondsToEnd tell
 * whether and when a play finished. Speed and configuration are shared through ActionManager and
 * globals, so they are set before the play they should affect.
 */
#include "App/Format.h"
#include "App/Globals.h"
#include "App/Settings.h"
#include "Scene/Nodes/ActionManager.h"
#include "Scene/Nodes/TrajectoryNode.h"
#include "SceneFixture.h"

using namespace engine;
using SAME_NAME::ActionManager;
using testing::ElementsAre;

namespace {

constexpr float kDelay = 0.125f;

class NodeAnimation : public SceneTest {
protected:
    NodeAnimation() { addPictures("a%d", 10); }

    static std::string frames(int count, int status = 0) {
        return Format("<s Id='%d' FrameCount='%d' Delay='125' FileName='a%%d'/>", status, count);
    }

    // A ".data" animation of four frames, with a tail after its blend function.
    void addWithTail(int id, const std::string& tail) {
        // One status, id 0, of four frames at 125 ms. The 16 zero bytes are two shorts of offset
        // for each frame, and the 8 after them the four shorts of the blend function.
        addNodeFile(id, 5, Shorts({0, 0, 0, 0, 1, 0, 125, 0, 0, 0, 4, 0}) + std::string(16 + 8, '\0') + tail);
        addPictures(Format("animation/%d/0_%%d.png", id), 4);
    }

    // Stands (10), walks (20), strikes (30) and dashes (60) with four frames each, at 100 units a second.
    INode* placeFigure() {
        std::string bytes = "\1f" + Shorts({0}) + "\4";
        for (const int action : {10, 20, 30, 60}) {
            bytes += '\0';
            // An action covers five ids in a row, such as 20 to 24. Five serve eight directions by
            // mirroring: direction 6 shows number 8 - 6 = 2.
            for (int status = action; status < action + 5; ++status) {
                bytes += Shorts({status, 125, 100, 4}) + std::string(16, '\0');
                addPictures(Format("animation/f/%d%%d.png", status), 4);
            }
        }
        addNodeFile(1, 3, bytes);
        return place(1);
    }

    std::vector<int> framesShown(INode* node, int steps) {
        std::vector<int> shown;
        while (steps-- > 0) {
            step(kDelay);
            shown.push_back(node->playState->frame);
        }
        return shown;
    }
};

TEST_F(NodeAnimation, PacesItsFrames) {
    addNode(1, 0, frames(4));
    INode* node = place(1);
    node->Play(0);
    step(2.5f * kDelay);
    EXPECT_EQ(node->playState->frame, 2);
    EXPECT_EQ(node->playState->elapsed, kDelay / 2);

    node->Play(0, 0, false);
    node->Play(9, 0, true);  // unknown: changes nothing
    EXPECT_EQ(secondsToEnd(), 0.5f);
    EXPECT_EQ(node->playState->frame, 3);

    ActionManager::GetInstance()->setSpeedFactor(0.5f);
    node->Play(0, 0, false);
    EXPECT_EQ(secondsToEnd(), 0.25f);
    node->Play(0, 1, false);
    EXPECT_EQ(secondsToEnd(), 1);
    node->Play(0, 0, false);
    step(200 * kDelay / 2);  // more advances than a byte counts down
    EXPECT_EQ(ends, 4);
}

// The regional edition spares a slow device half of the frames: they come two at a time, as often as its animations
// run at half their pace.
TEST_F(NodeAnimation, RegionalOnALowConfigurationFramesComeInPairs) {
    addNode(1, 0, frames(8));
    INode* node = place(1);
    const bool lowConfig = g_bLowConfig;
    g_bLowConfig = true;
    const auto playFor = [&](bool edition, int steps) {
        Settings().halvexEdition = edition;
        ActionManager::GetInstance()->ReloadConfig();
        node->Play(0);
        return framesShown(node, steps);
    };
    EXPECT_THAT(playFor(false, 4), ElementsAre(1, 2, 3, 4));
    // Same pace, fewer pictures: nothing at the first delay and two frames at the second, so both
    // runs reach frame 4 together.
    EXPECT_THAT(playFor(true, 4), ElementsAre(0, 2, 2, 4));
    // The globals outlive this test, so they are put back and loaded again. A failed EXPECT does
    // not return early and cannot skip this.
    Settings().halvexEdition = false;
    g_bLowConfig = lowConfig;
    ActionManager::GetInstance()->ReloadConfig();
}

TEST_F(NodeAnimation, RocksHoldsAndVanishes) {
    // A tail is a count byte and that many shorts, in pairs of frame and hold, then the pause at
    // the turns in milliseconds, then a byte that makes the node vanish at its end.
    addWithTail(1, '\0' + Shorts({124}));
    addWithTail(2, "\4" + Shorts({1, 249, 3, -1}));
    addWithTail(3, '\0' + Shorts({0}) + "\1");
    const auto looping = [this](int id) {
        INode* node = place(id);
        node->Play(0);
        return node;
    };
    // A pause makes the node rock instead of starting over. Frame 2 is due at 4 delays plus 124
    // ms, 1 ms before the fifth step, so frame 3 shows twice.
    EXPECT_THAT(framesShown(looping(1), 9), ElementsAre(1, 2, 3, 3, 2, 1, 0, 0, 1));
    // Frame 1 is held 249 ms beyond its delay and fills three steps. The -1 does not hold for
    // good: frame 3 fills nine steps, then the loop restarts.
    EXPECT_THAT(framesShown(looping(2), 14), ElementsAre(1, 1, 1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0));

    INode* node = place(3);
    node->Play(0, 0, false);
    secondsToEnd();
    EXPECT_EQ(node->GetTextureBase()->getOpacity(), 0);
    node->Play(0, 0, false);
    EXPECT_EQ(node->GetTextureBase()->getOpacity(), 255);
}

TEST_F(NodeAnimation, AHandlerMayFreeItsNode) {
    addWithTail(1, '\0' + Shorts({0}) + "\1");
    INode* node = place(1);
    // Here ends takes the reference count after removal, not a number of ends. It is 1 because the
    // caller of the handler must still hold the node, which would otherwise be freed inside its
    // own call.
    node->SetPlayStopEvent([this](INode* ended) {
        ended->removeFromParent();
        return (ends = ended->getReferenceCount()) > 0;
    });
    node->Play(0, 0, false);
    secondsToEnd();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(scene->getChildCount(), 0);
}

TEST_F(NodeAnimation, TipsShadowsAndFlashes) {
    addNode(1, 0, frames(2), "<base offsetX='20'/>");
    setNodeScaleBase(2);
    INode* node = place(1);
    node->Play(0);
    const auto tip = makeRef<Node>();
    node->AddTip(tip);
    EXPECT_EQ(tip->getPosition(), Point(-10, 20));
    EXPECT_EQ(tip->getScale(), 0.5f);
    node->RemoveTip(tip);
    EXPECT_EQ(tip->getScale(), 1);

    for (int i = 0; i < 2; ++i) {
        node->RunFlashing();
        run(0.5f);
    }
    EXPECT_LT(node->GetTextureBase()->getColor().r, 220);
    node->StopFlashing();
    run(0.25f);
    EXPECT_EQ(node->GetTextureBase()->getColor(), kWhite);

    node->companion = tip;
    node->setVisible(false);
    EXPECT_FALSE(tip->isVisible());
}

TEST_F(NodeAnimation, AFigureStrikesOnceAndStandsAgain) {
    INode* figure = placeFigure();
    figure->direction = 6;
    figure->Play(47);
    EXPECT_EQ(figure->playState->status->id, 12);

    // The strike ends after 1 + 1.5 delays, sooner than the 4 its frames add up to. Its status
    // reads -2 meanwhile, and -1 once the figure stands again.
    figure->Play(32, 0, false, 0.5f);
    run(kDelay);
    EXPECT_EQ(figure->status, -2);
    EXPECT_EQ(secondsToEnd(), 1.5f * kDelay);
    EXPECT_EQ(figure->status, -1);
    EXPECT_EQ(figure->playState->status->id, 12);

    figure->Play(60, 0, false);
    EXPECT_THAT(framesShown(figure, 2), ElementsAre(2, 0));
    EXPECT_EQ(figure->playState->status, nullptr);

    figure->setScaleX(-1);
    EXPECT_EQ(figure->getScaleX(), 1);
    EXPECT_EQ(figure->GetTextureBase()->getScaleX(), -1);
}

TEST_F(NodeAnimation, AFigureSetsUpMovesForItsMap) {
    INode* figure = placeFigure();
    figure->Play(20);
    EXPECT_EQ(figure->MoveTo(1, 0, 0), 0);
    EXPECT_FALSE(figure->IsMoving());
    // The distance is 500 and the 2 doubles the speed of 100, so it takes 500 / 200 = 2.5 seconds,
    // and velocityY is 400 / 2.5 = 160.
    EXPECT_EQ(figure->MoveTo(2, 300, 400), 2.5f);
    EXPECT_EQ(figure->moveRecord->velocityY, 160);
    figure->Play(20);
    // No time has run, so the figure is still 500 away. The 0 means that a target this close to
    // the current one keeps the move under way.
    EXPECT_EQ(figure->MoveTo(1, 300.5f, 400), 0);
    EXPECT_TRUE(figure->IsMoving());

    figure->moveRecord->speed = 50;
    EXPECT_EQ(figure->JumpTo(1, 100, 0, 40, 20), 2);
    EXPECT_EQ(figure->moveRecord->jumpHeight, 40);
    EXPECT_TRUE(figure->IsMoving());
    figure->MoveEndCallback();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(figure->moveRecord->jumpHeight, 0);
    EXPECT_EQ(figure->moveRecord->targetX, -9999);
}

TEST_F(NodeAnimation, ATurretTurnsTheShortWayAndMirrors) {
    addNode(1, 16, frames(5));
    INode* turret = place(1);
    turret->MoveTo(0, -50, -50);
    run(0.5f);
    EXPECT_EQ(turret->direction, 1);
    turret->MoveTo(0, 50, -50);
    // From 1 to 7 the short way leads through 0. Direction 7 is picture 8 - 7 = 1 mirrored, so
    // direction reads 1 again and only the scale tells the sides apart.
    EXPECT_THAT(framesShown(turret, 2), ElementsAre(0, 7));
    run(0.5f);
    EXPECT_EQ(turret->direction, 1);
    EXPECT_EQ(turret->GetTextureBase()->getScaleX(), -1);
}

TEST_F(NodeAnimation, AMixEndsWithItsLastAnimatedPartAndKnowsItsBox) {
    addNode(1, 0, frames(2));
    addNode(2, 0, frames(6));
    addNode(3, 1, "<s Id='0' FileName='a0'/>");
    addNode(4, 2, "<p Id='3'/><p Id='1' x='30'/><p Id='2' y='10'/>", "<attack><a Id='0' x='4' y='5'/></attack>");
    INode* mix = place(4);
    mix->setPosition(100, 100);
    for (int round = 0; round < 2; ++round) {
        mix->Play(0, 0, false);
        EXPECT_EQ(secondsToEnd(), 6 * kDelay);
    }
    // Parts are 20 x 40, so shifts of 30 and 10 widen the box to 50 x 50. Its right edge is 100 +
    // 30 + 10 = 140, which no longer counts as touched.
    EXPECT_EQ(mix->getContentSize(), Size(50, 50));
    EXPECT_TRUE(mix->NodeTouched({139, 129}));
    EXPECT_FALSE(mix->NodeTouched({140, 129}));
    mix->AddTip(place(1));
    EXPECT_EQ(mix->GetNodeList()->size(), 3u);
}

TEST_F(NodeAnimation, ADataNodeSwitchesBetweenKinds) {
    addNodeFile(1, 5,
                Shorts({0, 0, -1, 0, 3, 0, 125, 0, 0, 0, 2, 0, 1, 0, 0, 0, 0, 0, 1, 2, 125, 0, 0, 0, 1, 2}) +
                    std::string(16, '\0'));
    for (const char* name : {"0_0", "0_1", "1_999", "2_0", "2_999"}) addPictures(Format("animation/1/%s.png", name));
    INode* node = place(1);
    // The order enters kinds from different sides, and the single child shows that the former
    // kind's sprite is gone. Status 1 reports no end, hence -1.
    for (const auto& [status, seconds] :
         {std::pair{0, 2 * kDelay}, {2, kDelay}, {1, -1}, {2, kDelay}, {0, 2 * kDelay}}) {
        node->Play(status, 0, false);
        EXPECT_EQ(node->getChildCount(), 1);
        EXPECT_EQ(secondsToEnd(1), seconds) << status;
    }
}

TEST_F(NodeAnimation, AShowerEndsWithItsLastCopy) {
    addNode(1, 0, frames(8));
    addNode(2, 28, "<s Id='0' NodeId='1' NodeNum='5' w='30' h='10' Interval='1' IntervalVar='0.5'/>");
    ActionManager::GetInstance()->setSpeedFactor(0.5f);
    INode* shower = place(2);
    shower->Play(0, 1, false);
    // One copy is out at 0.2 s, all five at 0.75 s, and none is left at 2.75 s. The shower reports
    // a single end, not one per copy.
    run(0.2f);
    EXPECT_EQ(shower->getChildCount(), 1);
    run(0.55f);
    EXPECT_EQ(shower->getChildCount(), 5);
    run(2);
    EXPECT_EQ(shower->getChildCount(), 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(NodeAnimation, FlyersArcTiltAndBorrow) {
    addNode(1, 4,
            "<s Id='0' FrameCount='1' FileName='a%d' Speed='500' StartAngle='60' DeltaAngle='60' JumpHeight='80'/>");
    addNode(2, 4, "<s Id='0' FrameCount='-3' Speed='500'/>");
    addNode(3, 0, frames(10));
    for (const float side : {1, -1}) {
        INode* arrow = place(1);
        arrow->Play(0);
        // 500 units at speed 500 take 1 second. The tilt goes from 60 by 60 to 120, signed by the
        // side, and the arc peaks halfway.
        EXPECT_EQ(arrow->MoveTo(0, side * 500, 0), 1);
        EXPECT_EQ(arrow->getRotation(), side * 60);
        run(0.5f);
        EXPECT_NEAR(arrow->getPositionY(), 80, 0.01);
        EXPECT_EQ(secondsToEnd(), 0.5f);
        EXPECT_NEAR(arrow->getRotation(), side * 120, 0.01);
    }

    INode* borrower = place(2);
    borrower->Play(0);
    borrower->MoveTo(0, 300, 400);
    const Texture* first = borrower->GetTextureBase()->getTexture();
    run(0.25f);
    EXPECT_NE(borrower->GetTextureBase()->getTexture(), first);
    // Leaving the scene breaks the flight off early. Two arrows and this flyer make 3 ends, and no
    // further end may follow.
    borrower->onExit();
    borrower->onEnter();
    EXPECT_EQ(ends, 3) << "an interrupted flight ends when it comes back";
    EXPECT_LT(secondsToEnd(2), 0);
}

TEST_F(NodeAnimation, ABeamShortensItsLastSegment) {
    addNode(1, 0, frames(2));
    addNode(2, 10, "<s Id='0' ActionId='1' Interval='100' Duration='1'/>");
    INode* beam = place(2);
    beam->Play(0);
    beam->MoveTo(2, 250, 0);
    EXPECT_EQ(beam->getRotation(), 90);
    // Length 250 at 100 a segment needs three, the last one at 200 and scaled to 50 / 100. ASSERT
    // stops here because back() on an empty list is undefined.
    ASSERT_EQ(beam->GetNodeList()->size(), 3u);
    EXPECT_EQ(beam->GetNodeList()->back()->getPositionY(), 200);
    EXPECT_EQ(beam->GetNodeList()->back()->getScaleY(), 0.5f);
    EXPECT_EQ(secondsToEnd(), 0.5f);
}

TEST_F(NodeAnimation, ATrajectoryRunsAroundItsRectangle) {
    addNode(1, 0, frames(2));
    addNode(2, 23, "<s Id='0' FlyNodeId='1'/>");
    auto* trajectory = static_cast<TrajectoryNode*>(place(2));
    trajectory->PlayWidthRect(4, 30, 10, false);
    const INode* flier = trajectory->GetNodeList()->front();
    // The lap of 2 x (30 + 10) = 80 units takes 4 seconds, so a long side takes 1.5 and a short
    // one 0.5. The flier starts at (15, -5), and the fifth leg begins a second lap.
    for (const auto& [seconds, corner] :
         {std::pair{1.5f, Point(-15, -5)}, {0.5f, {-15, 5}}, {1.5f, {15, 5}}, {0.5f, {15, -5}}, {1.5f, {-15, -5}}}) {
        run(seconds);
        EXPECT_LT(flier->getPosition().distanceTo(corner), 0.01);
    }
}

}  // namespace
