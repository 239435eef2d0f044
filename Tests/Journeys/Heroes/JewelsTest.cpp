// Jewels and runes: the bag, wearing and strengthening a jewel, selling one; composing, inlaying and melting runes.
#include <gmock/gmock.h>

#include "App/Format.h"

#include "Data/Records/Building.h"
#include "Journeys/Heroes/HeroSteps.h"
#include "Model/CItemMgr.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Jewelry.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/Bag.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Jewels.h"
#include "Server/Features/Power.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "UI/City/BagFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Hero/ComposeHeroPosyFrame.h"
#include "UI/Hero/HeroEquipmentDetailFrame.h"
#include "UI/Hero/HeroEquipmentFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UI/Shop/ItemInfoAlertFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/D_ListBox.h"

namespace {

// The id follows from the order in which heroes are added, so FurnishTheForge checks it right
// where it adds the hero.
constexpr int kRuneWearer = 3;  // 214, of four stars, added after the new account's two
constexpr int kKessa = 1;       // line 211, of a new account
constexpr int kSeasoned = 200;  // experience of level 3: the armour and helm slots are open, the bracers not
constexpr int kArmour = 5111;   // bronze, level 1: 10 steel clips to strengthen, sells for 150 blue essence
constexpr int kArmourNext = 5112;
constexpr int kHelm = 5211;
constexpr int kMoonBracers = 5331;  // purple
constexpr int kSunBoots = 5441;     // orange
constexpr int kShrineLevel = 5;
constexpr int kRune = 1111;  // Might, north, level 1
constexpr int kRuneNext = 1112;
constexpr int kLifeRune = 1211;
// The item type under which runes of every kind are listed; the melting test uses it to count them
// together.
constexpr uint8_t kRuneGroup = 3;

// Fills the account in a game of its own before the test's game starts. The tests work out their
// expected balances and counts from the amounts given here, so a change here changes those too.
void FurnishTheForge(const DriverOptions& options, bool runeBoard) {
    Driver game(options);
    game.enterCity();
    game.withAccount([runeBoard](server::Account& account) {
        // Its heroes lift the battle power past 500, where the game would ask for a name first.
        server::giveName(account, "Tester");
        PlaceBesideTheKeep(account, {.baseId = kJewelHouse, .level = 1});
        PlaceBesideTheKeep(account, {.baseId = kItemHouse, .level = 1});
        // Only the rune board needs the altar, the hero of four stars, the crystals and the battle
        // power; the other tests go without them.
        if (runeBoard) {
            PlaceBesideTheKeep(account, {.baseId = kHeroAltar, .level = 1});
            EXPECT_EQ(server::addHero(account, 214).id, kRuneWearer);
            server::setBalance(account, Currency::Crystal, 20000);
            server::setPower(account, server::PowerSource::Buildings, 20000);  // the heroes add theirs
        }
        server::changeHero(account, kKessa)->exp = kSeasoned;
        // Seven jewels of four kinds. Equal jewels share a cell, so the bag shows four cells and
        // counts 4 of 30.
        for (const auto& [jewelId, count] : {std::pair{kArmour, 3}, {kHelm, 1}, {kMoonBracers, 1}, {kSunBoots, 2}})
            EXPECT_TRUE(server::giveJewels(account, jewelId, count));
        // Seven runes are enough to compose four, leaving three, and still melt a pair of them.
        // The two life runes make the second pair.
        EXPECT_TRUE(server::giveItems(account, {{kRune, 7}, {kLifeRune, 2}}));
        server::setBalance(account, Currency::SteelClip, 500);
        server::setBalance(account, Currency::RedEssence, 1000);
        server::setBalance(account, Currency::BlueEssence, 40000);
    });
    game.run(1);
}

HeroEquipmentFrame* Jewels() {
    return HeroEquipmentFrame::Instance();
}

// Collects the visible cells of a list row by row, left to right. Each row is searched for the
// pattern with its column number filled in: two columns of ItemCanvas_%d give ItemCanvas_1 and
// ItemCanvas_2, while three columns of HeroCanvs_%d with first 0 give 0 to 2. A missing list gives
// an empty result.
std::vector<D_Control*> CellsIn(const BaseFrame* screen, const char* path, int columns, const char* pattern,
                                int first = 1) {
    std::vector<D_Control*> cells;
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(screen, path));
    for (int row = 0; list && row < list->Count(); ++row)
        for (int column = 0; column < columns; ++column) {
            D_Control* cell =
                Controls(static_cast<D_Control*>(list->Data(row))).FindOptional(Format(pattern, column + first));
            // A row may lack some of its cells or keep them hidden; neither kind is counted, so
            // the size of the result is what the player sees.
            if (cell && cell->isVisible()) cells.push_back(cell);
        }
    return cells;
}

