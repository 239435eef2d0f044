/*
 * Checks what picture and progress controls really draw: the area and texels of their sprites,
 * when textures are held, and how animations, bars and cool-downs move over time. A test builds
 * its controls from a snippet of XML with show, changes them through the control's own methods,
 * then reads the engine sprite below or a captured pixel. Time passes only as runFrames steps it,
 * so the expected values depend on the exact number of frames run before each check. Callbacks are
 * recorded by m_witness, whose event list shows which ones ran and in what order.
 */
#include "Engine/NineSlice.h"
#include "Engine/Runtime.h"
#include "Engine/Sprite.h"
#include "Engine/TextureCache.h"
#include "Toolkit.h"
#include "UIKit/D_Progress.h"
#include "UIKit/D_ProgressEx.h"
#include "UIKit/D_TimerImage.h"

using engine::Rect;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Images = Toolkit;
using Bars = Toolkit;

// The picture is 200 by 200 in a 100 by 50 control. Fit scales it to 50 by 50 and centres it at x
// = (100 - 50) / 2 = 25. Natural keeps its size and centres it too, which puts the corner at (-50,
// -75), outside the control.
TEST_F(Images, SizeModesPlaceThePictureAndFlipsKeepItsArea) {
    const std::pair<D_ImgSizeMode, Rect> cases[] = {{D_ImgSizeMode::Fit, {25, 0, 50, 50}},
                                                    {D_ImgSizeMode::Stretch, {0, 0, 100, 50}},
                                                    {D_ImgSizeMode::Natural, {-50, -75, 200, 200}}};
    auto* image = show("<Image Name='A' W='100' H='50' Image='red.png'/>").Find<D_Image>("A");
    for (const auto& [mode, area] : cases) {
        image->SetSizeMode(mode);
        for (const bool flip : {false, true}) {
            image->SetFlipX(flip);
            image->SetFlipY(flip);
            EXPECT_EQ(image->GetSprite()->getBoundingBox(), area);
            // A flip is a negative scale, so it must neither move the bounding box nor be lost
            // when the mode changes.
            EXPECT_EQ(image->GetSprite()->getScaleX() < 0, flip);
        }
    }
    image->SetFlipX(false);
    image->SetFlipY(false);
    // The rect is given in control units and measured from the bottom, while texels count from the
    // top. Across, 200 / 100 doubles 10 and 50 to 20 and 100. Upwards, 200 / 50 makes the height
    // 40 and the top (50 - 0 - 10) * 4 = 160.
    image->SetImageRect({10, 0, 50, 10});
    EXPECT_EQ(image->GetSprite()->getTextureRect(), Rect(20, 160, 100, 40));
}

// Grey must be remembered while nothing is drawn, and it belongs to the picture rather than to the
// control: the next SetImage brings colour back.
TEST_F(Images, GreySetWhileHiddenShowsLaterAndANewPictureIsInColour) {
    auto* image = show("<Image Name='A' W='100' H='50' Image='red.png'/>").Find<D_Image>("A");
    image->setVisible(false);
    image->SetGray(true);
    image->setVisible(true);
    const engine::Color4 grey = pixelAt(engine::Runtime::capture(), 50, 25);
    EXPECT_NEAR(grey.r, 76, 1);
    EXPECT_EQ(grey.g, grey.r);
    image->SetImage("bar.png");
    EXPECT_EQ(pixelAt(engine::Runtime::capture(), 50, 25), kRed);
}

TEST_F(Images, TexturesAreMadeWhenShownAndFreedWithTheirLastUser) {
    const auto loaded = [] { return engine::TextureCache::instance().find("red.png") != nullptr; };
    const std::string two =
        "<Image Name='A' W='9' H='9' Image='red.png'/><Image Name='B' W='9' H='9' Image='red.png'/>";
    // Loading a layout makes its controls but no texture. The frame is kept in a variable so that
    // it is still alive when the cache is looked at.
    const auto unshown = load("unshown.xml", "<Frame Name='F' W='9' H='9'>" + two + "</Frame>");
    EXPECT_FALSE(loaded());
    // A gives up the texture here while B still uses it, so it has to stay in the cache until the
    // frame is hidden.
    show(two).SetImage("A", "");
    EXPECT_TRUE(loaded());
    m_frame->SetVisible(false);
    EXPECT_FALSE(loaded());
}

