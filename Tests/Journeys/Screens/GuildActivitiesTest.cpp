// The guild's activities, reached from the guild house and the caravan: the hub of its events, the guild boss woken by
// its leader at a chosen hour and fought, and the guild market, whose goods are bought for money, gems and guild wealth
// with the balances as the server keeps them.
#include <gmock/gmock.h>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/TextUtil.h"
#include "Data/Records/Building.h"
#include "Data/Records/Item.h"
#include "Engine/Node.h"
#include "Model/CItemMgr.h"
#include "Model/DungePlayer.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Net/Messages/Guild.h"
#include "Server/Features/Bag.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Guild.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "Support/DropPoint.h"
#include "Support/GuildSteps.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Guild/ConsortiaActivityFrame.h"
#include "UI/Guild/ConsortiaBossFrame.h"
#include "UI/Guild/GuildMarketFrame.h"
#include "UI/Guild/MyConsortiaFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/Prices.h"

namespace {

// Prepare passes these numbers to the server as a building's baseId; this one also needs a hero
// assigned to it before it is placed.
constexpr uint16_t kHeroSite = 15;
constexpr int kRowsBelowTheKeep = 6;
// Donate expects the guild's funds, its wealth and its points to reach exactly this figure, so it
// must stay within the 3000 hero clips that Prepare grants. It must also cover kFirstBossPrice:
// 2500 - 500 leaves 2000 in the funds.
constexpr int kDonation = 2500;
constexpr int kStartingMoney = 30000;  // the guild's founding takes 20000
// BuyInTheMarket expects exactly this sum less the rare goods' total, so no earlier step may spend
// gems and the total may not exceed 1000.
constexpr int kStartingGems = 1000;
// Tab numbers as Goods takes them, counted from zero, while the controls count from one: kRare is
// 1 but its tab is CanvasTab_2.
constexpr int kCommon = 0;
constexpr int kRare = 1;
constexpr int kReward = 2;
// A value of the goods' currency field, not a tab, although it has the same number as kReward.
constexpr int kMoney = 2;
constexpr int kBosses = 3;
constexpr int kFirstBossPrice = 500;
constexpr int kFirstBossHp = 400000;
constexpr int kLaid = 3;
// Passed to waitUntil as its limit for the one wait that lasts as long as a whole fight.
constexpr double kLongestFight = 240;
constexpr double kToastSeconds = 4;  // for the hub's notices to fade from the next screenshots

// Controls are looked up by these names, so the spelling has to match the layout's.
constexpr const char* kBottom = "ContentCanvas.ButtomCanvas";

// Gives the live player, so a condition that calls it inside waitUntil reads the current balances
// on each check.
Player& Me() {
    return *GetMainPlayer();
}

// The frame's pointer is read again at each call, here and in Boss and Hub, so a wait can begin
// before the frame exists and still see it appear.
GuildMarketFrame* Market() {
    return GuildMarketFrame::m_pThis;
}

ConsortiaBossFrame* Boss() {
    return ConsortiaBossFrame::m_pThis;
}

ConsortiaActivityFrame* Hub() {
    return ConsortiaActivityFrame::m_pThis;
}

D_Control* GoodsCell(int index) {
    return CaravanCell(index);
}

// The reference leads to the goods as they stand now, whose sold mark changes with a purchase.
// Code that compares before and after takes a copy first.
const WoodInfo& Goods(int tab, int index) {
    return CaravanGoods(tab, index);
}

// Writes the account's starting state through the server and plays nothing. It runs in a process
// of its own, and the journey enters the city afterwards in another, so the buildings and balances
// are there from the moment that session loads.
void Prepare(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) {
        server::giveName(account, "Wren");
        // The first building of the account is taken as the keep, and the new houses are placed
        // relative to it.
        const server::Building& centre = server::buildingsOf(account).begin()->second;
        const int x = centre.x;
        const int y = centre.y + kRowsBelowTheKeep;
        // The guild house, the item house that the bag needs, and a hero site: only heroes fight the boss.
        for (const uint16_t kind : {kGuildHouse, kItemHouse, kHeroSite}) {
            // Each house starts from the same column and slides right one tile at a time until it
            // fits. If the guild house takes the first free place, the item house moves on past
            // it.
            server::Building house{.baseId = kind, .level = 1, .x = x, .y = y};
            // The account's first hero is set on the site, so the account must already have at
            // least one.
            if (kind == kHeroSite) house.heroId = server::heroesOf(account).begin()->first;
            while (!server::city::standsFree(account, house)) ++house.x;
            // Added before the next house is tried, so that standsFree takes this one into
            // account.
            server::city::addBuilding(account, house);
        }
        // Balances are set outright, not added to, so later checks can name exact sums such as
        // 1000 gems less the price paid.
        server::setBalance(account, Currency::Money, kStartingMoney);
        server::setBalance(account, Currency::Credit, kStartingGems);
        server::setBalance(account, Currency::HeroClip, 3000);
    });
}

