// Feeding heroes to a hero from its page: choosing, quick add, the feed and the skill bar; heroes in use stay out.
#include <gmock/gmock.h>

#include "App/Globals.h"
#include "Data/Records/Building.h"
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
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_ListBox.h"

namespace {

using testing::Contains;
using testing::Not;
using testing::UnorderedElementsAre;

constexpr int kHeroSite = 15;
// These two are ids of heroes, not base ids; a new account holds them before the set-up adds any.
constexpr int kFed = 1;     // line 211, of a new account
constexpr int kFodder = 2;  // 503, worth 300
constexpr const char* kCandidates = "HeroDevourCanvs.ChoiceCanvs.HeroListBox";
constexpr const char* kSkillButton = "HeroInfoCanvs.RightCanvs.BaseInfoCanvs.SkillInfoCanvs.UpgradeCanvs";
constexpr const char* kTotal = "HeroDevourCanvs.InfoCanvs.SkillCanvs.ExpAddNumLabel";

// Ids follow those of a new account, in the order the set-up adds them.
struct Roster {
    // The first hero added gets id 3, the next 4, and so on to 7. Changing the order of the base
    // ids in RaiseTheAltar means changing these numbers with it.
    int posted = 3;    // 501 on a hero site
    int small = 4;     // 501, worth 20
    int middle = 5;    // 502, worth 100
    int fighter = 6;   // 209, that the player locks
    int precious = 7;  // 504, that asks first
};

// Set-up, run in a process of its own: raises the two buildings the tests need and adds five
// heroes, one of them put to work so that it must not be offered as food.
void RaiseTheAltar(const DriverOptions& options) {
    const Roster roster;
    Driver game(options);
    game.enterCity();
    game.withAccount([&](server::Account& account) {
        // Its heroes lift the battle power past 500, where the game would ask for a name first.
        server::giveName(account, "Tester");
        PlaceBesideTheKeep(account, {.baseId = kHeroAltar, .level = 1});
        PlaceBesideTheKeep(account, {.baseId = kHeroSite, .level = 1});
        for (const int baseId : {501, 501, 502, 209, 504}) server::addHero(account, baseId);
        // The id of the new hero site is not known here, so it is found by its base id among the
        // account's buildings.
        for (const auto& [id, building] : server::buildingsOf(account))
            if (building.baseId == kHeroSite) server::stationHero(account, id, roster.posted);
    });
    game.run(1);
}

HeroFrame* Screen() {
    return HeroFrame::Instance();
}

// Collected anew at each call, because a feed changes the rows and a kept cell could belong to
// another hero or to none. Each row holds one hero.
std::vector<D_Control*> CandidateCells() {
    std::vector<D_Control*> cells;
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(Screen(), kCandidates));
    for (int row = 0; row < list->Count(); ++row)
        cells.push_back(Controls(static_cast<D_Control*>(list->Data(row))).Find("HeroCanvs"));
    return cells;
}

// The tag of a cell is the hero's id, so the list can be compared with the roster directly.
std::vector<int> CandidateIds() {
    std::vector<int> ids;
    for (const D_Control* cell : CandidateCells()) ids.push_back(cell->getTag());
    return ids;
}

// Null when the hero is not offered. The tests tap the result without a check, so they ask for
// heroes that are in the list.
D_Control* CandidateOf(int heroId) {
    for (D_Control* cell : CandidateCells())
        if (cell->getTag() == heroId) return cell;
    return nullptr;
}

// A gray head marks a chosen hero. The answer is also false when the hero is not offered. The cast
// is there because Controls takes a control that may be changed; nothing is changed here.
bool HeadOfCandidateIsGray(int heroId) {
    const D_Control* cell = CandidateOf(heroId);
    const auto* head =
        cell ? Controls(const_cast<D_Control*>(cell)).FindOptional<D_HeroHeadItem>("HeadCanvs") : nullptr;
    return head && head->IsGray();
}

