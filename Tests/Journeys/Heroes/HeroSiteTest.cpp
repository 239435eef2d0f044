// Stationing a hero on a hero site, from the site's own button in the city; the post outlives a restart.
#include <gmock/gmock.h>

#include "App/Globals.h"
#include "App/HeroFilter.h"
#include "Data/Records/Building.h"
#include "Data/Records/Hero.h"
#include "Data/Text.h"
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
#include "UI/Hero/HeroSiteFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"

namespace {

// The building's base id. It places the site in the preparation and finds it again in the player's
// data.
constexpr uint16_t kHeroSite = 15;
constexpr int kSameLineAsFirst = 212;  // the next grade of hero 211
constexpr TextId kEmptyPost{173600};
constexpr const char* kEmptyTip = "CanvasMain.TopCanvs.AtrCanvs.EmptyTip";

// Raises the site and the altar, whose hero page the tests visit from the site. Hero 211 is not
// added here although the tests post it; they look it up with HeroOfLine, and stationAndLook stops
// if the account has none.
void RaiseASite(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) {
        // Its heroes lift the battle power past 500, where the game would ask for a name first.
        server::giveName(account, "Tester");
        for (const int baseId : {kHeroAltar, kHeroSite}) {
            PlaceBesideTheKeep(account, {.baseId = baseId, .level = 1});
        }
        server::addHero(account, 209);
        server::addHero(account, kSameLineAsFirst);
    });
    game.run(1);
}

// More heroes than the post's list shows at once.
void RaiseACrowdedSite(const DriverOptions& options) {
    // Builds on the plain site, whose own Driver has ended before the second one starts. The seven
    // heroes below come on top of the two added there, which makes nine, and looksThroughTheList
    // insists on more than seven rows.
    RaiseASite(options);
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) {
        for (const int hero : {213, 243, 311, 441, 482, 491, 739}) server::addHero(account, hero);
    });
    game.run(1);
}

HeroSiteFrame* Screen() {
    return HeroSiteFrame::Instance();
}

// Shares the steps of posting a hero, so that each test can start from a filled post. The
// preparation is a parameter, which lets the crowded fixture bring a longer list with the same
// steps.
class HeroSite : public HeroCase {
protected:
    explicit HeroSite(DriverOptions options = {}, FirstLife life = FirstLife::Here, Preparation prepare = RaiseASite)
        : HeroCase(std::move(options), prepare, life) {}

    void openTheSite() {
        TapBuildingButton(*game, kHeroSite, "ButtomCanvas.FunctionBtn");
        ASSERT_TRUE(IsShown(Screen()));
    }

    // On the hero page of the hero posted here: a word over the post's mark says what it stands for, and the post's
    // own name stands beside the mark, on the side that reading goes on to, level with it.
    void expectThePostNamedBesideItsMark() {
        const Building* site = GetMainPlayer()->GetBuildingByBaseId(kHeroSite);
        ASSERT_TRUE(site);
        const std::string posts = "HeroInfoCanvs.LeftCanvs.PostionWrap.PostionCanvs.";
        EXPECT_EQ(Driver::text(HeroFrame::Instance(), posts + "PostedLabel"), GetTextInfo(TextId{174535}));
        const T_BuildInfo* post = site->GetBuildInfo();
        ASSERT_TRUE(post);
        EXPECT_EQ(Driver::text(HeroFrame::Instance(), posts + "SiteNameLabel"), GetTextInfo(post->NameId));
        const auto* name = dynamic_cast<const D_Label*>(Driver::find(HeroFrame::Instance(), posts + "SiteNameLabel"));
        // The drawn words are measured below and not the label's own box, which may be wider than
        // its text. That needs the text node to exist, so this is asserted first.
        ASSERT_TRUE(name && name->IsVisibleEx() && name->GetTextNode());
        const engine::Rect mark = Driver::find(HeroFrame::Instance(), posts + "SiteIconImg")->getWorldBoundingBox();
        const engine::Rect words = name->GetTextNode()->getWorldBoundingBox();
        // IsArial() selects the right-to-left case. With a mark from 300 to 340, the words must
        // end at 300 or before it in that case, and start at 340 or after it otherwise.
        if (IsArial())
            EXPECT_LE(words.maxX(), mark.minX());
        else
            EXPECT_GE(words.minX(), mark.maxX());
        EXPECT_NEAR(words.center().y, mark.center().y, 3);
        // The page has one name label for each sort of post. Just the site's may show, or the
        // names would stand together beside one mark.
        for (const char* other : {"TowerNameLabel", "TotemNameLabel", "SandTableNameLabel", "TeamDefendNameLabel"})
            EXPECT_FALSE(Driver::find(HeroFrame::Instance(), posts + other)->IsVisibleEx()) << other;
        game->screenshot("hero_page_stationed_" + options.shotSuffix());
    }

