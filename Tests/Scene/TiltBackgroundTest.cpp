/*
 * Tilts a layered background through a simulated accelerometer and checks how far its layers
 * drift. The first test describes a one-layer background in XML and compares positions with worked
 * values, then checks how the creator hands out and gives up its objects. The second loads a
 * shipped background and compares its layers with one another. Readings stay set until replaced,
 * and the layers move only as the clock runs.
 */
#include "Engine/Director.h"
#include "Engine/Runtime.h"
#include "Scene/Effects/X3DSimulator.h"
#include "SceneFixture.h"
#include "Support/Paths.h"

using namespace engine;

using TiltBackground = SceneTest;

TEST_F(TiltBackground, DriftsWithTheTiltUpToItsReach) {
    addPictures("a0");
    addNode(1, 0, "<s Id='0' FrameCount='1' Delay='125' FileName='a%d'/>");
    addFile("xml/node/3DSimulator.xml",
            "<r><b Id='4' background='a0.pvr.ccz'><l xSpeed='32' ySpeed='32' xMax='100' yMax='40'><n Id='1' x='5' "
            "y='6'/></l></b></r>");
    X3DSimulatorCreater* creater = X3DSimulatorCreater::GetInstance();
    const Ref<X3DSimulator> background = creater->CreateNode(4);
    scene->addChild(background);
    const Node* layer = background->getChildren()[0]->getChildByTag(X3DSimulator::kFirstLayerTag);
    EXPECT_EQ(layer->getChildren().at(0)->getPosition(), Point(5, 6));
    run(1);
    EXPECT_EQ(layer->getPosition(), Point(0, 0));

    // Half a tilt asks for half the reach: 50 of 100 along x and -20 of 40 along y. At 32 a
    // second, y arrives within the first second while x has come only to about 32.
    Accelerometer::instance().setReading({0.5f, -0.5f});
    run(1);
    EXPECT_NEAR(layer->getPositionX(), 32, 1);
    EXPECT_EQ(layer->getPositionY(), -20);
    // So small a change is ignored: x goes on to 50 and not to 50.5.
    Accelerometer::instance().setReading({0.505f, -0.5f});
    run(1);
    EXPECT_EQ(layer->getPositionX(), 50);

    EXPECT_EQ(creater->CreateNode(4), background.get());
    creater->RelaseNode(4);
    // The old background is still held here, so a new one cannot get the same address and the
    // comparison is meaningful.
    EXPECT_NE(creater->CreateNode(4), background.get());
    EXPECT_EQ(creater->CreateNode(5), nullptr);
}

TEST_F(TiltBackground, TheShippedOneHasItsLayersAndDrawsThem) {
    Director::instance().setWinSize({1024, 768});
    const Ref<X3DSimulator> background = X3DSimulatorCreater::GetInstance()->CreateNode(1);
    ASSERT_TRUE(background);
    background->setPosition(512, 384);
    scene->addChild(background);
    const Node* content = background->getChildren()[0];
    std::vector<const Node*> layers;
    // Layers carry consecutive tags, so the first tag without a child ends the search.
    for (int tag = X3DSimulator::kFirstLayerTag; const Node* layer = content->getChildByTag(tag); ++tag) {
        EXPECT_GT(layer->getChildCount(), 0);
        layers.push_back(layer);
    }
    // With fewer than two layers the comparison below would check nothing.
    ASSERT_GE(layers.size(), 2);
    Accelerometer::instance().setReading({0.5f, 0.5f});
    run(4);
    // Nearer layers go farther.
    for (size_t near = 1; near < layers.size(); ++near)
        EXPECT_GT(layers[near]->getPositionX(), layers[near - 1]->getPositionX());
    // Together with the rising order above, this shows that every layer moved to the right.
    EXPECT_GT(layers[0]->getPositionX(), 0);
    EXPECT_TRUE(Runtime::saveScreenshot(ShotsDir() / "tilt_background.png"));
}
