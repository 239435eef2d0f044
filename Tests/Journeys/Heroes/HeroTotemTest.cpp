// Placing a hero on the totem from the totem's button in the city: the skill that it casts, capped by the totem's level.
#include <gmock/gmock.h>

#include "Data/Records/Building.h"
#include "Data/Records/Hero.h"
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
#include "UI/Hero/HeroTotemFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr uint16_t kTotem = 76;
// Ends in a dot so that a label's name can be appended to it.
constexpr const char* kInfo = "CanvasMain.HeroCanvas.InfoBkg.";

void RaiseATotem(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) {
        // Its heroes lift the battle power past 500, where the game would ask for a name first.
        server::giveName(account, "Tester");
        PlaceBesideTheKeep(account, {.baseId = kTotem, .level = 1});
        // The experience lifts this hero's skill above level 1. Without that, the cap of a level 1
        // totem could not be told from the hero's own level.
        server::changeHero(account, server::addHero(account, 209).id)->skillExp = 100000;
    });
    game.run(1);
}

HeroTotemFrame* Screen() {
    return HeroTotemFrame::Instance();
}

class HeroTotem : public HeroCase {
protected:
    explicit HeroTotem(DriverOptions options = {}, FirstLife life = FirstLife::Here)
        : HeroCase(std::move(options), RaiseATotem, life) {}

    // Returns the hero with the highest skill among those that can fight; on a tie the first one
    // found stays, as only a higher level replaces it.
    Hero* placeTheBestSkilled() {
        TapBuildingButton(*game, kTotem, "ButtomCanvas.HeroTotemInBtn");
        // Fatal assertions need a function that returns void, and this one returns a hero, so it
        // throws to stop the test.
        if (!IsShown(Screen())) throw std::runtime_error("no totem screen");
        game->screenshot("heroes_totem_empty_" + options.shotSuffix());
        Hero* best = nullptr;
        for (Hero* hero : std::views::values(GetMainPlayer()->GetHeroes()))
            if (!hero->GetHeroInfo()->UnFight && (!best || hero->GetSkillLvl() > best->GetSkillLvl())) best = hero;
        game->tap(PostListCell(Screen(), static_cast<int>(best->GetID())));
        // The hero's own record changes some time after the tap; the checks that follow rely on
        // the placing being complete.
        game->waitUntil([&] { return best->GetTotemBuildingId() != 0; });
        game->run(0.5);
        game->screenshot("heroes_totem_" + options.shotSuffix());
        return best;
    }
};

struct WideArabicHeroTotem : HeroTotem {
    WideArabicHeroTotem() : HeroTotem({.width = 1280, .height = 720, .language = "ar"}) {}
};

// The first life is apart, so the totem read after the restart can come only from what was kept
// outside that process.
struct RestartedHeroTotem : HeroTotem {
    RestartedHeroTotem() : HeroTotem({}, FirstLife::Apart) {}
};

}  // namespace

TEST_F(RestartedHeroTotem, APlacedHeroCastsItsSkillAtNoMoreThanTheTotemsLevelAndStaysAfterARestart) {
    int heroId = 0;
    liveFirst(
        [&] {
            Hero* hero = placeTheBestSkilled();
            // Guards the next two checks: a hero of skill level 1 would show "1" even if nothing
            // capped it.
            ASSERT_GT(hero->GetSkillLvl(), 1);
            EXPECT_EQ(Driver::text(Screen(), std::string(kInfo) + "HeroSkillLvl"), "1");
            EXPECT_EQ(Driver::text(Screen(), std::string(kInfo) + "BuildingSkillLvl"), "/1");
            EXPECT_TRUE(Controls(PostListCell(Screen(), static_cast<int>(hero->GetID()))).Find("ChoiceImg")->isVisible());
            EXPECT_FALSE(hero->CanBeConsumed());
            // Set last, so it stays 0 when the assertion above ends the first life early.
            heroId = static_cast<int>(hero->GetID());
        },
        heroId);

    Driver again(options);
    again.enterCity();
    const Building* totem = GetMainPlayer()->GetBuildingByBaseId(kTotem);
    // The link is kept on both sides and both are compared: the totem stores the hero's id, and
    // the hero names the totem's building id.
    EXPECT_EQ(totem->GetStored(), heroId);
    EXPECT_EQ(GetMainPlayer()->GetHeroById(heroId)->GetTotemBuildingId(), totem->GetID());
}

TEST_F(HeroTotem, TappingThePlacedHeroEmptiesTheTotem) {
    Hero* hero = placeTheBestSkilled();
    // The same hero is tapped in the totem's own display, not in the list. The totem counts as
    // empty once the hero's building id is back to 0, and then the tip shows.
    game->tap(Screen(), "CanvasMain.HeroCanvas.HeroCanvsTop");
    game->waitUntil([&] { return hero->GetTotemBuildingId() == 0; });
    EXPECT_TRUE(Driver::find(Screen(), "CanvasMain.HeroCanvas.LabelTip")->isVisible());
}

TEST_F(WideArabicHeroTotem, LooksRightOnAWideWindowInArabic) {
    placeTheBestSkilled();
    // In Arabic the slash follows the number, where the left-to-right layout shows "/1".
    EXPECT_EQ(Driver::text(Screen(), std::string(kInfo) + "BuildingSkillLvl"), "1/");
}
