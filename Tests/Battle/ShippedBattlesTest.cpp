// Battles on the game's own tables.
#include <gmock/gmock.h>

#include "App/Format.h"
#include "Battle/SceneArenaInterface.h"
#include "Battle/Simulation/SceneArenaProcessor.h"
#include "Battle/Simulation/SceneArenaRoad.h"
#include "Data/Records/Building.h"
#include "Data/Records/Guild.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Magic.h"
#include "Data/Records/Skill.h"
#include "Data/Records/Soldier.h"
#include "Data/StaticDB.h"
#include "Engine/Node.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/Objects/Hero.h"
#include "RecordedBattle.h"
#include "Scene/Nodes/INode.h"

namespace {

// Building ids; the soldiers and heroes below have tables of their own, which is why the keep and
// the footman can both be 1.
constexpr int kKeep = 1, kMine = 4, kWall = 9, kTotem = 76;
constexpr int kFootman = 1, kKessa = 211;

class ShippedBattles : public testing::Test {
protected:
    ShippedBattles() { LoadShippedTables(); }

    // Heroes that fight in the same battle need different unique ids, so a second one has to pass
    // its own.
    static ZT_Hero_Data HeroOf(int staticId, int uniqueId = 1) {
        return {.staticId = uint16_t(staticId), .uniqueId = uint16_t(uniqueId), .level = 10, .skillLevel = 1};
    }
    // One sum per report, in the order they were made. A missing or extra report therefore makes
    // two lists differ as well.
    static std::vector<int> CheckSums(const RecordedBattle::Outcome& outcome) {
        std::vector<int> sums;
        for (const MSG_REQUEST_CLIENT_OPERATION& report : outcome.reports) sums.push_back(report.checkSum);
        return sums;
    }
    // The first grade of every line that fights.
    std::vector<const T_HeroInfo*> fighters() {
        std::vector<const T_HeroInfo*> lines;
        for (const auto& [id, hero] : db.GetHeroes())
            if (id == hero.Mark && !hero.UnFight) lines.push_back(&hero);
        return lines;
    }