// Returns the first cell with this tag, or nullptr. The tag is the jewel's, rune's or hero's id,
// depending on the list.
D_Control* CellWithTag(const std::vector<D_Control*>& cells, int tag) {
    for (D_Control* cell : cells)
        if (cell->getTag() == tag) return cell;
    return nullptr;
}

// Counts the jewels in the bag only: one that a hero puts on leaves this number. A jewel without
// an entry counts as 0.
int HeldJewels(int jewelId) {
    const JewelryInfo* held = GetMainPlayer()->GetJewelryInfo(jewelId);
    return held ? held->count : 0;
}

class JewelsAndRunes : public testing::Test {
protected:
    explicit JewelsAndRunes(DriverOptions options = {}, bool runeBoard = false) : options(std::move(options)) {
        // The parameter has the same name as the member and has been moved from, so the body must
        // use this->options. The furnishing runs in another process and the test's own game starts
        // after it, with the same options.
        InNewProcess([&] { FurnishTheForge(this->options, runeBoard); });
        game.emplace(this->options);
        game->enterCity();
        // Entering the city does not yet mean that the jewels are known, and the tests open their
        // screens at once.
        game->waitUntil([] { return GetMainPlayer()->GetJewelryInfoCount() > 0; });
        // The shrine, which limits strengthening, is raised elsewhere.
        GetMainPlayer()->SetHeroShrineLevel(kShrineLevel);
    }

    // For controls with a fixed path. Cells of a list are tapped through game->tap instead,
    // because they are found by tag and not by path.
    void tap(const BaseFrame* screen, std::string_view path) {
        game->tap(screen, path);
        game->run(0.4);
    }

