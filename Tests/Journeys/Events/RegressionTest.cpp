// A player who comes back after days away finds the returning player's gift on the city display, looks at its items
// and claims it once.
#include <gmock/gmock.h>

#include "Data/Records/Building.h"
#include "Model/Player.h"
#include "Server/Features/Bag.h"
#include "Server/Features/Wallet.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UI/Shop/RegressionFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

// Plays two visits of one account, the second with the clock moved on, and follows the gift from
// the city display to the server's books. The first visit prepares the account and shows that no
// gift is offered yet. The second reads the days away and the multiplier from the player, checks
// the same numbers in the gift's rows, and claims. What the account holds is read on the server
// before and after the claim, so the test assumes no starting amounts.
constexpr int kGoldPouch = 10;
// In seconds, 432,000, as secondsLater takes it.
constexpr int64_t kFiveDays = 5 * 24 * 60 * 60;

class Regression : public testing::TestWithParam<DriverOptions> {};

TEST_P(Regression, APlayerBackAfterFourDaysClaimsTheGiftTwiceOverOnce) {
    const DriverOptions options = GetParam();
    // A process of its own keeps the first visit's singletons and frame pointers out of the
    // second, which must find the account from what was stored.
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        game.withAccount([](server::Account& account) {
            PlaceBesideTheKeep(account, {.baseId = kItemHouse, .level = 1});
            PlaceBesideTheKeep(account, {.baseId = kJewelHouse, .level = 1});
        });
        // Time for the display to settle, so that a gift wrongly offered would have a chance to
        // show.
        game.run(1);
        EXPECT_FALSE(Driver::find(GameFrame::m_pThis, "RegressionCanvas")->isVisible()) << "never away yet";
    });
    DriverOptions later = options;
    later.secondsLater = kFiveDays;
    Driver game(later);
    game.enterCity();
    // The multiplier turning positive tells that the return has been worked out; the days are read
    // only after that.
    game.waitUntil([] { return GetMainPlayer()->GetUnlaunchBet() > 0; });
    EXPECT_EQ(GetMainPlayer()->GetLeavedDay(), 4) << "four whole days, a little less than five";
    EXPECT_EQ(GetMainPlayer()->GetUnlaunchBet(), 2);
    game.waitUntil([] { return Driver::find(GameFrame::m_pThis, "RegressionCanvas")->isVisible(); });
    game.tap(GameFrame::m_pThis, "RegressionCanvas");
    game.waitUntil([] { return IsShown(RegressionFrame::m_pThis); });
    game.run(0.5);
    RegressionFrame* frame = RegressionFrame::m_pThis;
    EXPECT_THAT(Driver::text(frame, "DesptCanvs.Despt1"), testing::HasSubstr("4"));
    auto* gifts = dynamic_cast<D_ListBox*>(Driver::find(frame, "CanvasReward.ListBoxReward"));
    // Three to a row puts the sixth item, the gems, at ItemCanvs3 of the second row.
    ASSERT_TRUE(gifts && gifts->Count() == 2) << "six items, three to a row";
    const Controls first(gifts->Data(0));
    EXPECT_EQ(first.GetText("ItemCanvs1.LabelCount"), "4") << "two pouches, twice over";
    EXPECT_EQ(Controls(gifts->Data(1)).GetText("ItemCanvs3.LabelCount"), "40") << "the gems";
    game.screenshot("regression_" + later.shotSuffix());

    game.tap(first.Find("ItemCanvs1"));
    game.run(0.3);
    EXPECT_TRUE(Driver::find(frame, "ItemInfoAlert")->isVisible());
    game.screenshot("regression_item_" + later.shotSuffix());
    // Back must close the pop-up alone, as the next taps still need the gift's frame.
    game.pressBack();
    EXPECT_FALSE(Driver::find(frame, "ItemInfoAlert")->isVisible());
    game.tap(Controls(gifts->Data(1)).Find("ItemCanvs3"));
    EXPECT_FALSE(Driver::find(frame, "ItemInfoAlert")->isVisible()) << "gems have no pop-up";

    int pouches = 0, gems = 0;
    game.withAccount([&](server::Account& account) {
        pouches = server::itemCount(account, kGoldPouch);
        gems = server::balance(account, Currency::Credit);
    });
    game.tap(frame, "SubMitCanvas");
    game.waitUntil([] { return IsShown(GetRewardFrame::m_pThis); });
    EXPECT_FALSE(IsShown(RegressionFrame::m_pThis));
    game.waitUntil([] { return GetRewardFrame::m_pThis->GetState() == GetRewardFrame::State::AllShown; });
    game.screenshot("regression_claimed_" + later.shotSuffix());
    game.tap(GetRewardFrame::m_pThis, "ExitBtn");
    game.run(1);
    // With its entry gone from the city, the gift cannot be opened there again.
    EXPECT_FALSE(Driver::find(GameFrame::m_pThis, "RegressionCanvas")->isVisible());
    // Two pouches times the multiplier 2 make 4. The sums are exact, so a gift granted twice would
    // fail with 8 pouches and 80 gems more.
    game.withAccount([&](server::Account& account) {
        EXPECT_EQ(server::itemCount(account, kGoldPouch), pouches + 4);
        EXPECT_EQ(server::balance(account, Currency::Credit), gems + 40);
    });
}

INSTANTIATE_TEST_SUITE_P(Windows, Regression,
                         testing::Values(DriverOptions{}, DriverOptions{.width = 1280, .height = 720, .language = "ar"},
                                         DriverOptions{.width = 1280, .height = 720}, DriverOptions{.language = "ar"}));

}  // namespace
