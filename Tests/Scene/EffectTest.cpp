/*
 * Plays scripted steps on nodes and compares what they do to position, scale, turn or opacity with
 * numbers worked out by hand. A table row becomes XML, which is registered as a node's script or
 * as an effect; check then runs half a second, probes the node and times the end. The counter ends
 * is shared by the callbacks of a test, so a case has to start it afresh or take a difference.
 * Later tests cover pausing, chaining, damaged files and nodes that own effects, and the last one
 * plays the game's own files.
 */
#include "App/Format.h"
#include "Engine/ClippingNode.h"
#include "Engine/Sprite.h"
#include "Engine/Texture.h"
#include "Scene/SceneXml.h"
#include "Scene/Effects/EffectPlayer2.h"
#include "Scene/Effects/EffectTool.h"
#include "Scene/Nodes/ActionManager.h"
#include "SceneFixture.h"

using namespace engine;

namespace {

using Steps = std::vector<std::vector<float>>;
using Probe = float (*)(const Node&);
constexpr float kEndless = -1;

float x(const Node& node) {
    return node.getPositionX();
}
float y(const Node& node) {
    return node.getPositionY();
}
float scaleX(const Node& node) {
    return node.getScaleX();
}
float scaleY(const Node& node) {
    return node.getScaleY();
}
float turnX(const Node& node) {
    return node.getRotationX();
}
float turnY(const Node& node) {
    return node.getRotationY();
}
float opacity(const Node& node) {
    return node.getOpacity();
}
float green(const Node& node) {
    return node.getColor().g;
}
float anchorY(const Node& node) {
    return node.getAnchorPoint().y;
}
float visible(const Node& node) {
    return node.isVisible();
}
float blend(const Node& node) {
    return node.getBlendFunc().destination;
}
// Some steps work on the node that holds the picture, so this probe goes one level up from the
// sprite it is given.
float nodeScale(const Node& sprite) {
    return sprite.getParent()->getScaleX();
}
float nodeLean(const Node& sprite) {
    return sprite.getParent()->getRotationY();
}

struct Case {
    Steps steps;
    Probe probe;
    float afterHalfASecond;
    float seconds;  // until the end is reported
};

std::string stepsXml(const Steps& steps) {
    std::string xml;
    for (const auto& values : steps) xml += StepXml(values);
    return xml;
}

std::string effectXml(int id, const Steps& steps) {
    return Format("<e Id='%d'><Textures><t fn='a.pvr.ccz'/></Textures><effects>%s</effects></e>", id, stepsXml(steps));
}

class Effects : public SceneTest {
protected:
    Effects() { addPictures("a"); }

    static EffectPlayer2& player() { return *EffectPlayer2::GetInstance(); }