    // Every page of the three screens, with something on it.
    void lookAround() {
        // The route runs from the rune screen through the jewel bag, selling, strengthening and
        // the hero list to one hero's slots. Each step starts on the screen the one before it left
        // open, so the order cannot be changed freely.
        TapBuildingButton(*game, kItemHouse, "ButtomCanvas.FunctionBtn");
        BagFrame* bag = BagFrame::m_pThis;
        ASSERT_TRUE(IsShown(bag));
        // Choosing the rune in the bag decides where the button tapped next leads: for a rune that
        // is the rune screen.
        for (D_Control* cell : CellsIn(bag, "Body.Grid.ListBoxItem", 4, "CanvasItem_%d"))
            if (auto* item = dynamic_cast<D_ItemCanvas*>(cell); item && item->GetItemId() == kRune) game->tap(cell);
        tap(bag, "Body.InfoCanvas.GoCanvas");
        ASSERT_TRUE(IsShown(ComposeHeroPosyFrame::Instance()));
        // Two equal runes and a third of another kind, so the picture has one full pair and one
        // that is half filled. The list is read again for every rune instead of keeping its cells.
        for (const int runeId : {kRune, kRune, kLifeRune}) {
            game->tap(CellWithTag(CellsIn(ComposeHeroPosyFrame::Instance(),
                                          "MeltingMainCanvs.PosyListCanvs.ListBoxPosy", 2, "ItemCanvas_%d"),
                                  runeId));
            game->run(1);
        }
        game->screenshot("runes_melting_" + options.shotSuffix());
        tap(ComposeHeroPosyFrame::Instance(), "CanvasTab_2");
        game->tap(CellWithTag(
            CellsIn(ComposeHeroPosyFrame::Instance(), "MainCanvs.PosyListCanvs.ListBoxPosy", 2, "ItemCanvas_%d"),
            kRune));
        game->run(0.3);
        game->screenshot("runes_compose_" + options.shotSuffix());
        tap(ComposeHeroPosyFrame::Instance(), "CloseImg");
        game->run(1);

        TapBuildingButton(*game, kJewelHouse, "ButtomCanvas.EquidepotBtn");
        ASSERT_TRUE(IsShown(Jewels()));
        game->screenshot("jewels_bag_" + options.shotSuffix());
        tap(Jewels(), "BagCanvs.InfoCanvas.BtnSell");
        game->screenshot("jewels_sell_" + options.shotSuffix());
        // The sale is looked at but not confirmed, so the jewel needed further on is still in the
        // bag.
        tap(Jewels(), "PopCanvas.CloseImg");
        tap(Jewels(), "CanvasTab_2");
        game->screenshot("jewels_upgrade_" + options.shotSuffix());
        tap(Jewels(), "CanvasTab_1");
        game->screenshot("jewels_heroes_" + options.shotSuffix());
        // The cells of this list are numbered from 0, unlike those of the others, hence the last
        // argument of CellsIn.
        game->tap(CellWithTag(CellsIn(Jewels(), "HeroListCanvs.HeroListBox", 3, "HeroCanvs_%d", 0), kKessa));
        game->run(0.5);
        ASSERT_TRUE(IsShown(HeroEquipmentDetailFrame::Instance()));
        tap(HeroEquipmentDetailFrame::Instance(), "PageCanvs.InfoCanvs.ItemCanvs.Item1");
        game->screenshot("jewels_slot_list_" + options.shotSuffix());
        // The list of an empty slot offers the jewels that fit it. Taking front() relies on there
        // being at least one, which the armours from FurnishTheForge provide.
        game->tap(CellsIn(HeroEquipmentDetailFrame::Instance(), "PageCanvs.EquListCanvs.EquListBox", 2, "ItemCanvas_%d")
                      .front());
        game->waitUntil([] { return GetMainPlayer()->GetHeroBindJewlryNum(kKessa) == 1; });
        game->run(0.5);
        // The same slot as before, but now it holds a jewel, so the tap opens the jewel's menu and
        // not the list.
        tap(HeroEquipmentDetailFrame::Instance(), "PageCanvs.InfoCanvs.ItemCanvs.Item1");
        game->screenshot("jewels_slot_menu_" + options.shotSuffix());
        tap(HeroEquipmentDetailFrame::Instance(), "CanvasItemMenu.CanvasInfo");
        game->screenshot("jewels_slot_info_" + options.shotSuffix());
        tap(HeroEquipmentDetailFrame::Instance(), "CanvasPop.CanvasMain.ComfirmBtn");
    }

    DriverOptions options;
    // Empty until the constructor has furnished the account, because the test's game must not
    // start before that.
    std::optional<Driver> game;
};