// A guild of the player's own, with no funds yet.
void FoundAGuild(Driver& game) {
    // The founding leaves the guild's own frame open. It is closed and waited for here because the
    // next step taps a building in the city.
    FoundAGuildByTaps(game, "Hollow Oaks");
    game.tap(g_pMyConsortiaFrame, "CloseImg");
    game.waitUntil([] { return !IsShown(g_pMyConsortiaFrame); });
}

// Guild wealth and guild points from a donation of hero clips.
void Donate(Driver& game) {
    TapTheGuildHouse(game, "ConsortiaBtn");
    game.waitUntil([] { return IsShown(g_pMyConsortiaFrame); });
    // Held in a local so that the tap on the close button and the wait after it concern the same
    // frame.
    MyConsortiaFrame* guild = g_pMyConsortiaFrame;
    DonateByTaps(game, kDonation);
    // All three figures must arrive before the frame closes. They are compared for equality, not
    // as a rise, which holds because the guild is new: 0 + 2500 in each.
    game.waitUntil([] {
        return Me().GetConsortia().funds == kDonation && Me().GetGuildMoney() == kDonation &&
               Me().GetConsortiaPoint() == kDonation;
    });
    game.tap(guild, "CloseImg");
    game.waitUntil([&] { return !IsShown(guild); });
}

// Compares at once and does not wait, so callers first wait for the change they caused to reach
// the player. Otherwise the server could already hold the new sum while the player still shows the
// old one.
void ExpectBalancesAsTheServerHasThem(Driver& game) {
    game.withAccount([](server::Account& account) {
        EXPECT_EQ(server::balance(account, Currency::Money), Me().GetMoney());
        EXPECT_EQ(server::balance(account, Currency::Credit), Me().GetCredit());
        EXPECT_EQ(server::balance(account, Currency::GuildMoney), Me().GetGuildMoney());
        EXPECT_EQ(server::guildFundsOf(account), Me().GetConsortia().funds);
    });
}

