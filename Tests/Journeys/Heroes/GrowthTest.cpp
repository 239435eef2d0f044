// Growing heroes from their page: the promotion page, the rune board, books and awakening.
#include <gmock/gmock.h>

#include "App/Format.h"
#include "App/Globals.h"
#include "Data/Records/Building.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Item.h"
#include "Journeys/Heroes/HeroSteps.h"
#include "Model/CItemMgr.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/Messages/Role.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/Bag.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Dungeons.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Power.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "Support/InSight.h"
#include "Support/TextFit.h"
#include "UI/City/GameFrame.h"
#include "UI/Hero/HeroAwakeFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/HeroHandleFrame.h"
#include "UI/Hero/HeroSelectFrame.h"
#include "UI/Hero/SignedFigure.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

using testing::HasSubstr;

constexpr int kHeroSite = 15;
// The experience at which level 10 begins. Hero 211 can go no higher before a promotion, so this
// amount puts it at its top.
constexpr int kLevel10Exp = 3890;
constexpr int kLevel90Exp = 1647570;
// The three runes fit the same slot, and the rune test tells them apart by these ids. The set-up
// gives two of this one and one of each other.
constexpr int kRune = 1111;  // family 1, slot 1, level 1
constexpr int kOtherRune = 1211;
constexpr int kThirdRune = 1311;
constexpr int kHeartEmber = 89;
// Worth 500 experience each: two show +1,000 and eight show +4,000.
constexpr int kPrimer = 1;
constexpr int kSparkJar = 4;  // 20 skill experience
// Prefixes to which the tests add the name of a single control, such as .MoneyLabel or
// .UpgradeCanvs.
constexpr const char* kTerms = "HeroPromotionCanvs.InfoCanvs.TermCanvs";
constexpr const char* kBoard = "HeroInfoCanvs.HeroPosyCanvs";

// Ids follow those of a new account (1 and 2), in the order the set-up adds them.
struct Roster {
    // Six heroes are added after the two of a new account, so they get ids 3 to 8. The numbers
    // hold only as long as Prepare adds the heroes in this order.
    int promoted = 3;  // 211 at its highest level
    int runes = 4;     // 214, of four stars
    int awakened = 5;  // 449 at level 90
    int posted = 6;    // 441 on a hero site
    int locked = 7;    // 442, that the player locks
    int material = 8;  // 443
};

// Set-up, run in a process of its own before each test. One account serves all the tests, so it
// holds a hero for each page: one ready for promotion, one for runes and books, one for awakening,
// and three that differ in whether they may be consumed.
void Prepare(const DriverOptions& options) {
    const Roster roster;
    Driver game(options);
    game.enterCity();
    game.withAccount([&](server::Account& account) {
        // Its heroes lift the battle power past 500, where the game would ask for a name first.
        server::giveName(account, "Tester");
        PlaceBesideTheKeep(account, {.baseId = kHeroAltar, .level = 1});
        PlaceBesideTheKeep(account, {.baseId = kHeroSite, .level = 1});
        server::addHero(account, 211).exp = kLevel10Exp;
        server::addHero(account, 214);
        // 60,000 past the start of level 90, the level at which the upgrade button leads to the
        // awakening.
        server::addHero(account, 449).exp = kLevel90Exp + 60000;
        // Three heroes of the character that the awakening asks for. One is stationed below and
        // one is locked by the test, which leaves a single one to be offered.
        for (const int baseId : {441, 442, 443}) server::addHero(account, baseId);
        for (const auto& [id, building] : server::buildingsOf(account))
            if (building.baseId == kHeroSite) server::stationHero(account, id, roster.posted);
        server::finishDungeonBattle(account, 1, 3, {});
        server::finishDungeonBattle(account, 2, 3, {});
        // Enough for one promotion at 1,500, after which 3,500 remain.
        server::setBalance(account, Currency::Money, 5000);
        server::setBalance(account, Currency::Honor, 500);
        server::setBalance(account, Currency::Crystal, 20000);
        server::setBalance(account, Currency::BlueEssence, 5000);
        server::setBalance(account, Currency::RedEssence, 2000);
        server::setPower(account, server::PowerSource::Buildings, 20000);  // the heroes add theirs
        // Checked, because the rune and book tests count on these exact numbers, such as 100
        // primers and 5 jars.
        EXPECT_TRUE(server::giveItems(
            account,
            {{kRune, 2}, {kOtherRune, 1}, {kThirdRune, 1}, {kHeartEmber, 20}, {kPrimer, 100}, {kSparkJar, 5}}));
    });
    game.run(1);
}

HeroFrame* Screen() {
    return HeroFrame::Instance();
}

// Asks whether the control can be seen with its parents taken into account, so a control inside a
// hidden page is not visible. The path has to exist, since the result is dereferenced.
bool Visible(const std::string& path) {
    return Driver::find(Screen(), path)->isVisibleInTree();
}

// Prepares an account, starts the game and waits in the city. The longer checks that run in
// several sizes or languages are methods here, so that each derived fixture can call them from a
// short test.
class HeroGrowth : public testing::Test {
protected:
    // Prepare has to be over before the driver is created, as both work with the same account; the
    // optional makes that order possible.
    explicit HeroGrowth(DriverOptions options = {}) : options(std::move(options)) {
        InNewProcess([&] { Prepare(this->options); });
        game.emplace(this->options);
        game->enterCity();
    }

    // One of the altar's buttons.
    void useTheAltar(const std::string& button) { TapBuildingButton(*game, kHeroAltar, "ButtomCanvas." + button); }

