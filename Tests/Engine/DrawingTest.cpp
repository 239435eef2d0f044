/*
 * Draws small scenes, reads the screen back and compares pixels, often along with the counts of
 * what was filled. Pixels are probed with y up, while images keep their rows from the top down, so
 * the helpers turn one into the other. A capture draws a frame, whereas runFrames moves time on
 * without drawing; the tests of cached layers, uploads and late decoding depend on that
 * difference. Text is judged by the columns its ink covers, and picture files are built byte by
 * byte to check how sound and damaged ones are read.
 */
#include <zlib.h>

#include "Engine/Backend/Device.h"
#include "Engine/BitmapLabel.h"
#include "Engine/CachedLayer.h"
#include "Engine/ClippingNode.h"
#include "Engine/DrawStats.h"
#include "Engine/Label.h"
#include "Engine/NineSlice.h"
#include "Engine/Outline.h"
#include "Engine/ParticleSystem.h"
#include "Engine/ProgressTimer.h"
#include "Engine/RenderTexture.h"
#include "Engine/Renderer.h"
#include "Engine/Runtime.h"
#include "Engine/ScrollView.h"
#include "Engine/Shader.h"
#include "Engine/SpriteBatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Engine/Utf8.h"
#include "EngineTest.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

struct Probe {
    int x, y;  // y up
    Color3 color;
};

// Turns y over: in an image 40 high, y 35 reads row 4. A channel may be off by 3, which leaves
// room for rounding in blends and for the loss in a saved JPEG.
void expectPixels(const Image& image, std::initializer_list<Probe> probes) {
    for (const auto& [x, y, wanted] : probes) {
        const Color3 found = image.pixel(x, image.height() - 1 - y).rgb();
        const int error =
            std::max({std::abs(found.r - wanted.r), std::abs(found.g - wanted.g), std::abs(found.b - wanted.b)});
        EXPECT_LE(error, 3) << "at " << x << ", " << y << ": " << testing::PrintToString(found);
    }
}

// Draws a frame of its own on every call, so two calls in a row are two drawn frames to a cached
// layer.
void expectScreen(std::initializer_list<Probe> probes) {
    expectPixels(Runtime::capture(), probes);
}

// Rows count from the top here, and the far edges are left out: an area of 0, 0, 20, 20 covers
// pixels 0 to 19.
void fill(Image& image, const Rect& area, Color4 color) {
    for (int y = area.minY(); y < area.maxY(); ++y) {
        for (int x = area.minX(); x < area.maxX(); ++x) image.setPixel(x, y, color);
    }
}

// Red and green above blue and white.
Image quarters() {
    Image image(40, 40, kWhite);
    fill(image, {0, 0, 20, 20}, kRed);
    fill(image, {20, 0, 20, 20}, kGreen);
    fill(image, {0, 20, 20, 20}, kBlue);
    return image;
}

// The zero anchor makes the given corner the lower left one, so probes can be worked out from
// position and size alone.
Sprite* spriteOf(Image image, Point corner = {}) {
    auto* sprite = make<Sprite>(make<Texture>(std::move(image)));
    sprite->setAnchorPoint({});
    sprite->setPosition(corner);
    return sprite;
}

Sprite* block(Color4 color, const Rect& area) {
    return spriteOf(Image(area.size.width, area.size.height, color), area.origin);
}

// A gem of many colours, half see-through at its rim, on a clear field: the pixel at the far corner is seen too.
Image gem() {
    Image image(64, 48);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A diamond twice as wide as it is high around 30.5, 20.5: at row 20 the pixel x 30
            // gives 0.25 + 0.5 and is solid, while x 4 gives 13.25 + 0.5 = 13.75 and falls in the
            // rim. The shades stay within a byte, as 63 * 4 is 252 and 47 * 5 is 235.
            const float reach = std::abs(x - 30.5f) / 2 + std::abs(y - 20.5f);
            const auto shade = static_cast<uint8_t>(x * 4);
            if (reach < 12)
                image.setPixel(x, y, Color4(shade, 255 - shade, static_cast<uint8_t>(y * 5), 255));
            else if (reach < 14)
                image.setPixel(x, y, Color4(kWhite, 90));
        }
    }
    // Its reach is 9.75 + 19.5, far outside the diamond, so an outline that followed the diamond
    // alone would lose it.
    image.setPixel(50, 40, Color4(kYellow, 200));
    return image;
}

// Works for convex polygons wound either way: a point is outside once it lies left of one edge and
// right of another. In a square of side 10, the point 5, 5 gives 50 for the first two edges, while
// 15, 5 gives 50 and then -50. A point on an edge counts as inside. An empty polygon holds every
// point, so callers check its size first.
bool isInside(const std::vector<Point>& polygon, Point point) {
    bool left = false;
    bool right = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i];
        const Point b = polygon[(i + 1) % polygon.size()];
        const float side = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        left = left || side > 0;
        right = right || side < 0;
    }
    return !(left && right);
}

TEST(OutlineTest, HoldsEverySampleThatReachesASeenTexel) {
    const Image picture = gem();
    const std::vector<Point> outline = traceOutline(picture);
    ASSERT_GE(outline.size(), 3u);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y).a == 0) continue;
            // Smooth sampling reaches half a texel beyond a texel's own square, so for the texel
            // at 10, 10 the corners run from 9.5 to 11.5. An outline drawn tight around the
            // squares would shave the soft edge.
            for (const Point corner : {Point(x - 0.5f, y - 0.5f), Point(x + 1.5f, y - 0.5f), Point(x - 0.5f, y + 1.5f),
                                       Point(x + 1.5f, y + 1.5f)}) {
                EXPECT_TRUE(isInside(outline, corner)) << x << ", " << y;
            }
        }
    }
    // Two clear corners of the picture must be cut off, or the outline would save nothing.
    EXPECT_FALSE(isInside(outline, {2, 2}));
    EXPECT_FALSE(isInside(outline, {62, 2}));

    // Nothing to leave out, or too little to be worth it.
    Image grazed(64, 48, kRed);
    grazed.setPixel(0, 0, Color4(kRed, 0));
    // An empty outline is the answer for a solid picture, for a wholly clear one and for one with
    // a single clear pixel.
    for (const Image& whole : {Image(8, 8, kRed), Image(8, 8), grazed}) EXPECT_TRUE(traceOutline(whole).empty());
}

using DrawingTest = EngineTest;

