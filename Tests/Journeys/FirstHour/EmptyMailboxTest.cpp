// A new player's mailbox holds no battle report, for the practice fight and the campaign are not told there: its list
// says what it will hold rather than standing blank.
#include <gmock/gmock.h>

#include "Data/Text.h"
#include "Support/Driver.h"
#include "UI/City/GameFrame.h"
#include "UI/Social/EmailFrame.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"

namespace {

class EmptyMailbox : public testing::TestWithParam<DriverOptions> {};

TEST_P(EmptyMailbox, SaysWhatItsReportsWillBe) {
    Driver game(GetParam());
    game.enterCity();
    game.tap(GameFrame::Instance(), "CanvasShop.EmailCanvas");
    game.waitUntil([] { return IsShown(g_pEmailFrame); });
    game.run(1);
    const auto* reports = dynamic_cast<const D_ListBox*>(Driver::find(g_pEmailFrame, "EMailCanvss.CanvasMain.BattleListBox"));
    ASSERT_TRUE(reports);
    EXPECT_EQ(reports->Count(), 0);
    const D_Label* line = reports->GetEmptyLine();
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->IsVisibleEx());
    EXPECT_EQ(line->GetText(), GetTextInfo(TextId{163200}));
    game.screenshot("firsthour_empty_mailbox_" + GetParam().shotSuffix());
}

INSTANTIATE_TEST_SUITE_P(Windows, EmptyMailbox,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}));

}  // namespace