    // Comparing the hero on the page with the player's own object proves that the right card was
    // opened and not a neighbour.
    void openHero(int heroId) {
        ASSERT_NO_FATAL_FAILURE(OpenTheHeroPage(*game, heroId));
        ASSERT_EQ(Screen()->GetCurHero(), GetMainPlayer()->GetHeroById(heroId));
    }

    // Walks through the pages for the screenshots, checking some texts on the way. The order
    // counts: the picker is seen first with books and then without, so nothing after it may need a
    // book.
    void lookAtThePages() {
        openHero(roster.promoted);
        game->tap(Screen(), "HeroInfoCanvs.LeftCanvs.UpgradeCanvs");
        game->run(0.5);
        game->screenshot("heroes_promotion_" + options.shotSuffix());
        // Tapped twice: the first leaves the promotion for the hero's page, the second leaves that
        // page, from which openHero can start again.
        game->tap(Screen(), "BackImg");
        game->tap(Screen(), "BackImg");
        openHero(roster.runes);
        game->tap(Screen(), "CanvasTab_3");
        game->run(0.3);
        game->tap(Screen(), std::string(kBoard) + ".CanvsBottom.UpgradeCanvs");
        // The slots can be used only after the server has raised the board to level 1.
        game->waitUntil([&] { return GetMainPlayer()->GetHeroById(roster.runes)->GetPosyLevel() == 1; });
        game->tap(Screen(), std::string(kBoard) + ".CanvsTop.ItemCanvs_1");
        game->run(0.3);
        game->screenshot("heroes_runes_" + options.shotSuffix());
        game->tap(Screen(), "CanvasTab_1");
        game->tap(Screen(), "HeroInfoCanvs.LeftCanvs.AtrCanvs.AtrCanvs_1.AddExpCanvs");
        game->run(0.5);
        game->screenshot("heroes_books_" + options.shotSuffix());
        game->tap(HeroHandleFrame::Instance(), "CloseImg");
        game->run(0.5);

        useTheAltar("HeroBookBtn");
        ASSERT_TRUE(IsShown(HeroSelectFrame::Instance()));
        // Between the heroes and the books, a line says what to do, or where books come from while none is held.
        const std::vector<const T_ItemInfo*> books = CItemMgr::GetDBItemsByType(enumITEM_LOGICTYPE::ExpBooks);
        // The tip has two texts, and which one is right depends on the books held. This makes sure
        // that the first of them is the one to expect.
        const bool held = std::ranges::any_of(
            books, [](const T_ItemInfo* book) { return book && CItemMgr::Instance()->GetItemNumByID(book->Id) > 0; });
        ASSERT_TRUE(held) << "the set-up gives the player books";
        EXPECT_EQ(Driver::text(HeroSelectFrame::Instance(), "HeroMainCanvs.LabelTip"), GetTextInfo(TextId{172903}));
        game->screenshot("heroes_picker_" + options.shotSuffix());
        auto* heroes = dynamic_cast<D_ListBox*>(
            Driver::find(HeroSelectFrame::Instance(), "HeroMainCanvs.HeroListBoxCanvs.HeroListBox"));
        // Each card names its hero, under the card, whole, beside his level on its foot.
        int named = 0;
        // A row holds two cards. With an odd number of heroes the second card of the last row is
        // hidden, and is passed over below.
        for (int row = 0; row < heroes->Count(); ++row)
            for (const char* cell : {"HeroCanvs_1", "HeroCanvs_2"}) {
                const Controls card = Controls(static_cast<D_Control*>(heroes->Data(row))).In(cell);
                // A hidden card may still carry an old tag, so it is not looked up.
                if (!card.Root()->isVisible()) continue;
                const Hero* hero = GetMainPlayer()->GetHeroById(card.Root()->getTag());
                ASSERT_NE(hero, nullptr);
                EXPECT_EQ(card.GetText("NameLabel"), GetTextInfo(hero->GetHeroInfo()->NameID));
                EXPECT_TRUE(card.Find("HeadCanvs.HeroCanvas.LvlCanvs")->isVisible());
                ++named;
            }
        // Fails when no card was looked at, in which case the loop would have proved nothing.
        EXPECT_GT(named, 0);
        // Only the names are held to fit here, whereas the check after the books are gone allows
        // no overflowing text at all.
        for (const std::string& overflowing : OverflowingTexts())
            EXPECT_THAT(overflowing, testing::Not(testing::HasSubstr("NameLabel"))) << overflowing;
        game->tap(Controls(static_cast<D_Control*>(heroes->Data(0))).Find("HeroCanvs_1"));
        game->run(0.5);
        ASSERT_TRUE(IsShown(HeroHandleFrame::Instance()));
        // Back returns to the picker, while the CloseImg tapped earlier shuts the form; both ways
        // out are used in this walk.
        game->tap(HeroHandleFrame::Instance(), "BackImg");
        game->run(0.5);
        ASSERT_TRUE(IsShown(HeroSelectFrame::Instance())) << "back leads to the picker it came from";
        game->tap(HeroSelectFrame::Instance(), "CloseImg");
        game->run(0.5);
        // With every book given away, the picker says where books come from instead.
        game->withAccount([&books](server::Account& account) {
            for (const T_ItemInfo* book : books) {
                // The account holds only some kinds of book, and only a kind that is held is taken
                // away, in its full number.
                if (const int held = server::itemCount(account, book->Id); held > 0) {
                    EXPECT_TRUE(server::takeItem(account, book->Id, held));
                }
            }
            // The account was changed on the server alone, so the client has to be told; the wait
            // that follows is for the client's own counts to reach zero.
            server::announceItems(account);
        });
        game->waitUntil([&books] {
            return std::ranges::none_of(
                books, [](const T_ItemInfo* book) { return CItemMgr::Instance()->GetItemNumByID(book->Id) > 0; });
        });
        useTheAltar("HeroBookBtn");
        ASSERT_TRUE(IsShown(HeroSelectFrame::Instance()));
        EXPECT_EQ(Driver::text(HeroSelectFrame::Instance(), "HeroMainCanvs.LabelTip"), GetTextInfo(TextId{169200}));
        EXPECT_THAT(OverflowingTexts(), testing::IsEmpty());
        game->screenshot("heroes_picker_no_books_" + options.shotSuffix());
        game->tap(HeroSelectFrame::Instance(), "CloseImg");
        game->run(0.5);

        openHero(roster.awakened);
        // The same button that opened the promotion for hero 211 opens the awakening for this one.
        game->tap(Screen(), "HeroInfoCanvs.LeftCanvs.UpgradeCanvs");
        game->run(0.5);
        game->screenshot("heroes_awake_" + options.shotSuffix());
        // The essence that an awakening asks is a count, grouped in thousands in either language.
        EXPECT_EQ(Driver::text(HeroAwakeFrame::Instance(), "HeroAwakeCanvs.TermCanvs.CrystalLabel"), "2,000");
        game->tap(HeroAwakeFrame::Instance(), "HeroAwakeCanvs.TermCanvs.HeroCanvs");
        game->run(0.5);
        game->screenshot("heroes_awake_list_" + options.shotSuffix());
    }

