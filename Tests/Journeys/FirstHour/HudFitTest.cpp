// The city's top bar and its offers keep their words apart, in both windows and both languages: the clock keeps clear
// of the bars beside it, and the gift bag's count-down of the captions beside it.
#include <gmock/gmock.h>

#include "Engine/Label.h"
#include "Engine/Node.h"
#include "Support/Driver.h"
#include "Support/InSight.h"
#include "UI/City/GameFrame.h"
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
    const engine::Rect left = BoxOf("FarmerCanvs"), right = BoxOf("ProtectCanvas");
    EXPECT_GE(std::min(clock.minX() - std::min(left.maxX(), right.maxX()), std::max(left.minX(), right.minX()) - clock.maxX()),
              kBreathingRoom);

    const auto* countDown = dynamic_cast<const D_Label*>(Driver::find(GameFrame::Instance(), "GiftBagCanvas.TimeLabel"));
    ASSERT_TRUE(countDown && countDown->GetTextNode()) << "a new player's gift bag counts down";
    const engine::Rect words = countDown->GetTextNode()->getWorldBoundingBox();
    // The buttons beside it and their captions; their glints may spread wider.
    const std::pair<const char*, const char*> neighbours[] = {
        {"CashRewardCanvas", "TxtLabel"}, {"OnlineAwardCanvas", "TimeLabel"}, {"NewActivityExCanvas", "TxtLabel"}};
    for (const auto& [neighbour, caption] : neighbours) {
        EXPECT_FALSE(words.intersects(Driver::find(GameFrame::Instance(), neighbour)->getWorldBoundingBox())) << neighbour;
        EXPECT_FALSE(words.intersects(WordsOf(std::string(neighbour) + "." + caption))) << neighbour << "'s caption";
    }
    if (options.language == "en") {
        EXPECT_EQ(dynamic_cast<const engine::Label*>(countDown->GetTextNode())->getLineCount(), 1) << countDown->GetText();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, HudFit,
                         testing::Values(DriverOptions{.width = 1024, .height = 768}, DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"},
                                         DriverOptions{.width = 1280, .height = 720, .language = "ar"}),
                         [](const auto& info) { return info.param.language + std::to_string(info.param.width); });