TEST_F(JewelsAndRunes, TheBagSellsAndStrengthensJewels) {
    TapBuildingButton(*game, kJewelHouse, "ButtomCanvas.EquidepotBtn");
    ASSERT_TRUE(IsShown(Jewels()));
    // The button decides the first tab: this one opens the bag, while EquiUseBtn opens the list of
    // heroes.
    EXPECT_EQ(Jewels()->GetCurrentTab(), HeroEquipmentFrame::Bag);
    EXPECT_EQ(Driver::text(Jewels(), "CanvasTab_3.NumLabel"), "4/30");
    // Orange before purple before green; then empty cells to 30 and the cell that buys more.
    const std::vector<D_Control*> cells = CellsIn(Jewels(), "BagCanvs.EquListBox", 4, "ItemCanvas_%d");
    // Thirty places and the cell for buying more. The check is fatal because cells[30] is read
    // below.
    ASSERT_EQ(cells.size(), 31u);
    EXPECT_EQ(cells[0]->getTag(), kSunBoots);
    EXPECT_EQ(cells[1]->getTag(), kMoonBracers);
    EXPECT_EQ(cells[30]->getTag(), -2);
    game->screenshot("jewels_bag_" + options.shotSuffix());

    game->tap(CellWithTag(cells, kArmour));
    tap(Jewels(), "BagCanvs.InfoCanvas.BtnSell");
    EXPECT_TRUE(Driver::find(Jewels(), "PopCanvas")->isVisible());
    // The amount starts at one, so a single tap on plus makes it two, worth 2 * 150 = 300 blue
    // essence.
    tap(Jewels(), "PopCanvas.CanvasMain.plusBtn");
    EXPECT_EQ(Driver::text(Jewels(), "PopCanvas.CanvasMain.haveNum"), "2");
    EXPECT_EQ(Driver::text(Jewels(), "PopCanvas.CanvasMain.ValueCanvs.NumLabel"), "300");
    game->screenshot("jewels_sell_" + options.shotSuffix());
    tap(Jewels(), "PopCanvas.CanvasMain.ComfirmBtn");
    // Three armours less the two sold. The last one is kept for strengthening.
    game->waitUntil([] { return HeldJewels(kArmour) == 1; });
    game->run(0.5);
    // 40000 from the forge and 300 from the sale.
    EXPECT_EQ(GetMainPlayer()->GetBlueEssence(), 40300u);
    // If the alert is up, it is confirmed before the bag beneath it is used again.
    if (IsShown(ItemInfoAlertFrame::m_pThis)) tap(ItemInfoAlertFrame::m_pThis, "CanvasInfo.ComfirmBtn");

    // The bag's strengthen button leads to the upgrade tab with the same jewel chosen.
    game->tap(CellWithTag(CellsIn(Jewels(), "BagCanvs.EquListBox", 4, "ItemCanvas_%d"), kArmour));
    tap(Jewels(), "BagCanvs.InfoCanvas.BtnUpgrade");
    EXPECT_EQ(Jewels()->GetCurrentTab(), HeroEquipmentFrame::Upgrade);
    EXPECT_EQ(Driver::text(Jewels(), "UpgradeCanvs.UpgradePanel.UpgInfoCanvs.CostMaterialCanvas.Label"), "10");
    game->screenshot("jewels_upgrade_" + options.shotSuffix());
    tap(Jewels(), "UpgradeCanvs.UpgradePanel.UpgInfoCanvs.BtnUpgrade");
    // Strengthening turns the jewel into the one with the next id: 5111 leaves the bag and 5112
    // takes its place.
    game->waitUntil([] { return HeldJewels(kArmourNext) == 1; });
    game->run(0.5);
    EXPECT_EQ(HeldJewels(kArmour), 0);
    // 500 clips less the 10 shown as the cost.
    EXPECT_EQ(GetMainPlayer()->GetSteelClip(), 490);
    // The tab stays on the jewel and now shows it as grown, without choosing it again.
    EXPECT_EQ(Driver::text(Jewels(), "UpgradeCanvs.UpgradePanel.AttCanvs.LvLabel1"), "Level 2");
}

HeroEquipmentDetailFrame* Slots() {
    return HeroEquipmentDetailFrame::Instance();
}

// The jewel id in each of the four slots, 0 for an empty one. Armour is at index 0 and the helm at
// 1, while the controls Item1 and Item2 count from 1. A hero without a record gives four zeros,
// the same as one that has taken everything off.
std::array<uint32_t, 4> Worn(int heroId) {
    const HeroJewelry* worn = GetMainPlayer()->GetHeroJewelry(heroId);
    return worn ? worn->jewelIds : std::array<uint32_t, 4>{};
}

