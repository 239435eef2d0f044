// The hero handbook and the shard shop: from the city's drawer the handbook lists a line whose fragments are all there
// first, its page says what each of the hero's figures does and exchanges the fragments for the line's hero card, and
// from the handbook the hero screen leads on to the shard shop, where two heroes are bought at once. What was bought is
// still there after a restart.
#include <gmock/gmock.h>

#include "App/TextUtil.h"
#include "Data/Records/Building.h"
#include "Data/Records/Hero.h"
#include "Data/StaticDB.h"
#include "Journeys/Heroes/HeroSteps.h"
#include "Model/CItemMgr.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/Messages/Hero.h"
#include "Net/Messages/ItemRules.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/Bag.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/TextFit.h"
#include "UI/City/BagFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Hero/HeroClipFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/HeroViewerFrame.h"
#include "UI/Hero/HeromapFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr int kLine = 211;        // common, so listed on the third tab
constexpr int kClosedLine = 201;  // another common line
// The fragment's item id is computed from the line: 30000 + 211 = 30211. The card's id below is
// written out in full, so a change of kLine needs a new kCard by hand.
constexpr uint16_t kFragment = 30000 + kLine;
constexpr uint16_t kCard = 20211;
// Prepare gives exactly this many, so one exchange uses up the whole stock. The page's label is
// compared with the literal texts 50/50 and 0/50, which have to change together with this number.
constexpr int kFragmentsNeeded = 50;
constexpr int kLegendaryPrice = 1200;
// Has to stay below kLegendaryPrice. The account starts with 2 * 1200 + 150 = 2550 shards, so two
// heroes can be paid for and a third cannot, and the 150 left over show that exactly two prices
// were taken.
constexpr int kShardsLeft = 150;

// Readies the account in a game of its own, whose Driver ends with this function. The stock it
// sets is what the journeys count on: 50 fragments for one exchange and 2550 shards for two
// heroes.
void Prepare(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) {
        server::giveName(account, "Tester");
        // Both ids are turned into int because a braced list in a range-for needs one element
        // type, whatever types the two constants have.
        for (const int baseId : {int{kHeroAltar}, int{kItemHouse}}) {
            PlaceBesideTheKeep(account, {.baseId = baseId, .level = 1});
        }
        EXPECT_TRUE(server::giveItems(account, {{kFragment, kFragmentsNeeded}}));
        server::setBalance(account, Currency::HeroClip, 2 * kLegendaryPrice + kShardsLeft);
    });
    game.run(1);
}

// Gives an empty Controls, which tests as false, when the named control is not a list box or the
// list has no such row. That lets a caller wait for a row to appear or assert that it is there.
// The index is compared with the upper end only, so it must be zero or more.
Controls Row(const BaseFrame* screen, const char* list, int index) {
    auto* rows = dynamic_cast<D_ListBox*>(Driver::find(screen, list));
    return rows && index < rows->Count() ? Controls(static_cast<D_Control*>(rows->Data(index))) : Controls();
}

// Every card that a row of heroes shows names its hero in readable type.
void ExpectNamesAtTheCardsType(const BaseFrame* screen, const char* where) {
    auto* rows = dynamic_cast<D_ListBox*>(Driver::find(screen, "HeroListBox"));
    // A failed ASSERT leaves only this helper, and the caller goes on with its own steps.
    ASSERT_TRUE(rows && rows->Count() > 0) << where;
    const engine::Rect shown = rows->GetCardsWindow();
    int named = 0;
    for (int row = 0; row < rows->Count(); ++row) {
        const engine::Rect card = rows->Data(row)->getWorldBoundingBox();
        // Skips a card that overlaps the window by one unit or less. With a window from 100 to
        // 900, a card from 850 to 1000 is checked although it is cut, while one starting at 899.5
        // is passed over because 899.5 >= 899.
        if (card.maxX() <= shown.minX() + 1 || card.minX() >= shown.maxX() - 1) continue;
        ExpectTheNameReadable(Row(screen, "HeroListBox", row).Find("InfoCanvs.HeroCanvs"), where);
        ++named;
    }
    // Without this count the check would pass unnoticed if the loop skipped every card.
    EXPECT_GT(named, 0) << where << ": the row shows no card";
}

