// The screen keeps the last frame, and a frame draws again only what changed: it must look as one drawn whole.
#include <chrono>
#include <thread>

#include "Engine/Actions.h"
#include "Engine/Backend/Atlas.h"
#include "Engine/Backend/Damage.h"
#include "Engine/Backend/Device.h"
#include "Engine/Backend/Window.h"
#include "Engine/CachedLayer.h"
#include "Engine/ClippingNode.h"
#include "Engine/DrawStats.h"
#include "Engine/Layer.h"
#include "Engine/Runtime.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/Touch.h"
#include "EngineTest.h"

namespace engine {
namespace {

// Draws one whole frame, as after the window lost the last one, with the draw counts taken of it alone.
bool CountAWholeFrame(Device& device) {
    DrawStats::setCounting(true);
    DrawStats::reset();
    device.forgetShownFrame();
    const bool drawn = Runtime::frame();
    DrawStats::setCounting(false);
    return drawn;
}

using KeptFrameTest = EngineTest;

Sprite* block(Color4 color, const Rect& area) {
    auto* sprite = make<Sprite>(make<Texture>(Image(area.size.width, area.size.height, color)));
    sprite->setAnchorPoint({});
    sprite->setPosition(area.origin);
    return sprite;
}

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

DrawnShape shape(uint64_t key, float x, float y) {
    return {key, Rect(x, y, 10, 10)};
}

float AreaOf(std::span<const Rect> areas) {
    float sum = 0;
    for (const Rect& area : areas) sum += area.size.width * area.size.height;
    return sum;
}

bool Covers(std::span<const Rect> areas, Point point) {
    return std::ranges::any_of(areas, [&](const Rect& area) { return area.contains(point); });
}

TEST(DamageTest, FindsWhatCameWentChangedOrSwapped) {
    const Rect screen(0, 0, 640, 480);
    Damage damage;
    const auto Damage = [&damage](std::span<const DrawnShape> before, std::span<const DrawnShape> after,
                                  const Rect& screen) {
        const std::span<const Rect> areas = damage.between(before, after, screen);
        return std::vector<Rect>(areas.begin(), areas.end());
    };
    const std::vector<DrawnShape> before{shape(1, 0, 0), shape(2, 100, 100), shape(3, 300, 300), shape(4, 500, 400)};
    EXPECT_TRUE(Damage(before, before, screen).empty());

    const std::vector<DrawnShape> moved{shape(1, 0, 0), shape(7, 120, 100), shape(3, 300, 300), shape(4, 500, 400)};
    std::vector<Rect> areas = Damage(before, moved, screen);
    EXPECT_TRUE(Covers(areas, {105, 105}) && Covers(areas, {125, 105}));
    EXPECT_FALSE(Covers(areas, {305, 305}) || Covers(areas, {505, 405}));

    const std::vector<DrawnShape> gone{shape(1, 0, 0), shape(3, 300, 300), shape(4, 500, 400)};
    EXPECT_TRUE(Covers(Damage(before, gone, screen), {105, 105}));
    EXPECT_TRUE(Covers(Damage(gone, before, screen), {105, 105}));

    // Two runs that trade places: each keeps its order inside, but the pixels where they meet change.
    const std::vector<DrawnShape> runs{shape(1, 0, 0), shape(2, 0, 0), shape(3, 200, 0), shape(4, 200, 0)};
    const std::vector<DrawnShape> traded{shape(3, 200, 0), shape(4, 200, 0), shape(1, 0, 0), shape(2, 0, 0)};
    areas = Damage(runs, traded, screen);
    EXPECT_TRUE(Covers(areas, {5, 5}) || Covers(areas, {205, 5}));

    // Equal shapes drawn twice in one place are interchangeable; one more of them is a change.
    const std::vector<DrawnShape> twice{shape(5, 50, 50), shape(5, 50, 50)};
    EXPECT_TRUE(Damage(twice, twice, screen).empty());
    EXPECT_FALSE(Damage(std::vector{shape(5, 50, 50)}, twice, screen).empty());

    // Scattered changes are joined into a few areas, which still hold every one.
    std::vector<DrawnShape> scattered;
    std::vector<DrawnShape> shifted;
    for (int i = 0; i < 40; ++i) {
        scattered.push_back(shape(100 + i, i * 15 % 600, i * 37 % 440));
        shifted.push_back(shape(200 + i, i * 15 % 600, i * 37 % 440));
    }
    areas = Damage(scattered, shifted, screen);
    EXPECT_LE(areas.size(), 12u);
    for (const DrawnShape& each : scattered) EXPECT_TRUE(Covers(areas, each.box.center()));
    EXPECT_LT(AreaOf(areas), screen.size.width * screen.size.height);
    for (const Rect& area : areas) EXPECT_EQ(area.intersection(screen), area);
}

// Fourteen changed tiles, twelve areas: the two nearest join, and then the area that grew joins the tile nearest to it
// now, though that tile lay farther from it than the others lie from each other before it grew.
TEST(DamageTest, JoinsTheNearestAreasAsTheyGrow) {
    const Rect screen(0, 0, 1920, 1080);
    constexpr float kTile = 32;
    const auto inTile = [](int column, int row) { return shape(1, column * kTile + 11, row * kTile + 11); };
    std::vector<DrawnShape> changed{inTile(0, 0), inTile(2, 0), inTile(11, 0)};
    for (int i = 0; i < 11; ++i) changed.push_back(inTile(i % 6 * 10, 10 + i / 6 * 10));
    Damage damage;
    const std::span<const Rect> areas = damage.between({}, changed, screen);
    ASSERT_EQ(areas.size(), 12u);
    EXPECT_EQ(areas[0], Rect(0, 0, 12 * kTile, kTile));
    for (const Rect& single : areas.subspan(1)) EXPECT_EQ(single.size, Size(kTile, kTile));
}

// Drawn over the frame that the window keeps, and through a picture of its own where the window keeps none.
class EachFrameTest : public EngineTest, public testing::WithParamInterface<bool> {
protected:
    EachFrameTest() {
        if (Device::acquire()) Window::instance().setKeepsFrame(GetParam());
    }
    ~EachFrameTest() override { Window::instance().setKeepsFrame(true); }
};

INSTANTIATE_TEST_SUITE_P(KeptFrameTest, EachFrameTest, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "WindowKeepsFrame" : "WindowLosesFrame";
});

TEST_P(EachFrameTest, LooksAsOneDrawnWhole) {
    auto* ground = add<ColorLayer>(Color4(40, 90, 160, 255));
    Sprite* walker = block(kYellow, {10, 10, 12, 12});
    ground->addChild(walker, 2);
    Sprite* under = block(kRed, {100, 100, 40, 40});
    Sprite* over = block(Color4(kGreen, 160), {120, 120, 40, 40});
    ground->addChild(under, 1);
    ground->addChild(over, 1);
    auto* clip = make<ClippingNode>(block(kWhite, {20, 140, 30, 30}));
    auto* clipped = block(kBlue, {0, 130, 80, 60});
    clip->addChild(clipped);
    ground->addChild(clip, 1);
    auto* view = make<ScrollView>(Size(50, 40));
    view->setPosition(140, 20);
    Sprite* inView = block(kWhite, {10, 10, 60, 10});
    view->addChild(inView);
    ground->addChild(view, 1);

    // A haze over it all makes a whole frame cost several screens, so that small changes are drawn in parts.
    for (int layer = 0; layer < 3; ++layer) add<ColorLayer>(Color4(250, 240, 200, 30));

    Device* device = Device::acquire();
    ASSERT_NE(device, nullptr);
    ASSERT_EQ(Window::instance().keepsFrame(), GetParam()) << "an offscreen surface keeps what it shows";
    const auto expectSame = [&](const char* step) {
        Runtime::draw();
        EXPECT_LE(LargestDifference(device->readScreen(), Runtime::capture()), 1) << step;
    };
    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"the first frame", [] {}},
        {"a small move", [&] { walker->setPosition(30, 10); }},
        {"another, from the kept frame", [&] { walker->setPosition(50, 12); }},
        {"two that swap places without moving", [&] { ground->reorderChild(over, 0); }},
        {"a colour", [&] { over->setColor({200, 100, 100}); }},
        {"one that goes", [&] { over->removeFromParent(); }},
        {"one that comes", [&] { ground->addChild(block(kYellow, {170, 170, 20, 20}), 3); }},
        {"the shape of a stencil", [&] { clip->getStencil()->setPositionX(40); }},
        {"inside a stencil", [&] { clipped->setOpacity(100); }},
        {"inside a clip", [&] { inView->setPositionX(-20); }},
        {"everything", [&] { ground->setColor({200, 200, 40}); }},
        {"a move after a whole frame", [&] { walker->setPosition(150, 60); }},
        {"the last again", [&] { walker->setPosition(150, 80); }},
        {"and once more, from a picture kept afresh", [&] { walker->setPosition(150, 100); }},
        {"and from the kept one", [&] { walker->setPosition(150, 120); }},
    };
    for (const auto& [name, change] : steps) {
        change();
        expectSame(name);
        EXPECT_TRUE(device->lastFrameChanged()) << name;
    }

    expectSame("nothing");
    EXPECT_FALSE(device->lastFrameChanged());
    device->forgetShownFrame();
    expectSame("a frame the window lost");
    EXPECT_TRUE(device->lastFrameChanged());

    // A small move costs its parts; where the window keeps no frame, the kept picture copied over the screen too.
    walker->setPosition(160, 130);
    DrawStats::setCounting(true);
    DrawStats::reset();
    Runtime::draw();
    DrawStats::setCounting(false);
    EXPECT_LE(LargestDifference(device->readScreen(), Runtime::capture()), 1) << "a move, counted";
    const double screen = kSide * kSide;
    if (GetParam()) {
        EXPECT_LT(DrawStats::total().pixels, screen / 2);
    } else {
        EXPECT_GE(DrawStats::total().pixels, screen);
    }
}