// Each test gets its own account and its own run of the game: the constructor prepares the
// account, then starts the client on the hero page's doorstep, the city.
class Feeding : public testing::Test {
protected:
    // The parameter hides the member of the same name and is empty after the move, hence
    // this->options in the body.
    explicit Feeding(DriverOptions options = {}) : options(std::move(options)) {
        InNewProcess([&] { RaiseTheAltar(this->options); });
        // The optional holds the driver back until the set-up process has finished with the
        // account.
        game.emplace(this->options);
        game->enterCity();
    }

    void openHeroes() { ASSERT_NO_FATAL_FAILURE(OpenTheHeroScreen(*game)); }

    // Expects the grid of heroes on screen, as openHeroes leaves it. The pauses let each page
    // settle before the next tap.
    void openFeedingOf(int heroId) {
        game->tap(HeroGridCell(heroId));
        game->run(0.3);
        game->tap(Screen(), kSkillButton);
        game->run(0.3);
        ASSERT_TRUE(Driver::find(Screen(), "HeroDevourCanvs")->isVisibleInTree());
    }

    void lookAtThePage() {
        openHeroes();
        openFeedingOf(kFed);
        game->screenshot("heroes_feeding_" + options.shotSuffix());
        game->tap(Screen(), "HeroDevourCanvs.InfoCanvs.QuickAddCanvs");
        game->run(0.3);
        game->screenshot("heroes_feeding_chosen_" + options.shotSuffix());
        // Quick add also takes the precious hero. Tapping it gives it back, so the feed goes
        // through without the question that it would raise.
        game->tap(CandidateOf(roster.precious));
        game->tap(Screen(), "HeroDevourCanvs.InfoCanvs.UpgradeCanvs");
        game->waitUntil([&] { return GetMainPlayer()->GetHeroById(roster.small) == nullptr; });
        game->run(2);
        game->screenshot("heroes_feeding_fed_" + options.shotSuffix());
    }

    // Declared before the driver, which is started from it.
    DriverOptions options;
    const Roster roster;
    std::optional<Driver> game;
};

// Follows one feed from the list to the server. Two heroes must be missing from the list, one
// stationed and one locked here by the player, and both must outlive the feed.
TEST_F(Feeding, HeroesInUseAreNeverOfferedAndTheFeedTrainsTheSkill) {
    openHeroes();
    game->tap(HeroGridCell(roster.fighter));
    game->tap(Screen(), "HeroInfoCanvs.LeftCanvs.LockImg");
    ASSERT_TRUE(GetMainPlayer()->GetHeroById(roster.fighter)->IsLocked());
    game->tap(Screen(), "BackImg");
    openFeedingOf(kFed);

    // Ids 3 and 6 are absent, being posted and locked, and so is 1, the hero being fed.
    EXPECT_THAT(CandidateIds(), UnorderedElementsAre(kFodder, roster.small, roster.middle, roster.precious));
    EXPECT_EQ(Driver::text(Screen(), kTotal), "+0");
    EXPECT_EQ(Controls(CandidateOf(kFodder)).GetText("ExpLabel"), "+300");

    // Quick add takes every hero of level 1 that is fodder; tapping a chosen one gives it back.
    game->tap(Screen(), "HeroDevourCanvs.InfoCanvs.QuickAddCanvs");
    // 300 + 20 + 100 + 1500 = 1920, the four candidates together.
    EXPECT_EQ(Driver::text(Screen(), kTotal), "+1,920");
    EXPECT_TRUE(HeadOfCandidateIsGray(roster.small));
    game->tap(CandidateOf(roster.precious));
    game->tap(CandidateOf(roster.middle));
    // 1920 - 1500 - 100 = 320, which leaves the fodder worth 300 and the small one worth 20.
    EXPECT_EQ(Driver::text(Screen(), kTotal), "+320");
    EXPECT_FALSE(HeadOfCandidateIsGray(roster.precious));

    game->tap(Screen(), "HeroDevourCanvs.InfoCanvs.UpgradeCanvs");
    game->waitUntil([] { return GetMainPlayer()->GetHeroById(kFodder) == nullptr; });
    EXPECT_EQ(GetMainPlayer()->GetHeroById(kFed)->GetSkillExp(), 320u);
    EXPECT_EQ(GetMainPlayer()->GetHeroById(roster.small), nullptr);
    for (const int kept : {roster.posted, roster.fighter, roster.middle, roster.precious})
        EXPECT_NE(GetMainPlayer()->GetHeroById(kept), nullptr) << kept;
    game->run(2);
    // The page drops the two heroes consumed and starts a new choice from zero, with no need to
    // open it again.
    EXPECT_THAT(CandidateIds(), UnorderedElementsAre(roster.middle, roster.precious));
    EXPECT_EQ(Driver::text(Screen(), kTotal), "+0");
    // The client's view is not enough: the account on the server has to agree on who is gone, who
    // stayed and what was learnt.
    game->withAccount([&](server::Account& account) {
        EXPECT_FALSE(server::heroesOf(account).contains(kFodder));
        EXPECT_TRUE(server::heroesOf(account).contains(roster.posted));
        EXPECT_EQ(server::heroesOf(account).at(kFed).skillExp, 320);
    });
}

