// The mailbox, opened from the city: the reports of raids with their replays, and gifts to claim.
#include <gmock/gmock.h>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/Settings.h"
#include "Data/Text.h"
#include "Model/Player.h"
#include "Net/Messages/Friend.h"
#include "Net/Messages/Racing.h"
#include "Net/NetMessage.h"
#include "Server/Features/Battle/Outcome.h"
#include "Server/Features/Mail.h"
#include "Support/Driver.h"
#include "Support/FakeWeb.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Hero/SignedFigure.h"
#include "UI/Social/EmailFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

// Drives the real game client against a test server to check the mailbox: raid reports, gifts and,
// in one edition, friends' challenges. In the first test one process puts two reports and a gift
// into the account and a second process logs in and reads them, so what it sees has outlived the
// first game. The friends' test dispatches server messages straight into the client instead. The
// badge test stays in one game and reports raids while the player is online. Taps are followed by
// waits on the frame or list they should change, because rows and balances may arrive some frames
// later.
constexpr const char* kMailButton = "CanvasShop.EmailCanvas";
constexpr const char* kReports = "EMailCanvss.CanvasMain.BattleListBox";
constexpr const char* kGifts = "GoodsCanvas.CanvasMain.GoodsListBox";

// Looks the list up again on each call, so the waiting lambdas need no captures. EmailFrame must
// already exist, which is why the waits test IsShown first and let && skip this call.
D_ListBox* List(const char* path) {
    return EmailFrame::Instance()->ui().Find<D_ListBox>(path);
}

// Two raids and a gift wait in the mailbox at the next login.
void FillTheMailbox(const DriverOptions& options) {
    // The results carry two things: the high bit marks a raid won by its stars, the low seven bits
    // hold the damage in percent. Battle 41 gets 0x80 | 72 = 200, a win with 72%, and battle 42
    // gets 30, a loss with 30%. Opponents are numbered 900 + battle, so 941 and 942, and the
    // reader relies on that.
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) {
        for (const auto& [battle, result, rival] :
             {std::tuple{41u, 0x80 | 72, "Ashen Keep"}, std::tuple{42u, 30, "Moss Hollow"}})
            server::battle::tellFinished(account, {.battleId = battle,
                                                   .opponent = 900 + battle,
                                                   .opponentName = rival,
                                                   .result = static_cast<uint8_t>(result),
                                                   .money = 1200,
                                                   .crystal = 0,
                                                   .at = account.now() - 3600});
        // The second amount is the money: the reader expects the gift to show 1,250 and the
        // balance to grow by as much once it is claimed.
        server::mailResources(account, "For the harvest feast", {0, 1250, 0, 0, 0});
    });
}