TEST_F(JewelsAndRunes, AHeroWearsStrengthensAndTakesOffJewels) {
    TapBuildingButton(*game, kJewelHouse, "ButtomCanvas.EquiUseBtn");
    ASSERT_TRUE(IsShown(Jewels()));
    EXPECT_EQ(Jewels()->GetCurrentTab(), HeroEquipmentFrame::Heroes);
    D_Control* kessa = CellWithTag(CellsIn(Jewels(), "HeroListCanvs.HeroListBox", 3, "HeroCanvs_%d", 0), kKessa);
    ASSERT_TRUE(kessa);
    // The control for the number of worn jewels is hidden, not shown as zero, while the hero wears
    // none.
    EXPECT_FALSE(Controls(kessa).Find("NumCanvs")->isVisible()) << "wears nothing yet";
    game->screenshot("jewels_heroes_" + options.shotSuffix());
    game->tap(kessa);
    game->run(0.5);
    ASSERT_TRUE(IsShown(Slots()));

    // Level 3 opens the armour and helm slots; the bracers ask for level 6.
    EXPECT_EQ(Driver::text(Slots(), "PageCanvs.InfoCanvs.ItemCanvs.Item3.TipLabel"), "Needs\nLevel 6");
    tap(Slots(), "PageCanvs.InfoCanvs.ItemCanvs.Item1");
    ASSERT_TRUE(Driver::find(Slots(), "PageCanvs.EquListCanvs")->isVisible());
    const std::vector<D_Control*> armours = CellsIn(Slots(), "PageCanvs.EquListCanvs.EquListBox", 2, "ItemCanvas_%d");
    // Three armours of one kind share a cell, and the helm and bracers do not fit this slot.
    ASSERT_EQ(armours.size(), 1u);
    game->screenshot("jewels_slot_list_" + options.shotSuffix());
    game->tap(armours.front());
    // The second slot is opened only after the first jewel is on, so the two requests do not
    // overlap.
    game->waitUntil([] { return Worn(kKessa)[0] == kArmour; });
    tap(Slots(), "PageCanvs.InfoCanvs.ItemCanvs.Item2");
    game->tap(CellsIn(Slots(), "PageCanvs.EquListCanvs.EquListBox", 2, "ItemCanvas_%d").front());
    game->waitUntil([] { return Worn(kKessa)[1] == kHelm; });
    game->run(0.5);
    // One of three armours and the only helm have moved from the bag to the hero.
    EXPECT_EQ(HeldJewels(kArmour), 2);
    EXPECT_EQ(HeldJewels(kHelm), 0);
    EXPECT_EQ(Driver::text(Slots(), "PageCanvs.InfoCanvs.ItemCanvs.Item1.LvLabel"), "Level 1");
    game->screenshot("jewels_slots_" + options.shotSuffix());

    // The menu of the worn armour leads to strengthening it on the hero.
    tap(Slots(), "PageCanvs.InfoCanvs.ItemCanvs.Item1");
    ASSERT_TRUE(Driver::find(Slots(), "CanvasItemMenu")->isVisible());
    game->screenshot("jewels_slot_menu_" + options.shotSuffix());
    tap(Slots(), "CanvasItemMenu.CanvasUpgrade");
    ASSERT_TRUE(IsShown(Jewels()));
    EXPECT_EQ(Jewels()->GetCurrentTab(), HeroEquipmentFrame::Upgrade);
    tap(Jewels(), "UpgradeCanvs.UpgradePanel.UpgInfoCanvs.BtnUpgrade");
    // The jewel changes in its slot without passing through the bag, so the bag's two armours stay
    // as they are.
    game->waitUntil([] { return Worn(kKessa)[0] == kArmourNext; });
    game->run(0.5);
    EXPECT_EQ(HeldJewels(kArmour), 2) << "the worn one grew";
    // So far the client's model was asked; this asks the server's account whether it agrees.
    game->withAccount([](server::Account& account) { EXPECT_TRUE(server::wearsJewels(account, kKessa)); });

    // Back on the hero, everything comes off again.
    tap(Jewels(), "BackImg");
    ASSERT_TRUE(IsShown(Slots()));
    tap(Slots(), "PageCanvs.InfoCanvs.ItemCanvs.Item2");
    // The menu was opened on the helm, but this entry empties all slots, the armour's included.
    tap(Slots(), "CanvasItemMenu.CanvasUnloadAll");
    game->waitUntil([] { return Worn(kKessa) == std::array<uint32_t, 4>{}; });
    game->run(0.5);
    // The armour comes back as the grown one, 5112, not as the 5111 that was put on.
    EXPECT_EQ(HeldJewels(kArmourNext), 1);
    EXPECT_EQ(HeldJewels(kHelm), 1);
}

struct WideJewels : JewelsAndRunes {
    WideJewels() : JewelsAndRunes({.width = 1280, .height = 720}) {}
};
struct WideArabicJewels : JewelsAndRunes {
    WideArabicJewels() : JewelsAndRunes({.width = 1280, .height = 720, .language = "ar"}) {}
};
// Only the language is given, so the window keeps its default size.
struct SquareArabicJewels : JewelsAndRunes {
    SquareArabicJewels() : JewelsAndRunes({.language = "ar"}) {}
};

// This and the three tests after it take the same route and differ only in window and language.
// The route itself checks that each main screen opens and that the jewel goes on; the rest is in
// the pictures.
TEST_F(JewelsAndRunes, LooksRightOnASquareWindowInEnglish) {
    lookAround();
}
TEST_F(WideJewels, LooksRightOnAWideWindowInEnglish) {
    lookAround();
}
TEST_F(WideArabicJewels, LooksRightOnAWideWindowInArabic) {
    lookAround();
}
TEST_F(SquareArabicJewels, LooksRightOnASquareWindowInArabic) {
    lookAround();
}

