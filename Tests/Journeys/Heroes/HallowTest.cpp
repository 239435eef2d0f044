// Hallows, from the spell workshop's button: one whose condition is met is unlocked, an awakened hero is sited in it,
// and it is levelled up with merit; all of it is still there after a restart.
#include <gmock/gmock.h>

#include "Data/Records/Building.h"
#include "Journeys/Heroes/HeroSteps.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/Messages/Role.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Power.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "UI/City/GameFrame.h"
#include "UI/Hero/HeroHallowFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

// The hero that Prepare adds, and the one the site list is expected to offer.
constexpr int kAwakened = 10449;
constexpr int kCrown = 4;           // opens at a battle power of 25000
// The player's list and the heroes store this level id, not the hallow id 4 that tags the row. A
// level-up adds one, so 41 becomes 42.
constexpr uint8_t kCrownFirst = 41;  // its first level
constexpr const char* kList = "MainCanvs.ListCanvs.HallowListBox";

// Sets up the account through a Driver of its own, which is gone when this returns.
void Prepare(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) {
        // Its heroes lift the battle power past 500, where the game would ask for a name first.
        server::giveName(account, "Tester");
        // The hallow screen is reached through this building's button, so open() depends on it
        // standing in the city.
        PlaceBesideTheKeep(account, {.baseId = kSpellRoom, .level = 1});
        server::addHero(account, kAwakened);
        // 30000 clears the crown's 25000 on its own, whatever the heroes add.
        server::setPower(account, server::PowerSource::Buildings, 30000);  // the heroes add theirs
        // Merit for the level-up at the end of the journey.
        server::setBalance(account, Currency::MeritWealth, 5000);
    });
    game.run(1);
}

HeroHallowFrame* Screen() {
    return HeroHallowFrame::Instance();
}

// The row of a hallow in the list.
Controls RowOf(int hallowId) {
    // The screen must already be open. The list is looked up afresh on each call, so callers ask
    // again after a change instead of keeping a row.
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(Screen(), kList));
    for (int row = 0; row < list->Count(); ++row) {
        const Controls item = Controls(static_cast<D_Control*>(list->Data(row))).In("ItemCanvs");
        // The row's canvas carries the hallow id as its tag, so the match doesn't depend on the
        // order of the rows.
        if (item.Root()->getTag() == hallowId) return item;
    }
    throw std::runtime_error("no row for the hallow");
}

class Hallow : public HeroCase {
protected:
    explicit Hallow(DriverOptions options = {}, FirstLife life = FirstLife::Here)
        : HeroCase(std::move(options), Prepare, life) {}

    // Throws when the tap brings up no screen, so a test stops here and not at a later lookup
    // inside it.
    void open() {
        TapBuildingButton(*game, kSpellRoom, "ButtomCanvas.HallowBtn");
        if (!IsShown(Screen())) throw std::runtime_error("no hallow screen");
    }
};

struct WideArabicHallow : Hallow {
    WideArabicHallow() : Hallow({.width = 1280, .height = 720, .language = "ar"}) {}
};

// Keeps the first life apart, so that the test can start a second Driver on the same options after
// it.
struct RestartedHallow : Hallow {
    RestartedHallow() : Hallow({}, FirstLife::Apart) {}
};

}  // namespace

TEST_F(RestartedHallow, AnUnlockedHallowTakesAnAwakenedHeroAndRisesALevel) {
    liveFirst([&] {
        open();
        game->screenshot("heroes_hallow_" + options.shotSuffix());
        Player& player = *GetMainPlayer();
        EXPECT_EQ(RowOf(kCrown).Find("UnlockCanvas")->getTag(), 2);  // unlockable
        game->tap(RowOf(kCrown).Find("UnlockCanvas.BkgImg"));
        // The list starts empty, so its first entry marks the unlock as done; the next check then
        // wants exactly one entry, 41.
        game->waitUntil([&] { return !player.GetHallow().empty(); });
        EXPECT_THAT(player.GetHallow(), testing::ElementsAre(kCrownFirst));
        game->run(0.5);
        game->screenshot("heroes_hallow_unlocked_" + options.shotSuffix());

        // In the middle of the row.
        {
            D_Control* hit = RowOf(kCrown).Find("HitImage");
            // The point is given in the control's own space and converted for tapAt: a 200 by 80
            // image is hit at (100, 40) from its origin.
            const engine::Point at = hit->convertToWorldSpace({hit->Width() / 2.0f, hit->Height() / 2.0f});
            game->tapAt(at);
        }
        game->run(0.3);
        game->screenshot("heroes_hallow_site_empty_" + options.shotSuffix());
        auto* candidates = dynamic_cast<D_ListBox*>(Driver::find(Screen(), "SiteCanvs.ListBoxCanvs.HeroListBox"));
        // Data(0) is read next, so an empty list must end the steps here.
        ASSERT_EQ(candidates->Count(), 1);
        game->tap(Controls(static_cast<D_Control*>(candidates->Data(0))).Find("HeroCanvs"));
        game->run(0.2);
        game->screenshot("heroes_hallow_site_" + options.shotSuffix());
        // The sited hero leaves the candidates, and the hole's tag turns from zero.
        EXPECT_EQ(candidates->Count(), 0);
        EXPECT_NE(Driver::find(Screen(), "SiteCanvs.EquipCanvs.HoleCanvs1")->getTag(), 0);

        game->tap(Screen(), "CanvasTab_2");
        // Wait for a hero in the player's data to carry 41 before levelling up; the checks above
        // read only the controls.
        game->waitUntil([&] {
            return std::ranges::any_of(std::views::values(player.GetHeroes()), [](const Hero* hero) { return hero->GetHallowId() == kCrownFirst; });
        });
        game->run(0.3);
        game->screenshot("heroes_hallow_upgrade_" + options.shotSuffix());
        game->tap(Screen(), "UpgradeCanvs.SubMitCanvas");
        // front() needs a non-empty list, which the wait after the unlock has ensured.
        game->waitUntil([&] { return player.GetHallow().front() == kCrownFirst + 1; });
        game->run(0.5);
        // The bearer has to follow the hallow from 41 to 42, and there must be just one.
        const int bearers = static_cast<int>(std::ranges::count_if(
            std::views::values(player.GetHeroes()), [](const Hero* hero) { return hero->GetHallowId() == kCrownFirst + 1; }));
        EXPECT_EQ(bearers, 1);
    });

    // Nothing is unlocked, sited or levelled in this second life, so the 42 found below on both
    // player and hero was kept from the first.
    Driver again(options);
    again.enterCity();
    EXPECT_THAT(GetMainPlayer()->GetHallow(), testing::ElementsAre(kCrownFirst + 1));
    const int sited = static_cast<int>(std::ranges::count_if(std::views::values(GetMainPlayer()->GetHeroes()),
                                                             [](const Hero* hero) { return hero->GetHallowId() == kCrownFirst + 1; }));
    EXPECT_EQ(sited, 1);
}

TEST_F(WideArabicHallow, LooksRightOnAWideWindowInArabic) {
    open();
    game->screenshot("heroes_hallow_" + options.shotSuffix());
}