void ReadTheMailbox(const DriverOptions& options) {
    // Goes into the screenshot names, as in "ar_1280x720", so that the runs do not overwrite each
    // other's pictures.
    const std::string size = Format("%s_%dx%d", options.language, options.width, options.height);
    Driver game({.width = options.width, .height = options.height, .language = options.language, .secondsLater = 60});
    game.enterCity();
    // The two reports alone make up this count; the gift waiting beside them is not part of it.
    game.waitUntil([] { return GetMainPlayer()->GetUnreadEmailCount() == 2; });
    game.tap(GameFrame::Instance(), kMailButton);
    game.waitUntil([] { return IsShown(g_pEmailFrame) && List(kReports)->Count() == 2; });

    // The report told last stands first, so row 0 is battle 42, the lost raid, and row 1 is battle
    // 41, the won one.
    const Controls first = Controls(List(kReports)->Data(0)).In("ItemCanvas");
    EXPECT_EQ(first.GetText("CenterCanvas.TopCanvas.NameLabel"), "Moss Hollow");
    EXPECT_EQ(first.GetText("StarCanvas.LabelDamage"), "30%");
    // The player's own raids: the loot is a gain, grouped as every count is, and stars win the raid, as its result
    // said.
    EXPECT_EQ(first.GetText("MoneyCanvas.LabelNum"), SignedFigure("+1,200"));
    // Nothing gained is a plain zero, without the plus sign that the money carries.
    EXPECT_EQ(first.GetText("CrystalCanvas.LabelNum"), "0");
    // Text 95001 labels the lost raid and 95000, checked on the second row, the won one.
    EXPECT_EQ(first.GetText("DefenseCanvas.Label"), GetTextInfo(TextId{95001}));
    const Controls second = Controls(List(kReports)->Data(1)).In("ItemCanvas");
    EXPECT_EQ(second.GetText("StarCanvas.LabelDamage"), "72%");
    EXPECT_EQ(second.GetText("DefenseCanvas.Label"), GetTextInfo(TextId{95000}));
    EXPECT_FALSE(second.Find("DefenseCanvas.ImgBkg")->isVisible()) << "a won raid is not marked as a loss";
    // One gift of at most forty; the same label is read again after the claim and must then say
    // 0/40.
    EXPECT_EQ(Driver::text(EmailFrame::Instance(), "CanvasTab_3.Label_1"), "1/40");
    game.screenshot("mailbox_reports_" + size);

    // A tap on the attacker offers a visit or a revenge; a second tap, or one elsewhere, takes the offer away.
    D_Control* menu = EmailFrame::Instance()->ui().Find("EMailCanvss.CanvasMenu");
    game.tap(first.Find("CenterCanvas"));
    game.waitUntil([&] { return menu->isVisible(); });
    // The first row's rival: 900 + 42.
    EXPECT_EQ(EmailFrame::Instance()->GetTarget(), 942);
    // The menu's box is measured a little after it becomes visible, not in its very first frame.
    game.run(0.3);
    // It opens over the row's own buttons: the name, the result and the loot of every row stay in view.
    const engine::Rect shown = menu->getWorldBoundingBox();
    for (const Controls row : {first, second}) {
        for (const char* part :
             {"DefenseCanvas", "StarCanvas", "CenterCanvas.TopCanvas.NameLabel", "MoneyCanvas", "CrystalCanvas"})
            EXPECT_FALSE(shown.intersects(row.Find(part)->getWorldBoundingBox())) << part;
    }
    game.screenshot("mailbox_menu_" + size);
    // Closing is tried both ways: first with a second tap on the same row, then, after reopening,
    // with a tap on another row, which must also clear the target.
    game.tap(first.Find("CenterCanvas"));
    game.waitUntil([&] { return !menu->isVisible(); });
    game.tap(first.Find("CenterCanvas"));
    game.waitUntil([&] { return menu->isVisible(); });
    game.tap(Controls(List(kReports)->Data(1)).In("ItemCanvas").Find("StarCanvas"));
    game.waitUntil([&] { return !menu->isVisible() && EmailFrame::Instance()->GetTarget() == EmailFrame::kNoTarget; });

    // The report opens over the city, and leads back to the mailbox.
    game.tap(second.Find("ReportCanvas"));
    game.waitUntil([] { return IsShown(g_pBattleReportFrame); });
    EXPECT_TRUE(Driver::find(g_pBattleReportFrame, "CanvasWinFlag.CanvasPlay")->isVisible())
        << "the won raid's report shows a victory";
    // The report shows the loot without the sign that the row in the list puts before it.
    EXPECT_EQ(Driver::text(g_pBattleReportFrame, "CanvasCenter.CanvasRes.CanvasMoney.LabelNum"), "1,200");
    const std::string headline = "CanvasCenter.CanvasTitle_4.LabelTitle";
    EXPECT_TRUE(Driver::find(g_pBattleReportFrame, headline)->IsVisibleEx()) << "a mailed report says who raided whom";
    EXPECT_FALSE(Driver::text(g_pBattleReportFrame, headline).empty());
    game.screenshot("mailbox_report_" + size);
    game.tap(g_pBattleReportFrame, "ExitBtn");
    game.waitUntil([] { return IsShown(g_pEmailFrame); });

    game.tap(EmailFrame::Instance(), "CanvasTab_3");
    game.waitUntil([] { return List(kGifts)->Count() == 1; });
    const Controls gift = Controls(List(kGifts)->Data(0)).In("ItemCanvas");
    EXPECT_EQ(gift.GetText("ProduceCanvs.Slot.LabelNum"), "1,250");
    EXPECT_EQ(gift.GetText("LabelComment"), "For the harvest feast");
    game.screenshot("mailbox_gifts_" + size);
    // Read before the claim, since the check below is on the difference and does not depend on
    // what the account started with.
    const int money = GetMainPlayer()->GetMoney();
    game.tap(gift.Find("RewardCanvs"));
    // The row's removal and the new balance are awaited separately, as they need not come in the
    // same frame.
    game.waitUntil([] { return List(kGifts)->Count() == 0; });
    game.waitUntil([&] { return GetMainPlayer()->GetMoney() == money + 1250; });
    EXPECT_EQ(Driver::text(EmailFrame::Instance(), "CanvasTab_3.Label_1"), "0/40");
}

