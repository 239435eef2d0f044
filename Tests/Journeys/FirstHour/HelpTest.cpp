// Help's advice leads only to the screens of buildings that stand: without a drill yard, a spell workshop or a Guild
// Hall, their lines say what to build first and open nothing whose buttons would do nothing. In each language.
#include <gmock/gmock.h>

#include "App/TextUtil.h"
#include "Data/Text.h"
#include "Model/Player.h"
#include "Support/Driver.h"
#include "Support/Openings.h"
#include "UI/City/GameFrame.h"
#include "UI/City/HelpFrame.h"
#include "UI/City/PropRoomFrame.h"
#include "UI/City/TrainingFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/WayLook.h"

namespace {

// The ids are turned into text only when compared with the toast, so the same three serve each
// language.
constexpr TextId kNoDrillYard{31392};
constexpr TextId kNoSpellRoom{40100};
constexpr TextId kNoGuildHall{40090};

class Help : public testing::TestWithParam<DriverOptions> {};

// Relies on the entered city having none of the three buildings; with one of them standing, its
// line would have no reason to refuse.
TEST_P(Help, LeadsOnlyToTheScreensOfBuildingsThatStand) {
    Driver game(GetParam());
    game.enterCity();
    HelpFrame* help = OpenHelpFromTheCity(game);
    ASSERT_TRUE(IsShown(help));
    // The tab number picks both the tab and its list, and the tag picks the row by its button: {4,
    // 17} taps CanvasTab_4 and searches ListBox_4 for the button tagged 17.
    const struct {
        int tab, tag;
        TextId refusal;
    } lines[] = {{1, 5, kNoDrillYard}, {1, 6, kNoSpellRoom}, {4, 17, kNoGuildHall}};
    for (const auto& [tab, tag, refusal] : lines) {
        game.tap(help, "CanvasTab_" + std::to_string(tab));
        game.run(0.3);
        auto* list = help->ui().Find<D_ListBox>("ListBox_" + std::to_string(tab));
        int row = 0;
        while (row < list->Count() && Controls(list->Data(row)).Find("GoBtn")->getTag() != tag) ++row;
        // The search stops at Count() when no button has the tag, so a missing line fails here
        // instead of being read past the list's end.
        ASSERT_LT(row, list->Count()) << tag;
        // The row may lie outside the visible part of the list, so it is scrolled into view and
        // given time to settle before its button is tapped.
        list->AdjustViewAtPos(row);
        game.run(0.3);
        D_Control* go = Controls(list->Data(row)).Find("GoBtn");
        game.tap(go);
        game.run(0.5);
        EXPECT_EQ(Driver::toast(), GetTextInfo(refusal)) << tag;
        if (tab == 4) game.screenshot("firsthour_help_guild_" + GetParam().shotSuffix());
        // Help must stay open for the next line as well, whose tab is tapped in this same window.
        EXPECT_TRUE(IsShown(help)) << tag;
    }
    EXPECT_FALSE(IsShown(g_pTrainingFrame));
    EXPECT_FALSE(IsShown(g_pPropRoomFrame));
}

// A shut way's line gives the battle power that the HUD shows beside it, as it grows while Help stays open.
TEST_P(Help, SaysThePowerAsTheHudShowsItWhileItGrows) {
    Driver game(GetParam());
    game.enterCity();
    HelpFrame* help = OpenHelpFromTheCity(game);
    ASSERT_TRUE(IsShown(help));
    game.tap(help, "CanvasTab_4");
    game.run(0.3);
    // Finds the first line with a parenthesis, which is how the line that quotes the power is told
    // from the others. It reads the list afresh at each call, so the same search serves before and
    // after the change, and it gives an empty string when no line matches.
    auto lineWithPower = [&] {
        auto* list = help->ui().Find<D_ListBox>("ListBox_4");
        for (int row = 0; row < list->Count(); ++row) {
            const std::string line = WhatOpensBeside(Controls(list->Data(row)).Find("GoBtn"));
            if (line.find('(') != std::string::npos) return line;
        }
        return std::string();
    };
    Player& player = *GetMainPlayer();
    const std::string before = lineWithPower();
    ASSERT_FALSE(before.empty());
    const uint32_t grown = player.GetBattlePower() + 10;
    // Only the client's player changes, not the server's account. Both figures get the same value,
    // so the checks hold whichever of them a label reads.
    player.SetBattlePower(grown);
    player.SetCurrentBattlePower(static_cast<int>(grown));
    game.run(0.2);
    const std::string after = lineWithPower();
    EXPECT_NE(after, before);
    const std::string hud = GameFrame::Instance()->ui().GetText("ForceCanvs.ForceLabel");
    // The two places write the number differently: a power of 1510 is "1 510" on the HUD but must
    // appear as plain "1510" in Help's line.
    EXPECT_EQ(hud, FormatThousandsSeparator(grown, ' '));
    EXPECT_NE(after.find(std::to_string(grown)), std::string::npos) << after;
}

// The suffix becomes part of the test's name, so it must differ between the windows and hold only
// characters that GoogleTest allows there.
INSTANTIATE_TEST_SUITE_P(Windows, Help,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });

}  // namespace
