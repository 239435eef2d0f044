// The effects that screens play on their controls.
#include <tinyxml.h>

#include <set>

#include "App/Format.h"

#include "Engine/Director.h"
#include "Engine/Runtime.h"
#include "Scene/Effects/UIEffectPlayer.h"
#include "Scene/SceneXml.h"
#include "SceneFixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// The ids of the test's own nodes and effects, which the rows of useOwnTable() refer to.
enum NodeId { kClip = 1, kComet, kFlyer };
enum EffectId {
    kOrbit = 1,
    kOnce,
    kCircle,
    kFrameFor1s,
    kSweep,
    kStepped,
    kLoopFor1s,
    kLoopOn,
    kOwnClock,
    kCovering,
    kLingering
};

class UIEffect : public SceneTest {
protected:
    UIEffect() {
        Director::instance().setWinSize({1280, 720});
        target->setContentSize({100, 60});
        // The target is the scene's one child, which is why a scene without leftovers counts 1.
        scene->addChild(target);
    }

    // Has to run before the first effect is played, since it replaces the shipped files that would
    // otherwise be read.
    void useOwnTable() {
        for (const char* name : {"animation/7/1.png", "animation/20175/0.png"}) addPictures(name);
        addPictures("a%d", 4);
        // Status 0 lasts 4 * 125 ms = 0.5 seconds and status 1 half of that. Expected times in the
        // tests follow from these.
        addNode(kClip, 0,
                "<s Id='0' FrameCount='4' Delay='125' FileName='a%d'/><s Id='1' FrameCount='2' Delay='125' "
                "FileName='a%d'/>");
        addNode(kComet, 23, "<s Id='0' FlyNodeId='1'/>");
        addNode(kFlyer, 4, "<s Id='0' FrameCount='1' FileName='a%d' Speed='200'/>");
        // Id, kind, design size, parameters.
        const std::vector<float> rows[] = {
            {kOrbit, 1, 0, 0, 7, 1, 0, 0.1, 0.1, 0.3, 0, 0, 0, 0, 0, 0, 10, 1, 0, 255, 255, 255, 255, 0, 0, 0, 0, 2},
            {kOnce, 2, 960, 640, kClip, 8, 16, 2, 5, 1, 0, 1, 1},
            {kCircle, 3, 0, 0, kComet, 1},
            {kFrameFor1s, 4, 0, 0, kComet, 1, 0, 1},
            {kSweep, 5, 0, 0, kFlyer},
            {kStepped, 6, 0, 0, kClip, 0, 0, 1},
            {kLoopFor1s, 7, 0, 0, kClip, 0, 0, 1, 0, 0, 0, 1},
            {kLoopOn, 8, 0, 0, kClip, 0, 0, 1, 0, 0, 1},
            {kOwnClock, 9, 0, 0, kClip, 0, 0, 1},
            {kCovering, 2, 640, 720, kClip, 8, 16, 1, 0, 0, 1, 0, 2},
            {kLingering, 5, 0, 0, kFlyer, 0, 1}};
        std::string table;
        // A row's meaning lies in the order of its numbers; columns left out at the end are simply
        // not written.
        for (const auto& row : rows) table += StepXml(row);
        addFile("xml/act/UIEffect.xml", "<r><l>" + table + "</l></r>");
    }

    static UIEffectPlayer& player() { return *UIEffectPlayer::GetInstance(); }
    UIEffectPlayer::KeyHandler note() {
        return [this](int key) { told.push_back(key); };
    }

    // Three parts of one ring, at the right, the top and the left.
    int playRing() {
        // The new effect's node is the target's last child, so the parts are hung on it straight
        // away.
        const int key = player().PlayEffect(kLoopOn, target, nullptr, note());
        for (const Point place : {Point(100, 0), Point(0, 100), Point(-100, 0)}) {
            parts.emplace_back(make<Node>())->setPosition(place);
            // The vector has already grown, so the tags are 100, 101 and 102. Holding references
            // in it lets tests read a part after it has left the ring.
            target->getChildren().back()->addChild(parts.back(), 0, 99 + std::ssize(parts));
        }
        return key;
    }

    Ref<Node> target = makeRef<Node>();
    std::vector<Ref<Node>> parts;
    std::vector<int> told;
};

