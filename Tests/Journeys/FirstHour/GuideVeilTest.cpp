// The tutorial's pointing overlay is a dimmed veil with a soft-edged hole where the player should touch, not a pale box
// nor a glow: the hole's rim is soft for a few pixels, so that its edge shows where the veil begins. The journeys that
// follow the guides (`FollowGuide`) check the veil and its hole at every step that lights a target, over the city as
// over windows.
#include <gmock/gmock.h>

#include "Engine/RenderTexture.h"
#include "Guide/PlayerGuide.h"
#include "Support/Driver.h"
#include "UIKit/D_UI.h"

namespace {

constexpr int kVeilAlpha = 77;  // 30 % black
// Pixels across the hole's rim, for a hole of 180 pixels: a wider rim reads as a glow over the city, not as a hole.
constexpr int kWidestRim = 10;

class GuideVeil : public testing::TestWithParam<bool> {
protected:
    GuideVeil() { game.enterCity(); }

    // The veil as the window shows it, rows from the top.
    static engine::Image Veil() {
        const engine::Size screen = D_UI::GetScreenSize();
        const auto canvas = engine::makeRef<engine::RenderTexture>(screen);
        canvas->render(engine::Color4(0, 0, 0, 0), [](engine::Renderer& into) {
            const_cast<engine::Sprite*>(PlayerGuide::Instance()->GetVeil())->visit(into);
        });
        return canvas->toImage();
    }

    Driver game;
};

TEST_P(GuideVeil, DimsTheWindowButForASoftEdgedHole) {
    const bool circle = GetParam();
    PlayerGuide& overlay = *PlayerGuide::Instance();
    overlay.SetVisible(true, false);
    const engine::Point centre{400, 300};
    overlay.onSetSpriteAndPosition(200, 200, centre, circle);
    game.run(0.2);
    ASSERT_TRUE(overlay.GetVeil()->isVisible());
    const engine::Image veil = Veil();
    const int height = veil.height();
    const auto alphaAt = [&](int x, int y) { return static_cast<int>(veil.pixel(x, height - 1 - y).a); };

    EXPECT_EQ(alphaAt(centre.x, centre.y), 0) << "the hole is clear";
    EXPECT_NEAR(alphaAt(20, 20), kVeilAlpha, 2) << "the rest of the window is dimmed";
    EXPECT_NEAR(alphaAt(veil.width() - 20, height - 20), kVeilAlpha, 2);
    EXPECT_EQ(static_cast<int>(veil.pixel(20, 20).r), 0) << "dimmed with black, not lit with white";

    // From the middle outwards the veil thickens step by step: no sharp edge and never lighter than the window.
    int softSteps = 0;
    int last = 0;
    for (int x = static_cast<int>(centre.x); x < centre.x + 160; ++x) {
        const int alpha = alphaAt(x, centre.y);
        EXPECT_GE(alpha, last - 1) << x;
        EXPECT_LE(alpha, kVeilAlpha + 2) << x;
        if (alpha > 2 && alpha < kVeilAlpha - 2) ++softSteps;
        last = alpha;
    }
    EXPECT_GE(softSteps, 4) << "the hole's rim fades over a few pixels";
    EXPECT_LE(softSteps, kWidestRim) << "the hole's rim is so wide that its edge does not show";
    EXPECT_NEAR(last, kVeilAlpha, 2);

    // Without a focus the overlay stays up but darkens nothing.
    overlay.onSetSpriteAndPosition(0, 0, {0, 0}, circle);
    game.run(0.2);
    EXPECT_TRUE(overlay.IsShown());
    EXPECT_FALSE(overlay.GetVeil()->isVisible());
    overlay.SetVisible(false, true);
}

INSTANTIATE_TEST_SUITE_P(Shapes, GuideVeil, testing::Values(false, true),
                         [](const auto& shape) { return shape.param ? "Circle" : "Square"; });

}  // namespace