TEST_F(DrawingTest, APictureFillsOnlyInsideItsOutlineAndLooksTheSame) {
    add<ColorLayer>(Color4(40, 90, 160, 255));
    // Draws the same three sprites from a fresh texture, traced or not, and takes them away again,
    // so that both runs start from the same ground. Uneven places, scales and a turn make samples
    // fall between texels, where an outline too tight would show.
    const auto show = [&](bool traced) {
        auto* texture = make<Texture>(gem());
        if (traced) texture->traceOutline();
        EXPECT_EQ(texture->getOutline().empty(), !traced);
        Node* pictures = add<Node>();
        for (const auto& [x, y, scale, flipped] :
             {std::tuple{40.0f, 50.0f, 1.0f, false}, {120.3f, 60.6f, 1.7f, true}, {70.0f, 150.0f, 0.45f, false}}) {
            auto* shown = make<Sprite>(texture);
            pictures->addChild(shown);
            shown->setPosition(x, y);
            shown->setScale(scale);
            shown->setFlipX(flipped);
            shown->setRotation(flipped ? 20 : 0);
        }
        DrawStats::setCounting(true);
        // Reset just before the capture, so the totals hold this one frame.
        DrawStats::reset();
        Image screen = Runtime::capture();
        DrawStats::setCounting(false);
        pictures->removeFromParent();
        return std::pair(screen, DrawStats::total());
    };
    const auto [quads, quadFill] = show(false);
    const auto [outlined, outlinedFill] = show(true);

    int largest = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Color4 a = quads.pixel(x, y);
            const Color4 b = outlined.pixel(x, y);
            largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
    }
    EXPECT_LE(largest, 1);
    // The ground fills the screen once, so its pixels are taken off before the pictures are
    // compared. The three quads then come to 64 * 48 * 4.0925, about 12572 pixels, with 30 allowed
    // for ragged edges.
    const double screen = kSide * kSide;
    EXPECT_NEAR(quadFill.pixels - screen, 64 * 48 * (1 + 1.7 * 1.7 + 0.45 * 0.45), 30);
    EXPECT_LT(outlinedFill.pixels - screen, 0.7 * (quadFill.pixels - screen));
    EXPECT_EQ(outlinedFill.blendedPixels, outlinedFill.pixels - screen) << "the ground is opaque";
}

int LargestDifference(const Image& a, const Image& b);

// A picture with a soft edge and an opaque middle, stretched and mirrored as a speech bubble is: its middle is drawn
// without reading what lies beneath when that saves more than the draws it adds, and it looks as one blended whole.
TEST_F(DrawingTest, AnOpaqueMiddleSkipsBlending) {
    add<ColorLayer>(Color4(40, 90, 160, 255));
    Image bubble(32, 32, kYellow);
    // A rim two pixels wide at half opacity all round leaves an opaque middle of 28 by 28.
    for (int i = 0; i < 32; ++i) {
        for (const int edge : {0, 1, 30, 31})
            bubble.setPixel(i, edge, Color4(kRed, 128)), bubble.setPixel(edge, i, Color4(kRed, 128));
    }
    auto* texture = make<Texture>(bubble);
    // Tracing the outline also finds the opaque core, without which the savings below could not be
    // had.
    texture->traceOutline();
    ASSERT_FALSE(texture->getOpaqueCore().isEmpty());
    auto* stretched = add<Sprite>(texture);
    stretched->setAnchorPoint({});
    stretched->setPosition(20, 20);
    stretched->setScaleX(5);
    stretched->setScaleY(3);
    auto* mirrored = add<Sprite>(texture);
    mirrored->setPosition(100, 160);
    mirrored->setScaleX(4);
    mirrored->setRotationY(180);

    // At opacity 254 no part is opaque any more, so the pictures blend whole, yet they look almost
    // the same. That makes the second drawing the measure for the first, both in looks and in
    // pixels blended.
    const auto draw = [&](uint8_t opacity) {
        stretched->setOpacity(opacity);
        mirrored->setOpacity(opacity);
        DrawStats::setCounting(true);
        DrawStats::reset();
        Image screen = Runtime::capture();
        DrawStats::setCounting(false);
        return std::tuple(screen, DrawStats::total(), DrawStats::calls());
    };
    const auto [drawn, fill, calls] = draw(255);
    const auto [blended, blendedFill, _] = draw(254);
    EXPECT_LE(LargestDifference(drawn, blended), 2);
    // The probe at 21, 60 lies in the rim, whose first texel is stretched over x 20 to 25: red at
    // 128 over the ground gives 40 * 127/255 + 128 = 148, then 45 and 80.
    expectPixels(drawn, {{100, 60, kYellow}, {21, 60, {148, 45, 80}}, {100, 160, kYellow}, {10, 10, {40, 90, 160}}});
    const double stretchedArea = 32 * 32 * 5 * 3;
    const double mirroredArea = 32 * 32 * 4;
    const double pictures = stretchedArea + mirroredArea;
    EXPECT_NEAR(blendedFill.blendedPixels, pictures, 0.05 * pictures) << "a see-through picture blends whole";
    // The stretched one's middle follows the opaque ground, which hides too; the mirrored one's smaller middle would
    // come between its own edge and the stretched one's, which blend, and blends with them.
    EXPECT_LT(fill.blendedPixels, 0.4 * stretchedArea + mirroredArea);
    EXPECT_GT(fill.blendedPixels, mirroredArea);
    EXPECT_EQ(calls.draws, 3) << "the ground, the middle that hides, then the rest";
}

// The greatest gap in a single colour channel; alpha is not compared. The size is taken from the
// first image, so the second must be at least as large.
int LargestDifference(const Image& a, const Image& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const Color4 p = a.pixel(x, y);
            const Color4 q = b.pixel(x, y);
            largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
    }
    return largest;
}

