// The city's top bar and its offers keep their words apart, in both windows and both languages: the clock keeps clear
// of the bars beside it, and the gift bag's count-down of the captions beside it.
#include <gmock/gmock.h>

#include <set>

#include "App/TextUtil.h"
#include "Engine/Director.h"
#include "Engine/Label.h"
#include "Engine/Node.h"
#include "Guide/PlayerGuide.h"
#include "Support/Driver.h"
#include "Support/InSight.h"
#include "UI/City/GameFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UIKit/D_Frame.h"
#include "UIKit/D_Label.h"

namespace {

constexpr float kBreathingRoom = 8;  // pixels between the clock and either bar

engine::Rect WordsOf(std::string_view path) {
    const auto* label = dynamic_cast<const D_Label*>(Driver::find(GameFrame::Instance(), path));
    return label && label->GetTextNode() ? label->GetTextNode()->getWorldBoundingBox() : engine::Rect();
}

engine::Rect BoxOf(std::string_view path) {
    return DrawnBox(Driver::find(GameFrame::Instance(), path));
}

// What a control shows: the window's box of its shown pictures and words, leaving out the empty room of its containers
// and the glints that effects circle around a button.
engine::Rect ShownBox(const engine::Node* node) {
    if (const auto* label = dynamic_cast<const D_Label*>(node))
        return label->GetTextNode() && !label->GetText().empty() ? label->GetTextNode()->getWorldBoundingBox()
                                                                 : engine::Rect();
    engine::Rect box;
    bool holdsControls = false;
    for (const engine::Node* child : node->getChildren()) {
        if (!dynamic_cast<const D_Control*>(child)) continue;
        holdsControls = true;
        if (child->isVisible()) box = Union(box, ShownBox(child));
    }
    const auto* control = dynamic_cast<const D_Control*>(node);
    const bool drawsItself = control && (control->IsTouchEnable() || !control->GetBackgroundFile().empty());
    if ((drawsItself || !holdsControls) && node->getContentSize().width > 0)
        box = Union(box, node->getWorldBoundingBox());
    return box;
}

engine::Rect InWindow(const engine::Rect& box) {
    const engine::Size window = engine::Director::instance().getWinSize();
    const float left = std::max(box.minX(), 0.0f), bottom = std::max(box.minY(), 0.0f);
    const float right = std::min(box.maxX(), window.width), top = std::min(box.maxY(), window.height);
    return right > left && top > bottom ? engine::Rect{{left, bottom}, {right - left, top - bottom}} : engine::Rect();
}

struct Piece {
    std::string name;
    engine::Rect box;
};

// Each shown element of the display, with its caption and count-down: the children of a screen's root.
void AddPieces(const BaseFrame* screen, const std::string& prefix, std::vector<Piece>& pieces) {
    if (!screen || !screen->GetFrame() || !screen->GetFrame()->GetRoot()->isVisible()) return;
    for (const engine::Node* child : screen->GetFrame()->GetRoot()->getChildren()) {
        const auto* control = dynamic_cast<const D_Control*>(child);
        if (!control || !control->isVisible()) continue;
        const engine::Rect box = InWindow(ShownBox(control));  // a panel slid out of the window shows nothing
        if (box.size.width > 0 && box.size.height > 0) pieces.push_back({prefix + control->GetName(), box});
    }
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    constexpr float kTouching = 1;  // edges that meet do not overlap
    return a.minX() + kTouching < b.maxX() && b.minX() + kTouching < a.maxX() && a.minY() + kTouching < b.maxY() &&
           b.minY() + kTouching < a.maxY();
}

}  // namespace

class HudFit : public testing::TestWithParam<DriverOptions> {};