// Goes through the question twice, first closing it and then accepting, so that the same hero is
// shown to survive the one and be consumed by the other.
TEST_F(Feeding, APreciousMaterialAsksFirstAndCancellingSendsNothing) {
    openHeroes();
    openFeedingOf(kFed);
    game->tap(CandidateOf(roster.precious));
    game->tap(Screen(), "HeroDevourCanvs.InfoCanvs.UpgradeCanvs");
    game->run(0.3);
    ASSERT_TRUE(AlertFrame::Instance()->IsShowing(E_AlertType::DevourHeroes));
    game->screenshot("heroes_feeding_asks_" + options.shotSuffix());
    game->tap(AlertFrame::Instance(), "CloseImg");
    game->run(0.5);
    EXPECT_TRUE(IsShown(Screen()));
    EXPECT_TRUE(Driver::find(Screen(), "HeroDevourCanvs")->isVisibleInTree());
    // Closing the question also drops the choice, which is why the hero is tapped again before the
    // second attempt.
    EXPECT_EQ(Driver::text(Screen(), kTotal), "+0");
    EXPECT_NE(GetMainPlayer()->GetHeroById(roster.precious), nullptr);
    EXPECT_EQ(GetMainPlayer()->GetHeroById(kFed)->GetSkillExp(), 0u);

    game->tap(CandidateOf(roster.precious));
    game->tap(Screen(), "HeroDevourCanvs.InfoCanvs.UpgradeCanvs");
    game->run(0.3);
    game->tap(AlertFrame::Instance(), "CanvasMain.SubMitCanvas");
    game->waitUntil([&] { return GetMainPlayer()->GetHeroById(roster.precious) == nullptr; });
    EXPECT_EQ(GetMainPlayer()->GetHeroById(kFed)->GetSkillExp(), 1500u);
}

// The size and the language have to be known when the driver starts, in the fixture's constructor,
// so each combination is a fixture of its own. Feeding itself runs with the default options.
struct WideFeeding : Feeding {
    WideFeeding() : Feeding({.width = 1280, .height = 720}) {}
};
struct WideArabicFeeding : Feeding {
    WideArabicFeeding() : Feeding({.width = 1280, .height = 720, .language = "ar"}) {}
};
struct SquareArabicFeeding : Feeding {
    SquareArabicFeeding() : Feeding({.language = "ar"}) {}
};

TEST_F(Feeding, LooksRightOnASquareWindowInEnglish) {
    lookAtThePage();
}
TEST_F(WideFeeding, LooksRightOnAWideWindowInEnglish) {
    lookAtThePage();
}
TEST_F(WideArabicFeeding, LooksRightOnAWideWindowInArabic) {
    lookAtThePage();
}
TEST_F(SquareArabicFeeding, LooksRightOnASquareWindowInArabic) {
    lookAtThePage();
}

}  // namespace