TEST_F(KeptFrameTest, FramesRestWhileNothingChangesAndWakeAtAChange) {
    Sprite* walker = block(kYellow, {10, 10, 12, 12});
    scene->addChild(walker);
    ASSERT_NE(Device::acquire(), nullptr);
    for (int frame = 0; frame < 5; ++frame) ASSERT_TRUE(Runtime::frame());
    EXPECT_TRUE(Runtime::isResting());
    walker->setPositionX(40);
    ASSERT_TRUE(Runtime::frame());
    EXPECT_FALSE(Runtime::isResting());
    // A running action counts as a change for as long as it moves something.
    walker->runAction(actions::moveBy(1.0f, Point(100, 0)));
    for (int frame = 0; frame < 5; ++frame) ASSERT_TRUE(Runtime::frame());
    EXPECT_FALSE(Runtime::isResting());
    walker->stopAllActions();
    for (int frame = 0; frame < 5; ++frame) ASSERT_TRUE(Runtime::frame());
    ASSERT_TRUE(Runtime::isResting());
    // Work under way keeps the frames at the full rate, though they show nothing new; they rest again after it.
    for (int frame = 0; frame < 5; ++frame) {
        Runtime::keepAwake();
        ASSERT_TRUE(Runtime::frame());
        EXPECT_FALSE(Runtime::isResting()) << "frame " << frame;
    }
    for (int frame = 0; frame < 5; ++frame) ASSERT_TRUE(Runtime::frame());
    EXPECT_TRUE(Runtime::isResting());
}