// Holds the journey as steps that have to run in order: the exchange ends with the handbook on
// show, the purchase starts from there, and the check after the restart needs the kind of hero
// that the purchase picked. Window, language and the way the first life is run come from the
// derived fixtures.
class Handbook : public HeroCase {
protected:
    explicit Handbook(DriverOptions options = {.width = 1280, .height = 720}, FirstLife life = FirstLife::Here)
        : HeroCase(std::move(options), Prepare, life) {}

    void fragmentsBecomeTheLinesCard();
    // Of the line of `kind`.
    void twoHeroesAreBoughtWithShards(int& kind);
    void afterARestartBothAreThere(int kind);
    // The two in the game's first life, then the restart.
    void cardAndHeroesThroughARestart() {
        // Written by the purchase and read after the restart. It is declared outside the lambda
        // and also handed to liveFirst, as the one number that the second life needs from the
        // first.
        int kind = 0;
        liveFirst(
            [&] {
                // This step has to leave the handbook open, since the next one begins with a tap
                // on it. A failed ASSERT inside it ends only that method, so the purchase would
                // still be tried.
                fragmentsBecomeTheLinesCard();
                twoHeroesAreBoughtWithShards(kind);
            },
            kind);
        afterARestartBothAreThere(kind);
    }
};

// FirstLife::Apart goes with a journey that makes a second Driver of its own, as
// afterARestartBothAreThere does.
struct RestartedHandbook : Handbook {
    RestartedHandbook() : Handbook({.width = 1280, .height = 720}, FirstLife::Apart) {}
};

// The language set here also picks the Arabic column of the figures' table in
// fragmentsBecomeTheLinesCard. No size is given, so the window has DriverOptions' own default and
// not 1280 by 720.
struct RestartedArabicHandbook : Handbook {
    RestartedArabicHandbook() : Handbook({.language = "ar"}, FirstLife::Apart) {}
};

// The empty braces pass default DriverOptions in place of the base constructor's 1280 by 720.
struct FragmentInTheBag : Handbook {
    FragmentInTheBag() : Handbook({}) {}
};

