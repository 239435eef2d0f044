// Every count that a screen shows the player in a form of its own choosing is written one way, grouped in thousands
// with a comma as the city's gold is, in either language, and still fits its plate: the top bar's gold, crystal and
// gems, the shop's balances and a building's price, the leaderboards' powers and wealth, a guild's entry limit, the
// price of founding one, the caravan's gems and a guild level's price.
// (The top bar's power keeps its own form, thousands set apart by a blank: see the first hour's power journey.)
#include <gmock/gmock.h>

#include "Model/Player.h"
#include "Net/Messages/BuildingBases.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Wallet.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/GuildSteps.h"
#include "Support/ShopSteps.h"
#include "Support/TextFit.h"
#include "UI/City/GameFrame.h"
#include "UI/City/GameFrame/Paths.h"
#include "UI/Guild/GuildMarketFrame.h"
#include "UI/Guild/MyConsortiaFrame.h"
#include "UI/Shop/ShopConfig.h"
#include "UI/Shop/ShopFrame.h"
#include "UI/Social/RankFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr int kGold = 12345, kCrystal = 20517, kGems = 1234;

// A place that shows a count: the screen, the control, and the figure as it must read.
struct Place {
    std::string name;
    const BaseFrame* screen;
    D_Control* label;
    std::string written;
};

D_Control* InList(const BaseFrame* screen, const char* list, int row, const char* path) {
    auto* rows = dynamic_cast<D_ListBox*>(Driver::find(screen, list));
    if (!rows || row >= rows->Count()) return nullptr;
    return Controls(static_cast<D_Control*>(rows->Data(row))).FindOptional(path);
}

// The figure reads as it must, and its words keep to their plate, unshrunk.
void Check(const Place& place) {
    SCOPED_TRACE(place.name);
    ASSERT_NE(place.label, nullptr);
    auto* label = dynamic_cast<D_Label*>(place.label);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), place.written);
    EXPECT_THAT(ShrunkTexts(label->getParent()), testing::IsEmpty());
    for (const std::string& overflow : OverflowingTexts())
        EXPECT_EQ(overflow.find(label->GetName()), std::string::npos) << overflow;
}

// A city with a Guild Hall, and more gold, crystal and gems than a thousand.
void Prepare(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) {
        PlaceBesideTheKeep(account, {.baseId = kGuildHouse, .level = 1});
        server::setBalance(account, Currency::Money, kGold);
        server::setBalance(account, Currency::Crystal, kCrystal);
        server::setBalance(account, Currency::Credit, kGems);
    });
}