TEST_P(HudFit, TheClockAndTheGiftCountDownKeepClearOfTheirNeighbours) {
    const DriverOptions options = GetParam();
    Driver game(options);
    game.enterCity();
    game.run(1);
    game.screenshot("firsthour_hud_" + options.shotSuffix());
    const engine::Rect clock = WordsOf("ServerTimeLabel");
    ASSERT_GT(clock.size.width, 0);
    // The clock's figures lie on a dark ground of their own, whatever part of the city lies behind the bar.
    const engine::Rect clockGround = BoxOf("ServerTimeBk");
    EXPECT_TRUE(clockGround.contains(clock.origin) && clockGround.contains({clock.maxX(), clock.maxY()}))
        << "the clock's figures off their ground";
    const engine::Rect left = BoxOf("FarmerCanvs"), right = BoxOf("ProtectCanvas");
    EXPECT_GE(std::min(clock.minX() - std::min(left.maxX(), right.maxX()),
                       std::max(left.minX(), right.minX()) - clock.maxX()),
              kBreathingRoom);

    const auto* countDown =
        dynamic_cast<const D_Label*>(Driver::find(GameFrame::Instance(), "GiftBagCanvas.TimeLabel"));
    ASSERT_TRUE(countDown && countDown->GetTextNode()) << "a new player's gift bag counts down";
    const engine::Rect words = countDown->GetTextNode()->getWorldBoundingBox();
    // On a dark ground over the city, as high as its lines.
    const engine::Rect ground = Driver::find(GameFrame::Instance(), "GiftBagCanvas.TimeBk")->getWorldBoundingBox();
    EXPECT_NEAR(ground.minY(), words.minY(), 1);
    EXPECT_NEAR(ground.maxY(), words.maxY(), 1);
    EXPECT_LE(ground.minX(), words.minX());
    EXPECT_GE(ground.maxX(), words.maxX());
    // The buttons beside it and their captions; their glints may spread wider.
    const std::pair<const char*, const char*> neighbours[] = {
        {"CashRewardCanvas", "TxtLabel"}, {"OnlineAwardCanvas", "TimeLabel"}, {"NewActivityExCanvas", "TxtLabel"}};
    for (const auto& [neighbour, caption] : neighbours) {
        EXPECT_FALSE(words.intersects(Driver::find(GameFrame::Instance(), neighbour)->getWorldBoundingBox()))
            << neighbour;
        EXPECT_FALSE(words.intersects(WordsOf(std::string(neighbour) + "." + caption))) << neighbour << "'s caption";
    }
    if (options.language == "en") {
        EXPECT_EQ(dynamic_cast<const engine::Label*>(countDown->GetTextNode())->getLineCount(), 1)
            << countDown->GetText();
    } else {
        // Arabic spells the units out over two lines, which break only between units: what lies between two places
        // where a line may break is a figure with its word, or the word alone that says two of the unit.
        for (const std::string& unit : SplitStdString(countDown->GetText(), " "))
            EXPECT_THAT(unit, testing::MatchesRegex("([0-9]+\u00A0)?[^0-9 ]+")) << countDown->GetText();
    }
}

// Every element of the city's display, the chat's handle and the tutorial's skip button keep apart: the corners'
// groups, the offers beside the player's plate, and the side edges' middle, which the handle keeps in both reading
// directions.
TEST_P(HudFit, NoElementOfTheDisplayLiesOverAnother) {
    const DriverOptions options = GetParam();
    Driver game(options);
    game.enterCity();
    PlayerGuide::Instance()->SetVisible(true, true);  // as the first-time steps show it over the city
    game.run(1);
    game.screenshot("firsthour_hud_skip_" + options.shotSuffix());
    std::vector<Piece> pieces;
    AddPieces(GameFrame::Instance(), "", pieces);
    AddPieces(ChatFrame::Instance(), "chat ", pieces);
    // The skip button's frame lies in the overlay, beside the veil.
    for (const engine::Node* child : PlayerGuide::Instance()->getChildren())
        if (dynamic_cast<const D_Control*>(child) && child->isVisible())
            pieces.push_back({"the tutorial's skip", ShownBox(child)});
    ASSERT_EQ(pieces.back().name, "the tutorial's skip");
    ASSERT_GT(pieces.size(), 15u);
    // A plate's badge stands on it by design, as the clock on its ground; the guide's hand, when it points, is meant
    // to lie over its target.
    const std::set<std::pair<std::string, std::string>> together{{"ForceCanvs", "VipCanvs"},
                                                                 {"ServerTimeBk", "ServerTimeLabel"}};
    std::erase_if(pieces, [](const Piece& piece) { return piece.name == "CanvasTip"; });
    for (size_t one = 0; one < pieces.size(); ++one) {
        for (size_t other = one + 1; other < pieces.size(); ++other) {
            if (together.contains({pieces[one].name, pieces[other].name})) continue;
            const engine::Rect &a = pieces[one].box, &b = pieces[other].box;
            EXPECT_FALSE(Overlap(a, b)) << pieces[one].name << " (" << a.minX() << "," << a.minY() << " "
                                        << a.size.width << "x" << a.size.height << ") over " << pieces[other].name
                                        << " (" << b.minX() << "," << b.minY() << " " << b.size.width << "x"
                                        << b.size.height << ")";
        }
    }
    PlayerGuide::Instance()->SetVisible(false, false);
}

INSTANTIATE_TEST_SUITE_P(Windows, HudFit,
                         testing::Values(DriverOptions{.width = 1024, .height = 768},
                                         DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"},
                                         DriverOptions{.width = 1280, .height = 720, .language = "ar"}),
                         [](const auto& info) { return info.param.language + std::to_string(info.param.width); });