    // Fills a hero of level 1 with books up to his top, tries one more, uses them, and then gives
    // him far more experience on the server. The form has to show both cases: a bar partly filled
    // on the way to level 11, and one that is full with the rest kept.
    void booksStopAtTheTop() {
        // 8 x 500 = 4000, and level 10 begins at 3890, so 110 are left over.
        constexpr int kPrimers = 8;         // 4000 experience, 110 into level 10
        // 7350 - 5000 = 2350, the amount that the label has to name.
        constexpr int kPastLevel11 = 7350;  // level 10 at 3890, level 11 at 5000: 2350 past it
        HeroHandleFrame* books = HeroHandleFrame::Instance();
        openHero(roster.posted);
        // The gain of nine levels checked below is counted from this level: 1 + 9 = 10.
        ASSERT_EQ(GetMainPlayer()->GetHeroById(roster.posted)->GetLvl(), 1);
        game->tap(Screen(), "HeroInfoCanvs.LeftCanvs.AtrCanvs.AtrCanvs_1.AddExpCanvs");
        game->run(0.5);
        ASSERT_TRUE(IsShown(books));
        auto* list = dynamic_cast<D_ListBox*>(Driver::find(books, "HeroDevourCanvs.ChoiceCanvs.BookListBox"));
        D_Control* primer = Controls(static_cast<D_Control*>(list->Data(0))).Find("ItemCanvs");
        // The taps that follow count on 500 experience a book, so the first row has to be the
        // primer.
        ASSERT_EQ(primer->getTag(), kPrimer);
        for (int book = 0; book < kPrimers; ++book) game->tap(primer);
        EXPECT_EQ(Driver::text(books, "HeroDevourCanvs.InfoCanvs.SkillCanvs.ExpAddNumLabel"), SignedFigure("+4,000"));
        EXPECT_EQ(Driver::text(books, "HeroDevourCanvs.InfoCanvs.SkillCanvs.LvAddNumLabel"), SignedFigure("+%d", 9));
        // The ninth book. The eight chosen already reach level 10, so it is refused, and the total
        // read further on is still +4,000.
        game->tap(primer);
        EXPECT_EQ(Driver::toast(), GetTextInfo(TextId{173916})) << "the hero is still at level 1";
        // Said off the lines it speaks of: the level, the experience and what the chosen books bring.
        game->run(0.3);
        ExpectToastsOff(
            books,
            {"HeroDevourCanvs.InfoCanvs.SkillCanvs.SkillNowLv", "HeroDevourCanvs.InfoCanvs.SkillCanvs.LvAddNumLabel",
             "HeroDevourCanvs.InfoCanvs.SkillCanvs.ExpAddNumLabel", "HeroDevourCanvs.InfoCanvs.SkillCanvs.ExpNumLabel",
             "HeroDevourCanvs.InfoCanvs.SkillCanvs.SkillLvl"});
        game->screenshot("heroes_books_at_the_top_" + options.shotSuffix());
        EXPECT_EQ(Driver::text(books, "HeroDevourCanvs.InfoCanvs.SkillCanvs.ExpAddNumLabel"), SignedFigure("+4,000"));
        game->tap(books, "HeroDevourCanvs.InfoCanvs.UpgradeCanvs");
        // Exactly 4000, so the ninth book was neither counted nor sent.
        game->waitUntil([&] { return GetMainPlayer()->GetHeroById(roster.posted)->GetExp() == 4000; });
        game->run(0.5);
        EXPECT_EQ(GetMainPlayer()->GetHeroById(roster.posted)->GetLvl(), 10);
        EXPECT_TRUE(Driver::find(books, "HeroDevourCanvs.PromotionCanvs")->isVisibleInTree());
        // 4000 - 3890 = 110 gained, out of the 5000 - 3890 = 1110 that lead from level 10 to level
        // 11.
        EXPECT_EQ(Driver::text(books, "HeroDevourCanvs.InfoCanvs.SkillCanvs.ExpNumLabel"), "110/1,110")
            << "the way to level 11, which the promotion opens";
        // The list of chosen books gives way to the line that says what is kept; the two share one
        // place.
        EXPECT_FALSE(Driver::find(books, "HeroDevourCanvs.InfoCanvs.DevourListBox")->isVisible());
        const D_Control* kept = Driver::find(books, "HeroDevourCanvs.InfoCanvs.KeptLabel");
        EXPECT_TRUE(kept->isVisible());
        EXPECT_EQ(Driver::text(books, "HeroDevourCanvs.InfoCanvs.KeptLabel"), Format(GetTextInfo(TextId{173914}), 10));

        // A big book brings her past the whole way to level 11, as far as a book may overshoot: the bar stays full
        // and the rest is said to be kept.
        game->withAccount([this](server::Account& account) {
            server::changeHero(account, roster.posted)->exp = kPastLevel11;
            // Changing the account does not reach the client by itself, so the hero is sent, and
            // the test waits until the new experience has arrived.
            server::sendHeroes(account, std::vector{roster.posted});
        });
        game->waitUntil([&] { return GetMainPlayer()->GetHeroById(roster.posted)->GetExp() == kPastLevel11; });
        // The form is left and opened again, so that the figures checked below are drawn from the
        // new experience.
        game->tap(books, "BackImg");
        game->run(0.5);
        game->tap(Screen(), "HeroInfoCanvs.LeftCanvs.AtrCanvs.AtrCanvs_1.AddExpCanvs");
        game->run(0.5);
        ASSERT_TRUE(IsShown(books));
        // 7350 - 3890 = 3460 would be far past the 1,110 of the bar, so the figure is held at the
        // full length.
        EXPECT_EQ(Driver::text(books, "HeroDevourCanvs.InfoCanvs.SkillCanvs.ExpNumLabel"), "1,110/1,110")
            << "the bar reads more than full";
        EXPECT_EQ(Driver::text(books, "HeroDevourCanvs.InfoCanvs.KeptLabel"),
                  Format(GetTextInfo(TextId{173915}), 10, Grouped{2350}));
        // What each of the promotion's requirements asks is named before its icon, the gold as a price and the honour
        // and the stars as figures to have, and its figure is grouped.
        const std::string terms = "HeroDevourCanvs.PromotionCanvs.";
        EXPECT_EQ(Driver::text(books, terms + "MoneyName"), GetTextInfo(TextId{173918}));
        EXPECT_EQ(Driver::text(books, terms + "HonorName"), GetTextInfo(TextId{173919}));
        EXPECT_EQ(Driver::text(books, terms + "StarName"), GetTextInfo(TextId{173917}));
        const T_HeroInfo& info = *GetMainPlayer()->GetHeroById(roster.posted)->GetHeroInfo();
        // The price is taken from the hero's record and not written out, so the check holds when
        // the data changes.
        EXPECT_EQ(Driver::text(books, terms + "MoneyLabel"), Format("%d", Grouped{info.NeedGold}));
        game->screenshot("heroes_books_kept_" + options.shotSuffix());
        EXPECT_THAT(OverflowingTexts(), testing::IsEmpty());
    }

