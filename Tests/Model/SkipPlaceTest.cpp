// Where the tutorial's skip button goes so that it covers none of what it must leave in sight over the city.
#include <gtest/gtest.h>

#include "Guide/SkipPlace.h"

namespace {

const engine::Size kScreen(1280, 720);
// The button at its home under the resource bars, and at the same height on the other side.
const engine::Rect kHome({1088, 404}, {168, 66});

struct Case {
    const char* what;
    std::vector<engine::Rect> avoid;
    std::optional<engine::Point> at;  // its lower-left corner, or none where nowhere is clear
};

TEST(SkipPlace, TheButtonMovesUpOrDownItsSideThenAcrossAndNeverOntoWhatItAvoids) {
    const Case cases[] = {
        {"nothing in the way: it stays home", {{{100, 100}, {50, 50}}}, kHome.origin},
        // What a step points at, across its home and nearer its top: the nearest clear place is above it.
        {"a target across its home", {{{1000, 390}, {150, 90}}}, engine::Point(1088, 480)},
        // The right side is taken from top to bottom, as by a column of the display's buttons and a target.
        {"its side taken: the other side", {{{1080, 0}, {200, 720}}}, engine::Point(24, 404)},
        // And the other side at its height too, by a button there: the nearest clear place on that side, below it.
        {"both sides taken at its height", {{{1080, 0}, {200, 720}}, {{20, 390}, {60, 100}}}, engine::Point(24, 324)},
        {"every place taken", {{{0, 0}, {1280, 720}}}, std::nullopt},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        const std::optional<engine::Rect> spot = SkipClearOf(kHome, one.avoid, kScreen);
        ASSERT_EQ(spot.has_value(), one.at.has_value());
        if (!spot) continue;
        for (const engine::Rect& part : one.avoid) EXPECT_FALSE(spot->intersects(part));
        EXPECT_EQ(spot->size, kHome.size);
        EXPECT_NEAR(spot->origin.x, one.at->x, 0.5f);
        EXPECT_NEAR(spot->origin.y, one.at->y, 6.5f);  // the nearest step of the slide
    }
}

}  // namespace
