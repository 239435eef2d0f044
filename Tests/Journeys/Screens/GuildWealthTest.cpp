// Two members of one guild, each in a game of his own: what Ana gives raises the guild's funds and her own guild
// wealth, and what she buys in the caravan with that wealth leaves the funds that Ben sees on the guild's page.
#include <gmock/gmock.h>

#include "App/Globals.h"
#include "App/TextUtil.h"
#include "Data/Records/Building.h"
#include "Data/Text.h"
#include "Model/CItemMgr.h"
#include "Model/Player.h"
#include "Net/Messages/Guild.h"
#include "Net/NetCenter/Request.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Guild.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"
#include "Server/World.h"
#include "Support/Driver.h"
#include "Support/GuildSteps.h"
#include "Support/SecondGame.h"
#include "UI/Guild/GuildMarketFrame.h"
#include "UI/Guild/MyConsortiaFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Label.h"

namespace {

// Both accounts are first made ready by Prepare, each in a process of its own, and only then do
// the two games run side by side. Ben's game waits as a SecondGame whose steps Ana's test calls by
// number, each handing back a string to compare. The guild's funds are the thread through it all:
// Donate returns the raised figure, BuyWithOwnWealth checks that it stays, and Ben reads it before
// and after. The donation must come first, since the purchase expects Ana's wealth to be exactly
// kDonation.
constexpr int kRowsBelowTheKeep = 6;
constexpr int kClips = 500;
constexpr int kDonation = 150;
constexpr int kCommon = 0;
constexpr int kWealth = 0;  // the goods' currency
constexpr TextId kOwnWealth{36154};
constexpr const char* kFunds = "CanvsMyself.InfoCanvs.WealthCanvas.LabelNum";

Player& Me() {
    return *GetMainPlayer();
}

MyConsortiaFrame* Screen() {
    return g_pMyConsortiaFrame;
}

// A member of the content's guild that takes anyone, with a guild house, the item house that the bag needs, and hero
// clips to give.
void Prepare(DriverOptions options, const std::string& name) {
    Driver game(options);
    game.enterCity();
    game.withAccount([&](server::Account& account) {
        server::giveName(account, name);
        const server::Building& centre = server::buildingsOf(account).begin()->second;
        // Both houses start their search at the same cell, six rows below the centre, and move
        // right until the ground is free. The row needs free ground, for nothing else ends the
        // search.
        for (const uint16_t kind : {kGuildHouse, kItemHouse}) {
            server::Building house{.baseId = kind, .level = 1, .x = centre.x, .y = centre.y + kRowsBelowTheKeep};
            while (!server::city::standsFree(account, house)) ++house.x;
            // Added before the next kind is tried, so that the second house finds the first one's
            // ground taken and moves on past it.
            server::city::addBuilding(account, house);
        }
        server::setBalance(account, Currency::HeroClip, kClips);
    });
    JoinTheWardens(game);
    // Donate waits for a wealth of exactly 150, which one gift reaches only from zero.
    EXPECT_EQ(Me().GetGuildMoney(), 0) << "a newcomer has given nothing yet";
}

// Waits twice: the frame is shown before the guild's data is in, and a label read while
// LabelLoading is visible may not hold the guild's figures yet.
void OpenTheGuildPage(Driver& game) {
    TapTheGuildHouse(game, "ConsortiaBtn");
    game.waitUntil([] { return IsShown(Screen()); });
    game.waitUntil([] { return !Driver::find(Screen(), "CanvsMyself.LabelLoading")->isVisible(); });
}

void CloseTheGuildScreen(Driver& game) {
    game.tap(Screen(), "CloseImg");
    game.waitUntil([] { return !IsShown(Screen()); });
}

// The values are positions in the vector that BensSteps returns, so a step added or moved there
// needs the same change here.
enum BenStep { kArrive, kReadFunds };

// The reading step copies the options, because it runs long after this call has returned.
std::vector<SecondGame::Step> BensSteps(const DriverOptions& options) {
    return {
        [](Driver& game, const std::string&) {
            game.enterCity();
            return std::string();
        },
        // The funds as the guild's own page shows them to Ben.
        [options](Driver& game, const std::string& shot) {
            OpenTheGuildPage(game);
            const std::string funds = Driver::text(Screen(), kFunds);
            // This only proves that Ben's label agrees with Ben's own data; the test compares the
            // returned text with Ana's figure.
            EXPECT_EQ(funds, FormatCount(Me().GetConsortia().funds));
            game.screenshot(shot + "_" + options.shotSuffix());
            CloseTheGuildScreen(game);
            return funds;
        },
    };
}

// Ana gives hero clips on the donation page; the page shows her own wealth, the guild's page the funds.
int Donate(Driver& game, const std::string& shots) {
    OpenTheGuildPage(game);
    // Read before the gift, since the guild may already own something: funds of 1,000 must become
    // 1,150, while Ana's wealth goes from 0 to 150.
    const int funds = Me().GetConsortia().funds;
    DonateByTaps(game, kDonation);
    game.waitUntil([&] { return Me().GetConsortia().funds == funds + kDonation && Me().GetGuildMoney() == kDonation; });
    game.waitUntil([] {
        return Driver::text(Screen(), "CanvsPresent.InfoCanvs.WealthCanvas.WealthLabel") == FormatCount(kDonation);
    });
    EXPECT_EQ(Driver::text(Screen(), "CanvsPresent.InfoCanvs.WealthTitleLabel"), GetTextInfo(kOwnWealth));
    game.screenshot("guild_wealth_given_" + shots);
    // The donation page shows the giver's wealth under WealthCanvas; the funds are on the first
    // tab, so the page has to change before kFunds is read.
    game.tap(Screen(), "CanvasTab_1");
    game.waitUntil([&] { return Driver::text(Screen(), kFunds) == FormatCount(funds + kDonation); });
    CloseTheGuildScreen(game);
    return funds + kDonation;
}

// The cheapest of the common goods that guild wealth buys; -1 without.
int CheapestForWealth() {
    int cheapest = -1;
    for (int index = 0; index < static_cast<int>(kMarketGoods); ++index) {
        const WoodInfo& goods = CaravanGoods(kCommon, index);
        // An itemId of 0 marks a slot without goods, and sold goods are passed over, so a second
        // call after a purchase finds the next cheapest. The test for a negative index comes first
        // and keeps -1 from being looked up. Of equal prices the first wins: 90, 40, 40 gives
        // index 1.
        if (goods.itemId != 0 && goods.currency == kWealth && !goods.sold &&
            (cheapest < 0 || goods.price < CaravanGoods(kCommon, cheapest).price))
            cheapest = index;
    }
    return cheapest;
}

// Ana buys with her own wealth; the guild's funds stay, in her game and on the server.
int BuyWithOwnWealth(Driver& game, int funds, const std::string& shots) {
    OpenTheCaravan(game);
    GuildMarketFrame* market = GuildMarketFrame::m_pThis;
    EXPECT_EQ(Driver::text(market, "WealthCanvas.GuildWealthCanvs.Label"), FormatCount(kDonation));
    const int index = CheapestForWealth();
    // The ASSERT macros need a function that returns void, so the failure is added by hand before
    // leaving.
    if (index < 0) {
        ADD_FAILURE() << "the caravan offers nothing for guild wealth";
        return 0;
    }
    // A copy, so that the price and count stay as offered whatever the purchase does to the slot.
    const WoodInfo goods = CaravanGoods(kCommon, index);
    EXPECT_LE(goods.price, kDonation);
    const auto itemId = static_cast<uint16_t>(goods.itemId);
    const int held = CItemMgr::Instance()->GetItemNumByID(itemId);
    game.screenshot("guild_wealth_caravan_" + shots);
    game.tap(CaravanCell(index));
    EXPECT_TRUE(Driver::find(market, "CanvasPop.CanvasMain.ComfirmBtn.NumLabel")->isVisible());
    EXPECT_EQ(Driver::text(market, "CanvasPop.CanvasMain.ComfirmBtn.NumLabel"), FormatCount(goods.price));
    game.screenshot("guild_wealth_goods_" + shots);
    game.tap(market, "CanvasPop.CanvasMain.ComfirmBtn");
    game.waitUntil(
        [&] { return CaravanGoods(kCommon, index).sold == 1 && Me().GetGuildMoney() == kDonation - goods.price; });
    EXPECT_EQ(CItemMgr::Instance()->GetItemNumByID(itemId), held + goods.count);
    EXPECT_EQ(Driver::text(market, "WealthCanvas.GuildWealthCanvs.Label"), FormatCount(kDonation - goods.price));
    EXPECT_EQ(Me().GetConsortia().funds, funds) << "the guild's funds are not the caravan's";
    // The server keeps the two sums apart: the member's own balance pays the price, the guild's
    // funds do not move.
    game.withAccount([&](server::Account& account) {
        EXPECT_EQ(server::balance(account, Currency::GuildMoney), kDonation - goods.price);
        EXPECT_EQ(server::guildFundsOf(account), funds);
    });
    game.screenshot("guild_wealth_bought_" + shots);

    // A game that shows more wealth than the server holds hears the refusal in the screen's words, and the server's
    // figure.
    const int left = kDonation - goods.price;
    // The goods just bought are now marked sold, so this is another slot.
    const int dearer = CheapestForWealth();
    EXPECT_GE(dearer, 0) << "the caravan offers more for guild wealth";
    if (dearer >= 0) {
        const WoodInfo wanted = CaravanGoods(kCommon, dearer);
        // The refusal depends on this: with 90 left, goods at 100 are refused, but goods at 80
        // would simply be bought.
        EXPECT_GT(wanted.price, left);
        // Only this game's figure changes, to just enough for the goods; the server still holds
        // what is left.
        Me().SetGuildMoney(wanted.price);
        game.tap(CaravanCell(dearer));
        game.tap(market, "CanvasPop.CanvasMain.ComfirmBtn");
        game.waitUntil([] { return Driver::toast() == GetTextInfo(TextId{36232}); });
        // The price is above what is left, so this can't hold until the figure set above has been
        // replaced.
        game.waitUntil([&] { return Me().GetGuildMoney() == left; });
        EXPECT_EQ(CaravanGoods(kCommon, dearer).sold, 0);
        EXPECT_EQ(Driver::text(market, "WealthCanvas.GuildWealthCanvs.Label"), FormatCount(left));
        const auto* price = dynamic_cast<const D_Label*>(Controls(CaravanCell(dearer)).Find("CostCanvas.Label"));
        EXPECT_TRUE(price && price->GetColor() == engine::Color3(255, 0, 0)) << "red against what the server holds";
        game.screenshot("guild_wealth_refused_" + shots);
    }
    game.tap(market, "CloseImg");
    game.waitUntil([&] { return !IsShown(market); });
    return goods.price;
}

}  // namespace

