// The server's crowd is international, so a line often holds a name in the other script than its own words: a raid's
// mailed report names the rival in its headline, and the headline reads in the direction of its own words, the name
// isolated within it ("بارون الملح held you off" from the left, "Warlord Kest" in an Arabic headline from the right).
#include <gmock/gmock.h>

#include <string>

#include "Model/Player.h"
#include "Server/Features/Battle/Outcome.h"
#include "Support/Driver.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Social/EmailFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/Isolated.h"

namespace {

constexpr const char* kHeadline = "CanvasCenter.CanvasTitle_4.LabelTitle";
constexpr uint32_t kBattle = 51;

struct Window {
    DriverOptions options;
    const char* rival;  // in the other script than the window's language
};

D_ListBox* Reports() {
    return EmailFrame::Instance()->ui().Find<D_ListBox>("EMailCanvss.CanvasMain.BattleListBox");
}

class CrowdNames : public testing::TestWithParam<Window> {};

TEST_P(CrowdNames, AReportsHeadlineReadsInItsOwnWordsDirectionAroundARivalsName) {
    const Window& window = GetParam();
    InNewProcess([&] {
        Driver game(window.options);
        game.enterCity();
        game.withAccount([&](server::Account& account) {
            server::battle::tellFinished(account, {.battleId = kBattle,
                                                   .opponent = 9'000'000'008,
                                                   .opponentName = window.rival,
                                                   .result = 30,
                                                   .money = 0,
                                                   .crystal = 0,
                                                   .at = account.now() - 600});
        });
    });
    InNewProcess([&] {
        DriverOptions later = window.options;
        later.secondsLater = 60;
        Driver game(later);
        game.enterCity();
        game.waitUntil([] { return GetMainPlayer()->GetUnreadEmailCount() == 1; });
        game.tap(GameFrame::Instance(), "CanvasShop.EmailCanvas");
        game.waitUntil([] { return IsShown(g_pEmailFrame) && Reports()->Count() == 1; });
        const Controls row = Controls(Reports()->Data(0)).In("ItemCanvas");
        EXPECT_EQ(row.GetText("CenterCanvas.TopCanvas.NameLabel"), window.rival);
        game.screenshot("crowd_names_mailbox_" + window.options.shotSuffix());
        game.tap(row.Find("ReportCanvas"));
        game.waitUntil([] { return IsShown(g_pBattleReportFrame); });
        game.run(1);
        EXPECT_THAT(Driver::text(g_pBattleReportFrame, kHeadline), testing::HasSubstr(Isolated(window.rival)));
        game.screenshot("crowd_names_report_" + window.options.shotSuffix());
    });
}

INSTANTIATE_TEST_SUITE_P(Windows, CrowdNames,
                         testing::Values(Window{{.width = 1280, .height = 720}, "بارون الملح"},
                                         Window{{.width = 1024, .height = 768, .language = "ar"}, "Warlord Kest"},
                                         Window{{.width = 1024, .height = 768}, "بارون الملح"},
                                         Window{{.width = 1280, .height = 720, .language = "ar"}, "Warlord Kest"}),
                         [](const auto& info) { return info.param.options.shotSuffix(); });

}  // namespace