ComposeHeroPosyFrame* Runes() {
    return ComposeHeroPosyFrame::Instance();
}

// Runes are ordinary items counted by the item manager, unlike jewels, which have records of their
// own.
int HeldRunes(int runeId) {
    return CItemMgr::Instance()->GetItemNumByID(static_cast<uint16_t>(runeId));
}

TEST_F(JewelsAndRunes, RunesComposeAndMeltFromTheBag) {
    TapBuildingButton(*game, kItemHouse, "ButtomCanvas.FunctionBtn");
    BagFrame* bag = BagFrame::m_pThis;
    ASSERT_TRUE(IsShown(bag));
    // Stays null when no cell holds the rune, so the assertion after the loop catches a bag
    // without it.
    D_Control* rune = nullptr;
    for (D_Control* cell : CellsIn(bag, "Body.Grid.ListBoxItem", 4, "CanvasItem_%d"))
        if (auto* item = dynamic_cast<D_ItemCanvas*>(cell); item && item->GetItemId() == kRune) rune = cell;
    ASSERT_TRUE(rune);
    game->tap(rune);
    tap(bag, "Body.InfoCanvas.GoCanvas");
    ASSERT_TRUE(IsShown(Runes()));
    // Coming from the bag, the screen opens on melting, so composing needs the tap on the other
    // tab below.
    EXPECT_EQ(Runes()->GetCurrentTab(), ComposeHeroPosyFrame::kMeltingTab);

    // Four of seven fill the compose slots; the result costs 75 red essence.
    tap(Runes(), "CanvasTab_2");
    const std::vector<D_Control*> composable =
        CellsIn(Runes(), "MainCanvs.PosyListCanvs.ListBoxPosy", 2, "ItemCanvas_%d");
    // One cell for each kind: the seven runes and the two life runes.
    ASSERT_EQ(composable.size(), 2u);
    game->tap(CellWithTag(composable, kRune));
    game->run(0.3);
    // A single tap on a rune fills all four slots, as long as four of it are held.
    EXPECT_THAT(Runes()->GetComposeSlots(), testing::Each(kRune));
    EXPECT_EQ(Driver::text(Runes(), "MainCanvs.CanvsTop.ComposeCanvs.NumLabel"), "75");
    game->screenshot("runes_compose_" + options.shotSuffix());
    tap(Runes(), "MainCanvs.CanvsTop.ComposeCanvs");
    game->waitUntil([] { return HeldRunes(kRuneNext) == 1; });
    game->run(2.5);
    // Seven less the four composed.
    EXPECT_EQ(HeldRunes(kRune), 3);
    // 1000 less the cost of 75.
    EXPECT_EQ(GetMainPlayer()->GetRedEssence(), 925u);
    // The slots are filled again from what is left. With three runes the fourth slot is 0.
    EXPECT_THAT(Runes()->GetComposeSlots(), testing::ElementsAre(kRune, kRune, kRune, 0)) << "three left: no result";

    // Two pairs of level 1 melt without asking, for 15000 blue essence each.
    tap(Runes(), "CanvasTab_1");
    // The runes go in pair by pair: two of one kind fill the first pair, the next two the second.
    // One of the three remaining kRune stays in the bag.
    for (const int runeId : {kRune, kRune, kLifeRune, kLifeRune}) {
        game->tap(
            CellWithTag(CellsIn(Runes(), "MeltingMainCanvs.PosyListCanvs.ListBoxPosy", 2, "ItemCanvas_%d"), runeId));
        game->run(1);
    }
    // Index 1 is the second pair, so this holds only once all four taps have been taken in.
    ASSERT_TRUE(Runes()->GetMeltingSlots().at(1).IsFull());
    EXPECT_EQ(Driver::text(Runes(), "MeltingMainCanvs.CanvsTop.ComposeCanvs.NumLabel"), "30,000");
    game->screenshot("runes_melting_" + options.shotSuffix());
    tap(Runes(), "MeltingMainCanvs.CanvsTop.ComposeCanvs");
    game->waitUntil([] { return IsShown(GetRewardFrame::m_pThis); });
    game->run(1);
    // 40000 less 2 * 15000 for the two pairs.
    EXPECT_EQ(GetMainPlayer()->GetBlueEssence(), 10000u);
    int runes = 0;
    // Counted over the whole group, so the test need not know which runes come out. Before melting
    // there are 3 + 1 + 2 = 6; four go in and two come out, which leaves 4.
    for (const ItemInfo& held : CItemMgr::Instance()->GetItemByTypeID(kRuneGroup)) runes += held.count;
    EXPECT_EQ(runes, 4) << "six runes, less two pairs, and a rune for each pair";
    EXPECT_FALSE(Runes()->GetMeltingSlots().at(0).IsFull());
    game->screenshot("runes_melted_" + options.shotSuffix());
}

