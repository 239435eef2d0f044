/*
 * Builds small node trees, timers and a whole application, moves them on by frames and checks
 * positions, draw order, opacity, life spans and events. Most tests take scene, add() and
 * runFrames() from EngineTest, while the runtime tests set the application factory first and then
 * start and step Runtime themselves. The expected numbers rest on a frame of one thirtieth of a
 * second, so 30 frames make one second of timers and actions. Small helper types report back
 * through references to the test's locals, which must therefore outlive them.
 */
#include <thread>

#include "Engine/Actions.h"
#include "Engine/Application.h"
#include "Engine/Clock.h"
#include "Engine/OpacityCascade.h"
#include "Engine/Runtime.h"
#include "Engine/Scheduler.h"
#include "EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using NodeTest = EngineTest;
using TimerTest = EngineTest;

struct Mortal : Node {
    explicit Mortal(bool& flag) : destroyed(flag) {}
    ~Mortal() override { destroyed = true; }
    bool& destroyed;
};

// Records the step handed to each call, so a test can check both how often a timer fired and how
// much time it reported.
struct Ticker : Object {
    void tick(float dt) { times.push_back(dt); }
    std::vector<float> times;
};

// An object nobody holds survives until the autorelease drain, so a raw pointer from make() is
// good for the rest of the frame. A Ref carries it past the drain, and dropping the last Ref then
// destroys it at once.
TEST(ObjectTest, LivesToTheEndOfTheFrameUnlessHeld) {
    bool looseGone = false;
    bool heldGone = false;
    make<Mortal>(looseGone);
    Ref<Node> held = make<Mortal>(heldGone);
    EXPECT_FALSE(looseGone);
    drainAutoreleased();
    EXPECT_TRUE(looseGone);
    EXPECT_FALSE(heldGone);
    held.reset();
    EXPECT_TRUE(heldGone);
}

