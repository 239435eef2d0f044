// A raid's search that the gold does not cover offers the rest in gems, and once the player agrees the rival is
// found: the gems are taken, not refused.
#include <gmock/gmock.h>

#include "App/GameLogic.h"
#include "Model/Player.h"
#include "Server/Features/Gems.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/PayAlertFrame.h"

namespace {

// How far the purse falls short of the search's price, and so the amount whose worth in gems the
// player should pay.
constexpr int kShort = 40;  // gold

class SearchTopUp : public testing::TestWithParam<DriverOptions> {};

TEST_P(SearchTopUp, TheGemsOfferedForTheMissingGoldFindARival) {
    Driver game(GetParam());
    game.enterCity();
    const int price = GetMainPlayer()->GetFindBattleMoney();
    // At a price of 40 or less, the balance set below would be zero or negative.
    ASSERT_GT(price, kShort);
    int gems = 0;
    game.withAccount([&](server::Account& account) {
        // With a price of 100 the account gets 60: the 40 missing are bought with gems, the search
        // takes all 100, and 0 is left.
        server::setBalance(account, Currency::Money, price - kShort);
        gems = server::balance(account, Currency::Credit);
    });
    // The balance was changed on the server's side, so the taps wait until the client's player
    // holds it too.
    game.waitUntil([&] { return GetMainPlayer()->GetMoney() == price - kShort; });
    // Without enough gems to cover the shortfall, the payment expected below could not be made.
    ASSERT_GE(gems, server::gemsForResource(kShort));

    game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvs");
    game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvasPop.AttackCanvas_1");
    game.waitUntil([] { return IsShown(PayAlertFrame::m_pThis); });
    game.screenshot("search_top_up_" + GetParam().shotSuffix());
    game.tap(PayAlertFrame::m_pThis, "CanvasMain.SubMitCanvas");
    // The balances are read only once the battle is in view and the interlude gone.
    game.waitUntil([] {
        return GameLogic::Instance()->GetState() == E_Game_State::AttackPlayer && IsShown(g_pBattleFrame) &&
               !IsShown(g_pInterludeFrame);
    });
    game.withAccount([&](server::Account& account) {
        EXPECT_EQ(server::balance(account, Currency::Money), 0);
        EXPECT_EQ(server::balance(account, Currency::Credit), gems - server::gemsForResource(kShort));
    });
    EXPECT_EQ(GetMainPlayer()->GetCredit(), gems - server::gemsForResource(kShort)) << "the game shows what was paid";
}

INSTANTIATE_TEST_SUITE_P(Windows, SearchTopUp,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}));

}  // namespace