// Finds a hero's cell on the hero page, whose cells are numbered from 1, unlike the hero list of
// the jewel screen. Gives nullptr when the hero is not listed.
D_Control* HeroCellOf(int heroId) {
    for (D_Control* cell :
         CellsIn(HeroFrame::Instance(), "HeroMainCanvs.HeroListBoxCanvs.HeroListBox", 2, "HeroCanvs_%d"))
        if (cell->getTag() == heroId) return cell;
    return nullptr;
}

// With a hero of four stars, a hero altar and the battle power that the rune board asks for.
struct RuneBoard : JewelsAndRunes {
    RuneBoard() : JewelsAndRunes({}, true) {}
};

// From the hero's rune board to the rune screen and back: the rune that is left after composing goes on the board.
TEST_F(RuneBoard, ARuneLeftAfterComposingIsInlaidOnTheBoard) {
    constexpr const char* kBoard = "HeroInfoCanvs.HeroPosyCanvs";
    TapBuildingButton(*game, kHeroAltar, "ButtomCanvas.FunctionBtn");
    ASSERT_TRUE(IsShown(HeroFrame::Instance()));
    D_Control* cell = HeroCellOf(kRuneWearer);
    ASSERT_TRUE(cell);
    game->tap(cell);
    game->run(0.5);
    tap(HeroFrame::Instance(), "CanvasTab_3");
    tap(HeroFrame::Instance(), std::string(kBoard) + ".CanvsBottom.UpgradeCanvs");
    // The board has to reach level 1 first, because the rune inlaid at the end is of level 1.
    game->waitUntil([] { return GetMainPlayer()->GetHeroById(kRuneWearer)->GetPosyLevel() == 1; });
    game->run(0.3);
    tap(HeroFrame::Instance(), std::string(kBoard) + ".CanvsTop.MeltigCanvs");
    ASSERT_TRUE(IsShown(Runes()));
    // Reached from a hero, the rune screen has a way back; the test uses it to return to the same
    // hero.
    EXPECT_TRUE(Driver::find(Runes(), "BackImg")->isVisible());

    tap(Runes(), "CanvasTab_2");
    game->tap(CellWithTag(CellsIn(Runes(), "MainCanvs.PosyListCanvs.ListBoxPosy", 2, "ItemCanvas_%d"), kRune));
    game->run(0.3);
    tap(Runes(), "MainCanvs.CanvsTop.ComposeCanvs");
    game->waitUntil([] { return HeldRunes(kRuneNext) == 1; });
    game->run(0.5);
    tap(Runes(), "BackImg");
    ASSERT_TRUE(IsShown(HeroFrame::Instance()));

    // The first place on the board: ItemCanvas_1 here is index 0 in the hero's runes below.
    tap(HeroFrame::Instance(), std::string(kBoard) + ".CanvsTop.ItemCanvs_1");
    D_Control* rune = CellWithTag(
        CellsIn(HeroFrame::Instance(), "HeroInfoCanvs.PosyListCanvs.ListBoxPosy", 2, "ItemCanvas_%d"), kRune);
    ASSERT_TRUE(rune) << "a rune of level 1 fits a board of level 1";
    game->tap(rune);
    game->waitUntil([] { return GetMainPlayer()->GetHeroById(kRuneWearer)->GetPosyIdByIndex(0) == kRune; });
    EXPECT_EQ(HeldRunes(kRune), 2) << "seven, less four composed and one inlaid";
}

}  // namespace