class Mailbox : public testing::TestWithParam<DriverOptions> {};

TEST_P(Mailbox, ListsTheReportsOfRaidsAndTheGiftsToClaim) {
    // Each half has its own process, so the reader starts with fresh globals and no frame or
    // player data left over from the writer. The order matters: the mailbox must be filled before
    // it is read.
    InNewProcess([] { FillTheMailbox(GetParam()); });
    InNewProcess([] { ReadTheMailbox(GetParam()); });
}

// As if the server had sent it.
template <WireMessage Answer>
void Receive(const Answer& answer) {
    // The message is serialised and dispatched like incoming bytes, so the client's own handling
    // runs without any request having been made.
    NetMessage::Instance()->Dispatch(MessageBuffer(BytesOf(Stamped(answer))));
}

// In the regional edition, the second tab lists the friends who offer a ladder challenge; five are taken a day.
class MailboxFriends : public testing::TestWithParam<DriverOptions> {};

TEST_P(MailboxFriends, RegionalOffersAreTakenUpToFiveADay) {
    constexpr int64_t kFirstFriend = 7001;
    constexpr int kFriends = 6;
    constexpr const char* kOffers = "SocialCanvs.CanvasMain.ListBox";
    const DriverOptions& options = GetParam();
    const std::string size = Format("%s_%dx%d", options.language, options.width, options.height);
    Driver game(options);
    game.enterCity();
    // This and the login type are globals that outlive the test; its last two lines set them back
    // to false and 0 for whatever runs next in the process.
    Settings().halvexEdition = true;
    g_btHalvexLoginType = 1;
    FakeWeb web;
    // The day starts with no challenge taken, so exactly five can follow.
    GetMainPlayer()->SetRacingNum(0);
    for (int64_t id = kFirstFriend; id < kFirstFriend + kFriends; ++id) {
        const std::string name = Format("Friend %d", static_cast<int>(id - kFirstFriend + 1));
        Receive(
            MSG_RESP_HALVEXFRIENDINFO{.offerValue = 2, .userId = id, .nickname = name, .faceUrl = web.url("/faces")});
        // Refers to the friend by id alone, so the message that introduces the friend goes first.
        Receive(MSG_RESP_BROADCASTRACINGTIME{.friendId = id, .offered = 1});
    }
    // The HUD's mail badge counts the friends' offers besides the mails.
    const auto badge = [] {
        const Controls count = GameFrame::Instance()->ui().In(kMailButton).In("NumCanvas");
        // A hidden badge reads as an empty string, whatever its label still holds.
        return count.Root()->isVisible() ? count.GetText("NameLabel") : std::string();
    };
    // Mails already in the account are counted in, so the badge is checked relative to them: mails
    // + 6 now, and mails + 1 once five offers are taken.
    const int mails = GetMainPlayer()->GetUnreadEmailCount() + GetMainPlayer()->GetGoodsMailCount();
    EXPECT_EQ(badge(), std::to_string(mails + kFriends));
    game.tap(GameFrame::Instance(), kMailButton);
    game.waitUntil([] { return IsShown(g_pEmailFrame); });
    game.tap(EmailFrame::Instance(), "CanvasTab_2");
    game.waitUntil([&] { return List(kOffers)->Count() == kFriends; });
    // Fetches the row anew each time, because taking an offer removes its row and moves the next
    // friend to that index.
    const auto row = [&](int index) { return Controls(List(kOffers)->Data(index)).In("ItemCanvas"); };
    EXPECT_EQ(row(0).GetText("NameLabel"), "Friend 1");
    EXPECT_EQ(Driver::text(EmailFrame::Instance(), "CanvasTab_2.NumCanvas.NameLabel"), "6");
    game.screenshot("mailbox_friends_" + size);

    // The tap goes to row 0 every time, as the list shrinks from six to one. Each tap must send
    // exactly one request.
    for (int taken = 1; taken <= 5; ++taken) {
        const auto sent = game.requestsOf([&] { game.tap(row(0).Find("AcceptCanvs")); });
        EXPECT_EQ(sent.size(), 1u) << "the challenge is taken";
        EXPECT_EQ(List(kOffers)->Count(), kFriends - taken);
    }
    EXPECT_EQ(Driver::text(EmailFrame::Instance(), "SocialCanvs.CanvasMain.SocialInfoCanvs.AcceptCanvs.NumLabel"),
              "5/5");
    EXPECT_EQ(row(0).GetText("NameLabel"), "Friend 6");
    EXPECT_FALSE(row(0).Find("AcceptCanvs")->IsTouchEnable()) << "the sixth waits for tomorrow";
    EXPECT_EQ(badge(), std::to_string(mails + 1)) << "the friend who waits for tomorrow";
    game.screenshot("mailbox_friends_taken_" + size);
    Settings().halvexEdition = false;
    g_btHalvexLoginType = 0;
}