// Goes from the drawer through the handbook's first and third tabs to the line's page, makes the
// exchange there and comes back. It relies on Prepare's 50 fragments and leaves the handbook as
// the screen on show.
void Handbook::fragmentsBecomeTheLinesCard() {
    game->tap(GameFrame::Instance(), "ShowHiddenBtn");
    game->run(0.4);
    game->tap(GameFrame::Instance(), "HiddenBtnCanvas.HeroCanvas");
    HeromapFrame* handbook = HeromapFrame::Instance();
    // The list waits for the server's word on how each line is obtained, then opens on the legendary heroes.
    game->waitUntil([&] { return IsShown(handbook) && Row(handbook, "HeroListBox", 0); });
    game->run(0.5);
    game->screenshot("heroes_handbook_" + options.shotSuffix());
    EXPECT_TRUE(Driver::find(handbook, "CanvasTab_1.ImgSelected")->isVisible());
    ExpectNamesAtTheCardsType(handbook, "the handbook");

    // A line that the server says cannot be obtained is left out, whatever the tables say.
    MSG_RESP_HEROHANDBOOK_INFO closed{};
    // The message is handed straight to the player's handler, as if it had just arrived. It
    // carries one entry with only the baseId filled in; the braces leave its other fields at their
    // defaults. It goes in before the tap on the third tab, so the list checked below is the one
    // shown after it.
    closed.head.length = sizeof(closed);
    closed.count = 1;
    closed.entries[0] = {.baseId = kClosedLine};
    GetMainPlayer()->Server_RespHeroHandbookInfo(closed);

    game->tap(handbook, "CanvasTab_3");
    game->run(0.3);
    auto* rows = dynamic_cast<D_ListBox*>(Driver::find(handbook, "HeroListBox"));
    // Rows are tagged with the LastId of their line, as the check of the first row below also
    // shows. Looking for 201 itself could pass even with the line still listed, so the line's
    // LastId is looked up first.
    const int closedLast = StaticDB::Instance()->GetHeromapInfoByHeroId(kClosedLine)->LastId;
    for (int row = 0; row < rows->Count(); ++row)
        EXPECT_NE(Row(handbook, "HeroListBox", row).Root()->getTag(), closedLast);
    const Controls first = Row(handbook, "HeroListBox", 0);
    // The steps below read this row and tap it, so the journey stops here when the tab lists
    // nothing.
    ASSERT_TRUE(first);
    // The line whose fragments are complete comes first, marked; the others follow unmarked.
    const int lastOfLine = StaticDB::Instance()->GetHeromapInfoByHeroId(kLine)->LastId;
    EXPECT_EQ(first.Root()->getTag(), lastOfLine);
    EXPECT_TRUE(first.Find("InfoCanvs.NumCanvas")->isVisible());
    EXPECT_FALSE(Row(handbook, "HeroListBox", 1).Find("InfoCanvs.NumCanvas")->isVisible());
    // -1 stands for no line before this one. The same fact shows on the line's page as a disabled
    // PreImg.
    EXPECT_EQ(handbook->GetPreviousHeroId(lastOfLine), -1);
    game->screenshot("heroes_handbook_common_" + options.shotSuffix());

    game->tap(first.Find("InfoCanvs"));
    HeroViewerFrame* viewer = HeroViewerFrame::Instance();
    game->waitUntil([&] { return IsShown(viewer); });
    game->run(0.5);
    game->screenshot("heroes_viewer_" + options.shotSuffix());
    EXPECT_TRUE(Driver::find(viewer, "HeroInfoAtrCanvs")->isVisible());
    EXPECT_FALSE(Driver::find(viewer, "HeroHeadCanvas.AwakeImg")->isVisible());
    // The first row has nothing before it.
    EXPECT_FALSE(Driver::find(viewer, "LeftCanvs.PreImg")->IsEnabled());
    EXPECT_TRUE(Driver::find(viewer, "LeftCanvs.NextImg")->IsEnabled());
    // The text is kept only to see that it changes after the tap; the level itself is not pinned
    // to a value.
    const std::string firstLevel = Driver::text(viewer, "HeroInfoAtrCanvs.SkillCanvs.SkillLvLabel");
    game->tap(viewer, "HeroInfoAtrCanvs.SkillCanvs.NextLvBtn");
    game->run(0.2);
    EXPECT_NE(Driver::text(viewer, "HeroInfoAtrCanvs.SkillCanvs.SkillLvLabel"), firstLevel);
    game->tap(viewer, "HeroInfoAtrCanvs.AtrCanvs.MoreBtn");
    game->run(0.2);
    EXPECT_TRUE(Driver::find(viewer, "HeroInfoAtrCanvs.AtrCanvs.AtrCanvs_2")->isVisible());
    game->screenshot("heroes_viewer_more_" + options.shotSuffix());
    // Each minor figure says beside it what it does in a fight, and all of them are drawn at their full type.
    const bool arabic = options.language == "ar";
    // Each entry holds a control's name, the figure shown in it, and its effect in English and in
    // Arabic. The effect's label is found by adding a suffix to the name: TenacityValue has its
    // words in TenacityValueEffect. The figure is expected in the same digits in both languages,
    // so only the effect needs two columns.
    const std::tuple<const char*, const char*, const char*, const char*> minorFigures[] = {
        {"TenacityValue", "90", "8.2% less critical chance for foes", "فرصة حرجة أقل بـ8.2% للأعداء"},
        {"HitValue", "18", "168% damage on a critical", "ضرر 168% في الضربة الحرجة"},
        {"CritValue", "175", "14.9% of blows critical", "14.9% من الضربات حرجة"},
        {"DodgeValue", "540", "5.4% of blows dodged", "يتفادى 5.4% من الضربات"},
        {"RoquetValue", "900", "9% less dodge for foes", "مراوغة أقل بـ9% للأعداء"}};
    const std::string minor = "HeroInfoAtrCanvs.AtrCanvs.AtrCanvs_2.";
    for (const auto& [figure, value, english, inArabic] : minorFigures) {
        EXPECT_EQ(Driver::text(viewer, minor + figure), value);
        EXPECT_EQ(Driver::text(viewer, minor + figure + "Effect"), arabic ? inArabic : english);
    }
    EXPECT_THAT(ShrunkTexts(Driver::find(viewer, "HeroInfoAtrCanvs.AtrCanvs")), testing::IsEmpty());

    game->tap(viewer, "CanvasTab_2");
    game->run(0.3);
    // The label reads fragments held, then fragments needed. One exchange takes 50 from 50, which
    // is why 0/50 is expected further down and the button is then disabled.
    EXPECT_EQ(Driver::text(viewer, "OriginCanvs.ExchangeCanvs.NumLabel"), "50/50");
    EXPECT_TRUE(Driver::find(viewer, "CanvasTab_2.NumCanvas")->isVisible());
    game->screenshot("heroes_viewer_fragments_" + options.shotSuffix());
    game->tap(viewer, "OriginCanvs.ExchangeCanvs.ExchangeBtn");
    // Waits for the card to reach the client's own item store instead of trusting a fixed delay.
    // The fragments and the label are read only after that.
    game->waitUntil([] { return CItemMgr::Instance()->GetItemNumByID(kCard) == 1; });
    game->run(0.3);
    EXPECT_EQ(CItemMgr::Instance()->GetItemNumByID(kFragment), 0);
    EXPECT_EQ(Driver::text(viewer, "OriginCanvs.ExchangeCanvs.NumLabel"), "0/50");
    EXPECT_FALSE(Driver::find(viewer, "OriginCanvs.ExchangeCanvs.ExchangeBtn")->IsEnabled());

    game->tap(viewer, "BackImg");
    // Both conditions matter: the next step taps the handbook, so the page must be gone as well as
    // the handbook shown.
    game->waitUntil([&] { return IsShown(handbook) && !IsShown(viewer); });
    game->run(0.4);
    // Nothing is left to exchange, so no line is marked any more.
    EXPECT_FALSE(Row(handbook, "HeroListBox", 0).Find("InfoCanvs.NumCanvas")->isVisible());
}