    const Roster roster;
    DriverOptions options;
    // Declared last, so that it is destroyed first, while the options and the roster still exist.
    std::optional<Driver> game;
};

// The derived fixtures differ only in the options they hand to the constructor, because the window
// and the language are fixed when the driver starts.
struct WideArabicHeroGrowth : HeroGrowth {
    WideArabicHeroGrowth() : HeroGrowth({.width = 1280, .height = 720, .language = "ar"}) {}
};
struct WideHeroGrowth : HeroGrowth {
    WideHeroGrowth() : HeroGrowth({.width = 1280, .height = 720}) {}
};
struct SquareArabicHeroGrowth : HeroGrowth {
    SquareArabicHeroGrowth() : HeroGrowth({.language = "ar"}) {}
};

}  // namespace

// Promotes a hero once and then tries again. The first shows the comparison, the price and the new
// star; the second shows the refusal when the requirements are no longer met.
TEST_F(HeroGrowth, APromotionShowsTheNextStarAndRaisesTheHero) {
    openHero(roster.promoted);
    ASSERT_TRUE(Visible("HeroInfoCanvs.LeftCanvs.UpgradeCanvs"));
    game->tap(Screen(), "HeroInfoCanvs.LeftCanvs.UpgradeCanvs");
    game->run(0.3);
    ASSERT_EQ(Screen()->GetCurTab(), E_HeroFrameTab_Promotion);
    EXPECT_TRUE(Visible("HeroPromotionCanvs"));
    // From one star to two, and the highest level from 10 to 20.
    EXPECT_EQ(Driver::text(Screen(), "HeroPromotionCanvs.InfoCanvs.AtrCanvs.StarCanvs.CurNum"), "1");
    EXPECT_EQ(Driver::text(Screen(), "HeroPromotionCanvs.InfoCanvs.AtrCanvs.StarCanvs.NewNum"), "2");
    EXPECT_EQ(Driver::text(Screen(), "HeroPromotionCanvs.InfoCanvs.AtrCanvs.GradeCanvs.NewNum"), "10/20");
    EXPECT_EQ(Driver::text(Screen(), std::string(kTerms) + ".MoneyLabel"), "1,500");
    EXPECT_EQ(Driver::text(Screen(), std::string(kTerms) + ".StarLabel"), "6");
    // Each requirement says what it asks, as the book form's do: the gold a price, honour and stars figures to have.
    for (const auto& [name, text] : {std::pair{".MoneyName", 173918}, {".HonorName", 173919}, {".StarName", 173917}})
        EXPECT_EQ(Driver::text(Screen(), std::string(kTerms) + name), GetTextInfo(TextId{text})) << name;
    // With the tabs hidden, the comparison starts under the title, where the tabs' row stood empty.
    const engine::Rect tabs = Driver::find(Screen(), "CanvasTab_1")->getWorldBoundingBox();
    // The top of the comparison has to lie above the lower edge of the tabs, which means that it
    // reaches into their row. The tab's box can still be measured while it is hidden.
    EXPECT_GT(Driver::find(Screen(), "HeroPromotionCanvs.InfoCanvs.AtrCanvs")->getWorldBoundingBox().maxY(),
              tabs.minY());

    game->tap(Screen(), std::string(kTerms) + ".UpgradeCanvs");
    // A promotion changes the base id, 211 to 212, and keeps the hero's own id, so he is still
    // found through the roster.
    game->waitUntil([&] { return GetMainPlayer()->GetHeroById(roster.promoted)->GetBaseID() == 212; });
    game->run(0.3);
    // 5000 - 1500 = 3500.
    EXPECT_EQ(GetMainPlayer()->GetMoney(), 3500);
    EXPECT_EQ(Driver::text(Screen(), "HeroPromotionCanvs.InfoCanvs.AtrCanvs.StarCanvs.CurNum"), "2");
    // The page stays open and now shows the next promotion, for which the account does not
    // qualify.
    game->tap(Screen(), std::string(kTerms) + ".UpgradeCanvs");
    EXPECT_THAT(Driver::toast(), HasSubstr("Not every requirement"));
    game->tap(Screen(), "BackImg");
    EXPECT_EQ(Screen()->GetCurTab(), E_HeroFrameTab_Info);
    EXPECT_FALSE(Visible("HeroPromotionCanvs"));
}

