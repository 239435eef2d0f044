/*
 * Plays particle nodes and compares the place, opacity and number of their particles with values
 * worked out by hand. Most tests describe a node in a few lines of XML, register it through the
 * fixture, place and play it, and then drive the clock until an end is counted. Pictures and node
 * files have to be registered before the node that uses them is placed. Frames last 1/32 second,
 * which binary floats hold exactly, so many times are compared without a tolerance. The last two
 * tests use shipped nodes and an effect object driven directly.
 */
#include "App/Format.h"
#include "Scene/Effects/EllipseMoveNode.h"
#include "SceneFixture.h"

using namespace engine;

namespace {

class Particles : public SceneTest {
protected:
    // 40 by 10 holds the four frames, 10 wide, that emitter() cuts at x = 0, 10, 20 and 30.
    Particles() { addPictures("p", 1, 40, 10); }

    // Four frames side by side; emits on its first frame.
    static std::string emitter(const std::string& attributes) {
        std::string xml = "<p FileName='p' OneTimeNodeNum='100' Scale='1' " + attributes + ">";
        for (int x = 0; x < 40; x += 10) xml += Format("<f x='%d' w='10' h='10'/>", x);
        return xml + "</p>";
    }

    // The one particle of a new emitter, after its first frame.
    Sprite* launch(int id) {
        INode* node = place(id);
        node->Play(0);
        // Without this frame there would be no particle to return. The lookup goes from the node
        // to its emitter and on to the emitter's first sprite.
        step();
        return static_cast<Sprite*>(node->getChildren().at(0)->getChildren().at(0));
    }

