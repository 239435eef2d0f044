// The hero screen, reached from the hero altar: the grid, its filters, a hero's page, switching and locking.
#include <gmock/gmock.h>

#include "App/Globals.h"
#include "Data/Records/Building.h"
#include "Data/Records/Hero.h"
#include "Data/StaticDB.h"
#include "Journeys/Heroes/HeroSteps.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Role.h"
#include "Support/Driver.h"
#include "UI/City/GameFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/HeroSelectFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_ListBox.h"

namespace {

using testing::HasSubstr;

// The path is looked up from the hero screen's root. The hero book's picker has a list under the
// same path, but in HeroSelectFrame.
constexpr const char* kList = "HeroMainCanvs.HeroListBoxCanvs.HeroListBox";
constexpr int kExtraHeroes[] = {209, 739, 482};

// An altar beside the keep, and a few more heroes than a new account has.
void RaiseTheAltar(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) {
        // Its heroes lift the battle power past 500, where the game would ask for a name first.
        server::giveName(account, "Tester");
        PlaceBesideTheKeep(account, {.baseId = kHeroAltar, .level = 1});
        for (const int baseId : kExtraHeroes) server::addHero(account, baseId);
    });
    game.run(1);
}

// The screen is asked for at each use and not kept in a variable, since some tests close it and
// open it again.
HeroFrame* Screen() {
    return HeroFrame::Instance();
}

D_ListBox* Grid() {
    return dynamic_cast<D_ListBox*>(Driver::find(Screen(), kList));
}

// The tags of the grid's visible cells, as the player reads them: a hero id, 0 for a free cell, -1 for the cell that
// buys one.
std::vector<int> CellTags() {
    std::vector<int> tags;
    // An item of the list is a column holding two cells, one above the other. Walking the list
    // itself would give the cells column by column, so they are put into reading order first.
    for (const D_Control* cell : GridInReadingOrder(Grid(), {"HeroCanvs_1", "HeroCanvs_2"}))
        tags.push_back(cell->getTag());
    return tags;
}

// The items that the list shows whole across its view, between its arrows.
int ColumnsInView(const D_ListBox* list) {
    const engine::Rect view = list->GetCardsWindow();
    int whole = 0;
    for (int item = 0; item < list->Count(); ++item) {
        const engine::Rect box = list->Data(item)->getWorldBoundingBox();
        // Adds 1 for a box that lies inside the view, with one unit of slack at either edge. In a
        // view from 100 to 700, a box from 99.5 to 199 counts, and one from 650 to 750 does not.
        whole += box.minX() >= view.minX() - 1 && box.maxX() <= view.maxX() + 1;
    }
    return whole;
}

bool Visible(const char* path) {
    // Asks for visibility through the whole tree, so a control inside a hidden panel counts as not
    // visible.
    return Driver::find(Screen(), path)->isVisibleInTree();
}

// Gives the tests the altar and the heroes from RaiseTheAltar, and two longer walks that several
// window shapes and languages share. The derived fixtures change only the options and the way the
// first life is run.
class HeroScreen : public HeroCase {
protected:
    explicit HeroScreen(DriverOptions options = {}, FirstLife life = FirstLife::Here)
        : HeroCase(std::move(options), RaiseTheAltar, life) {}

    // A fatal failure on the way in ends this method and is recorded, but the caller continues
    // with its next line.
    void openFromTheAltar() { ASSERT_NO_FATAL_FAILURE(OpenTheHeroScreen(*game)); }