// Takes one slot through its states: closed with the board, empty, filled from the list, changed
// for another rune, and empty again. At the change the bag is checked for the rune that came off.
TEST_F(HeroGrowth, ARuneGoesIntoAnUnlockedBoardAndComesOffAgain) {
    openHero(roster.runes);
    game->tap(Screen(), "CanvasTab_3");
    game->run(0.3);
    ASSERT_TRUE(Visible(kBoard));
    EXPECT_THAT(Driver::text(Screen(), std::string(kBoard) + ".CanvsBottom.TipLabel"), HasSubstr("Upgrade the board"));
    game->tap(Screen(), std::string(kBoard) + ".CanvsBottom.UpgradeCanvs");
    game->waitUntil([&] { return GetMainPlayer()->GetHeroById(roster.runes)->GetPosyLevel() == 1; });
    game->run(0.3);

    game->tap(Screen(), std::string(kBoard) + ".CanvsTop.ItemCanvs_1");
    game->run(0.3);
    ASSERT_TRUE(Visible("HeroInfoCanvs.PosyListCanvs"));
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(Screen(), "HeroInfoCanvs.PosyListCanvs.ListBoxPosy"));
    // Three kinds in rows of two make two rows, the second with its right-hand cell hidden.
    ASSERT_EQ(list->Count(), 2) << "three kinds of rune for the slot, two a row";
    EXPECT_FALSE(Controls(static_cast<D_Control*>(list->Data(1))).Find("ItemCanvas_2")->isVisible());
    D_Control* third = Controls(static_cast<D_Control*>(list->Data(1))).Find("ItemCanvas_1");
    EXPECT_EQ(third->getTag(), kThirdRune);
    game->tap(third);
    // The slot tapped as ItemCanvs_1 is index 0 of the hero's runes.
    game->waitUntil([&] { return GetMainPlayer()->GetHeroById(roster.runes)->GetPosyIdByIndex(0) == kThirdRune; });
    game->run(0.3);
    // An empty slot opened the list directly; a filled one opens a menu, from which the change
    // leads to the list.
    game->tap(Screen(), std::string(kBoard) + ".CanvsTop.ItemCanvs_1");
    game->run(0.3);
    game->tap(Screen(), std::string(kBoard) + ".CanvasItemMenu.CanvasChange");
    game->run(0.3);
    // Two kinds are left, 1111 and 1211, and they fit in one row.
    ASSERT_EQ(list->Count(), 1) << "the rune worn is no longer in the bag";
    // Looked up again, because the list was filled anew and the earlier cell may now stand for
    // another rune.
    D_Control* rune = Controls(static_cast<D_Control*>(list->Data(0))).Find("ItemCanvas_1");
    EXPECT_EQ(rune->getTag(), kRune);
    game->tap(rune);
    game->waitUntil([&] { return GetMainPlayer()->GetHeroById(roster.runes)->GetPosyIdByIndex(0) == kRune; });
    EXPECT_EQ(CItemMgr::Instance()->GetItemNumByID(kThirdRune), 1) << "the rune replaced went back to the bag";
    game->run(0.3);
    EXPECT_EQ(Driver::text(Screen(), "HeroInfoCanvs.LeftCanvs.AtrCanvs.PosyAtrCanvs.AttackAddLabel"), "+8");
    // A hero who wears a rune may not be used as material, so nobody loses a rune by feeding him
    // away.
    EXPECT_FALSE(GetMainPlayer()->GetHeroById(roster.runes)->CanBeConsumed());
    game->screenshot("heroes_rune_inlaid");

    game->tap(Screen(), std::string(kBoard) + ".CanvsTop.ItemCanvs_1");
    game->run(0.3);
    ASSERT_TRUE(Visible(std::string(kBoard) + ".CanvasItemMenu"));
    game->tap(Screen(), std::string(kBoard) + ".CanvasItemMenu.CanvasUnInlay");
    // 0 stands for an empty slot.
    game->waitUntil([&] { return GetMainPlayer()->GetHeroById(roster.runes)->GetPosyIdByIndex(0) == 0; });
}

