// Binding a hero to a tower, from the tower's own button in the city: the ball of the hero's quality fills, the
// binding outlives a restart, and in the next battle the tower's hit points have risen by the ball's bonus.
#include <gmock/gmock.h>

#include <array>

#include "App/Format.h"
#include "Battle/Simulation/CBaseBuilding.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Data/Records/Building.h"
#include "Data/Records/Hero.h"
#include "Data/Records/HeroGrowth.h"
#include "Data/StaticDB.h"
#include "Journeys/Heroes/HeroSteps.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/Messages/Building.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Role.h"
#include "Support/Driver.h"
#include "UI/City/GameFrame.h"
#include "UI/Hero/HeroTowerFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr uint16_t kArrowTower = 17;
constexpr const char* kTop = "CanvasMain.HeroCanvas";

void RaiseATower(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) {
        // Its heroes lift the battle power past 500, where the game would ask for a name first.
        server::giveName(account, "Tester");
        PlaceBesideTheKeep(account, {.baseId = kArrowTower, .level = 1});
        for (const int baseId : {209, 212, 221}) server::addHero(account, baseId);
    });
    game.run(1);
}

HeroTowerFrame* Screen() {
    return HeroTowerFrame::Instance();
}

// Returns the bound heroes' ids in the order the binding message holds them. A tower without a
// binding gives an empty list, so callers can compare sizes without a null check.
std::vector<int> BoundTo(const Building& tower) {
    std::vector<int> ids;
    if (const MSG_BUILDINGBINDHERO* binding = GetMainPlayer()->GeBuildingBindHero(tower.GetID()))
        for (const uint8_t id : binding->heroes()) ids.push_back(id);
    return ids;
}

class HeroTower : public HeroCase {
protected:
    // Derived fixtures change only the driver options or where the first life runs; the city is
    // the same for all of them.
    explicit HeroTower(DriverOptions options = {}, FirstLife life = FirstLife::Here)
        : HeroCase(std::move(options), RaiseATower, life) {}

    Building* tower() const { return GetMainPlayer()->GetBuildingByBaseId(kArrowTower); }

    // A fatal assertion inside a helper only leaves that helper, so the tap is wrapped to stop
    // here as well when the button cannot be reached.
    void openTheTower() {
        ASSERT_NO_FATAL_FAILURE(TapBuildingButton(*game, kArrowTower, "ButtomCanvas.HeroInBtn"));
        ASSERT_TRUE(IsShown(Screen()));
    }

    void bindAndLook() {
        openTheTower();
        game->screenshot("heroes_tower_empty_" + options.shotSuffix());
        Hero* hero = HeroOfLine(211);
        ASSERT_TRUE(hero);
        // List cells are found by the hero's own id, not by its line, so the line is resolved to a
        // hero first.
        ASSERT_TRUE(PostListCell(Screen(), static_cast<int>(hero->GetID())));
        game->tap(PostListCell(Screen(), static_cast<int>(hero->GetID())));
        game->waitUntil([&] { return hero->GetBindBuildingId() != 0; });
        game->run(0.5);
        // The second picture shows what a tap on the ball brings up; the tap on CanvasPop
        // afterwards puts it away again.
        game->tap(Screen(), std::string(kTop) + ".CanvsGreen.BallImg");
        game->run(0.5);
        game->screenshot("heroes_tower_" + options.shotSuffix());
        game->tap(Screen(), std::string(kTop) + ".CanvasPop");
        game->run(0.3);
    }
};

struct WideArabicHeroTower : HeroTower {
    WideArabicHeroTower() : HeroTower({.width = 1280, .height = 720, .language = "ar"}) {}
};

// The restart needs a first life apart from the test's own, because a second Driver is started in
// the test body.
struct RestartedHeroTower : HeroTower {
    RestartedHeroTower() : HeroTower({}, FirstLife::Apart) {}
};

}  // namespace