// Taps through the five entries and ends inside the boss's frame, where
// ThePoorGuildCannotWakeItsBoss picks up. Entries are counted from 0 in the list but from 1 by
// GetActivity: row 0 gives 1, row 3 gives 4, and row 4 changes nothing.
void VisitTheHub(Driver& game, const std::string& shots) {
    TapTheGuildHouse(game, "ConsortiaBossBtn");
    game.waitUntil([] { return IsShown(Hub()); });
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(Hub(), "CanvasMain.ListBoxActivity"));
    ASSERT_EQ(list->Count(), 5);
    // Until an event is chosen, a line stands in the place of its panel.
    EXPECT_TRUE(Driver::find(Hub(), "LabelChoose")->IsVisibleEx());
    EXPECT_EQ(Driver::text(Hub(), "LabelChoose"), GetTextInfo(174275));
    game.screenshot("guild_hub_" + shots);

    D_Control* boss = Controls(list->Data(0)).Find("CanvasItem");
    game.tap(boss);
    EXPECT_EQ(Hub()->GetActivity(), 1);
    EXPECT_FALSE(Driver::find(Hub(), "LabelChoose")->IsVisibleEx());
    game.waitUntil([] { return Driver::find(Hub(), "BottomCanvas")->isVisible(); });
    // This tip depends on the guild being new: the check has to come before WakeAndFightTheBoss
    // sets an hour or wakes a boss.
    EXPECT_EQ(Driver::text(Hub(), "BottomCanvas.LabelTip2"), GetTextInfo(44035)) << "no boss woken, no hour set";
    game.screenshot("guild_hub_boss_" + shots);

    // The boss's entry was chosen just before, so an activity that is still 1 shows that this tap
    // was turned down and did not clear the choice.
    game.tap(Controls(list->Data(4)).Find("CanvasItem"));
    EXPECT_EQ(Driver::toast(), GetTextInfo(40093));
    EXPECT_EQ(Hub()->GetActivity(), 1) << "the entry of events to come is never chosen";

    game.tap(Controls(list->Data(1)).Find("CanvasItem"));
    EXPECT_EQ(Hub()->GetActivity(), 2);
    EXPECT_EQ(Driver::text(Hub(), "BottomCanvas.LabelTitle"), GetTextInfo(44014));
    // The torch war's seasons run on the server's clock: the hub counts down to the war, or calls to it.
    const std::string betweenSeasons = GetTextInfo(TextId{141000});
    game.waitUntil([&] {
        const std::string tip = Driver::text(Hub(), "BottomCanvas.LabelTip2");
        return tip == GetTextInfo(44033) || tip == GetTextInfo(44034);
    });
    game.screenshot("guild_hub_torch_" + shots);
    game.tap(Controls(list->Data(2)).Find("CanvasItem"));
    EXPECT_EQ(Hub()->GetActivity(), 3);
    // The guild battle's seasons run on the server's clock: the hub counts down to the war, or to its end.
    game.waitUntil([&] { return !Driver::text(Hub(), "BottomCanvas.LabelTime").empty(); });
    EXPECT_EQ(Driver::text(Hub(), "BottomCanvas.LabelTitle"), GetTextInfo(34583));
    const std::string tip = Driver::text(Hub(), "BottomCanvas.LabelTip2");
    // Either text is right, since the season's phase depends on when the test runs; the tip itself
    // is printed on failure.
    EXPECT_TRUE(tip == GetTextInfo(34585) || tip == GetTextInfo(34584)) << tip;
    game.screenshot("guild_hub_battle_" + shots);
    game.tap(Controls(list->Data(3)).Find("CanvasItem"));
    EXPECT_EQ(Hub()->GetActivity(), 4);
    // The territory war prepares: the guild fights its first boss while the preparation counts down.
    game.waitUntil([&] { return Driver::find(Hub(), "StrongholdCanvas.CanvasChallenge")->isVisible(); });
    EXPECT_TRUE(Driver::find(Hub(), "StrongholdCanvas.LabelTime")->isVisible());
    game.screenshot("guild_hub_territory_" + shots);
    // The territory entry is the chosen one here, so the first tap only moves the choice back to
    // the boss and the second enters.
    game.tap(Controls(list->Data(0)).Find("CanvasItem"));
    game.tap(Controls(list->Data(0)).Find("CanvasItem"));
    game.waitUntil([] { return IsShown(Boss()); });
    EXPECT_FALSE(IsShown(Hub())) << "a second tap on the chosen entry enters it";
}

// Looked up afresh at each call, as are the rows below, so no wait holds on to a row that a
// refresh may have replaced.
D_ListBox* BossRows() {
    return dynamic_cast<D_ListBox*>(Driver::find(Boss(), "CanvasInfo.BossListBox"));
}

Controls BossRow(int index) {
    return Controls(BossRows()->Data(index));
}

// Row 0 is the player's own standing and the members follow from row 1. A guild of one member
// therefore has two rows, which is the count the waits look for.
D_ListBox* RankRows() {
    return dynamic_cast<D_ListBox*>(Driver::find(Boss(), "CanvasInfo.CanvasButtom_Right.RankListBox"));
}