// The altar's button names no hero, so the screen has to pick one: the first in the order of the
// hero list.
TEST_F(HeroGrowth, TheAltarsRuneButtonOpensTheBoardOfTheFirstHero) {
    useTheAltar("HeroPosyBtn");
    ASSERT_TRUE(IsShown(Screen()));
    std::vector<Hero*> heroes;
    for (Hero* hero : std::views::values(GetMainPlayer()->GetHeroes())) heroes.push_back(hero);
    // Sorted with the game's own SortHero, so the expectation follows the rule if it is changed.
    // The copy leaves the player's own collection in its order.
    std::ranges::stable_sort(heroes, SortHero);
    EXPECT_EQ(Screen()->GetCurHero(), heroes.front());
    EXPECT_TRUE(Visible(kBoard));
    EXPECT_TRUE(Visible("HeroInfoCanvs.LeftCanvs.AtrCanvs.PosyAtrCanvs"));
}

// Uses the book form for levels and for skills, then moves between it and the hero page through
// the tabs and back, and ends with a hero at his top, for whom the form offers the promotion in
// place of books.
TEST_F(HeroGrowth, BooksChosenInTheBookFormRaiseTheHeroAndAHeroAtItsTopShowsThePromotion) {
    HeroHandleFrame* books = HeroHandleFrame::Instance();
    openHero(roster.runes);
    game->tap(Screen(), "HeroInfoCanvs.LeftCanvs.AtrCanvs.AtrCanvs_1.AddExpCanvs");
    game->run(0.5);
    ASSERT_TRUE(IsShown(books));
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(books, "HeroDevourCanvs.ChoiceCanvs.BookListBox"));
    ASSERT_GE(list->Count(), 1);
    D_Control* primer = Controls(static_cast<D_Control*>(list->Data(0))).Find("ItemCanvs");
    ASSERT_EQ(primer->getTag(), kPrimer);
    game->tap(primer);
    game->tap(primer);
    EXPECT_EQ(Driver::text(books, "HeroDevourCanvs.InfoCanvs.SkillCanvs.ExpAddNumLabel"), "+1,000");
    // The count falls as books are chosen, before anything is sent: 100 - 2 = 98.
    EXPECT_EQ(Controls(primer).GetText("NumLabel"), "x98");
    game->screenshot("heroes_books_" + options.shotSuffix());
    game->tap(books, "HeroDevourCanvs.InfoCanvs.UpgradeCanvs");
    game->waitUntil([&] { return GetMainPlayer()->GetHeroById(roster.runes)->GetExp() == 1000; });
    // The hero and the bag are updated by separate answers, so each gets its own wait before the
    // screen is read.
    game->waitUntil([&] { return CItemMgr::Instance()->GetItemNumByID(kPrimer) == 98; });
    EXPECT_FALSE(Driver::find(books, "HeroDevourCanvs.InfoCanvs.SkillCanvs.ExpAddNumLabel")->isVisible());
    // The cell is fetched again, since the list may have been rebuilt when the answers came.
    primer = Controls(static_cast<D_Control*>(list->Data(0))).Find("ItemCanvs");
    EXPECT_EQ(Controls(primer).GetText("NumLabel"), "x98") << "the bag's count comes after the hero's answer";
    EXPECT_EQ(Driver::text(books, "HeroDevourCanvs.InfoCanvs.UpgradeCanvs.Label"), "Level up");

    game->tap(books, "CanvasTab_2");
    game->run(0.3);
    // The form counts its tabs from 0, so CanvasTab_2 is tab 1.
    EXPECT_EQ(books->GetTab(), 1);
    ASSERT_EQ(list->Count(), 1) << "only the skill books held";
    D_Control* jar = Controls(static_cast<D_Control*>(list->Data(0))).Find("ItemCanvs");
    ASSERT_EQ(jar->getTag(), kSparkJar);
    game->tap(jar);
    EXPECT_EQ(Driver::text(books, "HeroDevourCanvs.InfoCanvs.SkillCanvs.ExpAddNumLabel"), "+20");
    game->tap(books, "HeroDevourCanvs.InfoCanvs.UpgradeCanvs");
    game->waitUntil([&] { return GetMainPlayer()->GetHeroById(roster.runes)->GetSkillExp() == 20; });
    // One of the five jars is used, and its 20 points of skill experience are what the wait above
    // looked for.
    EXPECT_EQ(CItemMgr::Instance()->GetItemNumByID(kSparkJar), 4);

    // The third tab belongs to the hero page, so tapping it changes the screen and not just the
    // tab.
    game->tap(books, "CanvasTab_3");
    game->run(0.5);
    ASSERT_TRUE(IsShown(Screen()));
    EXPECT_EQ(Screen()->GetCurTab(), E_HeroFrameTab_Devour);
    game->tap(Screen(), "CanvasTab_1");
    game->run(0.5);
    ASSERT_TRUE(IsShown(books)) << "the feeding page's first tab leads back to the books";
    EXPECT_EQ(books->GetTab(), 0);
    game->tap(books, "BackImg");
    game->run(0.5);
    ASSERT_TRUE(IsShown(Screen()));
    EXPECT_EQ(Screen()->GetCurTab(), E_HeroFrameTab_Info);
    // Leaves the hero page first, as openHero starts from outside it.
    game->tap(Screen(), "BackImg");
    openHero(roster.promoted);
    game->tap(Screen(), "HeroInfoCanvs.LeftCanvs.AtrCanvs.AtrCanvs_1.AddExpCanvs");
    game->run(0.5);
    EXPECT_TRUE(Driver::find(books, "HeroDevourCanvs.PromotionCanvs")->isVisibleInTree());
    // At the top no book can be used, so the level-up button gives way to the promotion's own
    // button.
    EXPECT_FALSE(Driver::find(books, "HeroDevourCanvs.InfoCanvs.UpgradeCanvs")->isVisible());
    game->tap(books, "HeroDevourCanvs.PromotionCanvs.BtnPromotion");
    game->waitUntil([&] { return GetMainPlayer()->GetHeroById(roster.promoted)->GetBaseID() == 212; });
    // The words that say so stand clear of the hero's level, its badge and its experience, which the player reads.
    game->run(0.5);
    // The places of the toasts are taken before the screenshot, while they are still on screen. An
    // empty list would let the loop below pass without comparing anything, so it is refused.
    const std::vector<engine::Rect> said = ShownToasts();
    ASSERT_FALSE(said.empty()) << "the promotion is not said";
    game->screenshot("heroes_promoted_" + options.shotSuffix());
    for (const char* figure : {"SkillLvl", "SkillLabel", "ImgCanvs.SkillImg", "ExpNumLabel"}) {
        const D_Control* shown = Driver::find(books, std::string("HeroDevourCanvs.InfoCanvs.SkillCanvs.") + figure);
        // A figure that is not seen cannot be covered, so it is left out.
        if (!shown->IsVisibleEx()) continue;
        for (const engine::Rect& toast : said)
            EXPECT_FALSE(toast.intersects(shown->getWorldBoundingBox())) << "the toast covers " << figure;
    }
}

