// An attack on a rival named by the rankings or by a mail costs what the game asks for it, as a search does: the
// rankings offer gems for the gold that is short and take them once the player agrees, the mail refuses while the
// gold is short, and either takes the price when the gold suffices. What the game shows is what the server took.
#include <gmock/gmock.h>

#include <string>

#include "App/GameLogic.h"
#include "Data/Text.h"
#include "Model/ChoosePlayer.h"
#include "Model/Player.h"
#include "Net/Messages/Battle.h"
#include "Server/Features/Battle/Outcome.h"
#include "Server/Features/Gems.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "Support/InSight.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/City/GameFrame/Paths.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UI/Social/EmailFrame.h"
#include "UI/Social/RankFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr int kShort = 40;  // gold
constexpr int kGems = 100;
constexpr int64_t kFirstRival = 9'000'000'001;  // beyond 32 bits
constexpr const char* kPowerList = "CanvsMain.RankList";
constexpr const char* kReports = "EMailCanvss.CanvasMain.BattleListBox";

struct Wallet {
    int money = 0;
    int gems = 0;
};

// Sets the wallet on the server and waits until the game shows it.
void Hold(Driver& game, Wallet wallet) {
    game.withAccount([&](server::Account& account) {
        server::setBalance(account, Currency::Money, wallet.money);
        server::setBalance(account, Currency::Credit, wallet.gems);
    });
    game.waitUntil(
        [&] { return GetMainPlayer()->GetMoney() == wallet.money && GetMainPlayer()->GetCredit() == wallet.gems; });
}

// The wallet on the server and in the game agree on what is left.
void ExpectLeft(Driver& game, Wallet left, const std::string& why) {
    game.withAccount([&](server::Account& account) {
        EXPECT_EQ(server::balance(account, Currency::Money), left.money) << why;
        EXPECT_EQ(server::balance(account, Currency::Credit), left.gems) << why;
    });
    game.waitUntil(
        [&] { return GetMainPlayer()->GetMoney() == left.money && GetMainPlayer()->GetCredit() == left.gems; });
}

bool Fighting() {
    return GameLogic::Instance()->GetState() == E_Game_State::AttackPlayer && IsShown(g_pBattleFrame) &&
           !IsShown(g_pInterludeFrame);
}

bool Attacked(const std::vector<MessageBuffer>& sent) {
    for (const MessageBuffer& message : sent)
        if (message.id() == MSG_REQUEST_BATTLEPLAYER::kId) return true;
    return false;
}

class AttackPrice : public testing::TestWithParam<DriverOptions> {};

TEST_P(AttackPrice, TheRankingsOfferGemsForTheGoldShortAndTakeWhatTheyShow) {
    Driver game(GetParam());
    game.enterCity();
    game.tap(GameFrame::Instance(), city_hud::kRankings);
    game.giveName("Ada");
    const int price = GetMainPlayer()->GetFindBattleMoney();
    ASSERT_GT(price, kShort);
    game.tap(GameFrame::Instance(), city_hud::kRankings);
    game.waitUntil([] { return IsShown(g_pRankFrame); });
    game.tap(g_pRankFrame, "CanvsMain.PageCanvs.FristCanvs");
    const auto list = [] { return dynamic_cast<D_ListBox*>(Driver::find(g_pRankFrame, kPowerList)); };
    game.waitUntil([&] {
        return !Driver::find(g_pRankFrame, "CanvsMain.LabelLoading")->isVisible() &&
               Driver::text(g_pRankFrame, "CanvsMain.PageCanvs.CanvasPage.CanvasPageRank.EditPage") == "1" &&
               list()->Count() > 1;
    });
    const auto attack = [&] {
        return Controls(static_cast<D_Control*>(list()->Data(0))).In("ItemCanvs").Find("AtkCanvs");
    };

    // Short of gold and of gems: the price in gems is shown over the rankings, and agreeing to it finds the gems short
    // and takes nothing; the rankings come back when the refusal is read.
    Hold(game, {price - kShort, 0});
    game.tap(attack());
    game.waitUntil([] { return IsShown(PayAlertFrame::m_pThis); });
    ExpectDrawnBeneath(game, g_pRankFrame, PayAlertFrame::m_pThis);
    EXPECT_EQ(Driver::text(PayAlertFrame::m_pThis, "CanvasMain.SubMitCanvas.NumLabel"),
              std::to_string(server::gemsForResource(kShort)));
    EXPECT_FALSE(Attacked(game.requestsOf([&] { game.tap(PayAlertFrame::m_pThis, "CanvasMain.SubMitCanvas"); })));
    EXPECT_TRUE(AlertFrame::Instance()->IsShowing(E_AlertType::NeedResources));
    ExpectDrawnBeneath(game, g_pRankFrame, AlertFrame::Instance());
    game.tap(AlertFrame::Instance(), "CloseImg");
    game.waitUntil([] { return !IsShown(AlertFrame::Instance()); });
    ExpectLeft(game, {price - kShort, 0}, "without gems");
    game.run(0.5);
    EXPECT_TRUE(IsShown(g_pRankFrame)) << "the refusal left the bare city";

    // Closing the price brings the rankings back too.
    game.tap(attack());
    game.waitUntil([] { return IsShown(PayAlertFrame::m_pThis); });
    game.tap(PayAlertFrame::m_pThis, "CloseImg");
    game.run(0.5);
    EXPECT_TRUE(IsShown(g_pRankFrame)) << "closing the price left the bare city";

    // With gems: agreeing to them storms the rival's city, and the gems and the gold are gone.
    Hold(game, {price - kShort, kGems});
    game.waitUntil([&] { return IsShown(g_pRankFrame) && list()->Count() > 1; });
    game.tap(attack());
    game.waitUntil([] { return IsShown(PayAlertFrame::m_pThis); });
    game.screenshot("rank_attack_top_up_" + GetParam().shotSuffix());
    game.tap(PayAlertFrame::m_pThis, "CanvasMain.SubMitCanvas");
    game.waitUntil(Fighting);
    ExpectLeft(game, {0, kGems - server::gemsForResource(kShort)}, "with gems");
}

