// Back home after a while away: the rivals that raided the city are listed as the city opens, and their reports wait in
// the mailbox.
#include <gtest/gtest.h>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "Model/Player.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "UI/Battle/BattleNoticeFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Social/EmailFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_ListBox.h"

namespace {

// Both visits run with this interval in seconds, so kAway comes to 6000, ten intervals, yet the
// list is expected to hold only kRaids entries.
constexpr int64_t kRaidEvery = 600;
constexpr int64_t kAway = 10 * kRaidEvery;  // long enough for the most raids that one absence brings
constexpr int kRaids = 3;
constexpr const char* kNotices = "CanvasMain.CanvsTop.InfoCanvs.NoticedListBox";

// Takes the options by copy, so the test's parameter stays as it was. The two visits differ only
// in secondsLater: 0 when leaving, kAway when coming back.
DriverOptions Raided(DriverOptions options, int64_t secondsLater) {
    options.rivalRaidSeconds = kRaidEvery;
    options.secondsLater = secondsLater;
    return options;
}

// The first visit fixes the starting balance that ComeBack's figures are reckoned from.
void LeaveTheCity(const DriverOptions& options) {
    Driver game(Raided(options, 0));
    game.enterCity();
    GetMainPlayer()->SetName("Ada");
    game.withAccount([](server::Account& account) {
        server::setBalance(account, Currency::Money, 1000);
        server::setBalance(account, Currency::Crystal, 1000);
    });
    // The balance is set on the server's account, so wait until the player's own model shows it
    // before the visit ends.
    game.waitUntil([] { return GetMainPlayer()->GetMoney() == 1000; });
    EXPECT_FALSE(IsShown(BattleNoticeFrame::m_pThis)) << "nobody has come yet";
}

void ComeBack(const DriverOptions& options) {
    Driver game(Raided(options, kAway));
    game.enterCity();
    game.waitUntil([] { return IsShown(BattleNoticeFrame::m_pThis); });
    game.run(0.5);
    auto* list = BattleNoticeFrame::m_pThis->ui().Find<D_ListBox>(kNotices);
    ASSERT_TRUE(list);
    // Stops here on a wrong count, since the rows are read by index below.
    ASSERT_EQ(list->Count(), kRaids);
    const Controls first = Controls(list->Data(0)).In("ItemCanvas");
    EXPECT_EQ(first.GetText("NameLabel"), "Hob of the Hollow");
    EXPECT_EQ(first.GetText("PowerCanvas.LabelNum"), "450");
    EXPECT_FALSE(first.GetText("TimeLabel").empty());
    // Each raid takes its tenth from what the one before left: 1000, 900, 810, 729. Tenths of the
    // first sum would leave 700.
    EXPECT_EQ(GetMainPlayer()->GetMoney(), 729) << "each took a tenth of the gold";
    game.screenshot("battle_notices_" + options.shotSuffix());

    game.tap(BattleNoticeFrame::m_pThis, "CanvasMain.OkBtn");
    game.waitUntil([] { return !IsShown(BattleNoticeFrame::m_pThis); });
    EXPECT_TRUE(GetMainPlayer()->GetBattleNotices().empty()) << "seen once";

    // The raids' reports are in the mailbox, as losses.
    game.waitUntil([] { return GetMainPlayer()->GetUnreadEmailCount() == kRaids; });
    game.tap(GameFrame::Instance(), "CanvasShop.EmailCanvas");
    auto* reports = EmailFrame::Instance()->ui().Find<D_ListBox>("EMailCanvss.CanvasMain.BattleListBox");
    // The frame may show before its rows arrive, so wait for both before reading any row.
    game.waitUntil([&] { return IsShown(g_pEmailFrame) && reports->Count() == kRaids; });
    // The name that heads the notices is expected in the last row here, index 2 of three.
    const Controls oldest = Controls(reports->Data(kRaids - 1)).In("ItemCanvas");
    EXPECT_EQ(oldest.GetText("CenterCanvas.TopCanvas.NameLabel"), "Hob of the Hollow");
    EXPECT_TRUE(static_cast<D_Image*>(Controls(reports->Data(0)).In("ItemCanvas").Find("ImgPlay"))->IsGray())
        << "nothing was recorded";
    game.run(0.5);
    game.screenshot("battle_notices_mail_" + options.shotSuffix());
}

// Holds no Driver, unlike a fixture that plays in one process: each visit builds its own.
class BattleNotices : public testing::TestWithParam<DriverOptions> {};

// The order matters, as the second process finds the city that the first one left.
TEST_P(BattleNotices, TheCityOpensOnTheRaidsMadeWhileAway) {
    InNewProcess([] { LeaveTheCity(GetParam()); });
    InNewProcess([] { ComeBack(GetParam()); });
}

INSTANTIATE_TEST_SUITE_P(Windows, BattleNotices,
                         testing::Values(DriverOptions{},
                                         DriverOptions{.width = 1280, .height = 720, .language = "ar"}));

}  // namespace