// Books stop where those chosen bring the hero to the highest level before his promotion, and the refusal says that
// the books chosen reach it. Used, they leave the hero waiting there with a full bar, and the place of the chosen books
// says that what they brought past that level is kept for the promotion.
TEST_F(HeroGrowth, BooksStopAtTheHighestLevelBeforeThePromotionAndWhatIsPastItIsKept) {
    booksStopAtTheTop();
}

// The same steps in Arabic, where the signed figures and the longer sentences have to come out
// right and fit as well.
TEST_F(SquareArabicHeroGrowth, BooksStopAtTheHighestLevelBeforeThePromotionAndWhatIsPastItIsKept) {
    booksStopAtTheTop();
}

// The material list may offer only a hero who is free: not the stationed one, nor the one locked
// at the start. The second half closes the screen while the server is held, to show that the late
// answer still clears the pending state.
TEST_F(HeroGrowth, AwakeningConsumesOnlyAFreeHeroOfTheCharacterAndEndsItsWaitEvenWhenClosed) {
    HeroAwakeFrame* awake = HeroAwakeFrame::Instance();
    openHero(roster.locked);
    game->tap(Screen(), "HeroInfoCanvs.LeftCanvs.LockImg");
    ASSERT_TRUE(GetMainPlayer()->GetHeroById(roster.locked)->IsLocked());
    game->tap(Screen(), "BackImg");
    openHero(roster.awakened);
    game->tap(Screen(), "HeroInfoCanvs.LeftCanvs.UpgradeCanvs");
    game->run(0.5);
    ASSERT_TRUE(IsShown(awake));
    EXPECT_EQ(Driver::text(awake, "HeroAwakeCanvs.TermCanvs.HeroCanvs.Label"), "0/1");
    // With none of the one hero needed chosen, the awakening cannot be started.
    EXPECT_FALSE(Driver::find(awake, "HeroAwakeCanvs.TermCanvs.AwakeCanvs")->IsEnabled());

    game->tap(awake, "HeroAwakeCanvs.TermCanvs.HeroCanvs");
    game->run(1.5);
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(awake, "HeroAwakeCanvs.HeroListCanvs.HeroListBox"));
    std::vector<int> tags;
    // Keeps each cell under its tag, so that the test can tap a material by what it is and not by
    // where it stands.
    std::map<int, D_Control*> cells;
    for (int row = 0; row < list->Count(); ++row)
        for (const char* name : {"HeroCanvs1", "HeroCanvs2"}) {
            D_Control* cell = Controls(static_cast<D_Control*>(list->Data(row))).Find(name);
            if (!cell->isVisible()) continue;
            tags.push_back(cell->getTag());
            cells[cell->getTag()] = cell;
        }
    // The tag holds the kind and the id together: the kind times kKindStep, plus the id. A hero is
    // kind 2, so this one is two steps plus 8; the card is one step plus 20441, and the clips are
    // plain 0.
    const int material = 2 * HeroAwakeFrame::kKindStep + roster.material;
    // Compared in order, so the test fails on an extra hero as well as on a wrong arrangement.
    EXPECT_THAT(tags, testing::ElementsAre(0, HeroAwakeFrame::kKindStep + 20441, material))
        << "the clips, the character's card, and the one hero neither posted nor locked";
    game->tap(cells[material]);
    EXPECT_EQ(Driver::text(awake, "HeroAwakeCanvs.TermCanvs.HeroCanvs.Label"), "1/1");
    // The need is already met by the hero, so a tap on another material must not add to it.
    game->tap(cells[0]);
    EXPECT_EQ(Driver::text(awake, "HeroAwakeCanvs.TermCanvs.HeroCanvs.Label"), "1/1") << "nothing more is missing";
    game->screenshot("heroes_awake_materials_" + options.shotSuffix());

    game->tap(awake, "HeroAwakeCanvs.TermCanvs.AwakeCanvs");
    game->run(0.3);
    ASSERT_TRUE(Driver::find(awake, "CanvasPop")->isVisible());
    EXPECT_EQ(Driver::text(awake, "CanvasPop.CanvasMain.ItemNum"), "2");
    game->screenshot("heroes_awake_confirm_" + options.shotSuffix());
    // Holds the answer back. Otherwise it could arrive before the pending state is seen and before
    // the screen is closed.
    game->pauseServer(true);
    game->tap(awake, "CanvasPop.CanvasMain.SubMitCanvas");
    EXPECT_TRUE(awake->IsPending());
    game->tap(awake, "BackImg");
    game->run(0.5);
    EXPECT_FALSE(IsShown(awake));
    game->pauseServer(false);
    // The awakened form is another base id, 10449, while the hero keeps the id from the roster.
    game->waitUntil([&] { return GetMainPlayer()->GetHeroById(roster.awakened)->GetBaseID() == 10449; });
    EXPECT_FALSE(awake->IsPending()) << "the answer ends the wait of a closed screen";
    EXPECT_FALSE(GetMainPlayer()->GetHeroById(roster.material));
    // The posted and the locked hero have to survive, which shows that the server too consumed
    // only the one that was chosen.
    EXPECT_TRUE(GetMainPlayer()->GetHeroById(roster.posted));
    EXPECT_TRUE(GetMainPlayer()->GetHeroById(roster.locked));
    EXPECT_EQ(GetMainPlayer()->GetHeroById(roster.awakened)->GetExp(), 0);
}