TEST_P(AttackPrice, TheMailRefusesWhileTheGoldIsShortAndTakesThePriceOnceItSuffices) {
    Driver game(GetParam());
    game.enterCity();
    game.withAccount([](server::Account& account) {
        server::battle::tellFinished(account, {.battleId = 41,
                                               .opponent = kFirstRival,
                                               .opponentName = "Hob of the Hollow",
                                               .result = 0x80 | 60,
                                               .money = 300,
                                               .crystal = 0,
                                               .at = account.now() - 600});
    });
    game.waitUntil([] { return GetMainPlayer()->GetUnreadEmailCount() == 1; });
    const int price = GetMainPlayer()->GetFindBattleMoney();
    game.tap(GameFrame::Instance(), "CanvasShop.EmailCanvas");
    const auto list = [] { return EmailFrame::Instance()->ui().Find<D_ListBox>(kReports); };
    game.waitUntil([&] { return IsShown(g_pEmailFrame) && list()->Count() == 1; });
    const Controls row = Controls(list()->Data(0)).In("ItemCanvas");
    D_Control* menu = EmailFrame::Instance()->ui().Find("EMailCanvss.CanvasMenu");

    Hold(game, {price - kShort, kGems});
    game.tap(row.Find("CenterCanvas"));
    game.waitUntil([&] { return menu->isVisible(); });
    EXPECT_EQ(EmailFrame::Instance()->GetTarget(), kFirstRival);
    EXPECT_FALSE(
        Attacked(game.requestsOf([&] { game.tap(EmailFrame::Instance(), "EMailCanvss.CanvasMenu.CanvasAttack"); })));
    EXPECT_EQ(Driver::toast(), GetTextInfo(TextId{1508}));
    EXPECT_FALSE(IsShown(PayAlertFrame::m_pThis));
    ExpectLeft(game, {price - kShort, kGems}, "short of gold");

    // The whole id reaches the server, so that the rival raided is the one struck back at.
    Hold(game, {price + 5, kGems});
    if (!menu->isVisible()) game.tap(row.Find("CenterCanvas"));
    game.waitUntil([&] { return menu->isVisible(); });
    game.tap(EmailFrame::Instance(), "EMailCanvss.CanvasMenu.CanvasAttack");
    game.waitUntil(Fighting);
    EXPECT_EQ(GetChoosePlayer()->GetUserId(), kFirstRival);
    game.screenshot("mail_attack_" + GetParam().shotSuffix());
    ExpectLeft(game, {5, kGems}, "enough gold");
}

INSTANTIATE_TEST_SUITE_P(Windows, AttackPrice,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}));

}  // namespace