TEST_F(UIEffect, EveryKindPlaysToItsEndAndLeavesNothing) {
    useOwnTable();
    constexpr float kEndless = 3;
    target->setPosition(300, 300);
    const Image blank = Runtime::capture();
    // The times come from the rows: kSweep flies 100 at a speed of 200 in 0.5 seconds, kLingering
    // stays a second longer, and kStepped and kOwnClock play the clip once. kEndless stands for
    // effects that are still playing when the loop gives up.
    const std::pair<int, float> lives[] = {
        {kOrbit, kEndless}, {kOnce, 1},      {kCircle, kEndless}, {kFrameFor1s, 1}, {kSweep, 0.5},
        {kStepped, 0.5},    {kLoopFor1s, 1}, {kLoopOn, kEndless}, {kOwnClock, 0.5}, {kLingering, 1.5}};
    for (const auto& [id, life] : lives) {
        SCOPED_TRACE(id);
        const int key = player().PlayEffect(id, target);
        run(0.25);
        EXPECT_FALSE(std::ranges::equal(Runtime::capture().bytes(), blank.bytes())) << "it draws nothing";
        float seconds = 0.25;
        for (; seconds < kEndless && player().IsPlaying(key); seconds += kFrame) step();
        EXPECT_NEAR(seconds, life, 0.13);
        // Needed for the endless effects; one that has already ended must accept the call as well.
        player().StopEffect(key);
        EXPECT_EQ(target->getChildCount(), 0);
        EXPECT_EQ(scene->getChildCount(), 1);
    }
    EXPECT_EQ(player().PlayEffect(99, target), UIEffectPlayer::kNotPlayed);
    // Takes the expected name out of the list, as the fixture fails a test that leaves any there.
    EXPECT_THAT(std::exchange(missing, {}), ElementsAre("UI effect 99"));
}

TEST_F(UIEffect, ScalesWithTheScreen) {
    useOwnTable();
    player().PlayEffect(kOnce, target);
    player().PlayEffect(kCovering, target);
    const Node* fitted = target->getChildren()[0];
    // The screen is 1280 / 960 = 1.33 times the design size across and 720 / 640 = 1.125 times
    // upwards. The smaller factor counts, times the row's own scale of 2.
    EXPECT_EQ(fitted->getScale(), 2.25f);
    // The offset (8, 16) times 1.125 is (9, 18), added to the target's middle at (50, 30).
    EXPECT_EQ(fitted->getPosition(), Point(59, 48));
    EXPECT_EQ(fitted->getZOrder(), 5);
    // This row takes the larger of its factors, 2 across and 1 upwards, and measures from the
    // corner: (8 * 2, 16 * 2).
    EXPECT_EQ(target->getChildren()[1]->getPosition(), Point(16, 32));
}

TEST_F(UIEffect, TellsItsScreenOnce) {
    useOwnTable();
    const int timed = player().PlayEffect(kLoopFor1s, target, nullptr, note());
    const int ending = player().PlayEffect(kOwnClock, target, nullptr, note());
    const int stopped = player().PlayEffect(kLoopOn, target, nullptr, note());
    const int silenced = player().PlayEffect(kLoopOn, target, nullptr, note());
    run(2);
    EXPECT_TRUE(player().IsPlaying(timed)) << "a screen that asks to be told stops the effect itself";
    player().StopEffect(stopped);
    // The second stop of the same effect, and the silent one below, tell nothing.
    player().StopEffect(stopped);
    player().StopEffect(silenced, true);
    // Changing the status sets up a new notice, which is why this key is told twice.
    player().ChageEffectStatus(timed, 1, note());
    run(2);
    // The order is that of the clock and the calls: the clip ends at 0.5 seconds, the timed loop
    // at 1, then come the stop and the end of the new status.
    EXPECT_THAT(told, ElementsAre(ending, timed, stopped, timed));
}

TEST_F(UIEffect, TurnsAndExchangesItsParts) {
    useOwnTable();
    const int key = playRing();
    // Minus two places leads the right part over the left place, halfway through the second, to
    // the top. The next call is refused because this one is still running.
    EXPECT_TRUE(player().ExchangeLocation(key, -2, 1, note()));
    EXPECT_FALSE(player().ExchangeLocation(key, 1, 1, note()));
    run(0.5);
    EXPECT_EQ(parts[0]->getPosition(), Point(-100, 0));
    run(0.5);
    EXPECT_EQ(parts[0]->getPosition(), Point(0, 100));

    // The parts now stand at the top, left and right. A quarter turn takes parts[2] from the right
    // to the top, and the flattening of 40 lowers it from 100 to 60.
    EXPECT_TRUE(player().RotateEffect(key, 90, 1, note(), 40));
    EXPECT_FALSE(player().RotateEffect(key, 90, 1, note(), 40));
    run(1.5);
    EXPECT_LT(parts[2]->getPosition().distanceTo({0, 60}), 0.1);
    // The part that comes to the bottom of the ellipse is drawn in front of the one at the top.
    EXPECT_GT(parts[1]->getZOrder(), parts[2]->getZOrder());
    // The two refused calls left no notice behind.
    EXPECT_THAT(told, ElementsAre(key, key));

    // 101 is the tag of parts[1]. Its replacement takes over both tag and position, while the old
    // part is only kept alive by the vector.
    player().ChangeTexture(key, 101, kClip);
    EXPECT_EQ(parts[1]->getParent(), nullptr);
    EXPECT_EQ(parts[0]->getParent()->getChildByTag(101)->getPosition(), parts[1]->getPosition());
}

