// A refusal can be read before it fades, the same refusal said again does not pile up, and a refusal does not hang
// over the screen that the player opens next.
#include <gtest/gtest.h>

#include "Data/Text.h"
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

// Refusals as the game says them, in the window's language.
std::string NoGold() { return GetTextInfo(TextId{1628}); }
std::string NoGems() { return GetTextInfo(TextId{44213}); }
std::string NoTradingPost() { return GetTextInfo(TextId{34377}); }
std::string NoHousing() { return GetTextInfo(TextId{170402}); }
// Over eighty letters in either language: it is read for the longest time.
std::string CannotBeOffered() { return GetTextInfo(TextId{892}); }
// Words of two lines.
std::string NoGoldWhy() { return NoGold() + "\n" + NoTradingPost(); }

class Toasts : public testing::TestWithParam<DriverOptions> {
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

    Driver game{GetParam()};
    MsgInfoFrame* toasts = MsgInfoFrame::Instance();
};

}  // namespace

TEST_P(Toasts, TheSameWordsShowOnceAndStartAfresh) {
    for (int time = 0; time < 3; ++time) {
        toasts->ShowMsg(NoGold());
        game.run(0.5);
    }
    EXPECT_EQ(showing(NoGold()), std::vector<int>{255});

    toasts->ShowMsg(NoHousing());
    toasts->ShowMsg(NoGold());
    EXPECT_EQ(showing(NoGold()).size(), 1u);
    EXPECT_EQ(showing(NoHousing()).size(), 1u) << "other words are not pushed out by a repeat";
    EXPECT_EQ(Driver::toast(), NoGold()) << "the repeat comes forward as the newest";
}

TEST_P(Toasts, StayWholeWhileTheyAreReadThenFade) {
    const struct {
        std::string words;
        double wholeFor, goneAfter;
    } cases[] = {
        {NoGold(), 1.9, 5.1},
        {CannotBeOffered(), 4.5, 8.1},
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

TEST_P(Toasts, WordsSaidBeforeAScreenOpensGoWithItAndTheReasonItOpenedStays) {
    toasts->ShowMsg(NoTradingPost());
    game.run(1);
    game.tap(GameFrame::Instance(), city_hud::kShop);
    toasts->ShowMsg(NoGems());  // said as the shop opens, as the reason that it opened
    game.waitUntil([] { return IsShown(ShopFrame::m_pThis); });
    game.run(0.5);
    EXPECT_TRUE(showing(NoTradingPost()).empty()) << "the refusal hangs over the next screen";
    EXPECT_EQ(showing(NoGems()), std::vector<int>{255});
}

// Different words stand one above the other, the newest lowest, each on its own plate, also where the words of one
// run over two lines.
TEST_P(Toasts, DifferentWordsStandOneAboveTheOther) {
    const std::vector<std::vector<std::string>> cases = {
        {NoGold(), NoHousing()},
        {NoGoldWhy(), NoHousing()},
        {NoHousing(), NoGoldWhy(), NoTradingPost()},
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
        if (said.size() == 3) game.screenshot("firsthour_toasts_apart_" + GetParam().shotSuffix());
    }
}

// A line said while a guide shows its card lies in front of the card, not half under it.
TEST_P(Toasts, StandInFrontOfTheGuidesCards) {
    toasts->ShowMsg(NoGems());
    game.run(0.2);
    const engine::Node* root = toasts->GetFrame()->GetRoot();
    const engine::Node* guides = PlayerGuide::Instance()->GetTopLayer();
    ASSERT_EQ(root->getParent(), guides) << "toasts lie in a layer under the guides'";
    for (const engine::Node* other : guides->getChildren()) {
        if (other == root) continue;
        EXPECT_GT(root->getZOrder(), other->getZOrder());
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, Toasts,
                         testing::Values(DriverOptions{.width = 1024, .height = 768},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });
