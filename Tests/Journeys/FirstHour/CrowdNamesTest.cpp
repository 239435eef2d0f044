// The server's crowd is international: a raid's search finds rivals named in either script, and a line often holds a
// name in the other script than its own words. A raid's mailed report names the rival in its headline, which reads in
// the direction of its own words with the name isolated within it ("بارون الملح held you off" from the left,
// "Warlord Kest" in an Arabic headline from the right).
#include <gmock/gmock.h>

#include <string>

#include "App/GameLogic.h"
#include "Model/Player.h"
#include "Server/Features/Battle/Outcome.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Social/EmailFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/Isolated.h"

namespace {

// The label's path inside the report frame, one name for each level. The mail test finds the
// headline by it, so it has to follow the layout.
constexpr const char* kHeadline = "CanvasCenter.CanvasTitle_4.LabelTitle";
constexpr uint32_t kBattle = 51;
constexpr const char* kThirdRival = "الشيخ مرجان";
// An upper limit on searches, so the loop ends even when the awaited rival never turns up. It
// leaves one search to spare beyond the third.
constexpr int kSearches = 4;

struct Window {
    DriverOptions options;
    const char* rival;  // in the other script than the window's language
};

// Looked up afresh on each call, through the mail frame's instance, so call it only once that
// frame is shown.
D_ListBox* Reports() {
    return EmailFrame::Instance()->ui().Find<D_ListBox>("EMailCanvss.CanvasMain.BattleListBox");
}

class CrowdNames : public testing::TestWithParam<Window> {};

TEST_P(CrowdNames, AReportsHeadlineReadsInItsOwnWordsDirectionAroundARivalsName) {
    const Window& window = GetParam();
    // The report is written in one process and read in another, so the second game can know of it
    // only from what the first one left stored.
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
        // A copy, because the window's own options are const and shared with the first process.
        DriverOptions later = window.options;
        later.secondsLater = 60;
        Driver game(later);
        game.enterCity();
        game.waitUntil([] { return GetMainPlayer()->GetUnreadEmailCount() == 1; });
        game.tap(GameFrame::Instance(), "CanvasShop.EmailCanvas");
        // The frame is checked first, so the list is not touched before it is shown. A count of
        // one makes row 0 the report just told.
        game.waitUntil([] { return IsShown(g_pEmailFrame) && Reports()->Count() == 1; });
        const Controls row = Controls(Reports()->Data(0)).In("ItemCanvas");
        EXPECT_EQ(row.GetText("CenterCanvas.TopCanvas.NameLabel"), window.rival);
        game.screenshot("crowd_names_mailbox_" + window.options.shotSuffix());
        game.tap(row.Find("ReportCanvas"));
        game.waitUntil([] { return IsShown(g_pBattleReportFrame); });
        game.run(1);
        // The mailbox row holds the bare name, while the headline must hold it exactly as
        // Isolated() wraps it.
        EXPECT_THAT(Driver::text(g_pBattleReportFrame, kHeadline), testing::HasSubstr(Isolated(window.rival)));
        game.screenshot("crowd_names_report_" + window.options.shotSuffix());
    });
}

TEST_P(CrowdNames, ARaidsSearchFindsRivalsUnderTheNamesOfTheirOwnScript) {
    Driver game(GetParam().options);
    game.enterCity();
    game.withAccount([](server::Account& account) { server::setBalance(account, Currency::Money, 5000); });
    game.run(1);
    game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvs");
    game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvasPop.AttackCanvas_1");
    std::vector<std::string> found;
    // The first pass always runs, so back() has a name to give here and after the loop. With the
    // awaited rival third, the passes are 0, 1 and 2, with two taps on CanvasNext.
    for (int search = 0; search < kSearches && (found.empty() || found.back() != kThirdRival); ++search) {
        if (search > 0) game.tap(g_pBattleFrame, "CanvasNext");
        // After CanvasNext the state and the battle frame may still be those of the last rival, so
        // the interlude must be gone too before the name is read.
        game.waitUntil([] {
            return GameLogic::Instance()->GetState() == E_Game_State::AttackPlayer && IsShown(g_pBattleFrame) &&
                   !IsShown(g_pInterludeFrame);
        });
        game.run(0.5);
        found.push_back(Driver::text(g_pBattleFrame, "CanvasRightTop.LabelName"));
    }
    EXPECT_EQ(found.back(), kThirdRival) << "the third rival, after " << testing::PrintToString(found);
    game.screenshot("crowd_names_raid_" + GetParam().options.shotSuffix());
}

// Both sizes run in both languages, each with a rival named in the other script. The suffix names
// the test case as well as its screenshots, so it must differ for each window.
INSTANTIATE_TEST_SUITE_P(Windows, CrowdNames,
                         testing::Values(Window{{.width = 1280, .height = 720}, "بارون الملح"},
                                         Window{{.width = 1024, .height = 768, .language = "ar"}, "Warlord Kest"},
                                         Window{{.width = 1024, .height = 768}, "بارون الملح"},
                                         Window{{.width = 1280, .height = 720, .language = "ar"}, "Warlord Kest"}),
                         [](const auto& info) { return info.param.options.shotSuffix(); });

}  // namespace