    // The tables are shared by all tests here and loaded by the constructor.
    StaticDB& db = *StaticDB::Instance();
};

TEST_F(ShippedBattles, RecordedBattlesComeOutAsRecordedEveryTime) {
    // Without this, an empty folder would let the loops over the files pass with nothing played.
    ASSERT_FALSE(RecordedBattle::Files().empty());
    for (const std::filesystem::path& file : RecordedBattle::Files()) {
        RecordedBattle battle(file);
        const uint64_t hash = battle.play().hash;
        // The hash comes from the play before this line, so even a run that records anew must
        // reproduce it in the second play below.
        if (std::getenv("EMBERHOLD_RECORD")) battle.record(hash);
        EXPECT_EQ(hash, battle.recordedHash()) << file << ": after a deliberate change, see the README beside it";
        // A second play in the same process catches state that one battle leaves behind for the
        // next.
        EXPECT_EQ(battle.play().hash, hash) << file << " differs the second time";
    }
}

TEST_F(ShippedBattles, AServerCanRunABattleFromItsReports) {
    for (const std::filesystem::path& file : RecordedBattle::Files()) {
        const RecordedBattle battle(file);
        const RecordedBattle::Outcome played = battle.play();
        // Only what the reports carry goes into the second run, not the operations from the file,
        // so anything the reports lose shows up as a different hash.
        std::vector<RecordedBattle::Operation> reported = RecordedBattle::OperationsOf(played.reports);
        const RecordedBattle::Outcome rerun = battle.play(reported);
        EXPECT_EQ(CheckSums(rerun), CheckSums(played)) << file;
        EXPECT_EQ(rerun.hash, played.hash) << file;
        // Moving a single operation must change the check sums; otherwise their agreement above
        // would prove nothing. A recorded battle needs at least one operation for this.
        reported.front().place.x += 4;
        EXPECT_NE(CheckSums(battle.play(reported)), CheckSums(played)) << file;
    }
}

TEST_F(ShippedBattles, TheRecordedBattlesUseAllOfTheData) {
    std::set<int> buildings, soldiers, heroLines, families, bufferKinds;
    for (const std::filesystem::path& file : RecordedBattle::Files()) {
        // Not const, because merge moves the entries out of the outcome's sets.
        RecordedBattle::Outcome outcome = RecordedBattle(file).play();
        buildings.merge(outcome.buildings);
        soldiers.merge(outcome.soldiers);
        // Any grade of a hero covers its whole line, so ids are reduced to the line's Mark. Skills
        // are reduced to their family in the same way.
        for (const int id : outcome.heroes) heroLines.insert(db.GetHeroInfo(id)->Mark);
        for (const int id : outcome.skills) {
            families.insert(db.GetSkillInfo(id)->Mark);
            bufferKinds.insert(db.GetSkillInfo(id)->BufferType.begin(), db.GetSkillInfo(id)->BufferType.end());
        }
    }
    // Buildings of types 2 and 3 are excused; every other row has to turn up in some recorded
    // battle.
    for (const auto& [id, row] : db.GetBuildings())
        EXPECT_TRUE(row.Type == 2 || row.Type == 3 || buildings.contains(id)) << "building " << id;
    for (const auto& [id, row] : db.GetSoldiers()) EXPECT_TRUE(soldiers.contains(id)) << "soldier " << id;
    for (const T_HeroInfo* line : fighters()) EXPECT_TRUE(heroLines.contains(line->Mark)) << "hero " << line->Id;
    // A spell counts as used when the skill of its first level names a family that was seen,
    // whichever level was cast.
    for (const auto& [id, row] : db.GetMagics())
        EXPECT_TRUE(families.contains(row.Levels.front().SkillID)) << "spell " << id;
    for (const auto& [id, row] : db.GetSkills())
        for (const int kind : row.BufferType) EXPECT_TRUE(bufferKinds.contains(kind)) << "buffer kind " << kind;
}

TEST_F(ShippedBattles, TheBattleMapsFillTheGrid) {
    for (const int mapId : {5, 6, 7, 8, 11, 14, 15, 16}) {
        const CBaseAreaInfo* area = SceneMap::Instance()->GetAreaInfo(mapId);
        // Ends the test on a map that isn't there, since the next line reads through the pointer.
        ASSERT_TRUE(area) << mapId;
        EXPECT_THAT((std::array{area->cellsX, area->cellsY}), testing::Each(kGridSize)) << mapId;
    }
}

TEST_F(ShippedBattles, EverySkillDoesSomething) {
    // Families of the first skill of heroes that don't fight; these are skipped below.
    std::set<int> neverCast;
    for (const auto& [id, hero] : db.GetHeroes())
        if (hero.UnFight) neverCast.insert(hero.Skill1);
    for (const auto& [id, skill] : db.GetSkills()) {
        if (neverCast.contains(skill.Mark)) continue;
        Battleground ground;
        const point place = ground.centreOf({21, 20});
        // An enemy one cell from the caster gives skills that need a target something to act on.
        ground.battle.PushDefenderHero(HeroOf(kKessa), nullptr)->setPosition(place.x, place.y);
        ground.start();
        CBaseSoldier& caster = ground.drop(HeroOf(kKessa), {20, 20});
        // At full health a healing skill would change nothing. The wound comes before the
        // fingerprint is taken, so it isn't mistaken for the skill's work.
        caster.DamageHP(500);
        const uint64_t before = ground.fingerprint();
        // A single cast need not take effect, so up to 200 are tried, and the first that changes
        // the fingerprint ends the loop. Each skill is cast in the battle state that its own row
        // names.
        for (int attempt = 0; attempt < 200 && ground.fingerprint() == before; ++attempt)
            ground.battle.GetMagicManager().CastMagicFromSystem(id, true, caster,
                                                                static_cast<E_Battle_State>(skill.Condition));
        EXPECT_NE(ground.fingerprint(), before) << "skill " << id;
    }
}

// Units act five times a second, so a shorter interval counts only when it saves a whole turn.
TEST_F(ShippedBattles, IntervalsAreWholeTurnsAndEveryHasteSavesOne) {
    // In milliseconds: five turns a second.
    constexpr int kTurn = 200;
    for (const auto& [id, row] : db.GetSoldiers()) EXPECT_EQ(row.Attack_Speed % kTurn, 0) << "soldier " << id;
    for (const auto& [id, row] : db.GetBuildings())
        EXPECT_EQ(row.Levels.front().Defense_Attack_Speed % kTurn, 0) << "building " << id;
    for (const T_HeroInfo* hero : fighters()) EXPECT_EQ(hero->Attack_Speed % kTurn, 0) << "hero " << hero->Id;
    for (const auto& [id, skill] : db.GetSkills()) {
        EXPECT_EQ(skill.MagicHeartbeatTime % kTurn, 0) << "skill " << id;
        // BufferType and BufferValue run side by side, so one index reads both the kind and its
        // strength.
        for (size_t index = 0; index < skill.BufferType.size(); ++index) {
            // Only attack speed that rises is of interest; a negative value slows the unit and
            // saves no turn.
            if (static_cast<BufferKind>(skill.BufferType[index]) != BufferKind::AttackSpeed ||
                skill.BufferValue[index] < 0)
                continue;
            // At an interval of 1000, a haste of 25 gives 100000 / 125 = 800 and saves a turn. A
            // haste of 20 gives 833, which is above 800 and fails.
            for (const T_HeroInfo* hero : fighters())
                ASSERT_LE(hero->Attack_Speed * 100 / (100 + skill.BufferValue[index]), hero->Attack_Speed - kTurn)
                    << "skill " << id;
        }
    }
}

TEST_F(ShippedBattles, EveryHerosTotemHurtsIntrudersOrHelpsDefenders) {
    for (const T_HeroInfo* hero : fighters()) {
        if (db.GetBuildingTotem(hero->Id) == 0) continue;
        Battleground ground;
        // The keep stands far off, so that it takes no part in what happens around the totem.
        ground.build(kKeep, {70, 70});
        ZT_Hero_Data spirit = HeroOf(hero->Id);
        // The totem is built first because the hero is bound to it by the unit id that building
        // returns; the totem in turn names the hero by unique id.
        spirit.siteBuilding = ground.build(kTotem, {20, 20}, 1, spirit.uniqueId).unitId;
        ground.battle.PushHeroBindBuild(spirit, nullptr);
        // Unique id 2, as the spirit in the totem already has 1.
        CBaseSoldier& friendly = *ground.battle.PushDefenderHero(HeroOf(kKessa, 2), nullptr);
        friendly.setPosition(ground.centreOf({18, 20}).x, ground.centreOf({18, 20}).y);
        ground.start();
        // With one point left, any healing shows. It is set after the start, as the last change
        // before the turn runs.
        friendly.SetCurrHP(1);
        const CBaseSoldier& intruder = ground.drop(kFootman, {22, 20});
        ground.run(kStepsPerTurn);
        // Any one effect will do: the intruder was hurt, the friend was healed, or the friend now
        // takes less damage.
        EXPECT_TRUE(intruder.GetCurrHP() < intruder.GetMaxHP() || friendly.GetCurrHP() > 1 ||
                    friendly.spell.damageTakenFactor < 1)
            << hero->Id;
    }
}

TEST_F(ShippedBattles, AFirstBarracksOfAnyKindOrAnyHeroTakesAWalledHamletInTime) {
    // Builds the same hamlet afresh for each attack and tells whether the battle ended before
    // runUntil gave up.
    const auto raid = [](const std::function<void(Battleground&)>& attack) {
        Battleground ground;
        ground.build(kKeep, {39, 39});
        ground.build(kMine, {28, 40});
        ground.build(kWatchtower, {50, 40});
        // The ring encloses the keep only; the mine lies to one side of it and the tower to the
        // other.
        ground.wallIn(kWall, {36, 36}, {46, 46});
        ground.start();
        attack(ground);
        return ground.runUntil([&] { return ground.hasEnded(); }) > 0;
    };
    for (const auto& [id, row] : db.GetSoldiers()) {
        const T_SoldierInfo& kind = row;
        // Drops as many as fit into 20 places. A kind that takes 5 comes four times, at rows 37,
        // 40, 42 and 45; one that took more than 20 would never land and would fail here.
        EXPECT_TRUE(raid([&](Battleground& ground) {
            for (int space = kind.Space; space <= 20; space += kind.Space) ground.drop(kind.Id, {15, 35 + space / 2});
        })) << "soldier "
            << id;
    }
    for (const T_HeroInfo* hero : fighters())
        EXPECT_TRUE(raid([&](Battleground& ground) {
            ground.drop(HeroOf(hero->Id), {15, 40});
        })) << "hero "
            << hero->Id;
}

// Three heroes, one on each of the arena's roads, against a weak one on the middle road: they come through and take
// the defender's keep.
TEST_F(ShippedBattles, AnArenaFightRunsOnTheShippedFieldAndRoads) {
    constexpr int kArena = 6, kMiddle = 0, kRoads = 3, kAttacker = 0, kDefender = 1;
    // Receives what the arena tells the outside, which the checks at the end read: messages, bars
    // and reports.
    Battleground host(5, true);
    SceneArenaProcessor& arena = *SceneArenaProcessor::Instance();
    SceneArenaInterface& front = *SceneArenaInterface::Instance();
    front.SetBattleMode({.seed = 5, .reportMode = 1});
    arena.InitRegionInfo(kArena);
    // Holds the nodes for the whole fight, as the lambda below hands out bare pointers to them.
    std::vector<engine::Ref<INode>> nodes;
    const auto hero = [&](int id, int level, int side, int road) {
        const CBaseArenaCellInfo* zone = SceneMap::Instance()->GetArenaCell(side, road);
        // One cell inside the zone's corner, so that the hero starts within its zone and not on
        // the border.
        const point place = WholePoint(arena.GetStage().GetMapPositionByCell({zone->x + 1, zone->y + 1}));
        nodes.emplace_back(engine::make<INode>())->setPosition(place.x, place.y);
        ::Hero* model = GameObjectManager::Instance()->CreateHero(kKessa);
        model->SetID(id);
        model->SetLvl(level);
        return std::pair(nodes.back().get(), model);
    };
    // Three attackers of level 20 get ids 1 to 3, one for each road; the lone defender is of level
    // 1 and may reuse id 1 because it is on the other side.
    for (int road = 0; road < kRoads; ++road) {
        const auto [node, model] = hero(road + 1, 20, kAttacker, road);
        front.AddAttackerHero(node, model, road);
    }
    const auto [node, model] = hero(1, 1, kDefender, kMiddle);
    front.AddDefenderHero(node, model, kMiddle);
    front.StartBattle();

    const CBaseArenaCellInfo& zone = *SceneMap::Instance()->GetArenaCell(kDefender, kMiddle);
    // Read before the first step, while the defender still stands where it was placed.
    const point start = arena.GetStage().GetNodeCellPostion(*arena.GetPolicy().GetBattleHero(Camp::Defender, 1));
    EXPECT_TRUE(start.x >= zone.x && start.x < zone.x + zone.w && start.y >= zone.y && start.y < zone.y + zone.w);
    while (!arena.ResumeBattle() && arena.GetCurrFPS() < 5400) continue;
    // The loop also ends at step 5400, so a smaller count is what tells a fallen keep from a fight
    // that ran out of time.
    EXPECT_LT(arena.GetCurrFPS(), 5400) << "a keep falls";
    // Exactly one message may be sent, with the honour won and a 1.
    EXPECT_THAT(host.told, testing::ElementsAre(Format("arena %d 1", SceneArenaRoad::Instance()->GetHonor(true))));
    EXPECT_EQ(host.arenaBar[kDefender], 0);
    EXPECT_GT(host.arenaBar[kAttacker], 0);
    EXPECT_EQ(SceneArenaRoad::Instance()->GetHonor(true), 12);
    ASSERT_FALSE(host.reports.empty());
    EXPECT_EQ(host.reports[0].count, kRoads);
}

// Each road leaves the attacker's keep, passes the zones of its number on both sides, and ends at the defender's keep.
TEST_F(ShippedBattles, TheArenaRoadsJoinTheKeepsThroughTheirZones) {
    constexpr int kArena = 6, kRoads = 3, kAttacker = 0, kDefender = 1, kBehind = 3, kKeepWidth = 6;
    SceneArenaProcessor& arena = *SceneArenaProcessor::Instance();
    arena.InitRegionInfo(kArena);
    const auto cellOf = [&](point place) { return arena.GetStage().GetCellPosition(place); };
    // The far edges don't belong to the square: with x = 10 and a side of 6, cells 10 to 15 are
    // inside.
    const auto inside = [](point cell, int x, int y, int side) {
        return cell.x >= x && cell.x < x + side && cell.y >= y && cell.y < y + side;
    };
    for (int road = 0; road < kRoads; ++road) {
        SCOPED_TRACE(road);
        const std::vector<point>& points = SceneArenaRoad::Instance()->GetArenaRoad(road);
        // At least eight points, so that the third point from either end is a different one:
        // indices 3 and 4 in the shortest case.
        ASSERT_GT(points.size(), 2 * kBehind + 1);
        for (const int side : {kAttacker, kDefender}) {
            const CBaseArenaBuildInfo& keep = *SceneMap::Instance()->GetArenaBuildInfo(side);
            const CBaseArenaCellInfo& zone = *SceneMap::Instance()->GetArenaCell(side, road);
            // The attacker's end is the front of the list and the defender's is the back, so the
            // same checks serve both sides with the index mirrored.
            const point end = cellOf(side == kAttacker ? points.front() : points.back());
            const point start = cellOf(side == kAttacker ? points[kBehind] : points[points.size() - 1 - kBehind]);
            EXPECT_TRUE(inside(end, keep.x, keep.y, kKeepWidth)) << side;
            EXPECT_TRUE(inside(start, zone.x, zone.y, zone.w)) << side;
        }
    }
}

// A Shield Drill bought from the guild casts its spell where it is laid: the troops in the ring take the drill's share
// less of a tower's fire.
TEST_F(ShippedBattles, AShieldDrillsRingLessensTheBlowsOfATower) {
    const T_BuffInfo& drill = *db.GetBuffInfo(25);  // the fifth level: 20% less
    ASSERT_EQ(drill.LowerHurt, 20);
    const T_MagicLvlInfo* spell = db.GetMagicLvlInfo(static_cast<uint8_t>(drill.MagicID), drill.Level);
    ASSERT_TRUE(spell);
    ASSERT_TRUE(db.GetMagicInfo(static_cast<uint16_t>(drill.MagicID))->Hide) << "the workshop does not sell it";
    // Both runs build the same battle, so the drill's spell is the only difference between the two
    // losses.
    const auto damageTaken = [&](bool drilled) {
        Battleground ground;
        ground.build(kWatchtower, {40, 40});
        ground.start();
        CBaseSoldier& footman = ground.drop(kFootman, {40, 50});
        if (drilled) ground.frontEnd.CastMagic(spell->SkillID, ground.centreOf({40, 48}), nullptr);
        ground.run(6 * kStepsPerSecond);
        // A dead footman's loss would stop at his full health, and the two runs could no longer be
        // compared.
        EXPECT_TRUE(footman.HasHP());
        return footman.GetMaxHP() - footman.GetCurrHP();
    };
    const int plain = damageTaken(false);
    // With no damage at all, the comparison below would hold without the drill doing anything.
    ASSERT_GT(plain, 0);
    EXPECT_NEAR(damageTaken(true), plain * 0.8, 3) << "each blow is rounded on its own";
}

}  // namespace