// A guild without the funds to wake its first boss shows the price in red, and a tap says why, as every price that
// cannot be paid; the ranking lists the guild's members before anyone has fought.
void ThePoorGuildCannotWakeItsBoss(Driver& game, const std::string& shots) {
    // Needs the boss's frame already open, as VisitTheHub leaves it, and must run before Donate,
    // while the funds are 0 against a price of 500.
    game.waitUntil([] { return BossRow(0).Find("CanvasOpen")->isVisible() && RankRows()->Count() == 2; });
    const auto* price = dynamic_cast<const D_Label*>(BossRow(0).Find("CanvasOpen.NumLabel"));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->GetText(), FormatCount(kFirstBossPrice));
    EXPECT_EQ(price->GetColor(), PriceColor(false)) << "the guild holds " << Me().GetConsortia().funds;
    EXPECT_EQ(Controls(RankRows()->Data(1)).GetText("NameLabel"), "Wren") << "the leader, who has not fought";
    // The refusal comes as a toast in place of the timing frame, so both are checked: the text
    // appears and the frame does not.
    game.tap(BossRow(0).Find("CanvasOpen"));
    EXPECT_EQ(Driver::toast(), GetTextInfo(TextId{36123}));
    EXPECT_FALSE(IsShown(BossTimingFrame::m_pThis));
    game.screenshot("guild_boss_poor_" + shots);
    // Closed again because Donate starts from the city, with a tap on the guild house.
    game.tap(Boss(), "CloseImg");
    game.waitUntil([] { return !IsShown(Boss()); });
}

void OpenTheBoss(Driver& game) {
    TapTheGuildHouse(game, "ConsortiaBossBtn");
    game.waitUntil([] { return IsShown(Hub()); });
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(Hub(), "CanvasMain.ListBoxActivity"));
    // The first tap chooses the boss's entry and the second enters it, as VisitTheHub shows.
    game.tap(Controls(list->Data(0)).Find("CanvasItem"));
    game.tap(Controls(list->Data(0)).Find("CanvasItem"));
    game.waitUntil([] { return IsShown(Boss()); });
}