TEST_F(DrawingTest, ACachedLayerShowsItsStillChildrenFromAPictureUntilOneChanges) {
    auto* layer = add<CachedLayer>();
    // A place and scale off the whole pixels, so that a picture kept with the wrong rounding would
    // differ from the children drawn directly.
    layer->setPosition(3.5f, 2.25f);
    layer->setScale(0.8f);
    Sprite* ground = block(Color4(60, 120, 40, 255), {0, 0, 250, 250});
    layer->addStillChild(ground, -3);
    auto* paving = make<Node>();
    Sprite* gemOnGround = make<Sprite>(make<Texture>(gem()));
    gemOnGround->setPosition(60.3f, 70.6f);
    gemOnGround->setScale(1.3f);
    paving->addChild(gemOnGround);
    Sprite* faded = block(Color4(kRed, 200), {150, 20, 40, 40});
    // Starts faint, so that the change to full opacity further down is plain to see.
    faded->setOpacity(100);
    paving->addChild(faded);
    layer->addStillChild(paving, -2);
    Sprite* walker = block(kYellow, {10, 150, 20, 20});
    layer->addChild(walker, -1);
    Sprite* painted = block(kBlue, {150, 150, 30, 30});
    layer->addStillChild(painted, -1);  // after a moving one: drawn as it is, to keep the order

    DrawStats::setCounting(true);
    DrawStats::reset();
    const Image direct = Runtime::capture();
    // The first capture draws the children: ground, gem, faded block, walker and painting make the
    // five quads below. From the second capture on the picture stands in for the still ones.
    EXPECT_EQ(layer->framesFromPicture(), 0) << "it had not yet stood still";
    EXPECT_EQ(DrawStats::total().quads, 5);
    const Image kept = Runtime::capture();
    // Counting starts again after the frame that made the picture, whose quads would otherwise be
    // added to those of the frame that merely shows it.
    DrawStats::reset();
    const Image fromPicture = Runtime::capture();
    EXPECT_EQ(layer->framesFromPicture(), 2);
    EXPECT_LE(LargestDifference(direct, kept), 1);
    EXPECT_LE(LargestDifference(direct, fromPicture), 1);
    std::vector<std::pair<std::string, int64_t>> drawn;
    for (const auto& entry : DrawStats::byTexture()) drawn.emplace_back(entry.texture, entry.tally.quads);
    EXPECT_THAT(drawn, testing::UnorderedElementsAre(std::pair("(drawn into)"s, 1), std::pair("(made in code)"s, 2)))
        << "the picture, then the walker and the painting";
    DrawStats::setCounting(false);

    // A change to a still child shows at once, and so does a move of what is beside it.
    faded->setOpacity(255);
    walker->setPosition(40, 150);
    // The faded block's middle at 170, 40 lands at 3.5 + 170 * 0.8 = 139.5 and 2.25 + 40 * 0.8 =
    // 34.25. Its red at 200 over the ground gives 60 * 55/255 + 200 = 213.
    expectScreen({{139, 34, {213, 26, 9}}, {38, 132, kYellow}});
    // The count stands still, so this frame was drawn from the children and not from the outdated
    // picture.
    EXPECT_EQ(layer->framesFromPicture(), 2);
    // The layer slides, as in a shake: within the margin the picture follows, and beyond it the children are drawn.
    runFrames(1);
    // These two captures let the layer settle on a picture again before the slide is measured.
    expectScreen({{139, 34, {213, 26, 9}}});
    expectScreen({{139, 34, {213, 26, 9}}});
    const int64_t shown = layer->framesFromPicture();
    // Ten to the right of where the picture was made, so the probe moves from 139 to 149.
    layer->setPositionX(13.5f);
    const Image slid = Runtime::capture();
    expectPixels(slid, {{149, 34, {213, 26, 9}}});
    EXPECT_EQ(layer->framesFromPicture(), shown + 1);
    // One pixel past the margin, measured from the place where the picture was made and not from
    // the last slide.
    layer->setPositionX(3.5f + CachedLayer::kMargin + 1);
    expectScreen({{139 + static_cast<int>(CachedLayer::kMargin) + 1, 34, {213, 26, 9}}});
    EXPECT_EQ(layer->framesFromPicture(), shown + 1);
    layer->setPositionX(13.5f);
    expectScreen({{149, 34, {213, 26, 9}}});
    expectScreen({{149, 34, {213, 26, 9}}});
    EXPECT_LE(LargestDifference(Runtime::capture(), slid), 1) << "drawn afresh where it slid to, it looks the same";

    // A still child that comes after those in the picture, as rubble does, is drawn into it, where it slid from.
    const int64_t beforeRubble = layer->framesFromPicture();
    // It has the paving's order of -2 but is added later, so it belongs on top of the picture and
    // still below the walker at -1.
    layer->addStillChild(block(Color4(kWhite, 200), {100, 100, 20, 20}), -2);
    layer->setPositionX(15.5f);
    const Image withRubble = Runtime::capture();
    // The rubble starts at 15.5 + 100 * 0.8 = 95.5 and ends at 111.5. White at 200 over the ground
    // gives 60 * 55/255 + 200 = 213 in red.
    expectPixels(withRubble, {{100, 90, {213, 226, 209}}, {151, 34, {213, 26, 9}}});
    EXPECT_EQ(layer->framesFromPicture(), beforeRubble + 1);
    layer->setPositionX(13.5f);
    // Back at 13.5 the rubble covers 93.5 to 109.5, so 98 shows it and 111 shows bare ground. Had
    // it been drawn into the picture without allowing for the slide of 2, it would still cover
    // 111.
    expectScreen({{98, 90, {213, 226, 209}}, {111, 90, {60, 120, 40}}});
    EXPECT_EQ(layer->framesFromPicture(), beforeRubble + 2);

    // Frames that draw nothing do not count as standing still, nor as a change.
    gemOnGround->removeFromParent();
    runFrames(2);
    expectScreen({{62, 59, {60, 120, 40}}});
    // Read after the first capture that follows the removal, so the next one must come from a
    // picture that no longer holds the gem.
    const int64_t before = layer->framesFromPicture();
    expectScreen({{62, 59, {60, 120, 40}}});
    EXPECT_EQ(layer->framesFromPicture(), before + 1);
}