// When the plain name isn't found, the same name with ".pvr.ccz" added is tried, and the image
// then goes by the name that worked. A report is made only when both fail, and it gives the name
// first asked for.
TEST_F(Images, AMissingFileIsTriedCompressedAndThenReported) {
    auto* image = engine::make<D_Image>(10, 10);
    image->SetImage("packed.png");
    EXPECT_EQ(image->GetImage().name, "packed.png.pvr.ccz");
    EXPECT_THAT(takeReports(), IsEmpty());
    image->SetImage("absent.png");
    EXPECT_THAT(takeReports(), ElementsAre("picture absent.png"));
}

TEST_F(Images, AnAnimationRepeatsRestoresAndCanBeClearedAndPlayedAgain) {
    auto* image = show("<Image Name='A' W='9' H='9' Image='packed.png.pvr.ccz' Anim='{1,red.png};bad;{1,bar.png}'/>")
                      .Find<D_Image>("A");
    // Steps one frame at a time and collects the first letter of the picture's name: r for red, b
    // for bar, p for packed.
    const auto initials = [image](int frames) {
        std::string shown;
        while (frames-- > 0) shown += (runFrames(1), image->GetImage().name.front());
        return shown;
    };
    image->PlayAnim(&m_witness, &Witness::click, 2);
    // A round takes three frames: red, bar, and one more that still shows bar. In the last round
    // that third frame puts the packed picture back instead, hence "rbbrb" and then p. The
    // callback runs once for the whole play, not once a round.
    EXPECT_EQ(initials(8), "rbbrbppp");
    EXPECT_THAT(m_witness.events, ElementsAre("click"));

    image->PlayAnim({}, D_Image::kEndless);
    EXPECT_EQ(initials(7), "rbbrbbr");
    image->ClearAnim();
    image->AppendAnimFrame(D_CtrlImgType::File, "bar.png");
    image->PlayAnim({}, 1);
    // What comes back is the picture that stood when this play began. The endless one was cleared
    // on its seventh frame, at red, so red follows bar here.
    EXPECT_EQ(initials(3), "brr");
}