// The badge counts the reports the player has not seen yet: a report seen in the list, opened or not, is not counted
// again when the next one comes.
TEST_P(Mailbox, TheBadgeCountsOnlyTheReportsNotYetSeen) {
    Driver game(GetParam());
    game.enterCity();
    const auto badge = [] {
        const Controls count = GameFrame::Instance()->ui().In(kMailButton).In("NumCanvas");
        return count.Root()->isVisible() ? count.GetText("NameLabel") : std::string();
    };
    // Reports a lost raid with 30% damage while the player is in the game, so the badge has to
    // change without a new login.
    const auto raid = [&](uint32_t battle, const char* rival) {
        game.withAccount([&](server::Account& account) {
            server::battle::tellFinished(account, {.battleId = battle,
                                                   .opponent = 900 + battle,
                                                   .opponentName = rival,
                                                   .result = 30,
                                                   .money = 100,
                                                   .at = account.now()});
        });
    };
    raid(41, "Ashen Keep");
    game.waitUntil([&] { return badge() == "1"; });
    game.tap(GameFrame::Instance(), kMailButton);
    game.waitUntil([] { return IsShown(g_pEmailFrame) && List(kReports)->Count() == 1; });
    game.tap(EmailFrame::Instance(), "CloseImg");
    game.waitUntil([] { return !IsShown(g_pEmailFrame); });
    // Time is left for a late update before checking that the badge is gone, though the report was
    // only listed and never opened.
    game.run(1);
    EXPECT_EQ(badge(), "");

    raid(42, "Moss Hollow");
    // A fixed run rather than a wait for "1": the settled value is checked, so a badge that went
    // on to 2 would be noticed.
    game.run(2);
    EXPECT_EQ(badge(), "1") << "one report waits unseen";
    game.tap(GameFrame::Instance(), kMailButton);
    // The seen report stays in the list, which now holds two, while the badge counted only the new
    // one.
    game.waitUntil([] { return IsShown(g_pEmailFrame) && List(kReports)->Count() == 2; });
    game.screenshot("mailbox_second_report_" + Format("%s_%d", GetParam().language, GetParam().width));
}

INSTANTIATE_TEST_SUITE_P(Sizes, MailboxFriends, testing::Values(DriverOptions{}, DriverOptions{.language = "ar"}),
                         [](const auto& info) {
                             // Names go by index, and a test suite needs unique ones: a third set
                             // of options would need a name of its own here and in the suite
                             // below.
                             return info.index == 0 ? std::string("English") : std::string("Arabic");
                         });

INSTANTIATE_TEST_SUITE_P(
    Sizes, Mailbox, testing::Values(DriverOptions{}, DriverOptions{.width = 1280, .height = 720, .language = "ar"}),
    [](const auto& info) { return info.index == 0 ? std::string("English") : std::string("Arabic"); });

}  // namespace