// A map's ground covers the screen: its picture is kept over black and shown without reading what lies beneath, and
// it looks as the ground drawn afresh does, the rubble drawn into it later included.
TEST_F(DrawingTest, ACachedLayerThatCoversTheScreenShowsItsPictureUnblended) {
    auto* layer = add<CachedLayer>();
    layer->setCoversScreen(true);
    // Reaches past the screen on all sides, as a layer said to cover the screen must leave no gap.
    layer->addStillChild(block(Color4(60, 120, 40, 255), {-30, -30, 320, 320}), -3);
    layer->addStillChild(block(Color4(kRed, 120), {40, 40, 60, 60}), -2);
    const Image direct = Runtime::capture();
    runFrames(1);
    // Captures one frame and picks out what was filled from the kept picture. The tally stays at
    // zero if the picture was not used.
    const auto keptFill = [] {
        DrawStats::setCounting(true);
        DrawStats::reset();
        const Image shown = Runtime::capture();
        DrawStats::setCounting(false);
        for (const auto& entry : DrawStats::byTexture())
            if (entry.texture == "(drawn into)") return std::pair(shown, entry.tally);
        return std::pair(shown, FillTally{});
    };
    const auto [fromPicture, fill] = keptFill();
    EXPECT_GT(layer->framesFromPicture(), 0);
    EXPECT_LE(LargestDifference(direct, fromPicture), 1);
    // Has to hold for the next check to mean anything, since an unused picture would also report
    // no blended pixels.
    EXPECT_GE(fill.pixels, kSide * kSide);
    EXPECT_EQ(fill.blendedPixels, 0) << "the picture is opaque";

    layer->addStillChild(block(Color4(kWhite, 200), {100, 100, 20, 20}), -2);
    // Draws the rubble into the picture, so that the counted frame after it only shows the result.
    Runtime::capture();
    const auto [rubbleKept, rubbleFill] = keptFill();
    int onGrass = 0;  // white at 200 over the ground's green
    const Image rubble(1, 1, Color4(213, 226, 209, 255));
    // Images of one pixel let LargestDifference compare single colours. The rubble must cover
    // exactly 20 * 20 pixels in this shade: a second coat would be lighter, and a misplaced one
    // would show over red or be cut.
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) onGrass += LargestDifference(Image(1, 1, rubbleKept.pixel(x, y)), rubble) <= 1;
    EXPECT_EQ(onGrass, 20 * 20);
    EXPECT_EQ(rubbleFill.blendedPixels, 0) << "drawn over, it stays opaque";
}

TEST_F(DrawingTest, AFadedOutPictureIsLeftOutUnlessItStillMarks) {
    add<ColorLayer>(Color4(40, 90, 160, 255));
    Sprite* faded = block(kRed, {0, 0, 50, 50});
    faded->setOpacity(0);
    scene->addChild(faded);
    Sprite* multiplied = block(Color4(kRed, 0), {100, 0, 50, 50});
    // Multiplies what lies beneath by the source and keeps nothing else of it, so at opacity 0 it
    // turns the ground black. Leaving it out as invisible would change the screen.
    multiplied->setBlendFunc({BlendFunc::kDestinationColor, BlendFunc::kZero});
    multiplied->setOpacity(0);
    scene->addChild(multiplied);
    DrawStats::setCounting(true);
    DrawStats::reset();
    expectScreen({{25, 25, {40, 90, 160}}, {125, 25, kBlack}});
    DrawStats::setCounting(false);
    EXPECT_EQ(DrawStats::total().quads, 2) << "the ground and the multiplied one";
}

TEST_F(DrawingTest, SpritesAreUprightFlippedCutAndOrdered) {
    // Added first but with order 1, so it must come out above the pictures added after it with the
    // default order.
    scene->addChild(block(kYellow, {30, 30, 20, 20}), 1);
    scene->addChild(spriteOf(quarters()));
    Sprite* flipped = spriteOf(quarters(), {100, 0});
    flipped->setFlipX(true);
    scene->addChild(flipped);
    Sprite* part = spriteOf(quarters(), {0, 100});
    // The rectangle counts from the top of the picture, so this is the green quarter. The sprite
    // shrinks to 20 by 20 with it, which leaves 25, 110 black.
    part->setTextureRect({20, 0, 20, 20});
    scene->addChild(part);
    expectScreen({{5, 35, kRed},
                  {5, 5, kBlue},
                  {25, 25, kGreen},
                  {35, 35, kYellow},
                  {105, 35, kGreen},
                  {10, 110, kGreen},
                  {25, 110, kBlack}});
}

TEST_F(DrawingTest, BlendsTintsAndGreys) {
    auto* ground = add<ColorLayer>(Color4(0, 0, 200, 255));
    Sprite* faded = block(kRed, {0, 0, 10, 10});
    faded->setOpacity(128);
    // The child stays fully green: the parent's opacity of 128 is not handed down.
    faded->addChild(block(kGreen, {0, 20, 10, 10}));
    Sprite* tinted = block(kWhite, {40, 0, 10, 10});
    tinted->setColor({10, 20, 30});
    Sprite* grey = block(kRed, {60, 0, 10, 10});
    // Grey weighs the channels, and pure red comes to 0.299 * 255, or 76.
    grey->setShader(ShaderCache::instance().find(kGrayShader));
    auto* glow = make<SpriteBatch>();
    // The blend function is set on the batch and holds for its child: red is added to the blue
    // ground, giving 255, 0, 200.
    glow->setBlendFunc(kAdditiveBlend);
    glow->addChild(block(kRed, {80, 0, 10, 10}));
    for (Node* node : std::vector<Node*>{faded, block(Color4(kRed, 128), {20, 0, 10, 10}), tinted, grey, glow}) {
        ground->addChild(node);
    }
    expectScreen({{5, 5, {128, 0, 100}},
                  {5, 25, kGreen},
                  {25, 5, {128, 0, 100}},
                  {45, 5, {10, 20, 30}},
                  {65, 5, {76, 76, 76}},
                  {85, 5, {255, 0, 200}}});
}

TEST_F(DrawingTest, DrawsMoreSpritesThanOneBatchHolds) {
    auto* dot = make<Texture>(Image(2, 2, kGreen));
    // Dots two pixels wide, a hundred to a row, tile the area up to x 200 and y 100 without gaps.
    // The last one, number 4999, is centred at 199, 99, so a lost final batch shows there.
    for (int i = 0; i < 5000; ++i) add<Sprite>(dot)->setPosition(i % 100 * 2 + 1, i / 100 * 2 + 1);
    expectScreen({{0, 0, kGreen}, {199, 99, kGreen}, {0, 100, kBlack}});
}

TEST_F(DrawingTest, StencilsNestAndInvert) {
    Image leftHalf(200, 100);
    fill(leftHalf, {0, 0, 100, 100}, kWhite);
    auto* outer = add<ClippingNode>(spriteOf(leftHalf));
    // Pixels at or near zero opacity do not count as part of the stencil, so the clear right half
    // of the picture cuts its content away.
    outer->setAlphaThreshold(0.05f);
    auto* hole = make<ClippingNode>(block(kWhite, {40, 40, 20, 20}));
    hole->setInverted(true);
    hole->addChild(make<ColorLayer>(kGreen));
    outer->addChild(hole);
    // Belongs to the outer node and crosses the hole. Blue at 57, 57 shows that the inner stencil
    // ends with its node, and black at 120, 57 that the outer one still holds after it.
    outer->addChild(block(kBlue, {55, 55, 100, 5}));
    // Drawn after both clipping nodes and outside them, so it shows that no stencil is left
    // behind.
    scene->addChild(block(kRed, {180, 180, 20, 20}));
    expectScreen({{10, 10, kGreen},
                  {50, 50, kBlack},
                  {150, 10, kBlack},
                  {10, 150, kBlack},
                  {57, 57, kBlue},
                  {120, 57, kBlack},
                  {190, 190, kRed}});
}

