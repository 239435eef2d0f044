// Every window's title keeps inside what it heads, in both languages: a form's title inside the gold trim of its
// ribbon, the tutorial's step cards' title inside the card's frame. Arabic's tall strokes shrink the line rather than
// cross. The tabs of a bar write their captions in one type, as drawn.
#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>

#include "App/Format.h"
#include "App/PlatformImpl.h"
#include "Data/Text.h"
#include "Engine/Label.h"
#include "Engine/Node.h"
#include "Journeys/FirstHour/FormWalk.h"
#include "Support/Driver.h"
#include "Support/TextFit.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Frame.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_UI.h"
#include "UIKit/FormBase.h"
#include "UIKit/FrameManager.h"

namespace {

// In points of the design, as the ribbon and the window frame are drawn.
constexpr float kRibbonHeight = 68, kTrimTop = 7, kTrimBottom = 51, kRibbonTail = 42 + 5;
constexpr float kRoom = 6;  // between the line and the trim, so that the words do not fill the ribbon
constexpr float kFrameTrim = 20;

std::string Describe(const engine::Rect& box) {
    return Format("%.0f,%.0f %.0fx%.0f", box.minX(), box.minY(), box.size.width, box.size.height);
}

bool Holds(const engine::Rect& outer, const engine::Rect& inner) {
    constexpr float kRounding = 0.5f;
    return inner.minX() >= outer.minX() - kRounding && inner.maxX() <= outer.maxX() + kRounding &&
           inner.minY() >= outer.minY() - kRounding && inner.maxY() <= outer.maxY() + kRounding;
}

engine::Rect Inset(const engine::Rect& box, float left, float right, float top, float bottom) {
    return {{box.minX() + left, box.minY() + bottom}, {box.size.width - left - right, box.size.height - top - bottom}};
}

// The words of the title with the strokes that reach over or under their line; empty when the screen shows none.
engine::Rect Words(const D_Label* title) {
    if (!title || !title->isVisible() || title->GetText().empty() || !title->GetTextNode()) return {};
    const engine::Node* node = title->GetTextNode();
    const engine::Rect box = node->getWorldBoundingBox();
    const auto* text = dynamic_cast<const engine::Label*>(node);
    if (!text || node->getContentSize().height <= 0) return box;
    const float scale = box.size.height / node->getContentSize().height;
    const engine::Rect ink = text->getInkedArea();
    return {{box.minX(), box.minY() + ink.minY() * scale}, {box.size.width, ink.size.height * scale}};
}

class TitleFit : public testing::TestWithParam<std::string> {
protected:
    // A form's title lies inside its ribbon's trim; it is checked with the longest title the screen may show.
    void checkRibbon(const char* name, FormBase& form) {
        const Controls window(form.GetFrame());
        auto* title = window.FindOptional<D_Label>("TitleLabel");
        const D_Control* ribbon = window.FindOptional("TitleBkgCanvs");
        if (!title || !ribbon || !ribbon->isVisible()) return;
        if (title->GetText().empty()) title->SetText(name);  // a bare window: its class's name stands in for a title
        const float scale = ribbon->getWorldBoundingBox().size.height / kRibbonHeight;
        const engine::Rect trim = Inset(ribbon->getWorldBoundingBox(), kRibbonTail * scale, kRibbonTail * scale,
                                        (kTrimTop + kRoom) * scale, (kRibbonHeight - kTrimBottom + kRoom) * scale);
        const engine::Rect words = Words(title);
        ++checked;
        EXPECT_TRUE(Holds(trim, words)) << name << ": \"" << title->GetText() << "\" at " << Describe(words)
                                        << " out of its ribbon's trim " << Describe(trim);
    }

    Driver game{{.width = 1024, .height = 768, .language = GetParam()}};
    int checked = 0;
};

TEST_P(TitleFit, EveryFormsTitleKeepsInsideItsRibbon) {
    EachCatalogForm(game, [&](const char* name, FormBase& form) { checkRibbon(name, form); });
    EXPECT_GT(checked, 80);
}

// The shown captions of each bar of tabs under `node`: controls side by side, each with its chosen look and caption.
void CollectTabBars(const engine::Node& node, std::vector<std::vector<const D_Label*>>& bars) {
    std::vector<const D_Label*> bar;
    for (const engine::Node* child : node.getChildren()) {
        if (!child->isVisible()) continue;
        const Controls tab(const_cast<D_Control*>(dynamic_cast<const D_Control*>(child)));
        const auto* caption = tab ? tab.FindOptional<D_Label>("Label") : nullptr;
        if (caption && tab.FindOptional("ImgSelected") && caption->getParent() == child && caption->isVisible() &&
            DrawnTypeSize(*caption) > 0)
            bar.push_back(caption);
        CollectTabBars(*child, bars);
    }
    if (bar.size() >= 2) bars.push_back(std::move(bar));
}

TEST_P(TitleFit, EveryTabBarWritesItsCaptionsInOneType) {
    int bars = 0;
    EachCatalogForm(game, [&](const char* name, FormBase& form) {
        std::vector<std::vector<const D_Label*>> found;
        CollectTabBars(*form.GetFrame()->GetRoot(), found);
        for (const auto& bar : found) {
            ++bars;
            std::string sizes;
            float least = DrawnTypeSize(*bar.front()), most = least;
            for (const D_Label* caption : bar) {
                least = std::min(least, DrawnTypeSize(*caption));
                most = std::max(most, DrawnTypeSize(*caption));
                sizes += Format(" \"%s\" %.1f", caption->GetText(), DrawnTypeSize(*caption));
            }
            EXPECT_LT(most - least, 0.5f) << name << ": tabs drawn in different types:" << sizes;
        }
    });
    EXPECT_GT(bars, 15);
}

TEST_P(TitleFit, TheTutorialsCardsKeepTheirTitleInsideTheirFrame) {
    game.enterCity();
    std::vector<engine::Ref<BareWindow>> cards;
    for (const char* layout : {"GuideStep_1.xml", "GuideStep_2.xml", "GuideStep_3.xml"}) {
        BareWindow& card = *cards.emplace_back(engine::make<BareWindow>(layout));
        ASSERT_TRUE(OpenAlone(game, card)) << layout;
        const Controls window = Controls(card.GetFrame()).In("GuideFrameBase.CanvasMain");
        window.SetTextId("TitleLabel", TextId{111});
        window.SetText("NumLabel", "5/5");
        game.run(0.1);
        const float scale = D_UI::Instance()->GetScale();
        const engine::Rect inside =
            Inset(window.Root()->getWorldBoundingBox(), kFrameTrim * scale, kFrameTrim * scale, kFrameTrim * scale, 0);
        for (const char* part : {"TitleLabel", "NumLabel"}) {
            const engine::Rect words = Words(window.Find<D_Label>(part));
            EXPECT_TRUE(Holds(inside, words))
                << layout << " " << part << " at " << Describe(words) << " crosses the frame " << Describe(inside);
        }
        EXPECT_FALSE(Words(window.Find<D_Label>("TitleLabel")).intersects(Words(window.Find<D_Label>("NumLabel"))));
        game.screenshot(Format("firsthour_card_title_%s_%s", layout, GetParam()));
        card.Close(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TitleFit, testing::Values("en", "ar"));

}  // namespace
