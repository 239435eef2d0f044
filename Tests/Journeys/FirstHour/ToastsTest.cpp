// A refusal can be read before it fades, the same refusal said again does not pile up, and a refusal does not hang
// over the screen that the player opens next.
#include <gtest/gtest.h>

#include "Engine/Layer.h"
#include "Guide/PlayerGuide.h"
#include "Support/Driver.h"
#include "UI/City/GameFrame.h"
#include "UI/City/GameFrame/Paths.h"
#include "UI/Shop/ShopFrame.h"
#include "UIKit/D_Frame.h"
#include "UIKit/D_Label.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

class Toasts : public testing::Test {
protected:
    Toasts() { game.enterCity(); }

    // The lines that still show `words`, and how strongly.
    std::vector<int> showing(std::string_view words) const {
        std::vector<int> strengths;
        for (int line = 1; line <= 3; ++line) {
            auto* label = static_cast<D_Label*>(game.find(toasts, "MsgInfoCanvas.TipLabel_" + std::to_string(line)));
            const engine::Node* node = label->GetTextNode();
            if (label->GetText() == words && node && node->getOpacity() > 0) strengths.push_back(node->getOpacity());
        }
        return strengths;
    }

    Driver game;
    MsgInfoFrame* toasts = MsgInfoFrame::Instance();
};

}  // namespace

TEST_F(Toasts, TheSameWordsShowOnceAndStartAfresh) {
    for (int time = 0; time < 3; ++time) {
        toasts->ShowMsg("Not enough gold");
        game.run(0.5);
    }
    EXPECT_EQ(showing("Not enough gold"), std::vector<int>{255});

    toasts->ShowMsg("The queue is full");
    toasts->ShowMsg("Not enough gold");
    EXPECT_EQ(showing("Not enough gold").size(), 1u);
    EXPECT_EQ(showing("The queue is full").size(), 1u) << "other words are not pushed out by a repeat";
    EXPECT_EQ(Driver::toast(), "Not enough gold") << "the repeat comes forward as the newest";
}

TEST_F(Toasts, StayWholeWhileTheyAreReadThenFade) {
    const struct {
        std::string words;
        double wholeFor, goneAfter;
    } cases[] = {
        {"Not enough gold", 1.9, 5.1},
        {"The guild's storage is full: take something out before another member donates", 4.5, 8.1},
    };
    for (const auto& toast : cases) {
        SCOPED_TRACE(toast.words);
        game.run(10);
        toasts->ShowMsg(toast.words);
        game.run(toast.wholeFor);
        EXPECT_EQ(showing(toast.words), std::vector<int>{255});
        game.run(toast.goneAfter - toast.wholeFor);
        EXPECT_TRUE(showing(toast.words).empty());
    }
}

TEST_F(Toasts, WordsSaidBeforeAScreenOpensGoWithItAndTheReasonItOpenedStays) {
    toasts->ShowMsg("Build the Trading Post first.");
    game.run(1);
    game.tap(GameFrame::Instance(), city_hud::kShop);
    toasts->ShowMsg("Not enough gems");  // said as the shop opens, as the reason that it opened
    game.waitUntil([] { return IsShown(ShopFrame::m_pThis); });
    game.run(0.5);
    EXPECT_TRUE(showing("Build the Trading Post first.").empty()) << "the refusal hangs over the next screen";
    EXPECT_EQ(showing("Not enough gems"), std::vector<int>{255});
}

// Different words stand one above the other, the newest lowest, each on its own plate, also where the words of one
// run over two lines.
TEST_F(Toasts, DifferentWordsStandOneAboveTheOther) {
    const std::vector<std::vector<std::string>> cases = {
        {"Not enough gold", "The queue is full"},
        {"Not enough gold\nCollect from your mines first", "The queue is full"},
        {"The queue is full", "Not enough gold\nCollect from your mines first", "Build the Trading Post first."},
    };
    for (const std::vector<std::string>& said : cases) {
        SCOPED_TRACE(said.front());
        game.run(10);
        for (const std::string& words : said) {
            toasts->ShowMsg(words);
            game.run(0.2);
        }
        std::vector<engine::Rect> plates;  // oldest first
        for (const std::string& words : said) {
            for (int line = 1; line <= 3; ++line) {
                auto* label = static_cast<D_Label*>(game.find(toasts, "MsgInfoCanvas.TipLabel_" + std::to_string(line)));
                if (label->GetText() != words || label->GetTextNode()->getOpacity() == 0) continue;
                const engine::Node* plate = label->getChildByTag(1);
                ASSERT_TRUE(plate);
                const engine::Rect box = plate->getWorldBoundingBox();
                const engine::Rect drawn = label->GetTextNode()->getWorldBoundingBox();
                EXPECT_TRUE(box.contains(drawn.origin) && box.contains({drawn.maxX(), drawn.maxY()}))
                    << "the words of \"" << words << "\" run off their plate";
                plates.push_back(box);
            }
        }
        ASSERT_EQ(plates.size(), said.size());
        for (size_t older = 0; older + 1 < plates.size(); ++older) {
            EXPECT_GE(plates[older].minY(), plates[older + 1].maxY() - 0.5f) << "line " << older << " lies on the next";
        }
        if (said.size() == 3) game.screenshot("firsthour_toasts_apart");
    }
}

// A line said while a guide shows its card lies in front of the card, not half under it.
TEST_F(Toasts, StandInFrontOfTheGuidesCards) {
    toasts->ShowMsg("You are now a member of the guild.");
    game.run(0.2);
    const engine::Node* root = toasts->GetFrame()->GetRoot();
    const engine::Node* guides = PlayerGuide::Instance()->GetTopLayer();
    ASSERT_EQ(root->getParent(), guides) << "toasts lie in a layer under the guides'";
    for (const engine::Node* other : guides->getChildren()) {
        if (other == root) continue;
        EXPECT_GT(root->getZOrder(), other->getZOrder());
    }
}
