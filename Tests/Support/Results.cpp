/*
 * Checks the layout of the open battle report by comparing the world boxes of its visible
 * controls, with y growing upwards. Both checks read g_pBattleReportFrame, so the report must
 * exist before they are called.
 */
#include "Support/Results.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Geometry.h"
#include "Support/Driver.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Control.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"

void ExpectRewardsWithoutZeroOrGap() {
    constexpr const char* kPrizes = "CanvasCenter.CanvasRes";
    // Boxes are grouped into lines by their lower edge, rounded to a whole number: 99.6 and 100.4
    // both fall under 100.
    std::map<int, std::vector<engine::Rect>> lines;
    for (const char* reward :
         {"CanvasMoney", "CanvasCrystal", "CanvasExp", "CanvasHonor", "CanvasHeroClip", "CanvasIntegra"}) {
        const std::string path = std::string(kPrizes) + "." + reward;
        const D_Control* canvas = Driver::find(g_pBattleReportFrame, path);
        if (!canvas->isVisible()) continue;
        EXPECT_NE(Driver::text(g_pBattleReportFrame, path + ".LabelNum"), "0") << reward;
        const engine::Rect box = canvas->getWorldBoundingBox();
        lines[static_cast<int>(std::lround(box.minY()))].push_back(box);
    }
    // With no reward visible the loop below would check nothing and pass.
    ASSERT_FALSE(lines.empty());
    std::optional<float> middle;
    for (auto& [line, boxes] : lines) {
        std::ranges::sort(boxes, {}, &engine::Rect::minX);
        // Sorted from left to right, neighbours must lie less than half the right one's width
        // apart: after a box ending at 100, one 80 wide may start at 139 but not at 140.
        for (size_t next = 1; next < boxes.size(); ++next)
            EXPECT_LT(boxes[next].minX() - boxes[next - 1].maxX(), boxes[next].size.width / 2)
                << "a gap among the rewards";
        const float centre = (boxes.front().minX() + boxes.back().maxX()) / 2;
        // The lowest line, first in the map, sets the middle that the others must match within 2.
        if (!middle) middle = centre;
        EXPECT_NEAR(centre, *middle, 2) << "a line of rewards leans to one side";
    }
}

void ExpectEveryCardsWordsUnderItsPicture() {
    constexpr float kSlack = 1;  // a pixel of rounding
    for (const std::string side : {"CanvasLeft", "CanvasRight"}) {
        const auto* list = g_pBattleReportFrame->ui().Find<D_ListBox>(side + ".ListBoxBattle");
        // A side whose list is absent or hidden is passed over, as is a card below whose words or
        // head are hidden.
        if (!list || !list->IsVisibleEx()) continue;
        const engine::Rect shown = list->getWorldBoundingBox();
        for (int row = 0; row < list->Count(); ++row) {
            const Controls card(list->Data(row));
            const auto* words = card.Find<D_Label>("LabelNum");
            const D_Control* head = card.Find("HeroHead");
            if (!words->IsVisibleEx() || !head->IsVisibleEx()) continue;
            const engine::Rect picture = head->getWorldBoundingBox();
            const engine::Rect line = words->getWorldBoundingBox();
            const std::string said = side + " card " + std::to_string(row) + ": " + words->GetText();
            // The top of the words may reach at most a pixel into the picture: with the picture's
            // lower edge at 200, 201 passes and 202 fails.
            EXPECT_LE(line.maxY(), picture.minY() + kSlack) << said << " crosses the picture";
            // The words are the lower of the two and the picture the upper, so one edge of each is
            // enough to show that the pair fits the list's height.
            EXPECT_GE(line.minY(), shown.minY() - kSlack) << said << " is cut off under the list";
            EXPECT_LE(picture.maxY(), shown.maxY() + kSlack) << said << ": the picture is cut off above the list";
        }
    }
}
