// Arena fights on the shipped field, roads and heroes: who meets whom, and who wins.
#include <gmock/gmock.h>

#include "Battle/SceneArenaInterface.h"
#include "Battle/Simulation/CBaseSoldier.h"
#include "Battle/Simulation/SceneArenaProcessor.h"
#include "Battle/Simulation/SceneMap.h"
#include "Engine/Node.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/Objects/Hero.h"
#include "Scene/Nodes/INode.h"
#include "Support/Battleground.h"

namespace {

constexpr int kArenaMap = 6, kAttackerSide = 0, kDefenderSide = 1;
constexpr int kClockSteps = 180 * kStepsPerSecond;  // the fight's clock
constexpr int kRoads = 3;

struct Fighter {
    int line = 0;
    int level = 1;
    int road = 0;
};

struct Fight {
    bool attackerWon = false;
    bool ended = false;
    std::vector<std::string> told;  // what the fight reported when it ended
    bool met = false;       // a hero took the other for its target
    bool bothHurt = false;  // each hero lost some of its health to the other while both stood
    int nearest = 1 << 20;  // the least distance between the two heroes while both stood, in cells
};

// One hero on each side, each on the square of its road, fought out to the clock's end, which ends it as the arena's
// screen does when `clockEnds`.
Fight FightOut(Fighter attacker, Fighter defender, bool clockEnds = false) {
    Battleground host(5, true);
    SceneArenaProcessor& arena = *SceneArenaProcessor::Instance();
    SceneArenaInterface& front = *SceneArenaInterface::Instance();
    front.SetBattleMode({.seed = 5, .reportMode = 1});
    arena.InitRegionInfo(kArenaMap);
    std::vector<engine::Ref<INode>> nodes;
    const auto place = [&](const Fighter& fighter, int id, int side) {
        const CBaseArenaCellInfo* zone = SceneMap::Instance()->GetArenaCell(side, fighter.road);
        const point centre = WholePoint(arena.GetStage().GetMapPositionByCell({zone->x + 1, zone->y + 1}));
        nodes.emplace_back(engine::make<INode>())->setPosition(centre.x, centre.y);
        ::Hero* model = GameObjectManager::Instance()->CreateHero(fighter.line);
        model->SetID(id);
        model->SetLvl(fighter.level);
        const auto cell = static_cast<uint8_t>(fighter.road);
        side == kAttackerSide ? front.AddAttackerHero(nodes.back().get(), model, cell)
                              : front.AddDefenderHero(nodes.back().get(), model, cell);
    };
    place(attacker, 1, kAttackerSide);
    place(defender, 2, kDefenderSide);
    front.StartBattle();

    Fight fight;
    while (!arena.IsEnd() && arena.GetCurrFPS() < kClockSteps) {
        arena.Run();
        const CBaseSoldier* own = arena.GetPolicy().GetBattleHero(Camp::Attacker, 1);
        const CBaseSoldier* their = arena.GetPolicy().GetBattleHero(Camp::Defender, 2);
        if (!own || !their) continue;
        fight.met |= own->target == their || their->target == own;
        fight.bothHurt |= own->GetCurrHP() < own->GetMaxHP() && their->GetCurrHP() < their->GetMaxHP();
        fight.nearest =
            std::min(fight.nearest, SceneBattlePolicy::getObjectRange(arena.GetStage().GetNodeCellPostion(*own),
                                                                      arena.GetStage().GetNodeCellPostion(*their)));
    }
    fight.ended = arena.IsEnd();
    if (!fight.ended) front.EndBattle(clockEnds);
    fight.told = host.told;
    fight.attackerWon = host.told == std::vector<std::string>{"arena 12 1"};
    if (fight.ended) front.EndBattle(false);
    return fight;
}

class ArenaField : public testing::Test {
protected:
    ArenaField() { LoadShippedTables(); }
};

// Every kind of hero but the guardians, melee and ranged, on foot and winged.
constexpr int kLines[] = {211, 221, 231, 241, 311, 321, 331, 431, 481, 491, 731, 741};
constexpr int kGuardians[] = {201, 411, 441};

// The stronger of two heroes of one line wins within the clock, attacking or defending, whether their roads cross
// or not: on one road it beats the other and then its keep, on two it takes the weaker keep first.
TEST_F(ArenaField, AHeroFiveLevelsUpBeatsOneOfItsOwnLine) {
    for (const int line : kLines) {
        for (int own = 0; own < kRoads; ++own) {
            for (const int their : {own, (own + 1) % kRoads}) {
                SCOPED_TRACE(testing::Message() << "line " << line << ", roads " << own << " and " << their);
                const Fight attacking = FightOut({line, 6, own}, {line, 1, their});
                EXPECT_TRUE(attacking.ended && attacking.attackerWon);
                const Fight defending = FightOut({line, 1, own}, {line, 6, their});
                EXPECT_FALSE(defending.attackerWon);
            }
        }
    }
}

// Heroes walk their own road and fight only what comes within their reach: two on one road meet and fight, two on
// different roads pass each other out of reach, each one on its way to the other's keep.
TEST_F(ArenaField, HeroesMeetOnOneRoadAndPassEachOtherOnTwo) {
    constexpr int kSword = 211, kBow = 221, kLongestReach = 10;
    for (const int line : {kSword, kBow}) {
        for (int own = 0; own < kRoads; ++own) {
            for (int their = 0; their < kRoads; ++their) {
                SCOPED_TRACE(testing::Message() << "line " << line << ", roads " << own << " and " << their);
                const Fight fight = FightOut({line, 6, own}, {line, 6, their});
                EXPECT_EQ(fight.met, own == their);
                if (own != their) {
                    EXPECT_GT(fight.nearest, kLongestReach);
                }
            }
        }
    }
}

// Guardians, slow to strike and hard to fell, wear each other down on one road, but the one left standing has not the
// time to bring down a keep that holds twice their health: neither keep falls within the clock, whose end gives the
// fight to the defender, as a fight whose keeps both stand always goes.
TEST_F(ArenaField, TwoGuardiansOnOneRoadHurtEachOtherAndTheClockGivesTheDefenderTheFight) {
    constexpr int kLoseHonour = 3;  // the roads' "Losehonor"
    for (const int own : kGuardians) {
        for (const int their : kGuardians) {
            SCOPED_TRACE(testing::Message() << "lines " << own << " and " << their);
            const Fight fight = FightOut({own, 1, 1}, {their, 1, 1}, true);
            EXPECT_TRUE(fight.met && fight.bothHurt);
            if (fight.ended) continue;  // one line outmatches the other enough to take its keep in time
            EXPECT_EQ(fight.told, std::vector<std::string>{"arena " + std::to_string(kLoseHonour) + " 0"});
        }
    }
    EXPECT_FALSE(FightOut({441, 1, 1}, {441, 1, 1}, true).ended) << "an even pair always runs out the clock";
}

}  // namespace