// Expects the handbook on show, Prepare's shards untouched and no hero yet of the kind offered
// first. The kind is written before the purchase; if an ASSERT above that point fails, it keeps
// the value the caller gave it.
void Handbook::twoHeroesAreBoughtWithShards(int& kind) {
    HeromapFrame* handbook = HeromapFrame::Instance();
    game->tap(handbook, "BottonCanvs.HeroAlasCanvas");
    HeroFrame* heroes = HeroFrame::Instance();
    game->waitUntil([&] { return IsShown(heroes) && !IsShown(handbook); });
    game->run(0.4);
    game->tap(heroes, "HeroMainCanvs.ClipCanvs");
    HeroClipFrame* shop = HeroClipFrame::Instance();
    game->waitUntil([&] { return IsShown(shop); });
    game->run(0.5);
    // The shards held and each hero's price are grouped as the pop-up's total is.
    EXPECT_EQ(Driver::text(shop, "HeroCanvs.ClipLabel"), FormatCount(2 * kLegendaryPrice + kShardsLeft));
    // The first offer has to cost 1200, because the order's total and the shards left are worked
    // out from that price.
    EXPECT_EQ(Row(shop, "HeroListBox", 0).GetText("InfoCanvs.NumLabel"), FormatCount(kLegendaryPrice));
    EXPECT_TRUE(Driver::find(shop, "ExChangeCanvs.Type_1.BkgImg2")->isVisible());
    ExpectNamesAtTheCardsType(shop, "the shard shop");
    game->screenshot("heroes_shards_" + options.shotSuffix());

    // A card turns over to its skill and back.
    const Controls offer = Row(shop, "HeroListBox", 0);
    ASSERT_TRUE(offer);
    // Two taps on the same card do different things: one on its InfoImg turns it over, while one
    // on the InfoCanvs around it opens the order. The card is turned back before the order is
    // opened.
    game->tap(offer.Find("InfoCanvs.InfoImg"));
    game->run(0.5);
    EXPECT_TRUE(offer.Find("InfoCanvs.SkillCanvs")->isVisible());
    EXPECT_FALSE(offer.Find("InfoCanvs.HeroCanvs")->isVisible());
    game->screenshot("heroes_shards_skill_" + options.shotSuffix());
    game->tap(offer.Find("InfoCanvs.SkillCanvs"));
    game->run(0.5);
    EXPECT_TRUE(offer.Find("InfoCanvs.HeroCanvs")->isVisible());

    // The card's tag is the base id of the hero on offer, which is compared with GetBaseID when
    // the bought heroes are counted.
    kind = offer.Find("InfoCanvs")->getTag();
    game->tap(offer.Find("InfoCanvs"));
    game->run(0.4);
    ASSERT_TRUE(Driver::find(shop, "CanvasPop")->isVisible());
    EXPECT_EQ(Driver::text(shop, "CanvasPop.CanvasMain.haveNum"), "1");
    // An order starts at one hero and cannot go below that, so the minus button is disabled from
    // the start.
    EXPECT_FALSE(Driver::find(shop, "CanvasPop.CanvasMain.minusBtn")->IsEnabled());
    game->tap(shop, "CanvasPop.CanvasMain.plusBtn");
    game->run(0.2);
    // Shards for two legendary heroes, and room for more.
    EXPECT_EQ(Driver::text(shop, "CanvasPop.CanvasMain.haveNum"), "2");
    // A third hero would bring the order to 3 * 1200 = 3600, more than the 2550 shards held, so
    // the count stops at two.
    EXPECT_FALSE(Driver::find(shop, "CanvasPop.CanvasMain.plusBtn")->IsEnabled());
    // The order's price is a count, grouped in thousands.
    EXPECT_EQ(Driver::text(shop, "CanvasPop.CanvasMain.ComfirmBtn.MoneyLabel"), FormatCount(2 * kLegendaryPrice));
    game->screenshot("heroes_shards_order_" + options.shotSuffix());

    Player& player = *GetMainPlayer();
    // Counts afresh at each call, so waitUntil can poll it while the purchase goes through. It has
    // to be 0 before the order is confirmed; otherwise a count of 2 afterwards would not prove
    // that both were bought.
    const auto owned = [&] {
        return std::ranges::count_if(std::views::values(player.GetHeroes()),
                                     [&](const Hero* hero) { return hero->GetBaseID() == kind; });
    };
    ASSERT_EQ(owned(), 0);
    game->tap(shop, "CanvasPop.CanvasMain.ComfirmBtn");
    game->waitUntil([&] { return owned() == 2; });
    game->run(0.5);
    EXPECT_FALSE(Driver::find(shop, "CanvasPop")->isVisible());
    // 2550 - 2 * 1200 = 150. The balance is checked in the player's data here and on the shop's
    // label in the next line.
    EXPECT_EQ(player.GetHeroClip(), kShardsLeft);
    EXPECT_EQ(Driver::text(shop, "HeroCanvs.ClipLabel"), FormatCount(kShardsLeft));
    game->screenshot("heroes_shards_bought_" + options.shotSuffix());

    game->tap(shop, "BackImg");
    game->waitUntil([&] { return IsShown(heroes) && !IsShown(shop); });
}