class GuildWealthJourney : public testing::TestWithParam<DriverOptions> {};

TEST_P(GuildWealthJourney, WhatAMemberBuysInTheCaravanLeavesTheFundsThatTheOthersSee) {
    DriverOptions anas = GetParam();
    DriverOptions bens = GetParam();
    // The device is the one option in which the two differ, and so what tells Ben's game from
    // Ana's.
    bens.device = "ben-device";
    InNewProcess([&] { Prepare(anas, "Ana"); });
    InNewProcess([&] { Prepare(bens, "Ben"); });
    SecondGame ben(bens, BensSteps(bens));
    Driver game(anas);
    game.enterCity();
    // Ben is in his city before Ana gives anything, so his game has to learn of the new funds
    // while running.
    ben.play(game, kArrive);

    const int funds = Donate(game, anas.shotSuffix());
    EXPECT_EQ(ben.play(game, kReadFunds, "guild_wealth_ben_before"), FormatCount(funds));
    BuyWithOwnWealth(game, funds, anas.shotSuffix());
    // The same figure as before the purchase, not one lowered by the price.
    EXPECT_EQ(ben.play(game, kReadFunds, "guild_wealth_ben_after"), FormatCount(funds)) << "as before Ana bought";
}

// The name depends on the index alone: a third set of options would also be called Arabic, and
// GoogleTest wants each name once.
INSTANTIATE_TEST_SUITE_P(Sizes, GuildWealthJourney,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) {
                             return info.index == 0 ? std::string("English") : std::string("Arabic");
                         });