TEST_F(Bars, TheFillIsCroppedAlongItsDirectionAndSurvivesAResize) {
    struct Case {
        D_ProgressDir direction;
        Rect texels;
        Rect area;
    };
    // The value is a quarter of the maximum, the texture 120 by 20 and the bar 240 by 40. Right
    // keeps 120 / 4 = 30 texels over 60 units, and Left keeps the same width from 120 - 30 = 90.
    // Up keeps 5 of the 20 rows.
    const Case cases[] = {{D_ProgressDir::Right, {0, 0, 30, 20}, {0, 0, 60, 40}},
                          {D_ProgressDir::Left, {90, 0, 30, 20}, {180, 0, 60, 40}},
                          {D_ProgressDir::Up, {0, 15, 120, 5}, {0, 0, 240, 10}},
                          {D_ProgressDir::Down, {0, 5, 120, 15}, {0, 10, 240, 30}}};
    const Controls ui = show("<ProgressEx Name='A' W='50' H='5' ProgressImage='bar.png'/>");
    auto* bar = ui.Find<D_ProgressEx>("A");
    // Fetched once and used throughout, so the bar has to go on using this same sprite when its
    // direction, value or size changes.
    const engine::Sprite* fill = bar->GetFill().sprite;
    for (const Case& c : cases) {
        bar->SetDirection(c.direction);
        // Numbers this large would overflow 32 bits if they were multiplied before the division.
        ui.SetProgress("A", 500'000'000, 2'000'000'000);
        bar->ResetSize(240, 40);
        EXPECT_EQ(fill->getTextureRect(), c.texels);
        EXPECT_EQ(fill->getBoundingBox(), c.area);
    }
    bar->SetDirection(D_ProgressDir::Right);
    bar->SetOffset(10);
    // The share is held between 0 and 1, and the offset is kept free at both ends: 10 + share *
    // (120 - 2 * 10) gives 10, 60 and 110 texels.
    for (const auto& [share, width] : {std::pair(-1.0f, 10), {0.5f, 60}, {1.5f, 110}}) {
        bar->SetPercentage(share);
        EXPECT_NEAR(fill->getTextureRect().size.width, width, 0.01);
    }
}

TEST_F(Bars, TheLightKeepsOffTheEndsAndOnlyAFallLeavesATrail) {
    auto* bar = show(R"(<ProgressEx Name='A' W='100' H='10' ProgressImage='bar.png' ProgressImage2='{1,red.png}'
                                    ProgressLight='packed.png' EnableDualProgress='true'/>)")
                    .Find<D_ProgressEx>("A");
    const engine::Sprite* trail = bar->GetTrail().sprite;
    // The values must rise from one step to the next, because a fall would start the trail that is
    // expected to be hidden here.
    for (const auto& [value, lit] : {std::pair(2, false), {3, true}, {97, true}, {98, false}}) {
        bar->SetContentValue(value);
        EXPECT_EQ(bar->GetLight().sprite->isVisible(), lit) << value;
        EXPECT_FALSE(trail->isVisible());
    }
    bar->SetContentValue(38);
    runFrames(18);
    EXPECT_TRUE(trail->isVisible());
    // The fill and its light go to 38 ahead of the trail, which is halfway between 98 and 38 after
    // 18 frames.
    EXPECT_NEAR(trail->getBoundingBox().maxX(), 68, 1.01);
    EXPECT_NEAR(bar->GetLight().sprite->getPositionX(), 38, 0.01);
    runFrames(30);
    EXPECT_NEAR(trail->getBoundingBox().maxX(), 38, 0.01);
}

TEST_F(Bars, ALayeredBarSweepsInEightyFramesUnlessSetAtOnce) {
    auto* bar =
        show("<Progress Name='A' W='100' H='10' ProgressImage='{1,bar.png}' MaxValue='100'/>").Find<D_Progress>("A");
    const engine::Node* layer = bar->GetContents().front().sprite;
    // 500 is held to the maximum of 100, so the sweep ends at scale 1 and stands at one half after
    // 40 of its 80 frames.
    bar->SetContentValue(500, true);
    runFrames(40);
    EXPECT_FLOAT_EQ(layer->getScaleX(), 0.5f);
    runFrames(40);
    EXPECT_FLOAT_EQ(layer->getScaleX(), 1);
    bar->SetContentValue(0, true);
    runFrames(5);
    // Setting a value at once must also stop the running sweep towards 0, or the layer would have
    // left 0.2 five frames later.
    bar->SetContentValue(20, false);
    runFrames(5);
    EXPECT_FLOAT_EQ(layer->getScaleX(), 0.2f);
}

TEST_F(Bars, ARestartedCoolDownRunsOnlyItsOwnCallback) {
    auto* timer = show("<TimerImage Name='A' W='50' H='50' Image='red.png'/>").Find<D_TimerImage>("A");
    timer->RunCDTime(1, &m_witness, &Witness::down);
    runFrames(15);
    // The first run had 15 of its 30 frames left. Its end falls within the next 30 frames, so a
    // "down" would be recorded if the restart had not dropped it.
    timer->RunCDTime(2, &m_witness, &Witness::click);
    runFrames(30);
    EXPECT_NEAR(timer->getPercentage(), 50, 2);
    runFrames(60);
    EXPECT_THAT(m_witness.events, ElementsAre("click"));
}

}  // namespace