// A held cell repeats every 0.15 s: a third of what is left while 30 or more are, then ten.
TEST_F(HeroGrowth, KeepingABookPressedChoosesFasterAndStopsAtWhatIsHeld) {
    HeroHandleFrame* books = HeroHandleFrame::Instance();
    openHero(roster.runes);
    game->tap(Screen(), "HeroInfoCanvs.LeftCanvs.AtrCanvs.AtrCanvs_1.AddExpCanvs");
    game->run(0.5);
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(books, "HeroDevourCanvs.ChoiceCanvs.BookListBox"));
    D_Control* primer = Controls(static_cast<D_Control*>(list->Data(0))).Find("ItemCanvs");
    // Reads the label at each call, since the total changes between the two presses.
    const auto added = [&] { return Driver::text(books, "HeroDevourCanvs.InfoCanvs.SkillCanvs.ExpAddNumLabel"); };
    // Each book's row says what one book adds, grouped as the total beside it is.
    std::vector<std::string> each;
    for (int row = 0; row < list->Count(); ++row)
        each.push_back(Controls(static_cast<D_Control*>(list->Data(row))).GetText("ItemCanvs.AddNumLabel"));
    EXPECT_THAT(each, testing::IsSupersetOf({"+500", "+5,000", "+50,000"}));
    // One repeat fits into 0.2 seconds: a third of 100 is 33, and the tap on release adds 1. That
    // makes 34 x 500 = 17,000 and leaves 66.
    game->holdAt(Driver::centerOf(primer), 0.2);
    EXPECT_EQ(added(), "+17,000") << "33 by the one repeat, one more by the tap";
    // Five repeats fit, at 0.15, 0.30, 0.45, 0.60 and 0.75 seconds. What is left goes from 66 to
    // 44, 30, 20, 10 and 0, so the tap on release finds nothing and brings the toast.
    game->holdAt(Driver::centerOf(primer), 0.8);
    EXPECT_EQ(Controls(primer).GetText("NumLabel"), "x0") << "22, 14, 10, 10 and 10 more: all that is held";
    EXPECT_EQ(added(), "+50,000");
    EXPECT_THAT(Driver::toast(), HasSubstr("no more of these"));

    auto* chosen = dynamic_cast<D_ListBox*>(Driver::find(books, "HeroDevourCanvs.InfoCanvs.DevourListBox"));
    D_Control* cell = Controls(static_cast<D_Control*>(chosen->Data(0))).Find("ItemCanvs");
    ASSERT_EQ(cell->getTag(), kPrimer);
    // 100 / 3 = 33 in whole numbers, and one more on release: 34 are given back and 66 stay
    // chosen.
    game->holdAt(Driver::centerOf(cell), 0.2);
    EXPECT_EQ(Controls(cell).GetText("NumLabel"), "x66") << "a third of the 100 chosen, and one by the tap";
}

TEST_F(HeroGrowth, LooksRightOnASquareWindowInEnglish) {
    lookAtThePages();
}
TEST_F(WideHeroGrowth, LooksRightOnAWideWindowInEnglish) {
    lookAtThePages();
}
TEST_F(WideArabicHeroGrowth, LooksRightOnAWideWindowInArabic) {
    lookAtThePages();
}
TEST_F(SquareArabicHeroGrowth, LooksRightOnASquareWindowInArabic) {
    lookAtThePages();
}