    // Opens the empty post, puts hero 211 on it and leaves the site's screen open with the hero
    // posted. The tests that call it go on from that state.
    void stationAndLook() {
        openTheSite();
        game->screenshot("heroes_site_empty_" + options.shotSuffix());
        // The empty post says how it is filled.
        const D_Control* tip = Driver::find(Screen(), kEmptyTip);
        EXPECT_TRUE(tip->IsVisibleEx());
        EXPECT_EQ(Driver::text(Screen(), kEmptyTip), GetTextInfo(kEmptyPost));
        Hero* hero = HeroOfLine(211);
        ASSERT_TRUE(hero);
        game->tap(PostListCell(Screen(), static_cast<int>(hero->GetID())));
        // The hero's own record is the signal: its building id is 0 while it is free and becomes
        // the site's id once the post is taken. The figures on the screen are read only after
        // that.
        game->waitUntil([&] { return hero->GetSiteBuildingId() != 0; });
        game->run(0.5);
        game->screenshot("heroes_site_" + options.shotSuffix());
        EXPECT_FALSE(Driver::find(Screen(), kEmptyTip)->IsVisibleEx()) << "a posted hero's figures replace the hint";
        ExpectTheNameReadable(Driver::find(Screen(), "CanvasMain.TopCanvs.HeroCanvas.HeroHead"), "the posted hero");
        // The two small counts say what they count.
        for (const auto& [canvas, word] : {std::pair{"SkillInfoCanvs", 31359}, std::pair{"TalentCanvs", 31360}}) {
            const std::string at = std::string("CanvasMain.TopCanvs.AtrCanvs.") + canvas;
            EXPECT_TRUE(Driver::find(Screen(), at + ".Caption")->IsVisibleEx()) << canvas;
            EXPECT_EQ(Driver::text(Screen(), at + ".Caption"), GetTextInfo(TextId(word)));
            // Only the form is tested, one number over another, so that changes to the heroes'
            // data do not break the check.
            EXPECT_THAT(Driver::text(Screen(), at + ".SkillLvl"), testing::MatchesRegex("[0-9]+/[0-9]+"));
        }
    }
    // Each tap on the filter names the kind it keeps beside the button, and a kind with no hero says so in the list.
    void filterThroughEveryKind() {
        // Can follow stationAndLook, which leaves the site open, or start from the city.
        if (!IsShown(Screen())) openTheSite();
        const char* filter = "CanvasMain.FilterCanvs.FilterBtn";
        const TextId names[] = {TextId{42022}, TextId{38219}, TextId{34046}, TextId{34045}, TextId{34044}};
        bool sawAnEmptyKind = false;
        // Six rounds for five kinds: in the last one 5 % 5 = 0, so the first name is expected
        // again, which proves that the filter comes round. The check stands before the tap, so
        // round 0 looks at the filter as the screen opened with it.
        for (int kind = 0; kind <= 5; ++kind) {
            const TextId name = names[kind % 5];
            EXPECT_EQ(HeroFilterName(Driver::find(Screen(), filter)), GetTextInfo(name)) << kind;
            const auto* list = Screen()->ui().Find<D_ListBox>("CanvasMain.ListBoxCanvs.HeroListBox");
            const D_Label* empty = list->GetEmptyLine();
            if (list->Count() == 0) {
                ASSERT_TRUE(empty) << kind;
                EXPECT_TRUE(empty->IsVisibleEx()) << kind;
                EXPECT_EQ(empty->GetText(), GetTextInfo(TextId{34547})) << kind;
                if (!sawAnEmptyKind) game->screenshot("heroes_site_filtered_empty_" + options.shotSuffix());
                sawAnEmptyKind = true;
            } else {
                // A list with rows may have no line for emptiness at all, or a hidden one; an
                // empty list must have it and show it.
                EXPECT_TRUE(!empty || !empty->IsVisibleEx()) << kind;
            }
            game->tap(Screen(), filter);
            game->run(0.3);
        }
        // Makes sure that the empty case was really met, as the loop would also pass if each kind
        // had a hero.
        EXPECT_TRUE(sawAnEmptyKind) << "two heroes leave some kind without one";
    }
};

struct WideArabicHeroSite : HeroSite {
    WideArabicHeroSite() : HeroSite({.width = 1280, .height = 720, .language = "ar"}) {}
};

struct CrowdedHeroSite : HeroSite {
    explicit CrowdedHeroSite(DriverOptions options = {.width = 1280, .height = 720})
        : HeroSite(std::move(options), FirstLife::Here, RaiseACrowdedSite) {}