// A map's kept ground, shown texel for pixel, is copied onto the window in a frame drawn whole where the graphics card
// can copy, and each frame looks as drawn: as the camera shakes, under what moves over it, with rubble drawn into it.
TEST_P(EachFrameTest, AGroundShownTexelForPixelIsCopiedAndLooksAsDrawn) {
    Image pattern(kSide + 60, kSide + 60);
    for (int y = 0; y < pattern.height(); ++y) {
        for (int x = 0; x < pattern.width(); ++x)
            pattern.setPixel(x, y, Color4(x * 7 % 256, y * 13 % 256, (x + 3 * y) % 256, 255));
    }
    auto* layer = add<CachedLayer>();
    layer->setCoversScreen(true);
    auto* ground = make<Sprite>(make<Texture>(pattern));
    ground->setAnchorPoint({});
    ground->setPosition(-30, -30);
    layer->addStillChild(ground, -3);
    Sprite* walker = block(kYellow, {10, 10, 12, 12});
    scene->addChild(walker);
    Device* device = Device::acquire();
    ASSERT_NE(device, nullptr);
    const auto expectSame = [&](const char* step) {
        Runtime::draw();
        EXPECT_LE(LargestDifference(device->readScreen(), Runtime::capture()), 1) << step;
    };
    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"the first frame", [] {}},
        {"the ground kept", [] {}},
        {"a move over it", [&] { walker->setPosition(40, 30); }},
        {"a shake", [&] { layer->setPosition(3, -2); }},
        {"another", [&] { layer->setPosition(-5, 4); }},
        {"rubble drawn into it",
         [&] {
             layer->addStillChild(block(Color4(kWhite, 200), {100, 100, 20, 20}), -2);
         }},
        {"still", [&] { layer->setPosition(0, 0); }},
        {"a move after it", [&] { walker->setPosition(120, 150); }},
    };
    for (const auto& [name, change] : steps) {
        change();
        expectSame(name);
    }
    ASSERT_GT(layer->framesFromPicture(), 0);

    ASSERT_TRUE(CountAWholeFrame(*device));
    EXPECT_EQ(DrawStats::calls().copies, device->copiesPictures() ? 1 : 0);
    EXPECT_LE(LargestDifference(device->readScreen(), Runtime::capture()), 1) << "a whole frame";
}