    // A short roster shares the grid's top line, and the free cells after it fill that line before the next, in the
    // hall and in the hero book's picker.
    void expectTheFirstLineFilledFirst() {
        openFromTheAltar();
        // Counts the free cells and the buying cell as well as the heroes, since all of them take
        // up places in the grid.
        const int cells = static_cast<int>(CellTags().size());
        // Six whole columns, or five between the arrows of a roster that runs past them.
        const int columns = ColumnsInView(Grid());
        EXPECT_GE(columns, Grid()->HasMoreAfter() ? 5 : 6) << "the hall's grid shows too few whole columns";
        // The first line must hold all the cells or as many as fit, whichever is fewer. With 8
        // cells and 6 whole columns at least 6 must stand on it; a grid filled column by column
        // would have only 4 there and fail.
        EXPECT_GE(CellsOnTheFirstLine(Grid(), {"HeroCanvs_1", "HeroCanvs_2"}), std::min(cells, columns));
        // The first line starts at the top of the grid's panel, under the tabs, with no empty band above it.
        const engine::Rect panel = Driver::find(Screen(), "HeroMainCanvs.HeroListBoxCanvs")->getWorldBoundingBox();
        const engine::Rect first = HeroGridCell(CellTags().front())->getWorldBoundingBox();
        // The vertical axis grows upward, so maxY is the top edge and the difference is the gap
        // above the first cell. In a panel 400 high the gap has to stay under 40.
        EXPECT_LT(panel.maxY() - first.maxY(), 0.1f * panel.size.height) << "the first line stands low in its panel";
        game->screenshot("heroes_grid_lines_" + options.shotSuffix());
        // The hall is closed before the next step, which goes back to the altar in the city and
        // opens the picker by another of its buttons.
        game->tap(Screen(), "CloseImg");
        game->run(0.5);

        TapBuildingButton(*game, kHeroAltar, "ButtomCanvas.HeroBookBtn");
        ASSERT_TRUE(IsShown(HeroSelectFrame::Instance()));
        const auto* picker = dynamic_cast<D_ListBox*>(
            Driver::find(HeroSelectFrame::Instance(), "HeroMainCanvs.HeroListBoxCanvs.HeroListBox"));
        // The picker offers only heroes that can fight, so those marked UnFight are left out of
        // the expected number.
        const int fighters =
            static_cast<int>(std::ranges::count_if(std::views::values(GetMainPlayer()->GetHeroes()),
                                                   [](const Hero* hero) { return !hero->GetHeroInfo()->UnFight; }));
        // Three heroes are enough to tell the two ways of filling apart: filled by columns of two,
        // they would put only two on the first line.
        ASSERT_GE(fighters, 3);
        // Here the match is exact, as no free cells make up the line: 5 fighters in a view of 6
        // columns give 5, and 9 give 6.
        EXPECT_EQ(CellsOnTheFirstLine(picker, {"HeroCanvs_1", "HeroCanvs_2"}),
                  std::min(fighters, ColumnsInView(picker)));
        game->screenshot("heroes_book_picker_lines_" + options.shotSuffix());
    }

    // Walks from the grid to the first hero's page and through two of its tabs, taking a picture
    // at each stop. The name plate is the one thing it tests by itself.
    void lookAtThePages() {
        openFromTheAltar();
        game->screenshot("heroes_grid_" + options.shotSuffix());
        // Heroes come before the free cells in the grid, so the first tag is a hero's id and its
        // cell opens a page.
        game->tap(HeroGridCell(CellTags().front()));
        game->run(0.5);
        game->screenshot("heroes_page_" + options.shotSuffix());
        EXPECT_TRUE(Driver::find(Screen(), "HeroInfoCanvs.LeftCanvs.HeadCanvs.HeroCanvas.NamePlateImg")->isVisible())
            << "the card's name sits on its band";
        // The CanvasTab controls serve two purposes. On the grid they filter by quality, and once
        // a hero's page is open the same ones switch between its panels, so these taps depend on
        // the page being open.
        game->tap(Screen(), "CanvasTab_2");
        game->run(0.3);
        game->screenshot("heroes_attributes_" + options.shotSuffix());
        game->tap(Screen(), "CanvasTab_4");
        game->run(0.3);
        game->screenshot("heroes_hallow_" + options.shotSuffix());
    }
};

struct WideArabicHeroScreen : HeroScreen {
    WideArabicHeroScreen() : HeroScreen({.width = 1280, .height = 720, .language = "ar"}) {}
};
struct WideHeroScreen : HeroScreen {
    WideHeroScreen() : HeroScreen({.width = 1280, .height = 720}) {}
};
// Used by the lock test, which plays a first life and then makes a second Driver itself.
struct RestartedHeroScreen : HeroScreen {
    RestartedHeroScreen() : HeroScreen({}, FirstLife::Apart) {}
};
struct SquareArabicHeroScreen : HeroScreen {
    SquareArabicHeroScreen() : HeroScreen({.language = "ar"}) {}
};

}  // namespace

