/*
 * Taps a horizontal row's arrows until a card lies wholly between the row's left and right edges.
 * Each round measures the card afresh, takes the arrow on the card's side, taps it and lets frames
 * run before the next look. Height plays no part, and a row that runs down is left alone.
 */
#include "Support/RowSteps.h"

#include <gtest/gtest.h>

#include "Support/Driver.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr float kRounding = 1;  // pixel of the window's scale at a row's edge

bool WhollyShown(const D_ListBox& row, const D_Control& card) {
    const engine::Rect shown = row.GetCardsWindow(), box = card.getWorldBoundingBox();
    return box.minX() >= shown.minX() - kRounding && box.maxX() <= shown.maxX() + kRounding;
}

// The row's arrow shown on the side of the window's x, or null.
const D_Control* ArrowToward(const D_ListBox& row, bool rightward) {
    const float middle = row.GetCardsWindow().center().x;
    for (const bool before : {true, false}) {
        const D_Control* hint = row.GetMoreHint(before);
        // The side is judged by where the hint is drawn, not by its `before` flag, so it holds
        // whichever end of the list lies on the left.
        if (hint && hint->IsVisibleEx() && (hint->getWorldBoundingBox().center().x > middle) == rightward) return hint;
    }
    return nullptr;
}

}  // namespace

void BringIntoItsRow(Driver& game, const D_Control* card) {
    const D_ListBox* row = card ? D_ListBox::Around(card) : nullptr;
    if (!row || row->getDirection() != D_ListBox::Direction::Horizontal) return;
    // Bounds the taps when the arrows move nothing: a row of 5 cards gets at most 6.
    for (int step = 0; step <= row->Count() && !WhollyShown(*row, *card); ++step) {
        const bool rightward = card->getWorldBoundingBox().center().x > row->GetCardsWindow().center().x;
        const D_Control* arrow = ArrowToward(*row, rightward);
        ASSERT_TRUE(arrow) << "no arrow brings the card into sight";
        game.tap(arrow);
        game.run(0.3);
    }
    EXPECT_TRUE(WhollyShown(*row, *card)) << "the row's arrows do not bring the card into sight";
}