    // Times a case that has just been started. Its end may be reported once or, for kEndless, not
    // at all; the last two seconds are there to catch a second report.
    void check(const Case& c, const Node& shown) {
        ends = 0;
        run(0.5f);
        EXPECT_NEAR(c.probe(shown), c.afterHalfASecond, 0.01);
        const float rest = secondsToEnd();
        EXPECT_NEAR(rest < 0 ? kEndless : 0.5f + rest, c.seconds, 1.5f * kFrame);
        run(2);
        EXPECT_EQ(ends, c.seconds == kEndless ? 0 : 1);
    }
};

TEST_F(Effects, EveryScriptStep) {
    // Step 51 waits 0.25 s and moves 40 in 0.5 s, so at 0.5 s x is 20 and the end comes at 0.75 s.
    // Step 65 fades in over 1.5 s, and a third of 255 is 85. Step 67 grows to 4 in 0.25 s and
    // shrinks to 2 in 0.5 s, so it passes 3; its last value picks the node (0) or the picture (1).
    // Step 68 turns to 340 by the short way, 20 back, and is at -10 halfway.
    const Case cases[] = {
        {{{1, 1, 55, 255}}, opacity, 155, kEndless},
        {{{1, 2, 0, 200, 0, 1}}, opacity, 100, kEndless},
        {{{2, 1, 3, 3}}, scaleX, 2, kEndless},
        {{{3, 0.25f, 3, 3}}, scaleX, 1, kEndless},
        {{{4, 1, 90}}, turnX, 45, kEndless},
        {{{50, 1, 3, 5}, {64, 0.25f}}, scaleY, 3, 1},
        {{{51, 0.5f, 40, 0, 0.25f}}, x, 20, 0.75f},
        {{{52, 1, 3, 3}}, scaleX, 2, 1},
        {{{53, 1, 0, 200, 2}}, opacity, 100, 3},
        {{{54, 5, 6, 0}, {54, 1, 1, 1}}, y, 7, kEndless},
        {{{55, 2, 30, 0, 1}}, y, 30, kEndless},
        {{{56, 1, 2, 3}, {71, 1, 0.25f}}, green, 2, kEndless},
        {{{57, 1, 10, 20}}, y, 10, 1},
        {{{58, 0.5f, 2, 2, 3}}, scaleX, 2, 3},
        {{{59, 1, 90}}, turnX, 45, 1},
        {{{60, 1}, {100, 1, 0, 255}}, visible, 0, 2},
        {{{61, 0.5f, 3, 3, 0.25f, 0}}, nodeScale, 2, kEndless},
        {{{62, 2, 0, 200, 0}}, opacity, 100, 2},
        {{{63, 0.5f, 10, 0, 0.25f}}, x, 5, 0.75f},
        {{{64, 1, 0.5f}}, opacity, 255, 1.5f},
        {{{65, 1.5f}}, opacity, 85, 1.5f},
        {{{66, 30}}, turnX, 30, kEndless},
        {{{67, 0.25f, 4, 4, 0.5f, 2, 2, 0}}, nodeScale, 3, kEndless},
        {{{67, 1, 3, 3, 0, 1, 1, 1}}, scaleX, 2, kEndless},
        {{{68, 1, 0, 340, 0}}, turnY, -10, 1},
        {{{69, 0.25f, 8, 0.5f}}, x, 8, 3},
        {{{69, 0.015625f, 8, 1, 0, 1}}, x, 0, 2},
        {{{70, 9, 1, 10, 0, 1, 0, 0, 1, 0, 0}}, x, 5, kEndless},
        {{{72, 0, 0.25f}, {42, 1}}, anchorY, 0.25f, kEndless},
        {{{74, 20}}, nodeLean, 20, kEndless},
        {{{75, 77, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}}, opacity, 77, kEndless},
        {{{76, 9, 2, 99, 0, 0.25f, 4, 0.5f, 10, 0, 1, 5, 1}}, x, 5, kEndless},
    };
    for (int id = 1; const Case& c : cases) addNode(id++, 14, "<s Id='0' FileName='a'>" + stepsXml(c.steps) + "</s>");
    for (int id = 1; const Case& c : cases) {
        SCOPED_TRACE(stepsXml(c.steps));
        INode* node = place(id++);
        node->Play(0);
        check(c, *node->GetTextureBase());
        node->removeFromParent();
    }
}

TEST_F(Effects, AScriptHidesOnceFollowsTheSpeedAndMirrors) {
    addNode(1, 14,
            "<s Id='0' FileName='a'>" + stepsXml({{60, 1}, {50, 1, 2, 2}}) + "</s><s Id='2' FileName='a'>" +
                stepsXml({{59, 1, 90}}) + "</s>");
    SAME_NAME::ActionManager::GetInstance()->setSpeedFactor(0.5f);
    INode* node = place(1);
    // The factor 0.5 halves the second of step 50 but not the hiding by step 60: 1 + 0.5 = 1.5.
    // The second play no longer hides and takes 0.5.
    for (const float seconds : {1.5f, 0.5f}) {
        node->Play(0);
        EXPECT_EQ(secondsToEnd(), seconds);
    }
    node->direction = 6;
    node->MoveTo(0, 10, 0);
    EXPECT_EQ(node->status, 2);
    EXPECT_EQ(node->GetTextureBase()->getScaleX(), -1);
    // Status 2 runs step 59, whose second the factor leaves whole.
    EXPECT_EQ(secondsToEnd(), 1);
}

// Places and sizes count double here. A leading pair is the start time and the type.
TEST_F(Effects, EveryEffectStep) {
    // Steps that work at once would end the effect before the probe; this later step puts the end
    // at 1 s.
    const std::vector<float> lasting{1, 99};
    // The first row starts at 4 and moves to 20, so it is at 12 halfway. In the second a trailing
    // 1 makes values relative: 4 + 2, then half of 20 more, is 16. Step 20 starts over after 0.375
    // s, so 0.5 s is a third into its second run to 12, which gives 4. Scale factors are not
    // doubled: 3 plus half of 2 is 4.
    const Case cases[] = {
        {{{0, 3, 2, 0}, {0, 1, 1, 10, 0}}, x, 12, 1},
        {{{0, 3, 2, 0}, {0, 3, 1, 0, 1}, {0, 1, 1, 10, 0, 1}}, x, 16, 1},
        {{{0.26f, 1, 1, 50, 0}}, x, 24, 1.26f},
        {{{0, 2, 1, 10, 10}}, scaleY, 1.25f, 1},
        {{{0, 4, 0, 1}, lasting}, anchorY, 1, 1},
        {{{0, 5, 1, 2, 90}}, turnX, 45, 1},
        {{{0, 6, 1, 8, 0, 8}}, x, 2, 1},
        {{{0, 7, 0}, lasting}, visible, 0, 1},
        {{{0, 8, 1, 200, 8}}, opacity, 104, 1},
        {{{0, 9, 770, 1}, lasting}, blend, 1, 1},
        {{{0, 10, 2, 3}, {0, 11, 1, 0, 2}}, scaleY, 4, 1},
        {{{0, 12, 10, 20}, lasting}, turnY, 20, 1},
        {{{0, 13, 0.25f, 1, 1, 0.5f, 2}}, scaleX, 2, kEndless},
        {{{0, 14, 1, 0, 200, 0, 0}}, opacity, 100, kEndless},
        {{{0, 15, 1, 20, 200, 0, 0}}, opacity, 200, kEndless},
        {{{0, 16, 1, 1, 1, 0.5f, 2}}, scaleX, 2, 3},
        {{{0, 17, 1, 0, 90, 0, 0, 10}}, turnY, 55, kEndless},
        {{{0, 18, 0.125f, 4, 0, 0.5f, 1}}, x, 0, 17 * 0.125f},
        {{{0, 18, 0.5f, 1, 4, 0, 3}}, y, 8, 2 + kFrame},
        {{{0, 19, 30, 10}, lasting}, scaleX, 3, 1},
        {{{0, 20, 0.375f, 6, 0, 1, 0, 0}}, x, 4, kEndless},
        {{{0, 21, 1, 8, 8, 9}}, scaleX, 8, 1},
    };
    std::string xml;
    for (int id = 0; const Case& c : cases) xml += effectXml(id++, c.steps);
    addEffects(1, xml);
    setNodeScaleBase(2);
    for (int id = 0; const Case& c : cases) {
        SCOPED_TRACE(stepsXml(c.steps));
        for (int play = 0; play < 2; ++play) {
            const Ref<Node> node = player().Play(
                1, id, [this](int) { ++ends; }, true);
            check(c, *node);
        }
        // An endless effect is not stopped by the test, so letting go of its node has to remove
        // it.
        EXPECT_EQ(player().effectCount(), 0u);
        ++id;
    }
}

TEST_F(Effects, EasingCurves) {
    // Values at 1 of 2 seconds: 0.0625 is 0.5 to the fourth power and 0.9375 is 1 minus that,
    // while 1.0877 and -0.0877 overshoot the ends.
    const float atHalf[] = {0.9375f, 0.0625f, 1.0877f, -0.0877f, 0.7656f, 1, 0.134f, 0.866f, 0.125f, 0.875f, 1};
    for (int index = 0; const float expected : atHalf) {
        EXPECT_NEAR(EffectTool::GetInstance()->Elastic(index, 2, 1), expected, 0.001) << index;
        // Time past the duration, 2.1 of 2, has to give exactly 1, or a late last frame would miss
        // the goal.
        EXPECT_EQ(EffectTool::GetInstance()->Elastic(index++, 2, 2.1f), 1);
    }
}

TEST_F(Effects, ANodeHasOneEffectWhichCanPauseStopOrChain) {
    addEffects(1, effectXml(0, {{0, 3, 5, 0}}) + effectXml(1, {{0, 1, 1, 32, 0, 1}}));
    const auto node = makeRef<Node>();
    const auto count = [this](int) { ++ends; };
    player().Play(node, 1, 0, count);
    EXPECT_EQ(player().effectCount(), 0u);

    // The node takes one effect at a time, so the player has to let go of the finished move before
    // it calls back; otherwise the chained Play would be ignored.
    player().Play(node, 1, 1, [&](int) { player().Play(node, 1, 1, count); });
    run(0.5f);
    player().Pause(node);
    // Ignored, since the paused move still holds the node: x stays at 5 + 32 / 2 = 21 instead of
    // going back to 5. After Resume, 0.5 s of this move and 1 s of the chained one remain.
    player().Play(node, 1, 0, count);
    run(1);
    EXPECT_EQ(node->getPositionX(), 21);
    player().Resume(node);
    EXPECT_EQ(secondsToEnd(), 1.5f);

    player().Play(node, 1, 1, count);
    player().Pause(node);
    player().Stop(node);
    player().Resume(node);
    EXPECT_LT(secondsToEnd(), 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(Effects, ADamagedGroupIsUnknown) {
    addEffects(1, effectXml(0, {{0, 3, 5, 0}}) + "<e Id=");
    EXPECT_EQ(player().GetSettingsList(1, 0), nullptr);
    EXPECT_EQ(player().Play(1, 0), nullptr);
    // Both calls need the file, but its failure is listed once. The good effect ahead of the
    // damage is refused with the rest.
    EXPECT_THAT(std::exchange(missing, {}), testing::ElementsAre("effect file xml/effect/1", "effect 1/0"));
}

TEST_F(Effects, HostsStopTheEffectsOfWhatTheyDrop) {
    const Steps endless{{0, 20, 1, 10, 0, 1, 0, 0}};
    addNode(9, 1, "<s Id='0' FileName='a'/><s Id='1' FileName='a'/>");
    addEffects(9, effectXml(0, endless) + effectXml(1, endless));
    for (const int type : {24, 26, 27, 30}) {
        addNode(type, type, "<s Id='0' EffectId='9' ActionId='9'/><s Id='1' EffectId='9' ActionId='9'/>");
        addEffects(type, effectXml(0, endless) + effectXml(1, endless));
    }
    for (const auto& [type, effects] : {std::pair{24, 1u}, {26, 2u}, {27, 1u}, {30, 1u}}) {
        SCOPED_TRACE(type);
        INode* host = place(type);
        // Covers a repeated status, a change, a status without an entry, which has to clear
        // effects and child, and the way back. Equal counts show that nothing of the former status
        // is left.
        for (const int status : {0, 0, 1, 7, 1}) {
            host->Play(status);
            step();
            EXPECT_EQ(player().effectCount(), status == 7 ? 0 : effects);
            EXPECT_EQ(host->getChildCount(), status == 7 ? 0 : 1);
        }
        const Node* moved = host->getChildren().at(0);
        const float before = moved->getPositionX();
        // Out of the scene the effect has to stand still but be kept, so that it goes on after
        // onEnter.
        host->onExit();
        step();
        EXPECT_EQ(moved->getPositionX(), before);
        host->onEnter();
        step();
        EXPECT_GT(moved->getPositionX(), before);
        host->removeFromParent();
        EXPECT_EQ(player().effectCount(), 0u);
    }
}

TEST_F(Effects, AMaskEndsWithItsChild) {
    addPictures("b", 1, 8, 8);
    addNode(1, 14, "<s Id='0' FileName='a'>" + StepXml({59, 1, 90}) + "</s>");
    addNode(2, 1, "<s Id='0' FileName='b'/>");
    addNode(3, 25, "<s Id='0' ChildNodeId='1' StencilNodeId='2' Inverted='1' ContentSize='1'/>");
    INode* mask = place(3);
    mask->Play(0);
    // Playing again must not leave a second clipper or bring a second end.
    mask->Play(0);
    ASSERT_EQ(mask->getChildCount(), 1);
    const auto& clipper = dynamic_cast<const ClippingNode&>(*mask->getChildren()[0]);
    EXPECT_TRUE(clipper.isInverted());
    EXPECT_EQ(clipper.getContentSize(), Size(20, 40));
    EXPECT_EQ(secondsToEnd(), 1);
    EXPECT_EQ(ends, 1);
}

// Every effect of the game's files, on a node of its own: it changes the node, and it ends unless a step repeats.
TEST_F(Effects, EveryShippedEffectPlaysToItsEnd) {
    enum Step { kRepeatScale = 13, kRepeatFade, kPulseFade, kPulseScale, kRepeatRotate, kShake, kRepeatMove = 20 };
    // Places in parameters, which leave out the start time and the type: in the table row {0, 16,
    // 1, 1, 1, 0.5, 2} the count is the 2.
    constexpr size_t kPulseCount = 4, kDamping = 3;
    const XmlDocumentPtr list = scene_xml::load("effect list", "xml/effect/EffectList.xml");
    ASSERT_TRUE(list);
    int played = 0;
    for (const TiXmlElement* group : XmlChildren(list->RootElement())) {
        const int groupId = scene_xml::integer(group, "Id");
        const XmlDocumentPtr file = scene_xml::load("effect file", "xml/effect/" + std::string(XmlAttribute(group, "fn")));
        ASSERT_TRUE(file) << groupId;
        for (const TiXmlElement* entry : XmlChildren(file->RootElement()->FirstChildElement())) {
            const int id = scene_xml::integer(entry, "Id");
            SCOPED_TRACE(Format("effect %d/%d", groupId, id));
            const EP_SettingsList* settings = player().GetSettingsList(groupId, id);
            ASSERT_TRUE(settings);
            // One step without an end keeps the whole effect going. Step 16 repeats when its count
            // is 0, and step 18 when a damping of 1 or more never lets the shake fade.
            const bool repeats = std::ranges::any_of(settings->steps, [](const EP_Settings& step) {
                return step.type == kRepeatScale || step.type == kRepeatFade || step.type == kPulseFade ||
                       step.type == kRepeatRotate || step.type == kRepeatMove ||
                       (step.type == kPulseScale && step.parameters.at(kPulseCount) == 0) ||
                       (step.type == kShake && step.parameters.at(kDamping) >= 1);
            });
            const auto node = makeRef<Node>();
            node->addChild(make<Sprite>(make<Texture>(Image(20, 20, {255, 255, 255, 255}))));
            scene->addChild(node);
            const auto look = [&] {
                return std::tuple(node->getPosition(), node->getScaleX(), node->getRotation(), node->getOpacity());
            };
            const auto before = look();
            const int endsBefore = ends;
            player().Play(node, groupId, id, [this](int) { ++ends; });
            step();
            EXPECT_NE(look(), before) << "it changes nothing at once";
            // Six seconds is the limit by which an effect without a repeating step has to be over.
            const float left = secondsToEnd(6);
            EXPECT_EQ(left >= 0, !repeats);
            EXPECT_EQ(ends - endsBefore, repeats ? 0 : 1);
            player().Stop(node);
            node->removeFromParent();
            ++played;
        }
    }
    EXPECT_GT(played, 0);
}

}  // namespace