// Builds the expected grid from the player's data and compares it cell by cell: hero ids in sorted
// order, one 0 for each free cell, and -1 at the end.
TEST_F(HeroScreen, TheGridListsHeroesInOrderThenFreeCellsThenTheCellThatBuysOne) {
    openFromTheAltar();
    Player& player = *GetMainPlayer();
    std::vector<Hero*> heroes;
    for (Hero* hero : std::views::values(player.GetHeroes())) heroes.push_back(hero);
    // A stable sort keeps heroes that SortHero ranks equal in the order of the player's own
    // container. The comparison below is by exact position, so ties have to fall the same way as
    // in the grid.
    std::ranges::stable_sort(heroes, SortHero);

    std::vector<int> expected;
    for (const Hero* hero : heroes) expected.push_back(static_cast<int>(hero->GetID()));
    expected.insert(expected.end(), player.GetEmptyHeroGridNum(), 0);
    // The buying cell is expected only while fewer cells are unlocked than the settings allow; at
    // the limit the grid ends with its free cells.
    if (player.GetUnlockedHeroGridNum() < StaticDB::Instance()->GetHeroSettings().MaxChargeHeroNum)
        expected.push_back(-1);
    EXPECT_EQ(CellTags(), expected);
    EXPECT_EQ(Driver::text(Screen(), "CanvasTab_1.Label_1"),
              std::to_string(heroes.size()) + "/" + std::to_string(player.GetHeroGridCount()));
    // Higher quality first, whatever the ids.
    for (size_t i = 1; i < heroes.size(); ++i)
        EXPECT_GE(heroes[i - 1]->GetHeroInfo()->Quality, heroes[i]->GetHeroInfo()->Quality);
    EXPECT_FALSE(Visible("BackImg"));
}

TEST_F(HeroScreen, AQualityFilterListsOnlyThatQualityAndAnEmptyOneKeepsTheGrid) {
    openFromTheAltar();
    // Indexing the map with a quality that no hero has creates an empty list, which the loop below
    // takes as the empty case.
    std::map<int, std::vector<int>> byQuality;
    for (Hero* hero : std::views::values(GetMainPlayer()->GetHeroes()))
        byQuality[hero->GetHeroInfo()->Quality].push_back(hero->GetID());
    for (const auto& [tab, quality] : {std::pair{"CanvasTab_2", 2}, {"CanvasTab_3", 1}, {"CanvasTab_4", 0}}) {
        // Taken anew before each tap, because a quality without heroes leaves the grid as the
        // previous tab left it, which may already be filtered.
        const std::vector<int> before = CellTags();
        game->tap(Screen(), tab);
        game->run(0.2);
        if (byQuality[quality].empty()) {
            EXPECT_THAT(Driver::toast(), HasSubstr("No hero of this quality")) << tab;
            EXPECT_EQ(CellTags(), before) << tab;
        } else {
            // Both sides are sorted, so only the membership is compared and not the order.
            // Equality also means that a filtered grid shows neither free cells nor the buying
            // cell.
            std::vector<int> shown = CellTags();
            std::ranges::sort(shown);
            std::vector<int> wanted = byQuality[quality];
            std::ranges::sort(wanted);
            EXPECT_EQ(shown, wanted) << tab;
            // The filter's number runs against the quality: quality 2 is filter 1, quality 1 is
            // filter 2 and quality 0 is filter 3.
            EXPECT_EQ(Screen()->GetGridFilter(), quality == 2 ? 1 : quality == 1 ? 2 : 3);
        }
    }
}