TEST_F(NodeTest, PlacesItsContent) {
    const struct {
        const char* what;
        std::function<void(Node&)> shape;
        Point topRight;
    } cases[] = {
        {"plain", [](Node&) {}, {140, 120}},
        {"anchored", [](Node& n) { n.setAnchorPoint(kCenterAnchor); }, {120, 110}},
        {"clockwise", [](Node& n) { n.setRotation(90); }, {120, 60}},
        {"upright edges turned", [](Node& n) { n.setRotationX(30); }, {150, 117.32f}},
        {"mirrored", [](Node& n) { n.setScaleX(-1); }, {60, 120}},
        {"skewed", [](Node& n) { n.setSkewX(45); }, {160, 120}},
        {"placed by its corner, scaled about its centre",
         [](Node& n) {
             n.setAnchorPoint(kCenterAnchor);
             // The position now places the unscaled lower left corner, so the centre lies at (120,
             // 110). Doubling about it puts the top right corner 40 and 20 further on, at (160,
             // 130).
             n.setIgnoreAnchorForPosition(true);
             n.setScale(2);
         },
         {160, 130}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Node* node = add();
        node->setPosition(100, 100);
        node->setContentSize({40, 20});
        each.shape(*node);
        EXPECT_THAT(node->convertToWorldSpace({40, 20}), IsAt(each.topRight.x, each.topRight.y));
        // The way back must invert the same transform, so a case fails if only one direction
        // honours a property.
        EXPECT_THAT(node->convertToNodeSpace(each.topRight), IsAt(40, 20));
    }
}

// A quarter turn, or half a turn about either axis as a mirror is made, leaves the node exactly upright: a sliver of
// shear would keep it from counting as an upright picture, which hides what lies beneath and is cut cleanly.
TEST_F(NodeTest, QuarterTurnsAreExact) {
    for (const float degrees : {90.0f, 180.0f, 270.0f, -90.0f, -180.0f, 360.0f, 540.0f}) {
        SCOPED_TRACE(degrees);
        Node* node = add();
        node->setRotationY(degrees);
        const Transform& y = node->nodeToParent();
        EXPECT_TRUE(y.b == 0 || std::abs(y.b) == 1) << y.b;
        EXPECT_TRUE(y.a == 0 || std::abs(y.a) == 1) << y.a;
        node->setRotation(degrees);
        const Transform& both = node->nodeToParent();
        for (const float entry : {both.a, both.b, both.c, both.d}) EXPECT_TRUE(entry == 0 || std::abs(entry) == 1);
    }
    // An ordinary angle has to keep its usual sine and cosine, so exact quarter turns may not come
    // from coarse rounding.
    const Turn third = turnOf(30);
    EXPECT_NEAR(third.sin, 0.5f, 1e-6f);
    EXPECT_NEAR(third.cos, std::sqrt(3.0f) / 2, 1e-6f);
}

// Children with negative depth draw before their parent and the others after it; equal depths fall
// back to attach order. The two extreme depths would sort wrongly if depths were compared by
// subtraction, which overflows.
TEST_F(NodeTest, DrawsByDepthThenAttachOrder) {
    struct Marker : Node {
        Marker(std::string& out, char name) : out(out), name(name) {}
        void draw(Renderer&) override { out += name; }
        std::string& out;
        char name;
    };
    std::string order;
    Node* parent = add<Marker>(order, 'P');
    for (const auto& [name, z] : {std::pair{'a', INT32_MAX}, {'b', 0}, {'c', INT32_MIN}, {'d', 0}}) {
        parent->addChild(make<Marker>(order, name), z, name);
    }
    runFrames(1);
    EXPECT_EQ(std::exchange(order, ""), "cPbda");

    // Once it shares depth 0, 'a' draws ahead of 'b' because it was attached first; the moment its
    // depth changed does not count.
    parent->getChildByTag('a')->setZOrder(0);
    parent->getChildByTag('d')->setVisible(false);
    runFrames(1);
    EXPECT_EQ(order, "cPab");
}

// Displayed opacity is the node's own, scaled by its parent's displayed opacity when that parent
// passes it on. With both switches on, middle shows 128 * 128 / 255 = 64, and inner, itself at
// 255, shows 64 as well.
TEST_F(NodeTest, ChildrenFollowTheOpacityOfAParentThatPassesItOn) {
    const Ref<Node> outer = make<Node>();
    const Ref<Node> middle = make<Node>();
    const Ref<Node> inner = make<Node>();
    outer->addChild(middle);
    middle->addChild(inner);
    outer->setOpacity(128);
    middle->setOpacity(128);
    EXPECT_EQ(displayedOpacity(*inner), 255) << "a node draws at its own opacity unless its parent passes it on";
    setCascadeOpacityEnabled(*middle, true);
    EXPECT_EQ(displayedOpacity(*inner), 128);
    setCascadeOpacityEnabled(*outer, true);
    EXPECT_EQ(displayedOpacity(*inner), 64);
    EXPECT_EQ(displayedOpacity(*middle), 64);
    setCascadeOpacityEnabled(*middle, false);
    EXPECT_EQ(displayedOpacity(*inner), 255) << "the line stops at a parent that keeps its opacity to itself";
    EXPECT_EQ(displayedOpacity(*middle), 64);
    // Without a parent nothing scales it any more, so its own 128 returns.
    middle->removeFromParent();
    EXPECT_EQ(displayedOpacity(*middle), 128);
}

// Of the 40 frames only the first and third ten count. The move covers 30 units in 30 frames, so
// 20 running frames leave it at 20 with 20 ticks.
TEST_F(NodeTest, RemovalPausesAndCleanUpEnds) {
    int ticks = 0;
    const Ref<Node> parent = add();
    Node* child = make<Node>();
    parent->addChild(child);
    child->runAction(actions::moveBy(1, {30, 0}));
    child->schedule("count", 0, [&](float) { ++ticks; });

    runFrames(10);
    // Passing false skips the clean-up, so the action and the timer wait and carry on after the
    // node is added again.
    parent->removeFromParent(false);
    runFrames(10);
    scene->addChild(parent);
    // A second onEnter on a running node must not make its timers or actions run twice a frame.
    parent->onEnter();
    runFrames(10);
    // The default removal also cleans up, so adding the parent again revives neither the action
    // nor the timer.
    parent->removeFromParent();
    scene->addChild(parent);
    runFrames(10);
    EXPECT_THAT(child->getPosition(), IsAt(20, 0));
    EXPECT_EQ(ticks, 20);
}

TEST_F(NodeTest, MayRemoveItselfWhileLeavingOrFromItsTimer) {
    struct Leaver : Mortal {
        using Mortal::Mortal;
        void onExit() override {
            // Removal is already under way when onExit runs, so this nested call must neither
            // recurse nor release the node twice.
            removeFromParent();
            Node::onExit();
        }
    };
    bool gone = false;
    Node* node = add<Leaver>(gone);
    runFrames(1);
    node->schedule("leave", 0, [&](float) {
        node->removeFromParent();
        // The closure belongs to a timer of the node being removed, so the node has to last until
        // the callback returns; it is gone by the end of the frame.
        EXPECT_FALSE(gone);
    });
    runFrames(1);
    EXPECT_TRUE(gone);
    EXPECT_EQ(scene->getChildCount(), 0);
}

TEST_F(TimerTest, KeepsItsPaceOnAPlainObject) {
    Ticker slow;
    Ticker uneven;
    Ticker fast;
    slow.schedule(&Ticker::tick, 1);
    uneven.schedule(&Ticker::tick, 0.25f);
    fast.schedule(&Ticker::tick, 0.001f);
    runFrames(15);
    // Scheduling the same method again at the same interval keeps the half second already
    // gathered. Starting afresh would leave 45 frames, or 1.5 seconds, and only one call instead
    // of two.
    slow.schedule(&Ticker::tick, 1);
    runFrames(45);
    EXPECT_THAT(slow.times, ElementsAre(testing::FloatNear(1, 1e-4f), testing::FloatNear(1, 1e-4f)));
    // A quarter second is 7.5 frames, so the remainder must carry over to reach 8 calls in 60
    // frames; firing every 8 frames would give 7. The very short interval is held to one call a
    // frame.
    EXPECT_EQ(uneven.times.size(), 8u);
    EXPECT_EQ(fast.times.size(), 60u);
}

TEST_F(TimerTest, MayBeChangedFromACallback) {
    std::string calls;
    Object owner;
    auto victim = makeRef<Object>();
    owner.schedule("first", 0, [&](float) {
        // Reusing the name replaces the timer whose callback is still running, and that callback
        // goes on to use its captures. The replacement waits for a later frame and fires once, so
        // the calls read "a" and then "ab".
        owner.scheduleOnce("first", 0, [&](float) { calls += 'b'; });
        // Drops the victim before its own timer has had its turn in this frame, so 'x' must not
        // appear.
        victim.reset();
        calls += 'a';
    });
    victim->schedule("never", 0, [&](float) { calls += 'x'; });
    runFrames(1);
    EXPECT_EQ(calls, "a");
    runFrames(3);
    EXPECT_EQ(calls, "ab");
}

TEST_F(TimerTest, RunsPostedWorkOnTheFrameThread) {
    std::thread::id ranOn;
    // Joining first ensures the work is queued before the frame runs, and that the posting thread
    // has ended by then.
    std::thread([&] { Scheduler::post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    runFrames(1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

// Logs each life-cycle call as one letter; starts is the answer to onLaunch and so decides whether
// the runtime comes up.
struct Game : Application {
    Game(std::string& events, bool starts) : events(events), starts(starts) {}
    bool onLaunch() override {
        events += 'L';
        return starts;
    }
    void onEnterBackground() override { events += 'B'; }
    void onEnterForeground() override { events += 'F'; }
    std::string& events;
    bool starts;
};

TEST(RuntimeTest, RunsTheApplicationOnADrivenClock) {
    std::string events;
    Application::setFactory([&] { return std::make_unique<Game>(events, true); });
    Clock::drive(1000);
    ASSERT_EQ(Runtime::start({.width = 320, .height = 240, .headless = true}), std::nullopt);
    EXPECT_EQ(Director::instance().getWinSize(), Size(320, 240));

    Ticker ticker;
    ticker.schedule(&Ticker::tick, 1);
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(Runtime::frame(i == 0));
    EXPECT_EQ(Clock::seconds(), 1001);
    EXPECT_EQ(ticker.times.size(), 1u);

    // Coming to the foreground without having left it raises no event, which is why the log holds
    // a single F.
    Runtime::enterForeground();
    Runtime::enterBackground();
    Director::instance().pause();
    // The minute spent in the background must not reach timers as one huge step, so the ticker
    // stays at one call after the next frame.
    Clock::advance(60);
    Runtime::enterForeground();
    Director::instance().resume();
    Runtime::frame(false);
    EXPECT_EQ(ticker.times.size(), 1u);
    EXPECT_EQ(events, "LBF");

    Director::instance().end();
    EXPECT_FALSE(Runtime::frame(false));
    Runtime::stop();
}

TEST(RuntimeTest, SaysWhyItCannotStart) {
    // With these set, SDL could still find or be told a video driver, and the start would not fail
    // for want of a display.
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) unsetenv(name);
    EXPECT_EQ(Runtime::start({}), "There is no display to open the game's window on.");

    std::string events;
    Application::setFactory([&] { return std::make_unique<Game>(events, false); });
    // Headless start gets past the display, so the refusal comes from onLaunch returning false,
    // and the runtime must not count as started.
    EXPECT_EQ(Runtime::start({.headless = true}), "The game could not start.");
    EXPECT_FALSE(Runtime::isStarted());
}

}  // namespace
}  // namespace engine