// The leader picks the half hour after the next and cancels it, then wakes the first boss at once and fights it.
void WakeAndFightTheBoss(Driver& game, const std::string& shots) {
    // Needs the donation made and the boss's frame open. It ends with that frame closed, the funds
    // 500 lower and the guild wealth cut to 3, which the market's checks then start from.
    game.waitUntil([] { return BossRow(0).Find("CanvasOpen")->isVisible(); });
    ASSERT_EQ(BossRows()->Count(), kBosses);
    EXPECT_EQ(dynamic_cast<const D_Label*>(BossRow(0).Find("CanvasOpen.NumLabel"))->GetColor(), PriceColor(true));
    // Waking spends the guild's funds, and the price shows their picture, not the player's gold coin.
    const auto* currency = dynamic_cast<const D_Image*>(BossRow(0).Find("CanvasOpen.ProduceImage"));
    ASSERT_NE(currency, nullptr);
    EXPECT_THAT(currency->GetImage().name, testing::EndsWith("Consortia/consortia_wealth.png"));
    // Lets earlier notices go before the picture is taken.
    game.run(kToastSeconds);
    game.screenshot("guild_boss_" + shots);

    game.tap(BossRow(0).Find("CanvasOpen"));
    game.waitUntil([] { return IsShown(BossTimingFrame::m_pThis); });
    EXPECT_EQ(Driver::text(BossTimingFrame::m_pThis, "TxtLabel"), GetTextInfo(36168));
    // With no hour set, this button turns the question into the hour picker and then hides. Once
    // an hour is set, the same button cancels it, as the second tap on it below does.
    game.tap(BossTimingFrame::m_pThis, "CancelCanvs");
    EXPECT_FALSE(Driver::find(BossTimingFrame::m_pThis, "CancelCanvs")->isVisible()) << "the picker";
    // The hour offered first is kept so that the step made with LstBtn can be seen to change it.
    const std::string first = Driver::text(BossTimingFrame::m_pThis, "TimeTxtLabel");
    game.tap(BossTimingFrame::m_pThis, "LstBtn");
    const std::string chosen = Driver::text(BossTimingFrame::m_pThis, "TimeTxtLabel");
    EXPECT_NE(chosen, first);
    game.screenshot("guild_boss_time_" + shots);
    // In the picker this confirms the chosen hour. Without the picker, as further below, the same
    // button wakes the boss at once.
    game.tap(BossTimingFrame::m_pThis, "OKCanvs");
    game.waitUntil([] { return IsShown(Boss()) && BossRow(0).Find("CanvasSetTime")->isVisible(); });
    // The row must repeat the picker's text exactly, so both have to write the hour in the same
    // form.
    EXPECT_EQ(BossRow(0).GetText("CanvasSetTime.TimeLabel"), chosen);
    game.screenshot("guild_boss_time_set_" + shots);
    game.tap(BossRow(0).Find("CanvasSetTime"));
    game.waitUntil([] { return IsShown(BossTimingFrame::m_pThis); });
    game.tap(BossTimingFrame::m_pThis, "CancelCanvs");
    // The row must lose its hour before the boss can be woken at once, since the next tap needs
    // CanvasOpen back in its place.
    game.waitUntil([] { return IsShown(Boss()) && !BossRow(0).Find("CanvasSetTime")->isVisible(); });

    // Read after the cancelled hour, so the difference below is the price of the waking alone:
    // 2500 - 500 = 2000.
    const int funds = Me().GetConsortia().funds;
    game.tap(BossRow(0).Find("CanvasOpen"));
    game.waitUntil([] { return IsShown(BossTimingFrame::m_pThis); });
    game.tap(BossTimingFrame::m_pThis, "OKCanvs");
    game.waitUntil([] { return IsShown(Boss()) && BossRow(0).Find("CanvasTime")->isVisible(); });
    EXPECT_EQ(Me().GetConsortia().funds, funds - kFirstBossPrice);
    EXPECT_TRUE(Me().GetConsortia().bossOpen) << "the guild heard it wake";
    ExpectBalancesAsTheServerHasThem(game);
    game.screenshot("guild_boss_awake_" + shots);
    // The boss's clock in the player's words: Arabic writes no letters for its units.
    EXPECT_THAT(BossRow(0).GetText("BattleTime.TimeLabel"),
                testing::MatchesRegex(IsArial() ? "[0-9]+:[0-9][0-9]" : "[0-9]+m[0-9]+s"));

    game.tap(BossRow(0).Find("CanvasTime.CanvasEnter"));
    // The interlude must be gone as well, or the taps that follow could land on it and not on the
    // battlefield.
    game.waitUntil([] {
        return GameLogic::Instance()->GetState() == E_Game_State::GuildBoss && IsShown(g_pBattleFrame) &&
               !IsShown(g_pInterludeFrame);
    });
    // There may be no point to drop at, so the optional is checked before it is read.
    const std::optional<engine::Point> drop = DropPoint();
    ASSERT_TRUE(drop);
    // The taps go to one and the same spot; the fight then runs by itself to its report.
    for (int i = 0; i < kLaid; ++i) game.tapAt(*drop);
    game.run(2);
    game.screenshot("guild_boss_fight_" + shots);
    game.waitUntil([] { return IsShown(g_pBattleReportFrame); }, kLongestFight);
    game.screenshot("guild_boss_result_" + shots);
    // Read while the report is still up and kept, because the ranking and the boss's remaining
    // health are both checked against it after the exit.
    const int damage = GetDungePlayer()->GetBossAttackHP();
    // With no damage the comparisons below would hold even if nothing had been recorded.
    EXPECT_GT(damage, 0);
    game.tap(g_pBattleReportFrame, "ExitBtn");
    game.waitUntil([] { return IsShown(Boss()) && RankRows()->Count() == 2; });
    game.waitUntil([] { return BossRow(0).Find("CanvasTime")->isVisible(); });
    // The leader is the one member who fought, so the member's row and the own row must show the
    // same figure.
    EXPECT_EQ(Controls(RankRows()->Data(1)).GetText("AttackCanvas.LabelNum"), FormatCount(damage));
    EXPECT_EQ(Controls(RankRows()->Data(0)).GetText("AttackCanvas.LabelNum"), FormatCount(damage)) << "the own row";
    // Health lost carries over from the fight to the row: damage of 1200, for example, would leave
    // 398,800 of 400,000.
    EXPECT_EQ(BossRow(0).GetText("CanvasTime.HpLabel_Cur"), FormatCount(kFirstBossHp - damage));
    EXPECT_NE(BossRow(0).GetText("CanvasTime.CanvasEnter.TimeLabel"), GetTextInfo(60315))
        << "a rest before the next fight";
    game.screenshot("guild_boss_ranked_" + shots);

    // A skip of the rest that the server refuses, as a game that shows more wealth than it holds asks for it, says why
    // and shows what the server holds.
    constexpr int kLeft = 3;
    // The wealth shown before the cut, put back into the player below so that the game believes it
    // can pay.
    const int shown = Me().GetGuildMoney();
    game.withAccount([](server::Account& account) { server::setBalance(account, Currency::GuildMoney, kLeft); });
    // The server's 3 has to arrive before the old sum is put back; if it came later it would
    // overwrite that sum, and the game would no longer show more than the server holds.
    game.waitUntil([] { return Me().GetGuildMoney() == kLeft; });
    // Changes the player's copy alone; the server still holds 3 and so refuses the payment.
    Me().SetGuildMoney(shown);
    game.tap(BossRow(0).Find("CanvasTime.CanvasEnter"));
    game.waitUntil([] { return IsShown(PayAlertFrame::m_pThis); });
    game.tap(PayAlertFrame::Instance(), "CanvasMain.SubMitCanvas");
    game.waitUntil([] { return IsShown(Boss()) && Driver::toast() == GetTextInfo(TextId{34274}); });
    // The refusal must also correct the display, from the sum set above back to the server's 3.
    game.waitUntil([] { return Me().GetGuildMoney() == kLeft; });
    EXPECT_NE(GameLogic::Instance()->GetState(), E_Game_State::GuildBoss);
    // The row and the vanished interlude show that the refused skip left the player at the boss's
    // frame, able to close it.
    game.waitUntil([] { return BossRow(0).Find("CanvasTime")->isVisible() && !IsShown(g_pInterludeFrame); });
    game.screenshot("guild_boss_skip_refused_" + shots);
    game.tap(Boss(), "CloseImg");
    game.waitUntil([] { return !IsShown(Boss()); });
}