TEST_F(HeroScreen, TheHeroPageSwitchesRoundTheSortedListAndBackKeepsTheFilter) {
    openFromTheAltar();
    std::vector<Hero*> heroes;
    for (Hero* hero : std::views::values(GetMainPlayer()->GetHeroes())) heroes.push_back(hero);
    std::ranges::stable_sort(heroes, SortHero);

    game->tap(HeroGridCell(static_cast<int>(heroes.front()->GetID())));
    game->run(0.5);
    ASSERT_EQ(Screen()->GetCurTab(), E_HeroFrameTab_Info);
    EXPECT_TRUE(Visible("HeroInfoCanvs"));
    EXPECT_TRUE(Visible("BackImg"));
    // The first tab carries the heroes' count on the grid but this word on a hero's page, which
    // shows that the tabs have changed their role.
    EXPECT_EQ(Driver::text(Screen(), "CanvasTab_1.Label"), "Cards");
    EXPECT_EQ(Screen()->GetCurHero(), heroes.front());
    EXPECT_EQ(Driver::text(Screen(), "HeroInfoCanvs.RightCanvs.HeroInfoAtrCanvs.AtrCanvs_2.AtkNumLabel"),
              std::to_string(heroes.front()->GetAttack()));

    // The switch goes round in a ring. One step back from the first hero lands on the last, and
    // two steps forward from there pass the first and reach index 1.
    game->tap(Screen(), "HeroInfoCanvs.LeftCanvs.PreImg");
    EXPECT_EQ(Screen()->GetCurHero(), heroes.back());
    game->tap(Screen(), "HeroInfoCanvs.LeftCanvs.NextImg");
    game->tap(Screen(), "HeroInfoCanvs.LeftCanvs.NextImg");
    EXPECT_EQ(Screen()->GetCurHero(), heroes[1]);

    game->tap(Screen(), "CanvasTab_2");
    EXPECT_TRUE(Visible("HeroInfoCanvs.RightCanvs.HeroInfoAtrCanvs"));
    EXPECT_FALSE(Visible("HeroInfoCanvs.RightCanvs.BaseInfoCanvs"));
    game->tap(Screen(), "CanvasTab_3");
    // The third tab is refused with a message, since this account's battle power is below the
    // limit it names.
    EXPECT_THAT(Driver::toast(), HasSubstr("battle power of 10,000"));

    game->tap(Screen(), "BackImg");
    EXPECT_EQ(Screen()->GetCurTab(), E_HeroFrameTab_Main);
    // Back on the grid this tab is a quality filter again. It takes effect only if the account has
    // a hero of quality 0; with none, the filter would not become 3 and the check after the page
    // would fail.
    game->tap(Screen(), "CanvasTab_4");
    game->tap(HeroGridCell(CellTags().front()));
    game->tap(Screen(), "BackImg");
    EXPECT_EQ(Screen()->GetGridFilter(), 3);
    game->tap(Screen(), "CloseImg");
    game->run(0.5);
    openFromTheAltar();
    // Going back from a page keeps the filter, but closing the whole screen and opening it again
    // returns it to 0, the unfiltered grid.
    EXPECT_EQ(Screen()->GetGridFilter(), 0);
}

TEST_F(RestartedHeroScreen, ALockIsMarkedInTheGridAndOutlivesARestart) {
    // Only the id passes from the first life to the second. The Hero objects belong to the running
    // game, so the hero is looked up again by id after the restart.
    int heroId = 0;
    liveFirst(
        [&] {
            openFromTheAltar();
            heroId = CellTags().front();
            game->tap(HeroGridCell(heroId));
            game->tap(Screen(), "HeroInfoCanvs.LeftCanvs.LockImg");
            EXPECT_TRUE(GetMainPlayer()->GetHeroById(heroId)->IsLocked());
            // A lock is more than a mark: it also takes the hero out of those that may be
            // consumed.
            EXPECT_FALSE(GetMainPlayer()->GetHeroById(heroId)->CanBeConsumed());
            game->tap(Screen(), "BackImg");
            EXPECT_TRUE(Controls(HeroGridCell(heroId)).Find("HeroLockImg")->isVisible());
        },
        heroId);

    Driver again(options);
    again.enterCity();
    EXPECT_TRUE(GetMainPlayer()->GetHeroById(heroId)->IsLocked());
}

TEST_F(HeroScreen, LooksRightOnASquareWindowInEnglish) {
    lookAtThePages();
}
TEST_F(WideHeroScreen, TheGridFillsItsFirstLineBeforeTheNext) {
    expectTheFirstLineFilledFirst();
}
TEST_F(SquareArabicHeroScreen, TheGridFillsItsFirstLineBeforeTheNextFromTheRight) {
    expectTheFirstLineFilledFirst();
}
TEST_F(WideHeroScreen, LooksRightOnAWideWindowInEnglish) {
    lookAtThePages();
}
TEST_F(WideArabicHeroScreen, LooksRightOnAWideWindowInArabic) {
    lookAtThePages();
}
TEST_F(SquareArabicHeroScreen, LooksRightOnASquareWindowInArabic) {
    lookAtThePages();
}

