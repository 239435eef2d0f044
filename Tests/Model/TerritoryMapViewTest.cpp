// The territory map view's rules that need no window: how far the map zooms out for a window, where it scrolls to show
// a stronghold at any zoom, the buff values that its texts show, and the gathering call cut to its field.
#include <gmock/gmock.h>

#include <string>

#include "Net/Messages/Territory.h"
#include "UI/Guild/FortfiedPointView.h"
#include "UI/Guild/FortifiedBuffFrame.h"

namespace {

constexpr engine::Size kMap{3430, 2195};

TEST(TerritoryMapView, ZoomsOutNoFurtherThanTheMapFillsTheWindow) {
    struct Case {
        engine::Size window;
        float least;
    };
    const Case cases[] = {
        {{1024, 768}, 0.5f},           // at most half the map both ways
        {{1715, 1097}, 0.5f},          // exactly half
        {{0.65f * 3430, 768}, 0.7f},   // 0.65 of its width: 0.6 would leave a gap
        {{1280, 0.85f * 2195}, 0.9f},  // by its height
        {{3430, 2195}, 1.0f},          // the map's own size
        {{4000, 2400}, 1.0f},          // larger than the map: no zoom fits, none is allowed
    };
    for (const Case& sample : cases)
        EXPECT_FLOAT_EQ(JvdianMapScrollView::MinZoomFor(kMap, sample.window), sample.least)
            << sample.window.width << " x " << sample.window.height;
}

// The offset puts the stronghold in the view's middle as the zoom scales it, and stops at the map's edges.
TEST(TerritoryMapView, CentresAStrongholdAtAnyZoomAndStopsAtTheEdges) {
    const engine::Size view{1024, 768};
    struct Case {
        engine::Point cell;
        float zoom;
        engine::Point offset;
    };
    const Case cases[] = {
        {{1700, 1100}, 1.0f, {512 - 1700, 384 - 1100}},
        {{1700, 1100}, 0.5f, {512 - 850, 384 - 550}},  // zoomed out: the zoomed place, not the unzoomed one
        {{100, 100}, 1.0f, {0, 0}},                    // a corner: the map's edge, not the middle
        {{3400, 2150}, 1.0f, {1024 - 3430, 768 - 2195}},
        {{3400, 2150}, 0.5f, {1024 - 1715, 768 - 1097.5f}},
    };
    for (const Case& sample : cases) {
        const engine::Point offset = FortfiedPointView::OffsetToCentre(sample.cell, view, kMap, sample.zoom);
        EXPECT_FLOAT_EQ(offset.x, sample.offset.x) << sample.cell.x << " at " << sample.zoom;
        EXPECT_FLOAT_EQ(offset.y, sample.offset.y) << sample.cell.y << " at " << sample.zoom;
    }
}

TEST(TerritoryMapView, BuffValuesAreHundredthsButForOneKind) {
    EXPECT_EQ(FortifiedBuffFrame::ValueText(1, 250), "2.5");
    EXPECT_EQ(FortifiedBuffFrame::ValueText(1, 300), "3");
    EXPECT_EQ(FortifiedBuffFrame::ValueText(2, 1525), "15.2");
    EXPECT_EQ(FortifiedBuffFrame::ValueText(103, 250), "250");
}

// The call's field holds 45 bytes of text; a text longer than that ends at the last whole character.
TEST(TerritoryMapView, AGatheringCallIsCutAtAWholeCharacter) {
    std::string arabic;
    for (int letter = 0; letter < 30; ++letter) arabic += "\xd8\xaa";  // two bytes each
    const MSG_REQUEST_TERRITORYGATHER call{.text = arabic};
    EXPECT_EQ(call.text.view().size(), 44u) << "22 whole letters, not 22 and a half";
    EXPECT_EQ(call.text.view(), arabic.substr(0, 44));
    const MSG_REQUEST_TERRITORYGATHER plain{.text = std::string(60, 'a')};
    EXPECT_EQ(plain.text.view().size(), 45u);
}

}  // namespace
