// The copy of the own city that the defensive battle and the hero trial fight in.
#include <algorithm>
#include <ranges>

#include "App/GameLogic.h"
#include "Battle/Simulation/CBaseBuilding.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Model/ChoosePlayer.h"
#include "Model/ModelFixture.h"
#include "Model/Objects/Hero.h"
#include "Net/Messages/Building.h"

namespace {

// The map that the rival test sets its battle region up on before the copy takes the field over.
constexpr int kAttackMap = 5;

class DefensiveBattle : public ModelTest {
protected:
    // The copy lives in the one shared ChoosePlayer, which is also where a rival's city is loaded.
    // Whatever an earlier step left in it is therefore still there when CreateDefensiveBattle
    // runs.
    static ChoosePlayer& copy() { return *GetChoosePlayer(); }

    // Reduces the garrisons to building id, soldier id and count, so that two cities compare with
    // a plain ==. A garrison without kinds leaves no entry, because the outer key is made only in
    // the inner loop.
    static std::map<int, std::map<int, int>> soldiersOf(const PlayerBase& city) {
        std::map<int, std::map<int, int>> counts;
        for (const auto& [buildingId, garrison] : city.GetSoldiersList()) {
            for (const auto& [soldierId, info] : garrison.kinds) counts[buildingId][soldierId] = info.count;
        }
        return counts;
    }
};

TEST_F(DefensiveBattle, TheCopyHoldsTheOwnCityItsHeroesAndSoldiersAndStartsTheBattle) {
    player.CreateDefensiveBattle(0);
    // The game state and the copy are read only after half a second of game time has run.
    game.run(0.5);
    EXPECT_EQ(GameLogic::Instance()->GetState(), E_Game_State::DefensiveBattle);
    EXPECT_TRUE(copy().IsAttackTarget());
    EXPECT_EQ(copy().GetUserId(), player.GetUserId());
    EXPECT_EQ(copy().GetName(), player.GetName());
    EXPECT_EQ(copy().GetLevel(), player.GetLevel());
    EXPECT_EQ(copy().GetBattlePower(), player.GetBattlePower());
    // Equal sizes first: together with the lookup of each own id below, they show that the copy
    // has no building beyond the city's own.
    ASSERT_EQ(copy().GetBuildingList().size(), player.GetBuildingList().size());
    for (const auto& [id, building] : player.GetBuildingList()) {
        const Building* copied = copy().GetBuilding(id);
        ASSERT_TRUE(copied) << id;
        EXPECT_EQ(copied->GetBaseID(), building->GetBaseID());
        EXPECT_EQ(copied->GetLvl(), building->GetLvl());
        EXPECT_EQ(copied->GetPosX(), building->GetPosX());
    }
    ASSERT_FALSE(player.GetHeroes().empty());
    ASSERT_EQ(copy().GetHeroes().size(), player.GetHeroes().size());
    for (const auto& [id, hero] : player.GetHeroes()) {
        const Hero* copied = copy().GetHeroById(id);
        ASSERT_TRUE(copied) << id;
        EXPECT_EQ(copied->GetBaseID(), hero->GetBaseID());
        EXPECT_EQ(copied->GetExp(), hero->GetExp());
    }
    // Two empty maps would compare equal, so the own city must have soldiers for the next line to
    // prove anything.
    ASSERT_FALSE(soldiersOf(player).empty());
    EXPECT_EQ(soldiersOf(copy()), soldiersOf(player));
}

TEST_F(DefensiveBattle, TheFieldHoldsOnlyTheCopyEvenAfterARivalWasBeingSetUp) {
    SceneBattleProcessor::Instance()->InitRegionInfo(kAttackMap);
    copy().SetAttackTarget(true);
    MSG_RESP_BUILDINFO rival{.isLast = 1, .count = 1, .userId = 9'000'000'001};
    rival.buildings[0] = {.jobSeconds = 0, .stored = 0, .x = 40, .y = 40, .buildingId = 200, .baseId = 6, .levelIndex = 0};
    NetMessage::Instance()->Dispatch(MessageBuffer(BytesOf(Stamped(rival))));
    // Held by reference, so the same name shows the region's list before and after the copy is
    // made: one rival unit here, the copy's buildings later.
    const auto& units = SceneBattleProcessor::Instance()->GetRegion().GetBuildingList();
    ASSERT_EQ(units.size(), 1u);
    player.CreateDefensiveBattle(0);
    const auto kept = std::views::values(copy().GetBuildingList());
    EXPECT_EQ(units.size(), copy().GetBuildingList().size());
    // The sizes could match with the rival's unit still among them, so each unit must also point
    // at a building that the copy holds now.
    for (const CBaseBuilding* unit : units) EXPECT_NE(std::ranges::find(kept, unit->GetGameObject()), kept.end());
}

TEST_F(DefensiveBattle, TheHeroTrialFightsInTheSameCopy) {
    // The argument chooses the mode: 1 leads to the hero trial, 0 to the defensive battle.
    player.CreateDefensiveBattle(1);
    game.run(0.5);
    EXPECT_EQ(GameLogic::Instance()->GetState(), E_Game_State::HeroTrial);
    EXPECT_EQ(copy().GetBuildingList().size(), player.GetBuildingList().size());
}

}  // namespace