void OpenTheMarket(Driver& game) {
    OpenTheCaravan(game);
    EXPECT_EQ(Me().GetCaravanLevel(), 1);
}

// The first of the common goods that money buys, for a price that the player can pay.
int FirstPricedInMoney() {
    // An itemId of 0 marks an empty place and is passed over.
    for (int index = 0; index < static_cast<int>(kMarketGoods); ++index)
        if (Goods(kCommon, index).itemId != 0 && Goods(kCommon, index).currency == kMoney) return index;
    // No goods for money gives -1, which the caller must rule out before using it as an index.
    return -1;
}

// Buys one common item for money, then the rare goods together for gems, then claims a reward. It
// relies on Donate for the reward tab's figure and on the gems being untouched until now.
void BuyInTheMarket(Driver& game, const std::string& shots) {
    OpenTheMarket(game);
    game.screenshot("guild_market_" + shots);
    // Each of the goods is named under its picture before it is tapped, clear of its price.
    int named = 0;
    for (int goodsIndex = 0; goodsIndex < static_cast<int>(kMarketGoods); ++goodsIndex) {
        const auto itemId = static_cast<uint16_t>(Goods(kCommon, goodsIndex).itemId);
        const T_ItemInfo* record = itemId != 0 ? CItemMgr::GetItemDBInfo(itemId) : nullptr;
        // Empty places, items without a record and places without a cell are passed over; the
        // count after the loop makes sure that enough were looked at.
        if (!record || !GoodsCell(goodsIndex)) continue;
        const Controls cell(GoodsCell(goodsIndex));
        const auto* name = cell.Find<D_Label>("NameLabel");
        ASSERT_TRUE(name->IsVisibleEx()) << itemId;
        EXPECT_EQ(name->GetText(), GetTextInfo(record->NameId));
        // The box of the drawn words is measured, not that of the label, which may be wider than
        // its text.
        const engine::Rect words = name->GetTextNode()->getWorldBoundingBox();
        EXPECT_FALSE(words.intersects(cell.Find("CostCanvas")->getWorldBoundingBox())) << name->GetText();
        EXPECT_FALSE(words.intersects(cell.Find("ImgItem")->getWorldBoundingBox())) << name->GetText();
        ++named;
    }
    // At least three names must have been checked, or the loop could pass by skipping everything.
    EXPECT_GT(named, 2);
    const int index = FirstPricedInMoney();
    ASSERT_GE(index, 0);
    // A copy, together with the money and the count held, taken before the tap, since the purchase
    // changes the originals.
    const WoodInfo goods = Goods(kCommon, index);
    const int money = Me().GetMoney();
    const auto itemId = static_cast<uint16_t>(goods.itemId);
    const int held = CItemMgr::Instance()->GetItemNumByID(itemId);
    game.tap(GoodsCell(index));
    ASSERT_TRUE(Driver::find(Market(), "CanvasPop")->isVisible());
    EXPECT_TRUE(Driver::find(Market(), "CanvasPop.CanvasMain.ComfirmBtn.NumLabel")->isVisible());
    if (g_Lang == kLangArabic) {
        // Read from the right, the held count and the limit in its words run as one, the held count first.
        EXPECT_THAT(Driver::text(Market(), "CanvasPop.CanvasMain.haveNum"),
                    testing::HasSubstr(std::to_string(held) + " " +
                                       Format(GetTextInfo(TextId{175560}), CItemMgr::GetItemDBInfo(itemId)->StackNum)));
        // The limit is already part of the held line here, so its own label must stay empty and
        // not show it twice.
        EXPECT_EQ(Driver::text(Market(), "CanvasPop.CanvasMain.MaxNum"), "");
    }
    // The held line starts where the item's name starts, on the side that both are read from.
    const auto wordsOf = [](std::string_view path) {
        const auto* label = dynamic_cast<const D_Label*>(Driver::find(Market(), path));
        return label && label->GetTextNode() ? label->GetTextNode()->getWorldBoundingBox() : engine::Rect();
    };
    // Arabic lines share their right edge and the others their left, so a different side is
    // compared for each, with 2 units of tolerance.
    const engine::Rect name = wordsOf("CanvasPop.CanvasMain.NameLabel");
    const engine::Rect heldWords = wordsOf("CanvasPop.CanvasMain.ShowNumLabel");
    if (g_Lang == kLangArabic)
        EXPECT_NEAR(heldWords.maxX(), name.maxX(), 2);
    else
        EXPECT_NEAR(heldWords.minX(), name.minX(), 2);
    game.screenshot("guild_market_goods_" + shots);
    game.tap(Market(), "CanvasPop.CanvasMain.ComfirmBtn");
    game.waitUntil([&] { return Goods(kCommon, index).sold == 1 && Me().GetCaravanExp() > 0; });
    // The money is waited for separately from the sold mark, as the two need not reach the player
    // together.
    game.waitUntil([&] { return Me().GetMoney() == money - goods.price; });
    // One purchase hands over the whole lot of goods.count, not a single item.
    EXPECT_EQ(CItemMgr::Instance()->GetItemNumByID(itemId), held + goods.count);
    EXPECT_TRUE(Controls(GoodsCell(index)).Find("ImgOK")->isVisible()) << "sold";
    ExpectBalancesAsTheServerHasThem(game);

    game.tap(Market(), "CanvasTab_2");
    // The tab's goods are waited for before they are added up, or the total could come out as 0.
    game.waitUntil([] { return Goods(kRare, 0).itemId != 0; });
    int rareTotal = 0;
    // Adds up what buying the whole tab should cost: places that are empty or already sold are
    // left out.
    for (int slot = 0; slot < static_cast<int>(kMarketGoods); ++slot)
        if (Goods(kRare, slot).itemId != 0 && !Goods(kRare, slot).sold) rareTotal += Goods(kRare, slot).price;
    ASSERT_GT(rareTotal, 0);
    game.screenshot("guild_market_rare_" + shots);
    game.tap(Market(), Format("%s.InfoCanvas_2.BtnBuyAll", kBottom));
    game.waitUntil([] { return IsShown(PayAlertFrame::m_pThis); });
    game.tap(PayAlertFrame::Instance(), "CanvasMain.SubMitCanvas");
    // The gems must fall by exactly the total worked out before the purchase: with goods for 640
    // in all, 1000 - 640 leaves 360.
    game.waitUntil([&] { return Me().GetCredit() == kStartingGems - rareTotal && Goods(kRare, 0).sold == 1; });
    ExpectBalancesAsTheServerHasThem(game);

    game.tap(Market(), "CanvasTab_3");
    // Still the full 2500, though of the figures that Donate raised the guild wealth has been cut
    // to 3 and the funds have paid 500 for the boss.
    EXPECT_EQ(Driver::text(Market(), Format("%s.InfoCanvas_3.ValueLabel", kBottom)), FormatCount(kDonation));
    game.screenshot("guild_market_rewards_" + shots);
    const WoodInfo reward = Goods(kReward, 0);
    ASSERT_NE(reward.itemId, 0);
    // Counted beforehand because the bag may already hold some of this item, for instance from the
    // purchases above.
    const int rewardsHeld = CItemMgr::Instance()->GetItemNumByID(static_cast<uint16_t>(reward.itemId));
    game.tap(GoodsCell(0));
    EXPECT_TRUE(Driver::find(Market(), "CanvasPop.CanvasMain.ComfirmBtn.ClaimLabel")->isVisible()) << "free";
    game.tap(Market(), "CanvasPop.CanvasMain.ComfirmBtn");
    game.waitUntil([] { return Goods(kReward, 0).sold == 1; });
    EXPECT_EQ(CItemMgr::Instance()->GetItemNumByID(static_cast<uint16_t>(reward.itemId)), rewardsHeld + reward.count);

    // The help button stands clear of the balances beside the tabs.
    for (const char* balance : {"WealthCanvas.CashCanvs", "WealthCanvas.GuildWealthCanvs"})
        EXPECT_FALSE(Driver::find(Market(), "CanvasHelp")
                         ->getWorldBoundingBox()
                         .intersects(Driver::find(Market(), balance)->getWorldBoundingBox()))
            << balance;
    game.tap(Market(), "CanvasHelp");
    EXPECT_TRUE(Driver::find(Market(), "HelpCanvs")->isVisible());
    game.screenshot("guild_market_help_" + shots);
    // Back must close the help alone and leave the market open behind it.
    game.pressBack();
    EXPECT_TRUE(Driver::find(Market(), "ContentCanvas")->isVisible());
    ExpectBalancesAsTheServerHasThem(game);
}

}  // namespace

class GuildActivitiesJourney : public testing::TestWithParam<DriverOptions> {};

// The account is prepared in one process and played in a second. The steps form a single chain:
// the hub leaves the boss's frame open for the poor guild's check, the donation then pays for the
// waking, and the market comes last because the fight's end fixes the wealth it starts from.
TEST_P(GuildActivitiesJourney, VisitsTheHubAndBuysInTheMarket) {
    const DriverOptions options = GetParam();
    InNewProcess([&] { Prepare(options); });
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        FoundAGuild(game);
        VisitTheHub(game, options.shotSuffix());
        ThePoorGuildCannotWakeItsBoss(game, options.shotSuffix());
        Donate(game);
        OpenTheBoss(game);
        WakeAndFightTheBoss(game, options.shotSuffix());
        BuyInTheMarket(game, options.shotSuffix());
        game.run(1);
    });
}

INSTANTIATE_TEST_SUITE_P(Sizes, GuildActivitiesJourney,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) {
                             // Names go by position, so a third set of options would need a name
                             // of its own here: gtest requires them to be unique.
                             return info.index == 0 ? std::string("English") : std::string("Arabic");
                         });