TEST_F(DrawingTest, ScrollViewsClipWithinEachOther) {
    auto* outer = add<ScrollView>(Size(100, 50));
    outer->setPosition(20, 20);
    // Far taller than its parent, so what shows is the overlap of both windows: x 20 to 40 and y
    // 20 to 70. The blue block after it is again cut by the outer window alone, at x 120.
    auto* inner = make<ScrollView>(Size(20, 500));
    inner->addChild(make<ColorLayer>(kGreen));
    outer->addChild(inner);
    outer->addChild(block(kBlue, {90, 0, 100, 10}));
    expectScreen(
        {{20, 20, kGreen}, {39, 69, kGreen}, {40, 30, kBlack}, {30, 70, kBlack}, {119, 25, kBlue}, {120, 25, kBlack}});
}

TEST_F(DrawingTest, NineSliceKeepsItsCorners) {
    Image frame(30, 30, kBlue);
    fill(frame, {0, 0, 10, 10}, kRed);
    fill(frame, {10, 10, 10, 10}, kGreen);
    savePicture("frame.png", frame);
    NineSlice* slice = NineSlice::fromFile("frame.png");
    slice->setAnchorPoint({});
    // Corners keep their 10 pixels. Stretched as a whole, the red one would cover 33 by 20, and
    // the probes at 20, 55 and 5, 45 would find red instead of blue.
    slice->setContentSize({100, 60});
    scene->addChild(slice);
    expectScreen({{8, 52, kRed},
                  {20, 55, kBlue},
                  {5, 45, kBlue},
                  {20, 20, kGreen},
                  {80, 40, kGreen},
                  {95, 5, kBlue},
                  {101, 5, kBlack}});
}

TEST_F(DrawingTest, ProgressSweepsClockwiseAndFillsFromTheLeft) {
    const auto timer = [&](ProgressTimer::Type type, float x, bool reversed) {
        auto* node = add<ProgressTimer>(spriteOf(quarters()), type);
        node->setPosition(x + 20, 20);
        // Thirty percent of a turn is 108 degrees from the top. Clockwise around 20, 20, the point
        // 38, 17 lies at about 99 degrees and shows, while 30, 5 at about 146 does not. The bar
        // shows 0.3 * 40 = 12 pixels, so 110 is filled and 114 is not.
        node->setPercentage(30);
        node->setReversed(reversed);
    };
    timer(ProgressTimer::Type::Radial, 0, false);
    timer(ProgressTimer::Type::Radial, 50, true);
    timer(ProgressTimer::Type::Bar, 100, false);
    expectScreen({{38, 38, kGreen},
                  {38, 17, kWhite},
                  {30, 5, kBlack},
                  {5, 35, kBlack},
                  {55, 35, kRed},
                  {85, 35, kBlack},
                  {110, 5, kBlue},
                  {114, 5, kBlack}});
}

TEST_F(DrawingTest, RendersIntoATextureAndSavesIt) {
    add<ColorLayer>(kWhite);
    auto* veil = add<RenderTexture>(Size(kSide, kSide));
    veil->setPosition(100, 100);
    Sprite* eraser = block(kWhite, {0, 0, 50, 50});
    // Takes away from what is already in the texture in proportion to its own opacity and adds
    // nothing, so a solid block cuts a clear hole in the veil. It is never put in the scene, just
    // visited while the texture is drawn into.
    eraser->setBlendFunc({BlendFunc::kZero, BlendFunc::kOneMinusSourceAlpha});
    veil->render(Color4(kBlack, 128), [&](Renderer& renderer) {
        eraser->visit(renderer);
        renderer.drawLine({0, 160}, {200, 160}, kRed, 32);
    });
    expectScreen({{25, 25, kWhite}, {100, 100, {127, 127, 127}}, {100, 160, kRed}});

    ASSERT_TRUE(veil->saveToFile((ScratchDir() / "veil.jpg").string()));
    EXPECT_TRUE(ReadFile(ScratchDir() / "veil.jpg").starts_with("\xFF\xD8"));
    // The red line is found at the same height as on the screen, so the file is not saved upside
    // down. JPEG keeps no opacity, and the half-clear veil comes back as plain black.
    expectPixels(Image::load("veil.jpg").value(), {{100, 160, kRed}, {100, 60, kBlack}});
}

TEST_F(DrawingTest, SheetFramesKeepTheirTrimmedPlace) {
    savePicture("ui/art.png", quarters());
    // The frame is 20 by 20, cut from a source of 60 by 40. Its middle sits at 30 - 20 = 10 and 20
    // + 10 = 30, so the leaf covers x 0 to 20 and y 20 to 40, while the sprite reports the full
    // source size.
    WriteFile(ScratchDir() / "ui/set.plist", R"(<plist><dict><key>frames</key><dict><key>leaf</key><dict>
        <key>frame</key><string>{{20,0},{20,20}}</string><key>offset</key><string>{-20,10}</string>
        <key>rotated</key><false/><key>sourceSize</key><string>{60,40}</string></dict></dict>
        <key>metadata</key><dict><key>textureFileName</key><string>art.png</string></dict></dict></plist>)");
    ASSERT_TRUE(SpriteFrameCache::instance().addSheet("ui/set.plist"));
    Sprite* leaf = Sprite::fromFrameName("leaf");
    leaf->setAnchorPoint({});
    scene->addChild(leaf);
    EXPECT_EQ(leaf->getContentSize(), Size(60, 40));
    expectScreen({{2, 38, kGreen}, {18, 22, kGreen}, {22, 30, kBlack}, {10, 18, kBlack}});

    // The sheet goes while the leaf is still on show, so its texture has to stay until the leaf
    // leaves the scene as well.
    SpriteFrameCache::instance().removeSheet("ui/set.plist");
    runFrames(1);
    TextureCache::instance().removeUnused();
    EXPECT_EQ(TextureCache::instance().size(), 1u);
    leaf->removeFromParent();
    TextureCache::instance().removeUnused();
    EXPECT_EQ(TextureCache::instance().size(), 0u);
}

