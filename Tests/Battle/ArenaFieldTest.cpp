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
    bool met = false;       // a hero took the other for its target
    int nearest = 1 << 20;  // the least distance between the two heroes while both stood, in cells
};

// One hero on each side, each on the square of its road, fought out to the clock's end.
Fight FightOut(Fighter attacker, Fighter defender) {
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
        fight.nearest =
            std::min(fight.nearest, SceneBattlePolicy::getObjectRange(arena.GetStage().GetNodeCellPostion(*own),
                                                                      arena.GetStage().GetNodeCellPostion(*their)));
    }
    fight.ended = arena.IsEnd();
    fight.attackerWon = host.told == std::vector<std::string>{"arena 12 1"};
    front.EndBattle(false);
    return fight;
}

class ArenaField : public testing::Test {
protected:
    ArenaField() { LoadShippedTables(); }
};

// Every kind of hero but the guardians, melee and ranged, on foot and winged.
constexpr int kLines[] = {211, 221, 231, 241, 311, 321, 331, 431, 481, 491, 731, 741};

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

}  // namespace
