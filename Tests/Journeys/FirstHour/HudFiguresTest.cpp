// The city's money and crystal figures read one way with a window open as on the city: beside every form of the game,
// in both languages and windows, no part of the form stands over a stroke of a figure whose rest shows. The close
// button over a form's corner once hid the tail of the figure's comma, and "1,272" read "1.272" while the window stood.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Engine/Node.h"
#include "Journeys/FirstHour/FormWalk.h"
#include "Model/Player.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "Support/EveryWindow.h"
#include "UI/City/GameFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Control.h"
#include "UIKit/D_Frame.h"
#include "UIKit/D_Label.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr int kAmount = 10'094;  // wide, with a comma, and below a new city's stores
constexpr const char* kFigures[] = {"PlayerBaseInfo.AttrCanvs.MoneyCanvs.Label",
                                    "PlayerBaseInfo.AttrCanvs.CrystalCanvs.Label"};
constexpr float kTouching = 0.5f;  // pixels of overlap that hide nothing

engine::Rect WordsOf(std::string_view path) {
    const auto* label = dynamic_cast<const D_Label*>(Driver::find(GameFrame::Instance(), path));
    return label && label->GetTextNode() ? label->GetTextNode()->getWorldBoundingBox() : engine::Rect();
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX()) > kTouching &&
           std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY()) > kTouching;
}

bool Holds(const engine::Rect& outer, const engine::Rect& inner) {
    return outer.minX() <= inner.minX() && outer.minY() <= inner.minY() && outer.maxX() >= inner.maxX() &&
           outer.maxY() >= inner.maxY();
}

// The path of every shown picture or text of the form that covers part of `figure` or all of it.
struct Covers {
    std::vector<std::string> part;
    bool whole = false;
};

void CollectCovers(const engine::Node* node, const std::string& path, const engine::Rect& figure, Covers& found) {
    for (const engine::Node* child : node->getChildren()) {
        if (!child->isVisible()) continue;
        const auto* control = dynamic_cast<const D_Control*>(child);
        const std::string at = control ? path + "." + control->GetName() : path;
        if (!child->getChildren().empty()) {
            CollectCovers(child, at, figure, found);
            continue;
        }
        // An empty canvas or label draws nothing.
        if (dynamic_cast<const D_Canvas*>(child)) continue;
        if (const auto* label = dynamic_cast<const D_Label*>(child); label && label->GetText().empty()) continue;
        const engine::Rect box = child->getWorldBoundingBox();
        if (child->getOpacity() == 0 || !Overlap(box, figure)) continue;
        if (Holds(box, figure))
            found.whole = true;
        else
            found.part.push_back(at);
    }
}

class HudFigures : public testing::TestWithParam<DriverOptions> {};

TEST_P(HudFigures, NoFormHidesAStrokeOfThemAndLeavesTheRest) {
    Driver game(GetParam());
    bool filled = false;
    EachCatalogForm(
        game,
        [&](const char* name, FormBase& form) {
            if (!filled) {
                filled = true;
                FrameManager::Instance()->CloseAllFrame();
                game.withAccount([](server::Account& account) {
                    server::setBalance(account, Currency::Money, kAmount);
                    server::setBalance(account, Currency::Crystal, kAmount);
                });
                game.waitUntil(
                    [] { return GetMainPlayer()->GetMoney() == kAmount && GetMainPlayer()->GetCrystal() == kAmount; });
                ASSERT_TRUE(OpenAlone(game, form, true));
            }
            // A screen that fills the window, with no frame of a form, brings its own display.
            if (!Controls(form.GetFrame()).FindOptional("FrameBkgCanvs")) return;
            game.screenshot(std::string("hud_figures_") + name + "_" + GetParam().shotSuffix());
            for (const char* figure : kFigures) {
                const engine::Rect words = WordsOf(figure);
                ASSERT_GT(words.size.width, 0) << figure;
                Covers covers;
                CollectCovers(form.GetFrame()->GetRoot(), "", words, covers);
                // A figure wholly under the window is not read at all.
                if (!covers.whole) {
                    EXPECT_THAT(covers.part, testing::IsEmpty()) << name << " over " << figure;
                }
            }
        },
        true);
}

INSTANTIATE_TEST_SUITE_P(Windows, HudFigures, testing::ValuesIn(EveryWindow()),
                         [](const auto& info) { return info.param.shotSuffix(); });

}  // namespace