// uploadFor takes a time allowance and tells whether pictures are still waiting. Before the first
// drawn frame it reports none, even with two loaded, so the capture in between is part of the
// order being tested.
TEST_F(DrawingTest, PicturesGoToTheCardAheadOfTheirFirstDrawing) {
    savePicture("ui/art.png", quarters());
    savePicture("ui/red.png", Image(8, 8, kRed));
    TextureCache& cache = TextureCache::instance();
    ASSERT_TRUE(cache.load("ui/art.png"));
    ASSERT_TRUE(cache.load("ui/red.png"));
    EXPECT_FALSE(cache.uploadFor(1000)) << "nothing has been drawn yet";

    expectScreen({{2, 2, kBlack}});
    EXPECT_TRUE(cache.uploadFor(0)) << "no time, so both are left";
    EXPECT_FALSE(cache.uploadFor(1000));
    EXPECT_FALSE(cache.uploadFor(0)) << "none is left";

    Sprite* art = Sprite::fromFile("ui/art.png");
    art->setAnchorPoint({});
    scene->addChild(art);
    // A picture sent ahead of time must look as it would if its first drawing had sent it.
    expectScreen({{2, 38, kRed}, {38, 38, kGreen}, {2, 2, kBlue}, {38, 2, kWhite}});
}

// The pictures just loaded are those that the next frames show; one left waiting long, as a far part of a map left
// behind, may never be drawn, and must not take the time of those.
TEST_F(DrawingTest, PicturesGoToTheCardTheLastLoadedFirst) {
    for (const char* name : {"ui/old.png", "ui/asked_again.png", "ui/new.png"}) savePicture(name, Image(8, 8, kRed));
    TextureCache& cache = TextureCache::instance();
    const Texture* old = cache.load("ui/old.png");
    const Texture* askedAgain = cache.load("ui/asked_again.png");
    const Texture* newest = cache.load("ui/new.png");
    // Asking again gives back the same texture and moves it to the front of the queue, ahead of
    // the one loaded last. The order sent is then asked_again, new, old.
    ASSERT_EQ(cache.load("ui/asked_again.png"), askedAgain);
    expectScreen({{2, 2, kBlack}});

    // Unlike 0, which sends nothing, the smallest allowance gets one picture through per call, so
    // the queue empties however tight the time is.
    constexpr double kHardlyAnyTime = 1e-9;  // sends one, however long it takes
    const auto sent = [](const Texture* texture) { return Device::isUploaded(*texture); };
    EXPECT_TRUE(cache.uploadFor(kHardlyAnyTime));
    EXPECT_TRUE(sent(askedAgain));
    EXPECT_FALSE(sent(newest));
    EXPECT_TRUE(cache.uploadFor(kHardlyAnyTime));
    EXPECT_TRUE(sent(newest));
    EXPECT_FALSE(sent(old));
    EXPECT_FALSE(cache.uploadFor(kHardlyAnyTime)) << "the last one is sent, and none is left";
    EXPECT_TRUE(sent(old));
}

TEST_F(DrawingTest, ParticlesFlyAndTheEmitterLeaves) {
    savePicture("dot.png", Image(4, 4, kWhite));
    WriteFile(ScratchDir() / "jet.xml", R"(<Particles texture="dot.png" count="10" duration="0.03" life="1" angle="0"
        speed="150" startColor="0 255 0 255" endColor="0 255 0 255"/>)");
    ParticleSystem* jet = ParticleSystem::fromFile("jet.xml");
    jet->setAutoRemoveOnFinish(true);
    jet->setPosition(20, 100);
    scene->addChild(jet);
    // At 150 a second, some twenty frames of a thirtieth carry the dots about 100 pixels, from 20
    // to 120.
    runFrames(21);
    // Moving the emitter must not drag along the particles already in flight.
    jet->setPosition(0, 0);
    EXPECT_EQ(jet->getParticleCount(), 10);
    expectScreen({{120, 100, kGreen}, {20, 100, kBlack}});
    // Past one second the last particles have died. The emitter then takes itself out of the
    // scene, and jet must not be used after that.
    runFrames(12);
    EXPECT_EQ(scene->getChildCount(), 0);
}

// Copies the values as they lie in memory. The headers built from them are little-endian, so this
// holds on a little-endian machine.
std::string words(std::initializer_list<uint32_t> values) {
    return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(uint32_t)};
}

// Puts a 16 byte header before the compressed content. The length is written in its last byte
// alone, so the content must stay below 256 bytes. The literal needs its s suffix, or it would end
// at the first zero.
std::string ccz(const std::string& content) {
    std::string packed(compressBound(content.size()), '\0');
    // Goes in as the room available and comes back as the size used, which is why the result is
    // cut with substr.
    uLongf size = packed.size();
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(content.data()),
             content.size());
    return "CCZ!\0\0\0\2\0\0\0\0\0\0\0"s + static_cast<char>(content.size()) + packed.substr(0, size);
}

// A header of 52 bytes, as its first word says, for a picture one row high, followed by the
// pixels. Width and pixels are not matched here, which lets a test claim more pixels than it
// supplies.
std::string pvr2(uint32_t width, uint32_t format, const std::string& pixels) {
    return words({52, 1, width, 0, format, 0, 0, 0, 0, 0, 0}) + "PVR!" + words({1}) + pixels;
}

using PictureTest = EngineTest;

TEST_F(PictureTest, IsRecognisedByItsContent) {
    savePicture("plain.png", Image(1, 1, Color4(0x11, 0x22, 0x33, 0x44)));
    const std::string pixel = "\x11\x22\x33\x44";
    // The last word of the header announces two bytes of extra data, the "md", which a reader has
    // to skip to reach the pixel.
    const std::string pvr3 = "PVR\3" + words({0}) + "rgba\x08\x08\x08\x08" + words({0, 0, 1, 1, 1, 1, 1, 1, 2}) + "md";
    // The files share one name whatever they hold, so the ending cannot decide. In the 16 bit form
    // the bytes 34 12 read as 0x1234, and doubling each half byte gives 11, 22, 33, 44.
    for (const std::string& bytes : {ReadFile(ScratchDir() / "plain.png"), ccz(pvr2(1, 0x12, pixel)),
                                     ccz(pvr2(1, 0x10, "\x34\x12")), ccz(pvr3 + pixel)}) {
        WriteFile(ScratchDir() / "any.pvr.ccz", bytes);
        EXPECT_EQ(Image::load("any.pvr.ccz").value().pixel(0, 0), Color4(0x11, 0x22, 0x33, 0x44));
    }
}