TEST_F(HeroTower, ABoundHeroFillsItsBallLeavesTheListAndIsSpared) {
    bindAndLook();
    Hero* first = HeroOfLine(211);
    const int firstId = static_cast<int>(first->GetID());
    EXPECT_EQ(first->GetBindBuildingId(), tower()->GetID());
    EXPECT_FALSE(first->CanBeConsumed());
    EXPECT_EQ(PostListCell(Screen(), firstId), nullptr);
    EXPECT_EQ(PostListCell(Screen(), static_cast<int>(HeroOfLine(503)->GetID())), nullptr);  // fodder never fights
    EXPECT_EQ(Driver::find(Screen(), std::string(kTop) + ".HeroCanvsTop")->getTag(), firstId);
    // The expected amount is read from the tables for this hero's levels, so the test does not
    // depend on a fixed number.
    const int exp = StaticDB::Instance()->GetHeroBindBuildingExp(first->GetSkillLvl(), first->GetLvl());
    EXPECT_EQ(Driver::text(Screen(), std::string(kTop) + ".HeroCanvsTop.AddLabel"), "+" + std::to_string(exp));
    // Only the amount before the slash is compared; the amount to reach is left open.
    EXPECT_THAT(Driver::text(Screen(), std::string(kTop) + ".CanvsGreen.ExpLabel"),
                testing::StartsWith(Format("%d/", Grouped{exp})));

    // Three at most: with the tower full, a fourth hero is not sent.
    for (const int baseId : {209, 212}) {
        const int heroId = static_cast<int>(HeroOfLine(baseId)->GetID());
        game->tap(PostListCell(Screen(), heroId));
        game->waitUntil([&] { return GetMainPlayer()->GetHeroById(heroId)->GetBindBuildingId() != 0; });
    }
    // One hero from bindAndLook and two from the loop. The refusal below means nothing unless the
    // tower is really full, so this check is fatal.
    ASSERT_EQ(BoundTo(*tower()).size(), 3u);
    const int fourth = static_cast<int>(HeroOfLine(221)->GetID());
    // A full tower still lists the heroes that are free; the refusal comes with the tap.
    ASSERT_TRUE(PostListCell(Screen(), fourth));
    game->tap(PostListCell(Screen(), fourth));
    // Nothing is expected to change, so there is no condition to wait for; the second gives a
    // wrong binding time to show.
    game->run(1);
    EXPECT_EQ(BoundTo(*tower()).size(), 3u);
    EXPECT_EQ(GetMainPlayer()->GetHeroById(fourth)->GetBindBuildingId(), 0);

    // Tapping a bound hero lets it go; the others keep their order.
    game->tap(Screen(), std::string(kTop) + ".HeroCanvsTop");
    game->waitUntil([&] { return first->GetBindBuildingId() == 0; });
    EXPECT_EQ(BoundTo(*tower()).size(), 2u);
    EXPECT_TRUE(PostListCell(Screen(), firstId));
}

TEST_F(RestartedHeroTower, ABindingIsStillThereAfterARestartAndStrengthensTheTowerInBattle) {
    // Filled in the first life and passed to liveFirst after the lambda, because the second life
    // compares against them.
    std::array<int, 3> bound{};
    int towerId = 0;
    liveFirst(
        [&] {
            bindAndLook();
            // Three heroes of one quality together reach the ball's first level.
            bound.front() = static_cast<int>(HeroOfLine(211)->GetID());
            // The place is the order of binding: 211 at 0, 209 at 1, 212 at 2. The check after the
            // restart compares in that order.
            for (const auto& [place, baseId] : {std::pair{1, 209}, std::pair{2, 212}}) {
                const int heroId = static_cast<int>(HeroOfLine(baseId)->GetID());
                game->tap(PostListCell(Screen(), heroId));
                game->waitUntil([&] { return GetMainPlayer()->GetHeroById(heroId)->GetBindBuildingId() != 0; });
                bound[place] = heroId;
            }
            towerId = tower()->GetID();
        },
        bound, towerId);

    Driver again(options);
    again.enterCity();
    again.run(1);
    Player& player = *GetMainPlayer();
    const Building* tower = player.GetBuilding(towerId);
    ASSERT_TRUE(tower);
    EXPECT_THAT(BoundTo(*tower), testing::ElementsAreArray(bound));
    for (const int heroId : bound) {
        const Hero* hero = player.GetHeroById(heroId);
        ASSERT_TRUE(hero);
        EXPECT_EQ(hero->GetBindBuildingId(), towerId);
    }
    const auto* levels = player.GetBuildingBindHeroLevelInfo(towerId);
    // All three heroes are of one quality, so exactly one ball has reached a level.
    ASSERT_TRUE(levels && levels->size() == 1);
    const T_BuildingBindHeroLevelInfo* ball = levels->front().levelInfo;
    ASSERT_TRUE(ball);
    // With a bonus of zero the comparison of hit points below would hold without any
    // strengthening.
    ASSERT_GT(ball->Defense_Hp, 0);

    player.CreateDefensiveBattle(0);
    again.run(1);
    CBaseBuilding* fighting = SceneBattleProcessor::Instance()->GetRegion().GetBaseBuilding(towerId);
    ASSERT_TRUE(fighting);
    const int plain = tower->GetLvlInfo()->Defense_Hp;
    // The bonus is a percentage and the cast drops the fraction: 1010 hit points with a bonus of 5
    // give 1060.5, so 1060.
    EXPECT_EQ(fighting->GetMaxHP(), static_cast<int>(plain * (ball->Defense_Hp * 0.01 + 1)));
}

TEST_F(WideArabicHeroTower, LooksRightOnAWideWindowInArabicWithTheSignInFront) {
    bindAndLook();
    // A left-to-right mark keeps "+2" from turning into "2+".
    EXPECT_THAT(Driver::text(Screen(), std::string(kTop) + ".HeroCanvsTop.AddLabel"), testing::StartsWith("\u200E+"));
}