// A picture whose middle is opaque hides what lies beneath it there: that is not drawn, and the screen looks the same.
TEST_F(KeptFrameTest, WhatAnOpaquePictureHidesIsNotDrawn) {
    Image striped(200, 100, kBlue);
    for (int x = 0; x < 200; x += 7) {
        for (int y = 0; y < 100; ++y) striped.setPixel(x, y, kRed);
    }
    auto* ground = make<Sprite>(make<Texture>(striped));
    ground->setAnchorPoint({});
    ground->setScale(2);
    scene->addChild(ground);
    // Clear at its edge, opaque inside: a card on the ground.
    Image card(60, 40, kYellow);
    for (int x = 0; x < 60; ++x) card.setPixel(x, 0, Color4(kGreen, 0)), card.setPixel(x, 39, Color4(kGreen, 0));
    auto* cardTexture = make<Texture>(card);
    cardTexture->traceOutline();
    ASSERT_FALSE(cardTexture->getOpaqueCore().isEmpty());
    auto* cover = make<Sprite>(cardTexture);
    cover->setPosition(150, 90);
    cover->setScale(1.5f);
    scene->addChild(cover);
    Device* device = Device::acquire();
    ASSERT_NE(device, nullptr);

    const auto groundFill = [&] {
        EXPECT_TRUE(CountAWholeFrame(*device));
        return DrawStats::total().pixels;
    };
    const double covered = groundFill();
    EXPECT_LE(LargestDifference(device->readScreen(), Runtime::capture()), 1);
    cover->setVisible(false);
    const double uncovered = groundFill();
    // The card fills about 90 x 57 of its own; beneath its middle lies some 80 x 50 of ground.
    EXPECT_LT(covered, uncovered + 90 * 60 - 3000);
    cover->setVisible(true);
    cover->setOpacity(200);
    EXPECT_GE(groundFill(), uncovered + 80 * 50) << "a see-through card hides nothing";
    EXPECT_LE(LargestDifference(device->readScreen(), Runtime::capture()), 1);
}