TEST_F(UIEffect, AMovingEffectFlashesWhereTheLastOneCircles) {
    useOwnTable();
    player().PlayEffect(kCircle, target);
    const int key = player().MoveEffect(kSweep, {0, 0}, {100, 0}, scene);
    // The flight of 100 at a speed of 200 is over after 0.5 seconds.
    run(0.6);
    EXPECT_FALSE(player().IsPlaying(key));
    // The moving effect ran in the scene, yet its flash joins the circling effect on the target.
    ASSERT_EQ(target->getChildCount(), 2);
    EXPECT_FLOAT_EQ(target->getChildren()[1]->getBoundingBox().size.width, 220);
}

TEST_F(UIEffect, CleaningAfterTheScreensAreFreedEndsEverythingSilently) {
    useOwnTable();
    const int ring = playRing();
    player().RotateEffect(ring, 90, 1, note(), 0);
    player().ExchangeLocation(ring, 1, 1, note());
    for (const int id : {kOrbit, kFrameFor1s, kLoopFor1s, kStepped}) player().PlayEffect(id, target, nullptr, note());
    run(0.25);
    // The moved-out reference is the fixture's own and is dropped at the end of this statement, so
    // the target can be freed while its effects are still registered.
    std::exchange(target, nullptr)->removeFromParent();
    drainAutoreleased();

    player().CleanRunningEffect();
    const Point place = parts[0]->getPosition();
    run(2);
    EXPECT_THAT(told, testing::IsEmpty());
    // The turn and the exchange were both under way; had either gone on, the part would have moved
    // within these two seconds.
    EXPECT_EQ(parts[0]->getPosition(), place);
    EXPECT_EQ(scene->getChildCount(), 0);
}

// Every kind that the game ships, from its own table and nodes: it draws, ends by itself when its row says so or is
// stopped, and leaves nothing behind.
TEST_F(UIEffect, EveryShippedEffectDrawsAndEndsAndEveryKindIsShipped) {
    // Columns of a table row: 10 tells whether the effect waits to be stopped, 11 its duration,
    // and 7 the life that kind 4 uses.
    enum { kCorners = 4, kAutoStop = 6 + kCorners, kDuration, kLifeSeconds = 3 + kCorners };
    constexpr float kLongest = 6;
    const XmlDocumentPtr table = scene_xml::load("effect table", "xml/act/UIEffect.xml");
    ASSERT_TRUE(table);
    target->setPosition(400, 300);
    const Image blank = Runtime::capture();
    std::set<int> kinds;
    for (const TiXmlElement* entry : scene_xml::entries(*table)) {
        std::vector<float> values;
        for (const TiXmlAttribute* value = entry->FirstAttribute(); value; value = value->Next())
            values.push_back(static_cast<float>(value->DoubleValue()));
        // Short rows are filled with zeros, so that the columns used below exist.
        values.resize(kCorners + 25);
        const int id = static_cast<int>(values[0]), kind = static_cast<int>(values[1]);
        SCOPED_TRACE(Format("effect %d of kind %d", id, kind));
        kinds.insert(kind);
        const bool timed = values[kAutoStop] == 0 && values[kDuration] > 0;
        const bool loops = kind == 1 || kind == 3 || kind == 4 || kind == 7 || kind == 8;
        // Kind 5 ends by itself and kind 4 if it has a life, while kinds 1 and 3 go on. The others
        // need a zero in the stop column, and the looping kinds 7 and 8 a duration too: kind 7
        // with 0 and 1 second ends, with 0 and no duration it does not.
        const bool ends = kind == 5 || (kind == 4 && values[kLifeSeconds] > 0) ||
                          (kind != 1 && kind != 3 && kind != 4 && values[kAutoStop] == 0 && (timed || !loops));
        const int key = player().PlayEffect(id, target);
        ASSERT_NE(key, UIEffectPlayer::kNotPlayed);
        run(0.125);
        EXPECT_FALSE(std::ranges::equal(Runtime::capture().bytes(), blank.bytes())) << "it draws nothing";
        float seconds = 0.125;
        for (; seconds < kLongest && player().IsPlaying(key); seconds += kFrame) step();
        // Leaving the loop early means that the effect ended by itself, so one that should end has
        // six seconds to do it.
        EXPECT_EQ(seconds < kLongest, ends);
        if (timed) {
            EXPECT_NEAR(seconds, values[kDuration], 0.1);
        }
        player().StopEffect(key);
        // Gives nodes that are removed a little later the time to go before the picture is
        // compared with the blank one.
        run(0.1);
        EXPECT_EQ(target->getChildCount(), 0);
        EXPECT_EQ(scene->getChildCount(), 1);
        EXPECT_TRUE(std::ranges::equal(Runtime::capture().bytes(), blank.bytes())) << "it leaves something";
    }
    // A set is sorted, so the kinds can be compared in order.
    EXPECT_THAT(kinds, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
}

}  // namespace