void Tour(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.waitUntil([] { return GetMainPlayer()->GetMoney() == kGold && GetMainPlayer()->GetCredit() == kGems; });
    game.run(2);  // the top bar counts up to what is held
    const auto shot = [&](const std::string& name) { game.screenshot("counts_" + name + "_" + options.shotSuffix()); };

    const BaseFrame* hud = GameFrame::Instance();
    const auto gauge = [&](const char* canvas) {
        return Driver::find(hud, std::string("PlayerBaseInfo.AttrCanvs.") + canvas);
    };
    for (const Place& place : {
             Place{"top bar gold", hud, gauge("MoneyCanvs.Label"), "12,345"},
             Place{"top bar crystal", hud, gauge("CrystalCanvs.Label"), "20,517"},
             Place{"top bar gems", hud, Driver::find(hud, "PlayerBaseInfo.CashCanvs.Label"), "1,234"},
         })
        Check(place);
    shot("city");

    OpenShopTab(game, kShopEconomy);
    const BaseFrame* shop = ShopFrame::Instance();
    const auto* cards = shop->ui().Find<D_ListBox>("SubCanvas.SubListBox");
    int hall = 0;
    while (hall < cards->Count() && ShopCard(hall).Find("ItemCreateCanvas")->getTag() != kGuildHouse) ++hall;
    ASSERT_LT(hall, cards->Count());
    for (const Place& place : {
             Place{"shop gold", shop, Driver::find(shop, "ButtomCanvas.MoneyCanvas.Label"), "12,345"},
             Place{"shop crystal", shop, Driver::find(shop, "ButtomCanvas.CrystalCanvas.Label"), "20,517"},
             Place{"shop gems", shop, Driver::find(shop, "ButtomCanvas.CashCanvas.Label"), "1,234"},
             Place{"shop Guild Hall price", shop, ShopCard(hall).Find("ItemCreateCanvas.ProduceCanvs.ProduceLabel"),
                   "5,000"},
         })
        Check(place);
    shot("shop");
    game.pressBack();
    game.pressBack();
    game.waitUntil([] { return !IsShown(ShopFrame::Instance()); });

    game.tap(hud, city_hud::kRankings);
    game.giveName("Ada");
    game.tap(hud, city_hud::kRankings);
    const auto loaded = [] {
        return IsShown(g_pRankFrame) && !Driver::find(g_pRankFrame, "CanvsMain.LabelLoading")->isVisible();
    };
    game.waitUntil(loaded);
    game.tap(g_pRankFrame, "CanvsMain.PageCanvs.FristCanvs");
    game.waitUntil([&] { return loaded() && InList(g_pRankFrame, "CanvsMain.RankList", 0, "ItemCanvs.Name"); });
    Check({"power board", g_pRankFrame, InList(g_pRankFrame, "CanvsMain.RankList", 0, "ItemCanvs.PowerCanvas.LabelNum"),
           "18,000"});
    game.tap(g_pRankFrame, "CanvasTab_3");
    game.waitUntil(
        [&] { return loaded() && InList(g_pRankFrame, "CanvsMain.ConsortiaListBox_Wealth", 0, "ItemCanvs"); });
    Check({"guilds by wealth", g_pRankFrame,
           InList(g_pRankFrame, "CanvsMain.ConsortiaListBox_Wealth", 0, "ItemCanvs.NumCanvas.LabelNum"), "16,400"});
    shot("wealth");
    game.tap(g_pRankFrame, "CanvsMain.SelfInfoCanvs.SwitchCanvs");
    game.waitUntil(
        [&] { return loaded() && InList(g_pRankFrame, "CanvsMain.ConsortiaListBox_Power", 0, "ItemCanvs"); });
    Check({"guilds by power", g_pRankFrame,
           InList(g_pRankFrame, "CanvsMain.ConsortiaListBox_Power", 0, "ItemCanvs.NumCanvas.LabelNum"), "32,100"});
    game.pressBack();
    game.waitUntil([] { return !IsShown(g_pRankFrame); });

    ASSERT_NO_FATAL_FAILURE(TapTheGuildHouse(game, "ConsortiaBtn"));
    game.waitUntil([] {
        return IsShown(g_pMyConsortiaFrame) &&
               !Driver::find(g_pMyConsortiaFrame, "CanvsRank.LabelLoading")->isVisible();
    });
    Check({"guild list entry limit", g_pMyConsortiaFrame,
           InList(g_pMyConsortiaFrame, "CanvsRank.ConsortiaListBox", 0, "ItemCanvs.LimitBattlePowerCanvas.LabelNum"),
           "4,000"});
    shot("guilds");

    game.tap(g_pMyConsortiaFrame, "CanvasTab_2");
    Check({"guild founding price", g_pMyConsortiaFrame,
           Driver::find(g_pMyConsortiaFrame, "CanvsCreate.CanvasOk.NumLabel"), "20,000"});
    shot("founding");
    game.pressBack();
    game.waitUntil([] { return !IsShown(g_pMyConsortiaFrame); });

    JoinTheWardens(game);
    OpenTheCaravan(game);
    const BaseFrame* caravan = GuildMarketFrame::m_pThis;
    Check({"caravan gems", caravan, Driver::find(caravan, "WealthCanvas.CashCanvs.Label"), "1,234"});
    shot("caravan");
    game.pressBack();
    game.waitUntil([] { return !IsShown(GuildMarketFrame::m_pThis); });

    ASSERT_NO_FATAL_FAILURE(TapTheGuildHouse(game, "ConsortiaBtn"));
    game.waitUntil([] { return IsShown(g_pMyConsortiaFrame); });
    game.tap(g_pMyConsortiaFrame, "CanvasTab_3");
    game.waitUntil([] { return InList(g_pMyConsortiaFrame, "CanvsResearch.ResearchListBox", 0, "ItemCanvs"); });
    Check({"guild level price", g_pMyConsortiaFrame,
           InList(g_pMyConsortiaFrame, "CanvsResearch.ResearchListBox", 0, "ItemCanvs.MoneyCanvas.LabelNum"), "4,400"});
    shot("research");
}

void Play(const DriverOptions& options) {
    InNewProcess([&] { Prepare(options); });
    InNewProcess([&] { Tour(options); });
}

TEST(CountsJourney, AreWrittenOneWayAndFitTheirPlates) {
    Play({.width = 1280, .height = 720});
}

TEST(CountsJourney, AreWrittenOneWayAndFitTheirPlatesRightToLeft) {
    Play({.width = 1024, .height = 768, .language = "ar"});
}

}  // namespace