// Starts a new Driver with the same options and reads the player's data without opening a screen.
// Only the kind comes from the first life; the shards and the single card are known from the
// constants.
void Handbook::afterARestartBothAreThere(int kind) {
    Driver again(options);
    again.enterCity();
    again.run(1);
    EXPECT_EQ(std::ranges::count_if(std::views::values(GetMainPlayer()->GetHeroes()),
                                    [&](const Hero* hero) { return hero->GetBaseID() == kind; }),
              2);
    EXPECT_EQ(GetMainPlayer()->GetHeroClip(), kShardsLeft);
    EXPECT_EQ(CItemMgr::Instance()->GetItemNumByID(kCard), 1);
}

}  // namespace

TEST_F(RestartedHandbook, FragmentsBecomeACardAndShardsBuyTwoHeroes) {
    cardAndHeroesThroughARestart();
}

TEST_F(RestartedArabicHandbook, FragmentsBecomeACardAndShardsBuyTwoHeroes) {
    cardAndHeroesThroughARestart();
}

// Reaches the line's page by another road: from the item house to the bag, and from the fragment
// there straight to the page. The building and the 50 fragments come from Prepare.
TEST_F(FragmentInTheBag, OpensItsLinesPageOnTheFragmentsAndGoesBackToTheBag) {
    // The macro is needed because a fatal failure inside the helper would otherwise end only the
    // helper, and the test would go on to wait for a bag that never opened.
    ASSERT_NO_FATAL_FAILURE(TapBuildingButton(*game, kItemHouse, "ButtomCanvas.FunctionBtn"));
    BagFrame* bag = BagFrame::m_pThis;
    game->waitUntil([&] { return IsShown(bag); });
    game->run(0.4);
    D_Control* fragment = nullptr;
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(bag, "Body.Grid.ListBoxItem"));
    for (int row = 0; list && row < list->Count(); ++row)
        for (int column = 1; column <= 4; ++column) {
            // Each list row holds up to four cells, named CanvasItem_1 to CanvasItem_4 and so
            // counted from one. A cell may be missing, hence the optional lookup, and a hidden one
            // is not taken, whatever item id it holds. If nothing matches, or there is no list,
            // the pointer stays null and the ASSERT below reports it.
            auto* cell = Controls(static_cast<D_Control*>(list->Data(row)))
                             .FindOptional<D_ItemCanvas>("CanvasItem_" + std::to_string(column));
            if (cell && cell->isVisible() && cell->GetItemId() == kFragment) fragment = cell;
        }
    ASSERT_TRUE(fragment);
    game->tap(fragment);
    game->run(0.2);
    game->tap(bag, "Body.InfoCanvas.GoCanvas");
    HeroViewerFrame* viewer = HeroViewerFrame::Instance();
    game->waitUntil([&] { return IsShown(viewer); });
    game->run(0.4);
    EXPECT_TRUE(Driver::find(viewer, "OriginCanvs")->isVisible());
    // Opened from the bag, the page has no arrow to an earlier line at all, whereas from the
    // handbook's first row the arrow is tested as disabled.
    EXPECT_FALSE(Driver::find(viewer, "LeftCanvs.PreImg")->isVisible());
    EXPECT_EQ(Driver::text(viewer, "OriginCanvs.ExchangeCanvs.NumLabel"), "50/50");
    game->screenshot("heroes_viewer_from_bag");
    game->tap(viewer, "BackImg");
    game->waitUntil([&] { return IsShown(bag) && !IsShown(viewer); });
    // The way back leads to the bag, so the handbook, which this journey never opened, must not
    // turn up in between.
    EXPECT_FALSE(IsShown(HeromapFrame::m_pThis));
}