    // Looked up at each use, because postAndReopen closes the screen and opens it again between
    // two looks at the list.
    D_ListBox* list() { return Screen()->ui().Find<D_ListBox>("CanvasMain.ListBoxCanvs.HeroListBox"); }

    engine::Rect cardOf(int row) {
        return Controls(static_cast<D_Control*>(list()->Data(row))).Find("HeroCanvs")->getWorldBoundingBox();
    }
    bool isWhole(int row) {
        // Allows one unit at each edge for rounding. With a view from 100 to 900, a card from 99.5
        // to 250 is whole, and one from 800 to 902 is cut.
        const engine::Rect view = list()->getWorldBoundingBox(), card = cardOf(row);
        return card.minX() >= view.minX() - 1 && card.maxX() <= view.maxX() + 1;
    }
    // The card of the list's row lies whole inside the list's view.
    void expectWhole(int row, const char* what) {
        const engine::Rect view = list()->getWorldBoundingBox(), card = cardOf(row);
        EXPECT_TRUE(isWhole(row)) << what << ": the card of row " << row << " at " << card.minX() << " to "
                                  << card.maxX() << " is cut by the list's edges at " << view.minX() << " to "
                                  << view.maxX();
    }

    // Finds a hero's row by the id in the card's tag, since its place after the post is reopened
    // need not be the row that was tapped. Gives -1 when the hero is not listed.
    int rowOf(const Hero* hero) {
        for (int row = 0; row < list()->Count(); ++row) {
            if (Controls(static_cast<D_Control*>(list()->Data(row))).Find("HeroCanvs")->getTag() ==
                static_cast<int>(hero->GetID()))
                return row;
        }
        return -1;
    }

    // Drags the list by nearly half its width toward the row.
    void dragToward(int row) {
        const engine::Rect view = list()->getWorldBoundingBox();
        // A card left of the middle is brought in by dragging to the right, and one on the right
        // by dragging to the left. In a view from 0 to 1000, a card centred at 1200 gives a drag
        // from 500 to 50. At 0.45 of the width the drag still ends inside the list. Positions
        // alone decide, so it works in either reading direction.
        const float toward = cardOf(row).center().x < view.center().x ? 1.0f : -1.0f;
        const engine::Point middle = view.center();
        game->drag(middle, middle + engine::Point(toward * view.size.width * 0.45f, 0));
        game->run(1);
    }

    // Posts the hero of the row, and opens the post again.
    const Hero* postAndReopen(int row) {
        // Stops as soon as the card is whole and gives up after four drags, so a list that does
        // not move cannot hold the test for ever.
        for (int drags = 0; drags < 4 && !isWhole(row); ++drags) dragToward(row);
        const int heroId = Controls(static_cast<D_Control*>(list()->Data(row))).Find("HeroCanvs")->getTag();
        const Hero* hero = GetMainPlayer()->GetHeroById(heroId);
        game->tap(PostListCell(Screen(), heroId));
        game->waitUntil([&] { return hero->GetSiteBuildingId() != 0; });
        // The post is closed and opened again because the question is where the list stands on
        // opening, not where the drags left it.
        game->tap(Screen(), "CloseImg");
        game->run(0.5);
        openTheSite();
        game->run(0.5);
        return hero;
    }

    // The post's list opens on its first cards, whole, and moves only as far as shows the posted hero whole: posted
    // near the start it keeps the first card in view, posted at the end it shows it whole at the far edge.
    void looksThroughTheList() {
        openTheSite();
        ASSERT_GT(list()->Count(), 7);
        // If both ends of the scroll range were the same, each card would always be in view and
        // the checks below would prove nothing.
        ASSERT_NE(list()->GetViewMinOffset(), list()->GetViewMaxOffset()) << "the list scrolls";
        expectWhole(0, "opened with nobody posted");
        // The last row comes first, so that the list has to move away from its start. Posting the
        // second hero afterwards shows that it opens near the start again.
        const Hero* last = postAndReopen(list()->Count() - 1);
        expectWhole(rowOf(last), "posted at the end");
        game->screenshot("heroes_site_crowded_end_" + options.shotSuffix());
        const Hero* second = postAndReopen(1);
        expectWhole(rowOf(second), "posted second");
        expectWhole(0, "posted second");
        game->screenshot("heroes_site_crowded_" + options.shotSuffix());
    }
};

// Runs the same walk from right to left, in the default window.
struct CrowdedArabicHeroSite : CrowdedHeroSite {
    CrowdedArabicHeroSite() : CrowdedHeroSite({.language = "ar"}) {}
};