TEST_F(PictureTest, DamagedFilesAreReportedByName) {
    savePicture("whole.png", quarters());
    for (const std::string& bytes :
         {""s, "<a><b>"s, ReadFile(ScratchDir() / "whole.png").substr(0, 60), "\xFF\xD8\xFF!"s, "CCZ!"s,
          ccz(pvr2(2, 0x12, "four")), ccz(pvr2(1u << 31, 0x12, "four")), ccz(pvr2(1, 0x12, "four")).substr(0, 30)}) {
        WriteFile(ScratchDir() / "bad", bytes);
        EXPECT_EQ(Sprite::fromFile("bad"), nullptr);
        EXPECT_EQ(BitmapLabel::fromFile("1", "bad"), nullptr);
        EXPECT_EQ(ParticleSystem::fromFile("bad"), nullptr);
        EXPECT_FALSE(SpriteFrameCache::instance().addSheet("bad"));
        // Text in an unreadable font still has a width, so the label makes do with another font,
        // but it reports the file too.
        EXPECT_GT(Label::measure("text", "bad", 12).width, 0);
        // Five readers, five reports. exchange empties the list for the next round, where the same
        // name must be reported again, so a failure may not be remembered and passed over in
        // silence.
        EXPECT_EQ(std::exchange(missing, {}), std::vector<std::string>(5, "bad"));
    }
}

// A whole file is only measured when it is loaded, and decoded when it is first drawn: a picture whose pixels are
// damaged behind a sound header is reported then, and shows nothing; a sound one shows as it would have.
TEST_F(PictureTest, IsDecodedWhenFirstDrawn) {
    savePicture("whole.png", quarters());
    std::string damaged = ReadFile(ScratchDir() / "whole.png");
    // The data starts 4 bytes after the chunk's name, so this flips bits in its third byte. The
    // header with the size stands before it and stays whole.
    damaged[damaged.find("IDAT") + 6] ^= 0x5A;
    WriteFile(ScratchDir() / "damaged.png", damaged);
    Sprite* sound = Sprite::fromFile("whole.png");
    Sprite* bad = Sprite::fromFile("damaged.png");
    ASSERT_TRUE(sound && bad);
    EXPECT_EQ(bad->getContentSize(), Size(40, 40));
    for (Sprite* sprite : {sound, bad}) {
        sprite->setAnchorPoint({});
        scene->addChild(sprite);
    }
    bad->setPosition(100, 0);
    // Moves time on without drawing, so the damage must still be unreported after it.
    runFrames(1);
    EXPECT_THAT(missing, testing::IsEmpty()) << "nothing is decoded before it is drawn";
    expectScreen({{5, 5, kBlue}, {35, 35, kGreen}, {105, 5, kBlack}, {135, 35, kBlack}});
    EXPECT_THAT(missing, testing::ElementsAre("damaged.png"));
}

class TextTest : public EngineTest {
protected:
    // The left and right ends of each run of screen columns that hold ink.
    std::vector<std::pair<int, int>> inkRuns(const std::string& text, Size box = {}, HAlign align = HAlign::Left) {
        // The label of the call before would otherwise add its own ink.
        scene->removeAllChildren();
        add<Label>(text, Label::kDefaultFont, 40, box, align)->setAnchorPoint({});
        const Image screen = Runtime::capture();
        std::vector<std::pair<int, int>> runs;
        for (int x = 0; x < kSide; ++x) {
            bool inked = false;
            // pixel counts rows from the top, so the last 50 rows are the foot of the screen,
            // where a label at 0, 0 stands. Asking for more than half brightness keeps faint edges
            // from joining neighbouring letters.
            for (int y = kSide - 50; y < kSide; ++y) inked |= screen.pixel(x, y).r > 128;
            if (!inked) continue;
            // Both ends are included: ink in columns 3, 4, 5 and 9 gives the runs 3 to 5 and 9 to
            // 9. Text without ink gives no runs, so check before using front or back.
            if (runs.empty() || runs.back().second != x - 1) runs.emplace_back(x, x);
            runs.back().second = x;
        }
        return runs;
    }
};

TEST_F(TextTest, ArabicIsJoinedAndRunsFromTheRight) {
    // A lone thin alef, then a word of three letters that join into one shape.
    const auto runs = inkRuns("ا سلم");
    ASSERT_EQ(runs.size(), 2u);
    // The word comes out as the left run and the alef as the right one. Letters drawn unjoined
    // would split into more than two runs.
    EXPECT_GT(runs[0].second - runs[0].first, 40);
    EXPECT_LT(runs[1].second - runs[1].first, 10);
}

// A name filled into a sentence is isolated: the sentence reads in the direction of its own words, and a name alone in
// the direction of its script. The isolates draw nothing.
TEST_F(TextTest, AnIsolatedNameLeavesTheSentenceItsDirection) {
    const auto isolated = inkRuns("\u2068سلم\u2069 H");
    // The first letter outside the isolate is the H, so the line runs from the left. Without the
    // isolate the Arabic letter comes first and the line runs from the right.
    ASSERT_EQ(isolated.size(), 2u);
    EXPECT_GT(isolated[0].second - isolated[0].first, 40) << "the name comes first, from the left";
    const auto plain = inkRuns("سلم H");
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_GT(plain[1].second - plain[1].first, 40) << "without its isolate, the name's script decides";
    EXPECT_EQ(inkRuns("\u2068ا سلم\u2069"), inkRuns("ا سلم"));
}

// A partner's prefix in the chat ("@name:") keeps the window's order around an isolated name of either script: from the
// left after the left-to-right mark, from the right after the Arabic letter mark. The "@" is the wide end, the colon
// the narrow.
TEST_F(TextTest, SignsAroundAnIsolatedNameKeepTheWindowsOrder) {
    struct Case {
        const char* reading;
        const char* name;
        bool atOnTheLeft;
    };
    for (const Case& c : {Case{"\u200E", "\u0633\u0644\u0645", true}, Case{"\u200E", "H", true},
                          Case{"\u061C", "\u0633\u0644\u0645", false}, Case{"\u061C", "H", false}}) {
        // The sign, the name and the colon make three runs, and comparing the widths of the outer
        // two tells which end the "@" is on.
        const auto runs = inkRuns(std::string(c.reading) + "@\u2068" + c.name + "\u2069:");
        ASSERT_EQ(runs.size(), 3u) << c.reading << c.name;
        const int first = runs.front().second - runs.front().first, last = runs.back().second - runs.back().first;
        EXPECT_EQ(first > last, c.atOnTheLeft) << c.reading << c.name;
    }
}