namespace {

// A hero of each sort that the hero page tells apart, and what its hallow panel says.
struct HeroSort {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    bool (*is)(const T_HeroInfo& info);
    TextId hallowTip;  // none for a hero whose hallow panel offers the hallow screen
};

constexpr TextId kNeedsAwakening{34576};
constexpr TextId kOnlyTopHeroes{34578};
constexpr TextId kNoTip{0};
// The sorts do not overlap. A top hero falls under the first or the second by whether Awake is
// set, and a hero marked UnFight matches only the last, whatever its quality.
const HeroSort kSorts[] = {
    {"a top hero not yet awake",
     [](const T_HeroInfo& info) { return info.Quality == kHeroQualityTop && !info.UnFight && !info.Awake; },
     kNeedsAwakening},
    {"an awakened hero",
     [](const T_HeroInfo& info) { return info.Quality == kHeroQualityTop && !info.UnFight && info.Awake > 0; }, kNoTip},
    {"a hero below the top", [](const T_HeroInfo& info) { return info.Quality < kHeroQualityTop && !info.UnFight; },
     kOnlyTopHeroes},
    {"a hero that never fights", [](const T_HeroInfo& info) { return static_cast<bool>(info.UnFight); },
     kOnlyTopHeroes},
};

// The first kind of hero in the tables of this sort; 0 when there is none.
uint16_t KindOfSort(const HeroSort& sort) {
    for (const auto& [baseId, info] : StaticDB::Instance()->GetHeroes())
        if (sort.is(info)) return baseId;
    return 0;
}

}  // namespace

// A separate process first gives the account one hero of each sort, and this process then opens
// their pages in turn. Both sides choose the hero through KindOfSort from the same tables, so they
// agree on the kind without passing it on.
TEST(HeroPagePanels, FollowTheSortOfHero) {
    InNewProcess([] {
        Driver game;
        game.enterCity();
        game.withAccount([](server::Account& account) {
            server::giveName(account, "Tester");
            PlaceBesideTheKeep(account, {.baseId = kHeroAltar, .level = 1});
            for (const HeroSort& sort : kSorts) {
                // A sort that the tables lack is passed over here without a word, and the
                // ASSERT_NE in the loop below is what reports it.
                if (const uint16_t kind = KindOfSort(sort)) server::addHero(account, kind);
            }
        });
        game.run(1);
    });
    Driver game;
    game.enterCity();
    // Asks isVisible and not isVisibleInTree as Visible does, so the hallow panel's parts can be
    // checked without opening its tab.
    const auto shown = [](const std::string& path) { return Driver::find(Screen(), path)->isVisible(); };
    const std::string hallow = "HeroInfoCanvs.RightCanvs.HallowCanvs.TopCanvs.";
    const std::string talents = "HeroInfoCanvs.RightCanvs.BaseInfoCanvs.TalentCanvs.";
    for (const HeroSort& sort : kSorts) {
        SCOPED_TRACE(sort.name);
        const uint16_t kind = KindOfSort(sort);
        ASSERT_NE(kind, 0) << "the tables hold none";
        const auto& heroes = std::views::values(GetMainPlayer()->GetHeroes());
        const auto hero = std::ranges::find(heroes, kind, &Hero::GetBaseID);
        ASSERT_NE(hero, heroes.end());
        ASSERT_NO_FATAL_FAILURE(OpenTheHeroPage(game, static_cast<int>((*hero)->GetID())));

        // The tip and the way to the hallow screen exclude each other: with no tip expected,
        // GoHallowCanvs has to be shown instead.
        const bool tip = sort.hallowTip != kNoTip;
        EXPECT_EQ(shown(hallow + "TipCanvs_2"), tip);
        EXPECT_EQ(shown(hallow + "GoHallowCanvs"), !tip);
        if (tip) {
            EXPECT_EQ(Driver::text(Screen(), hallow + "TipCanvs_2.Tip_2"), GetTextInfo(sort.hallowTip));
        }
        // A fresh hero holds no hallow, so an awakened one is told where to get one.
        EXPECT_EQ(shown(hallow + "TipCanvs_1"), !tip);
        EXPECT_FALSE(shown(hallow + "InfoCanvs"));

        // A hero that never fights has no use for skill upgrades or talent changes, so the upgrade
        // panel and all five talent buttons must be hidden.
        const bool fights = !(*hero)->GetHeroInfo()->UnFight;
        EXPECT_EQ(shown("HeroInfoCanvs.RightCanvs.BaseInfoCanvs.SkillInfoCanvs.UpgradeCanvs"), fights);
        if (!fights) {
            for (const char* button :
                 {"RefreshCanvs", "SmallRefreshCanvs", "UpgradeCanvs", "MemoryCanvs", "SmallMemoryCanvs"})
                EXPECT_FALSE(shown(talents + button)) << button;
        }
        // Returns to the grid, so that the next sort's page is opened from there.
        game.tap(Screen(), "BackImg");
    }
}
