// The top bar's gold is the server's figure. A change counts up to it in a second of the game's time, whatever the
// frame rate: the game draws thirty frames a second here and ten in a calm city, and a count-up of fifty frames let
// the bar show 1,180 gold for a while after Ember Keep's upgrade had left 1,000.
#include <gmock/gmock.h>

#include <string>

#include "Data/Records/Building.h"
#include "Data/StaticDB.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Server/Features/Wallet.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "UI/City/BuildUpgradeFrame.h"
#include "UI/City/GameFrame.h"
#include "UIKit/D_Control.h"

namespace {

constexpr double kCountUpSeconds = 1;
constexpr double kFrame = 1.0 / 30;

int ShownGold() {
    return Driver::find(GameFrame::Instance(), "PlayerBaseInfo.AttrCanvs.MoneyCanvs.Label")->getTag();
}

int ServerGold(Driver& game) {
    int gold = 0;
    game.withAccount([&](server::Account& account) { gold = server::balance(account, Currency::Money); });
    return gold;
}

// Runs the game until the bar shows `gold`, and answers how long that took after the player's figure became `gold`.
// On the way the bar moves only toward it, from where it stood.
double SecondsToShow(Driver& game, int gold) {
    const int from = ShownGold();
    double known = -1, seconds = 0;
    for (; seconds < 3 * kCountUpSeconds && ShownGold() != gold; seconds += kFrame) {
        game.frame();
        if (known < 0 && GetMainPlayer()->GetMoney() == gold) known = seconds;
        const int shown = ShownGold();
        EXPECT_TRUE(from <= gold ? shown >= from && shown <= gold : shown <= from && shown >= gold)
            << "the bar shows " << shown << " on its way from " << from << " to " << gold;
    }
    EXPECT_EQ(ShownGold(), gold);
    EXPECT_GE(known, 0) << "the player's figure became " << gold;
    return seconds - known;
}

class TopBarGold : public testing::TestWithParam<DriverOptions> {};

TEST_P(TopBarGold, ShowsTheServersFigureWithinASecondOfAChange) {
    Driver game(GetParam());
    game.enterCity();
    struct Change {
        const char* what;
        int before, after;
    };
    for (const Change& change : {Change{"a spend", 2500, 1000}, Change{"a top-up to nothing", 5100, 0},
                                 Change{"a gain", 0, 4000}, Change{"a small gain, a coin a tick", 1000, 1049}}) {
        SCOPED_TRACE(change.what);
        game.withAccount(
            [&](server::Account& account) { server::setBalance(account, Currency::Money, change.before); });
        game.run(2);
        ASSERT_EQ(ShownGold(), change.before);
        game.withAccount([&](server::Account& account) { server::setBalance(account, Currency::Money, change.after); });
        EXPECT_LE(SecondsToShow(game, change.after), kCountUpSeconds + 2 * kFrame);
    }

    // The stranger's deed: Ember Keep raised from 2,500 gold at a price of 1,500.
    game.withAccount([](server::Account& account) { server::setBalance(account, Currency::Money, 2500); });
    game.run(2);
    const Building& keep = *GetMainPlayer()->FindBuilding(BuildingKind::CityCenter);
    const int price = StaticDB::Instance()->GetBuildLvlInfo(keep.GetBaseID(), keep.GetLvl() + 1)->Upgrade_Gold;
    ASSERT_EQ(price, 1500);
    SelectBuilding(game, keep);
    game.tap(GameFrame::Instance(), "ButtomCanvas.UpgradeBtn");
    game.waitUntil([] { return IsShown(g_pBuildUpgradeFrame); });
    game.run(0.3);
    game.tap(g_pBuildUpgradeFrame, "CanvasMain.CanvsTop.InfoCanvs.CanvasUpgrade.UpgradeBtn");
    EXPECT_LE(SecondsToShow(game, 2500 - price), kCountUpSeconds + 2 * kFrame);
    EXPECT_FALSE(keep.IsIdle());
    EXPECT_EQ(ServerGold(game), 2500 - price) << "the bar shows the server's figure";
    game.screenshot("firsthour_top_bar_gold_" + GetParam().shotSuffix());
}

INSTANTIATE_TEST_SUITE_P(Windows, TopBarGold,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}));

}  // namespace