    void addSingle(int id, const std::string& attributes) {
        addNode(id, 22, "<s Id='0' FragNum='1'>" + emitter(attributes) + "</s>");
    }
};

TEST_F(Particles, EachKindMovesItsOwnWay) {
    // The height ends at 1 and not at 0: the speed starts at 32 and loses 64 / 32 = 2 a frame, so
    // 32 frames add up to (1024 - 992) / 32 = 1.
    addSingle(1, "Life='1' XSpeed='32' YSpeed='32' Gravity='64'");
    addSingle(2, "Life='1' ParticalType='1' Random_r='50'");
    addSingle(3, "Life='1' ParticalType='2' XSpeed='32'");
    // YSpeed is an angle for this kind: half of pi turns the 7.8 that the kind before covers along
    // x into 7.8 along y.
    addSingle(4, "Life='1' ParticalType='3' XSpeed='32' YSpeed='1.5707963'");
    addSingle(5, "Life='1' ParticalType='4' IntervalTime='9' XSpeed='-32'");
    for (const auto& [id, end] :
         {std::pair{1, Point(32, 1)}, {2, {0, 0}}, {3, {7.8f, 0}}, {4, {0, 7.8f}}, {5, {-32, 0}}}) {
        const Sprite* particle = launch(id);
        EXPECT_EQ(secondsToEnd(), 1) << id;
        EXPECT_LT(particle->getPosition().distanceTo(end), 0.1) << id;
        // A finished particle is hidden and stays with its emitter, which is why its position can
        // still be read above.
        EXPECT_FALSE(particle->isVisible());
    }
}

TEST_F(Particles, FramesFadesBouncesAndLoops) {
    // 66051 is 0x010203, hence the colour (1, 2, 3). An interval of -1 spreads the four frames
    // evenly over the life, a quarter of a second each.
    addSingle(1, "Life='1' FrameInterval='-1' StartAlpha='510' EndAlpha='0' CustomColor='66051'");
    addSingle(2, "Life='0.25' HideTime='1'");
    addSingle(3, "Life='0.25' Loop='1' StartAlpha='0' EndAlpha='200' FadeNum='2'");
    const Sprite* particle = launch(1);
    EXPECT_EQ(particle->getColor(), Color3(1, 2, 3));
    // Opacity falls from 510 to 0 in 32 frames and is capped at 255. With the frame spent in
    // launch(), the third check comes after 17 frames, 510 * 15 / 32 = 239, and the fourth after
    // 25, 510 * 7 / 32 = 111.
    for (const auto& [x, opacity] : {std::pair{0, 255}, {10, 255}, {20, 239}, {30, 111}}) {
        EXPECT_EQ(particle->getTextureRect().minX(), x);
        EXPECT_EQ(particle->getOpacity(), opacity);
        run(0.25f);
    }
    launch(2);
    // The hidden second is added to the life: 0.25 + 1.
    EXPECT_NEAR(secondsToEnd(), 1.25, 2 * kFrame);
    particle = launch(3);
    // Two fades share a life of 8 frames, 4 up to 200 and 4 down. Six frames have passed with the
    // one in launch(), so the opacity is halfway down, at 100.
    run(5 * kFrame);
    EXPECT_EQ(particle->getOpacity(), 100) << "on its way back down";
    EXPECT_LT(secondsToEnd(), 0);
}

TEST_F(Particles, ALineWaitsLaysItsEmittersAndEnds) {
    addNode(1, 22,
            "<s Id='0' FragNum='1' DelayTime='1' Interval='0.125' NodeType='1' dx='-100' dy='0' Dis='25'>" +
                emitter("Life='1'") + "</s>");
    // After the delay of 1 second an emitter is laid every 0.125 seconds. A length of 100 in steps
    // of 25 makes four, at 0, -25, -50 and -75, and the last is there after 1.375 seconds.
    INode* line = place(1);
    line->Play(7);
    run(0.9f);
    EXPECT_EQ(line->getChildCount(), 0);
    run(0.8f);
    ASSERT_EQ(line->getChildCount(), 4);
    EXPECT_EQ(line->getChildren().back()->getPositionX(), -75);
    run(2);
    // The whole line reports a single end, however many emitters it laid.
    EXPECT_EQ(ends, 1);
}

TEST_F(Particles, BurstsAreClampedAndWaitForBothEmitters) {
    addNode(1, 9, "<s Id='0' MinValue='10' MaxValue='80'>" + emitter("Life='0.1'") + "</s>");
    addNode(2, 8, "<s Id='0' FragCount='3'>" + emitter("Life='0.25'") + emitter("Life='1'") + "</s>");
    addNode(3, 8, "<s Id='0' FragCount='3'><p FileName='p' OneTimeNodeNum='1' Life='5'/></s>");
    INode* fountain = place(1);
    // The played value is the number of particles, held between MinValue and MaxValue: 500 becomes
    // 80 and 3 becomes 10.
    for (const auto& [value, count] : {std::pair{500, 80}, {3, 10}}) {
        fountain->Play(value);
        // The first burst must be over before the node is played again with the next value.
        EXPECT_GT(secondsToEnd(), 0);
        EXPECT_EQ(fountain->getChildren().at(0)->getChildCount(), count);
    }
    place(2)->Play(0);
    // The longer of the two emitters decides. The extra frame is the emitting one, which launch()
    // would have spent before the clock was read.
    EXPECT_EQ(secondsToEnd(), 1 + kFrame);
    place(3)->Play(0);
    EXPECT_EQ(secondsToEnd(), kFrame) << "it has no frames";
}

TEST_F(Particles, ACometsTrailIsRemovedOrLastsUntilItArrives) {
    addNode(1, 4, "<s Id='0' FrameCount='1' FileName='p' Speed='100'/>");
    const std::string trail = emitter("Life='0.1' IntervalTime='0.25' ParticalType='4'");
    addNode(2, 12, "<s Id='0' FlyNodeId='1' FragNum='-2'>" + trail + "</s><s Id='1' FragNum='-3'>" + trail + "</s>");
    addNode(3, 29, "<s Id='0' FlyNodeId='1' FragNum='6'>" + trail + "</s>");
    // Both sections of node 2 add their counts, 2 + 3, while node 3 has three lots of 6 by the
    // time of the check.
    for (const auto& [id, expected] : {std::pair{2, 2 + 3}, {3, 3 * 6}}) {
        INode* comet = place(id);
        comet->Play(0);
        EXPECT_EQ(comet->MoveTo(1, 100, 0), 1);
        run(0.8f);
        int particles = 0;
        for (const Node* child : comet->getChildren())
            particles += dynamic_cast<const INode*>(child) ? 0 : child->getChildCount();
        EXPECT_EQ(particles, expected);
        EXPECT_GT(secondsToEnd(), 0);
        // Longer than the 0.1 second life of a particle, so the trail has had time to go.
        run(0.5f);
        EXPECT_EQ(comet->getChildCount(), 1);
    }
}

TEST_F(Particles, AChimneyReusesItsPuffs) {
    addNode(1, 7,
            "<s Id='0' SmokeNum='2' PopInterval='0.5' WhiteSmokeDuration='0.75' WhiteSmokeMoveLen='75' "
            "BeginAlpha='240' SmokeFileName='p'/>");
    INode* chimney = place(1);
    chimney->Play(0);
    run(0.75f);
    const Node* batch = chimney->getChildren().at(0);
    ASSERT_EQ(batch->getChildCount(), 2);
    // Two puffs appear at 0.5 seconds and rise 75 in 0.75 seconds, so a quarter of a second later
    // they are at 25.
    EXPECT_NEAR(batch->getChildren()[0]->getPositionY(), 25, 0.01);
    run(10);
    // A puff lives for 0.75 seconds and a pair comes every 0.5, so two pairs overlap at most. Four
    // sprites are enough however long the chimney smokes.
    EXPECT_EQ(batch->getChildCount(), 4);
}

TEST_F(Particles, AnEngineSystemEndsOnlyWhenTimed) {
    // No node file is added in this test, so these ids are read from the shipped pack.
    constexpr int kEmbers = 25005;
    constexpr int kStarburst = 25018;
    INode* endless = place(kEmbers);
    endless->Play(0);
    endless->ResumeActions();
    place(kStarburst)->Play(0);
    EXPECT_NEAR(secondsToEnd(), 0.7, kFrame);
    // The timed system's end was counted by the line before, and the endless one adds none in six
    // seconds.
    EXPECT_LT(secondsToEnd(), 0);
    EXPECT_EQ(endless->getChildCount(), 1);
}

TEST_F(Particles, OrbitersAppearInTurnAndLeaveNothingBehind) {
    addPictures("animation/5/1.png");
    auto* control = make<Node>();
    control->setContentSize({10, 60});
    scene->addChild(control);
    auto orbit = makeRef<EllipseMoveNode>();
    orbit->init({.pictureId = 5,
                 .period = {1},
                 .spawnInterval = 0.25f,
                 .trailInterval = 0.125f,
                 .trailLife = {0.25f},
                 .margin = 8,
                 .scale = {1}});
    orbit->PlayWhitTarget(control, 4, 1, 1);
    // An orbiter brings two layers, which join the control in the scene. The first is there at
    // once and another comes every quarter of a second, until the fourth: 3, 5, 7, 9 and again 9
    // children.
    for (const int orbiters : {1, 2, 3, 4, 4}) {
        EXPECT_EQ(scene->getChildCount(), 1 + 2 * orbiters);
        run(0.25f);
    }
    run(5);
    int flipped = 0;
    int sprites = 0;
    for (const Node* layer : scene->getChildren()) {
        // Exactly one negative scale mirrors a layer, while two would cancel out, hence the
        // product.
        flipped += layer->getScaleX() * layer->getScaleY() < 0;
        sprites += layer->getChildCount();
    }
    EXPECT_EQ(flipped, 4);
    // More than 4 sprites means that there are trail pieces besides the orbiters; the upper bound
    // shows that old pieces are taken away.
    EXPECT_THAT(sprites, testing::AllOf(testing::Gt(4), testing::Le(4 * 7)));
    orbit.reset();
    step();
    EXPECT_EQ(scene->getChildCount(), 1);
}

}  // namespace
