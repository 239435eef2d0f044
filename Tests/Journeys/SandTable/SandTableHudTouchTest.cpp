// The sand table's display over the table keeps the touches that begin on what it draws: no tap on its bars, plates
// and figures reaches the field beneath them.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Director.h"
#include "Engine/Node.h"
#include "Engine/Touch.h"
#include "Journeys/SandTable/SandTableHudSteps.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Label.h"

namespace {

using sandtable::Steps;

// Presses the centre of each picture and text drawn by the display and fails if a node of the map
// layer claims the touch. Collect walks the frame's tree and gathers boxes with their paths, the
// test presses them one by one through the touch dispatcher, and IsWithin climbs a claimant's
// parents to tell whether it belongs to the map.
bool IsWithin(const engine::Node* node, const engine::Node* root) {
    for (; node; node = node->getParent())
        if (node == root) return true;
    return false;
}

// Every shown picture and text under `node`, with its path.
void Collect(const engine::Node* node, const std::string& path,
             std::vector<std::pair<std::string, engine::Rect>>& parts) {
    for (const engine::Node* child : node->getChildren()) {
        // A hidden or fully transparent node drops out with its whole subtree, even if nodes under
        // it are marked visible.
        if (!child->isVisible() || child->getOpacity() == 0) continue;
        if (const auto* label = dynamic_cast<const D_Label*>(child); label && label->GetText().empty()) continue;
        const auto* control = dynamic_cast<const D_Control*>(child);
        const std::string at = control ? path + "." + control->GetName() : path;
        // Only leaves are recorded; a node with children just adds its name to their path.
        if (!child->getChildren().empty()) {
            Collect(child, at, parts);
        } else if (!dynamic_cast<const D_Canvas*>(child)) {
            // Clipped to the window, so the centre pressed later lies inside it: a box from x -20
            // to 10 becomes 0 to 10, pressed at 5.
            const engine::Rect box =
                child->getWorldBoundingBox().intersection({{0, 0}, engine::Director::instance().getWinSize()});
            if (box.size.width >= 3 && box.size.height >= 3) parts.emplace_back(at, box);
        }
    }
}

class SandTableHudTouch : public testing::TestWithParam<DriverOptions> {};

TEST_P(SandTableHudTouch, WhatTheDisplayDrawsKeepsItsTapsFromTheTable) {
    Driver game(GetParam());
    Steps steps(game, GetParam().shotSuffix());
    steps.enterWithKeys();
    const engine::Node* table = SceneManager::GetInstance()->GetPuzzleScene()->GetMapLayer();
    std::vector<std::pair<std::string, engine::Rect>> parts;
    Collect(STMainFrame::Instance()->GetFrame()->GetRoot(), "", parts);
    // With an empty list the loop below would pass without pressing anything.
    ASSERT_GT(parts.size(), 10u);
    auto& touches = engine::TouchDispatcher::instance();
    for (const auto& [path, box] : parts) {
        touches.press(box.center());
        // Copied before the cancel, which ends the press so that it does not carry over to the
        // next part.
        const std::vector<const engine::TouchDelegate*> claimants = touches.lastClaimants();
        touches.cancelAll();
        game.frame();
        EXPECT_FALSE(std::ranges::any_of(claimants,
                                         [&](const engine::TouchDelegate* claimant) {
                                             const auto* node = dynamic_cast<const engine::Node*>(claimant);
                                             return node && IsWithin(node, table);
                                         }))
            << "a tap on " << path << " reached the table beneath it";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, SandTableHudTouch,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}));

}  // namespace