// A figure with the Arabic percent sign, or written in Arabic digits, has no letter to turn it: its plus stays in
// front, as a whole number's does. A letter still decides.
TEST_F(TextTest, AnArabicFigureOrPercentSignTurnsNoSignAround) {
    for (const char* figure : {"+5\u066A", "+\u0665", "+5\u066B2"}) {
        EXPECT_EQ(inkRuns(figure), inkRuns(std::string("\u200E") + figure)) << figure;
        // Shows that the direction makes a visible difference for these figures; otherwise the
        // equality above would prove nothing.
        EXPECT_NE(inkRuns(figure), inkRuns(std::string("\u200F") + figure)) << figure;
    }
    EXPECT_EQ(inkRuns("+5\u066A \u0633"), inkRuns("\u200F+5\u066A \u0633")) << "a letter decides";
}

// A sign isolated with a name goes with the name's reading: an Arabic name isolated with its "@" in an English window
// is drawn as the name followed by "@:", so a sign that opens a line in the window's order stands outside the isolate.
TEST_F(TextTest, ASignIsolatedWithANameStandsAtTheNamesStart) {
    const std::string arabic = "\u0633\u0644\u0645";
    EXPECT_EQ(inkRuns("\u200E\u2068@" + arabic + "\u2069:"), inkRuns("\u200E\u2068" + arabic + "\u2069@:"));
    // Placed outside the isolate, the "@" follows the window's direction instead of the name's,
    // and the picture differs.
    EXPECT_NE(inkRuns("\u200E\u2068@" + arabic + "\u2069:"), inkRuns("\u200E@\u2068" + arabic + "\u2069:"));
    EXPECT_EQ(inkRuns("\u200E\u2068@H\u2069:"), inkRuns("\u200E@H:"));
}

TEST_F(TextTest, ASignAfterALeftToRightMarkStaysInFront) {
    const auto inFront = inkRuns("-1200");
    // Makes sure that a sign on the other side can be told apart before the two pictures are held
    // equal.
    EXPECT_NE(inFront, inkRuns("1200-"));
    EXPECT_EQ(inkRuns("\u200E-1200"), inFront);
}

TEST_F(TextTest, FillsOnlyAroundItsStrokes) {
    const std::vector<std::pair<int, int>> wide = inkRuns("Hi", {190, 60});
    ASSERT_FALSE(wide.empty());
    DrawStats::setCounting(true);
    DrawStats::reset();
    // The label from inkRuns is still in the scene and is drawn once more, this time counted.
    Runtime::capture();
    DrawStats::setCounting(false);
    double text = 0;
    for (const auto& entry : DrawStats::byTexture()) {
        if (entry.texture == "(made in code)") text += entry.tally.pixels;
    }
    EXPECT_GT(text, 0);
    // The box has 190 * 60 = 11400 pixels, so the text may fill fewer than 4560.
    EXPECT_LT(text, 0.4 * 190 * 60) << "the clear rest of the box";
}

TEST_F(TextTest, AlignsInItsBox) {
    EXPECT_LT(inkRuns("H", {150, 0}, HAlign::Left).front().first, 6);
    EXPECT_GT(inkRuns("H", {150, 0}, HAlign::Right).back().second, 144);
}

TEST_F(TextTest, MeasuresAndWrapsAtOnce) {
    auto* label = make<Label>("", Label::kDefaultFont, 20);
    EXPECT_EQ(label->getContentSize(), Size());
    label->setString("stone stone");
    // The size of a single line, used below as both the wrapping width and the line height.
    const Size two = label->getContentSize();
    label->setString("stone stone stone\n\nwall");
    label->setDimensions({two.width, 0});
    // The third "stone" wraps, the empty line counts, and "wall" follows: four lines. The size is
    // right straight after the change, without a frame in between.
    EXPECT_EQ(label->getContentSize(), Size(two.width, two.height * 4));
    label->setString("wall");
    // Too narrow even for one letter, the box still takes one on each line and does not loop or
    // drop any.
    label->setDimensions({1, 0});
    EXPECT_EQ(label->getLineCount(), 4);
}

TEST_F(TextTest, BitmapTextIsKernedWrappedAndAligned) {
    savePicture("font/digits.png", quarters());
    WriteFile(ScratchDir() / "font/digits.fnt",
              "common lineHeight=30\r\npage id=0 file=\"digits.png\"\r\nchar id=32 xadvance=10\r\n"
              "char id=49 x=0 y=0 width=20 height=20 xoffset=0 yoffset=0 xadvance=24\r\n"
              "char id=50 x=20 y=0 width=20 height=20 xoffset=0 yoffset=10 xadvance=20\r\n"
              "kerning first=49 second=50 amount=-4\r\n");
    BitmapLabel* label = BitmapLabel::fromFile("12? 2", "font/digits.fnt", 0, HAlign::Right);
    // 24 - 4 for the 1 with its kerning, 20 for the 2, nothing for the unknown "?", 10 for the
    // space and 20 for the last 2 make 70.
    EXPECT_EQ(label->getContentSize(), Size(70, 30));
    label->setLineWidth(30);
    // "12" is 40 wide and has no place to break, so it sticks out past 30 and sets the width. The
    // last 2 goes to a second line, aligned right against that 40, which puts it at x 20 to 40.
    EXPECT_EQ(label->getContentSize(), Size(40, 60));
    label->setAnchorPoint({});
    scene->addChild(label);
    expectScreen({{10, 55, kRed}, {30, 55, kBlack}, {30, 35, kGreen}, {10, 10, kBlack}, {30, 10, kGreen}});
    // Now the 1 and the 2 part as well, which makes three lines of 30.
    label->setBreakAnywhere(true);
    EXPECT_EQ(label->getContentSize().height, 90);
}

TEST(Utf8Test, ReplacesDamagedSequences) {
    EXPECT_EQ(encodeUtf8(decodeUtf8("aş€😀")), "aş€😀");
    // An overlong pair, a sequence cut short, a stray continuation byte and an encoded surrogate
    // each become one replacement character, and the dashes between them survive.
    EXPECT_THAT(decodeUtf8("\xC0\x80-\xE2\x82-\x80\xED\xA0\x80"),
                ElementsAre(0xFFFD, '-', 0xFFFD, '-', 0xFFFD, 0xFFFD));
}

}  // namespace
}  // namespace engine