struct ArabicHeroSite : HeroSite {
    ArabicHeroSite() : HeroSite({.width = 1280, .height = 720, .language = "ar"}) {}
};

struct RestartedHeroSite : HeroSite {
    RestartedHeroSite() : HeroSite({}, FirstLife::Apart) {}
};

}  // namespace

// Follows one posting all the way round: from the site to the hero's page, back through the site's
// mark there, and then off the post again.
TEST_F(HeroSite, AStationedHeroShowsOnItsPageAndBlocksItsLineUntilItLeaves) {
    stationAndLook();
    Hero* first = HeroOfLine(211);
    Hero* sameLine = HeroOfLine(kSameLineAsFirst);
    const Building* site = GetMainPlayer()->GetBuildingByBaseId(kHeroSite);
    // The posting is recorded on both sides: the hero holds the building's id, and the building
    // holds the hero's id as its stored value.
    EXPECT_EQ(first->GetSiteBuildingId(), site->GetID());
    EXPECT_FALSE(first->CanBeConsumed());
    EXPECT_EQ(Driver::text(Screen(), "CanvasMain.TopCanvs.AtrCanvs.AtkNumLabel"), std::to_string(first->GetAttack()));
    // Another grade of the same line may only replace it here.
    EXPECT_TRUE(PostListCell(Screen(), static_cast<int>(sameLine->GetID()))->IsTouchEnable());
    // The post says that its hero is the one who marches, since no battle screen offers another.
    EXPECT_EQ(Driver::text(Screen(), "CanvasMain.FightTip"), GetTextInfo(TextId{174531}));

    game->tap(Screen(), "CanvasMain.TopCanvs.HeroAltarBtn");
    game->run(0.5);
    ASSERT_TRUE(IsShown(HeroFrame::Instance()));
    // The altar button opens the posted hero's own page and not the grid, which is why its mark
    // can be checked at once.
    EXPECT_EQ(HeroFrame::Instance()->GetCurHero(), first);
    EXPECT_TRUE(Driver::find(HeroFrame::Instance(), "HeroInfoCanvs.LeftCanvs.PostionWrap.PostionCanvs.SiteIconImg")
                    ->isVisible());
    expectThePostNamedBesideItsMark();
    game->tap(HeroFrame::Instance(), "HeroInfoCanvs.LeftCanvs.PostionWrap.PostionCanvs.SiteIconImg");
    game->run(0.5);
    ASSERT_TRUE(IsShown(Screen()));

    game->tap(Screen(), "CanvasMain.TopCanvs.HeroCanvas");
    // A tap on the posted hero takes it off the post. Its building id goes back to 0, while the
    // building marks an empty post with -1.
    game->waitUntil([&] { return first->GetSiteBuildingId() == 0; });
    EXPECT_EQ(Screen()->GetBuilding()->GetStored(), -1);
}

TEST_F(ArabicHeroSite, TheHeroPageNamesThePostBesideItsMark) {
    stationAndLook();
    game->tap(Screen(), "CanvasMain.TopCanvs.HeroAltarBtn");
    game->run(0.5);
    ASSERT_TRUE(IsShown(HeroFrame::Instance()));
    expectThePostNamedBesideItsMark();
}

TEST_F(RestartedHeroSite, AStationedHeroIsStillThereAfterARestart) {
    int heroId = 0;
    liveFirst(
        [&] {
            stationAndLook();
            // The id is kept and not the Hero pointer, because the object belongs to the first
            // game and the second one looks the hero up anew.
            heroId = static_cast<int>(HeroOfLine(211)->GetID());
        },
        heroId);

    Driver again(options);
    again.enterCity();
    const Building* site = GetMainPlayer()->GetBuildingByBaseId(kHeroSite);
    // Both sides of the posting are compared after the restart, so that one restored without the
    // other would be noticed.
    EXPECT_EQ(site->GetStored(), heroId);
    EXPECT_EQ(GetMainPlayer()->GetHeroById(heroId)->GetSiteBuildingId(), site->GetID());
}

TEST_F(WideArabicHeroSite, LooksRightOnAWideWindowInArabic) {
    stationAndLook();
    // Runs with the site still open and its hero posted, whereas the test below filters a post
    // that nobody holds.
    filterThroughEveryKind();
}

TEST_F(HeroSite, TheFilterNamesWhatItKeepsAndAKindWithNoHeroSaysSo) {
    filterThroughEveryKind();
}

TEST_F(CrowdedHeroSite, ItsListOpensOnWholeCardsAndShowsThePostedHeroWhole) {
    looksThroughTheList();
}

TEST_F(CrowdedArabicHeroSite, ItsListOpensOnWholeCardsAndShowsThePostedHeroWhole) {
    looksThroughTheList();
}
