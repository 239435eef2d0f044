/*
 * Runs actions on nodes in steps of a thirtieth of a second and checks the values they leave,
 * their callbacks and how they stop. One table covers the actions with a length, read halfway and
 * at the end. The other tests cover what happens inside a single frame: callbacks passed in one
 * long step, leftover time between rounds, and a callback that removes its own node or restarts
 * its own action.
 */
#include "Engine/Actions.h"
#include "EngineTest.h"

namespace engine {
namespace {

using namespace actions;
using ActionTest = EngineTest;

// The actions here last one second, or 30 frames. Nodes start at x 10, scale 2 and opacity 50.
// Easing squares the time: halfway, 0.5 * 0.5 of 100 gives 10 + 25 = 35, and reversed 10 - 75 =
// -65. The fades ignore the opacity of 50 and run between 0 and 255. A null in a sequence is
// passed over.
TEST_F(ActionTest, PassesItsMiddleAndEndsOnTime) {
    using Reading = float (*)(Node&);
    const Reading x = [](Node& n) { return n.getPositionX(); };
    const Reading y = [](Node& n) { return n.getPositionY(); };
    const Reading scale = [](Node& n) { return n.getScaleY(); };
    const Reading rotation = [](Node& n) { return n.getRotation(); };
    const Reading opacity = [](Node& n) -> float { return n.getOpacity(); };
    const Reading red = [](Node& n) -> float { return n.getColor().r; };
    const struct {
        const char* what;
        Ref<Action> action;
        Reading read;
        float middle, end;
    } cases[] = {
        {"move to", moveTo(1, {110, 0}), x, 60, 110},
        {"move back", moveBy(1, {100, 0})->reverse(), x, -40, -90},
        {"jump", jumpTo(1, {0, 20}, 50), y, 60, 20},
        {"scale by", scaleBy(1, 3), scale, 4, 6},
        {"the short way round", rotateTo(1, 270), rotation, -45, -90},
        {"fade in", fadeIn(1), opacity, 127, 255},
        {"fade out", fadeOut(1), opacity, 127, 0},
        {"tint", tintBy(1, -101, 0, 0), red, 204, 154},
        {"ease", easeIn(moveBy(1, {100, 0})), x, 35, 110},
        {"ease reversed", easeIn(moveBy(1, {100, 0}))->reverse(), x, -65, -90},
        {"sequence", sequence({moveBy(0.25f, {10, 0}), nullptr, moveTo(0.75f, {50, 0})}), x, 30, 50},
        {"sequence reversed", sequence({moveBy(0.5f, {10, 0}), delay(0.5f)})->reverse(), x, 10, 0},
        {"moves add up", spawn({moveBy(0.5f, {10, 0}), moveBy(1, {100, 0})}), x, 70, 120},
        {"repeat", repeat(moveBy(0.01f, {1, 0}), 100), x, 60, 110},
        {"speed", speed(moveBy(4, {100, 0}), 4), x, 60, 110},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Node* node = add();
        node->setPosition(10, 0);
        node->setScale(2);
        node->setOpacity(50);
        node->runAction(each.action);
        runFrames(15);
        EXPECT_NEAR(each.read(*node), each.middle, 0.01);
        // Frame 29 must still find the action running, and frame 30 must end it.
        runFrames(14);
        EXPECT_EQ(node->getRunningActionCount(), 1);
        runFrames(1);
        EXPECT_NEAR(each.read(*node), each.end, 0.01);
        EXPECT_EQ(node->getRunningActionCount(), 0);
    }
}

TEST_F(ActionTest, CallsBackOnceEachEvenInALongFrame) {
    std::string calls;
    const auto note = [&](char name) { return call([&calls, name] { calls += name; }); };
    add()->runAction(sequence({note('a'), spawn({note('b'), delay(1)}), repeat(note('c'), 2), delay(1), note('d')}));
    runFrames(3);
    EXPECT_EQ(calls, "ab");
    // One step of ten seconds covers the rest of the spawn, both rounds of c and the last delay,
    // so time left over from one part must pass to the next.
    Director::instance().step(10);
    EXPECT_EQ(calls, "abccd");
}

TEST_F(ActionTest, RepeatsForEverWithoutDriftUntilStoppedByTag) {
    Node* node = add();
    node->runAction(tagged(7, repeatForever(moveBy(0.25f, {10, 0}))));
    // Two seconds hold eight rounds of 7.5 frames, hence 80. Were the half frame dropped at the
    // end of a round, the node would fall behind.
    runFrames(60);
    node->stopActionByTag(7);
    runFrames(5);
    EXPECT_THAT(node->getPosition(), IsAt(80, 0));
}

TEST_F(ActionTest, StopsAtOnceWhenACallbackRemovesItsNode) {
    bool reached = false;
    const auto late = [&] { return call([&] { reached = true; }); };
    Node* node = add();
    // The callbacks after, beside and apart from the removal fall due in the same frame, and none
    // of them may run.
    node->runAction(
        repeatForever(spawn({sequence({delay(0.1f), removeSelf(), late()}), sequence({delay(0.1f), late()})})));
    node->runAction(sequence({delay(0.1f), late()}));
    runFrames(10);
    EXPECT_FALSE(reached);
    EXPECT_EQ(scene->getChildCount(), 0);
}

TEST_F(ActionTest, MayRestartItselfFromItsCallback) {
    int rounds = 0;
    Node* node = add();
    // Captured by reference, since the callback needs the pointer that runAction returns only
    // after the lambda is made.
    Action* action = nullptr;
    action = node->runAction(sequence({moveBy(0.1f, {1, 0}), call([&] {
                                           if (++rounds < 3) node->runAction(action);
                                       })}));
    runFrames(20);
    EXPECT_EQ(rounds, 3);
    EXPECT_THAT(node->getPosition(), IsAt(3, 0));
}

}  // namespace
}  // namespace engine