// Small pictures of their own share a page of the atlas, so that a run of them, with plain colour among them, goes to
// the graphics card in one draw; each still looks as drawn from a texture of its own, its smooth edge too.
TEST_F(KeptFrameTest, SmallPicturesAreDrawnTogetherAndLookAsTheirOwn) {
    const Color3 colors[] = {kRed, kGreen, kBlue, kYellow, kWhite, {200, 60, 220}};
    add<ColorLayer>(Color4(kBlack, 255));
    std::vector<Rect> areas;
    for (int i = 0; i < 12; ++i) {
        // Two texels scaled to twelve pixels: a smooth sample at the edge reads beyond the picture's texels.
        auto* sprite = make<Sprite>(make<Texture>(Image(2, 2, colors[i % std::size(colors)])));
        sprite->setAnchorPoint({});
        areas.emplace_back(10 + i % 4 * 45, 10 + i / 4 * 45, 24, 24);
        sprite->setPosition(areas.back().origin);
        sprite->setScale(12);
        scene->addChild(sprite);
        auto* bar = make<ColorLayer>(Color4(kGreen, 255), Size(24, 4));
        bar->setPosition(areas.back().origin + Point(0, 28));
        scene->addChild(bar);
    }
    Device* device = Device::acquire();
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(CountAWholeFrame(*device));
    EXPECT_LE(DrawStats::calls().draws, 2) << "the clear layer, then pictures and bars together";
    EXPECT_LE(DrawStats::calls().textureChanges, 2);

    const Image screen = device->readScreen();
    EXPECT_LE(LargestDifference(screen, Runtime::capture()), 1);
    for (int i = 0; i < std::ssize(areas); ++i) {
        const Rect& area = areas[static_cast<size_t>(i)];
        for (int x = static_cast<int>(area.minX()); x < area.maxX(); ++x) {
            for (int y = static_cast<int>(area.minY()); y < area.maxY(); ++y) {
                const Color4 found = screen.pixel(x, kSide - 1 - y);
                ASSERT_EQ(found.rgb(), colors[i % std::size(colors)]) << "picture " << i << " at " << x << ", " << y;
            }
        }
    }
}

// Pictures of one page are drawn together past pictures of other textures that they do not overlap; one that lies over
// such a picture is still drawn after it, and the frame looks as drawn in order.
TEST_F(KeptFrameTest, APageIsDrawnTogetherPastWhatItDoesNotOverlap) {
    add<ColorLayer>(Color4(kBlack, 255));
    // Too wide for the atlas: a texture of its own, which all the bars share.
    auto* wide = make<Texture>(Image(600, 40, kBlue));
    auto* beside = make<Texture>(Image(10, 10, kGreen));
    auto* over = make<Texture>(Image(10, 10, kRed));
    constexpr int kRows = 5;
    for (int row = 0; row < kRows; ++row) {
        const float y = 10 + row * 35;
        auto* bar = add<Sprite>(wide);
        bar->setAnchorPoint({});
        bar->setPosition(10, y);
        bar->setScale(0.25f);
        for (const auto& [texture, x] : {std::pair(beside, 170.0f), std::pair(over, 60.0f)}) {
            auto* mark = add<Sprite>(texture);
            mark->setAnchorPoint({});
            mark->setPosition(x, y);
        }
    }
    Device* device = Device::acquire();
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(CountAWholeFrame(*device));
    EXPECT_LE(DrawStats::calls().textureChanges, 3) << "the marks beside, the bars, then the marks over them";

    const Image screen = device->readScreen();
    EXPECT_LE(LargestDifference(screen, Runtime::capture()), 1);
    for (int row = 0; row < kRows; ++row) {
        const int y = kSide - 1 - (15 + row * 35);
        EXPECT_EQ(screen.pixel(65, y).rgb(), kRed) << "row " << row;
        EXPECT_EQ(screen.pixel(30, y).rgb(), kBlue) << "row " << row;
        EXPECT_EQ(screen.pixel(175, y).rgb(), kGreen) << "row " << row;
    }
}

// A picture of the atlas that is then filtered otherwise, or read as a target is, moves to a texture of its own
// unchanged.
TEST_F(KeptFrameTest, APictureLeavesTheAtlasWhenItMustBeItsOwn) {
    Image halves(2, 1, kRed);
    halves.setPixel(1, 0, kBlue);
    std::vector<Texture*> textures;
    for (int i = 0; i < 2; ++i) {
        textures.push_back(make<Texture>(halves));
        auto* sprite = make<Sprite>(textures.back());
        sprite->setAnchorPoint({});
        sprite->setPosition(20, 20 + i * 60);
        sprite->setScale(40);
        scene->addChild(sprite);
    }
    Device* device = Device::acquire();
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(Runtime::frame());
    // Three eighths of the way across lie between the two texels' middles: smooth mixes them, nearest shows the first.
    const auto between = [&](int i) { return device->readScreen().pixel(20 + 30, kSide - 1 - 30 - i * 60).rgb(); };
    EXPECT_NE(between(0), kRed);
    EXPECT_NE(between(0), kBlue);
    const Color3 smooth = between(1);

    textures[0]->setSmooth(false);
    const Image read = device->read(*textures[1]);
    EXPECT_EQ(read.pixel(0, 0).rgb(), kRed);
    EXPECT_EQ(read.pixel(1, 0).rgb(), kBlue);
    device->forgetShownFrame();
    ASSERT_TRUE(Runtime::frame());
    EXPECT_EQ(between(0), kRed);
    EXPECT_EQ(between(1), smooth);
}

// Pictures that come and go, such as a counter's changing texts, take the room that others left: a long session
// keeps to the pages that its busiest frame needs.
TEST_F(KeptFrameTest, TheAtlasGivesAPicturesRoomToTheNextThatFits) {
    ASSERT_NE(Device::acquire(), nullptr);
    Atlas atlas;
    const auto add = [&](int width) {
        const std::optional<Atlas::Place> place = atlas.add(Image(width, 20, kRed), true);
        EXPECT_TRUE(place);
        return place.value_or(Atlas::Place{});
    };
    const Atlas::Place first = add(40);
    const Atlas::Place second = add(40);
    const Atlas::Place third = add(40);
    atlas.remove(second, 40);
    EXPECT_EQ(add(30).origin, second.origin) << "a narrower picture takes the freed room";
    atlas.remove(first, 40);
    atlas.remove(third, 40);

    // Far more pictures than one page holds at once, a few hundred standing at any time, all of them on page 0.
    std::vector<std::pair<Atlas::Place, int>> standing;
    for (int i = 0; i < 20000; ++i) {
        const int width = 20 + (i * 37) % 200;
        const Atlas::Place place = add(width);
        ASSERT_EQ(place.page, 0) << "picture " << i;
        standing.emplace_back(place, width);
        if (standing.size() > 300) {
            const size_t leaving = (static_cast<size_t>(i) * 7919) % standing.size();
            atlas.remove(standing[leaving].first, standing[leaving].second);
            standing.erase(standing.begin() + static_cast<ptrdiff_t>(leaving));
        }
    }
}

// Once nobody has touched the game for a few seconds, small changes go on at the calm rate; a big one or a finger ends
// it. Pacing follows the real clock, so the test waits those seconds.
TEST_F(KeptFrameTest, SmallChangesOnAnUntouchedScreenComeCalmly) {
    add<ColorLayer>(Color4(40, 90, 160, 255));
    Sprite* walker = block(kYellow, {10, 10, 12, 12});
    scene->addChild(walker);
    Device* device = Device::acquire();
    ASSERT_NE(device, nullptr);
    const auto step = [&](float x) {
        walker->setPositionX(x);
        ASSERT_TRUE(Runtime::frame());
    };
    step(20);
    step(30);
    EXPECT_FALSE(Runtime::isCalm()) << "the game has only just begun";
    std::this_thread::sleep_for(std::chrono::milliseconds(3100));
    step(40);
    EXPECT_GT(device->lastFrameChangedShare(), 0);
    EXPECT_LT(device->lastFrameChangedShare(), 0.1);
    EXPECT_TRUE(Runtime::isCalm());

    walker->setScale(40);
    ASSERT_TRUE(Runtime::frame());
    EXPECT_GT(device->lastFrameChangedShare(), 0.5);
    EXPECT_FALSE(Runtime::isCalm()) << "much of the screen moved";
    walker->setScale(1);
    step(50);
    step(55);
    EXPECT_TRUE(Runtime::isCalm());

    TouchDispatcher::instance().press({100, 100});
    step(60);
    EXPECT_FALSE(Runtime::isCalm()) << "a finger is on the screen";
    TouchDispatcher::instance().lift({100, 100});
    step(70);
    EXPECT_FALSE(Runtime::isCalm()) << "it was touched a moment ago";
}

}  // namespace
}  // namespace engine
