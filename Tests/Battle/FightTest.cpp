// Small battles, each of which shows one mechanism.
#include "Battle/Simulation/AStarWalk.h"
#include "Data/StaticDB.h"
#include "DrillGround.h"
#include "Engine/Clock.h"
#include "Net/Messages/Dungeon.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::StartsWith;

namespace {

class Fight : public DrillGround {
protected:
    // A blow of 100 within the band of equal camps.
    static auto Blows(int count) { return AllOf(Ge(90 * count), Le(110 * count)); }

    CBaseObject* choose(const CBaseObject& asker, TargetKind kind, int minRange, int maxRange) {
        return battle.GetPolicy().GetAttackNode(getEnemyCamp(asker.camp),
                                                {&asker, 3, kind, uint8_t(minRange), uint8_t(maxRange)});
    }
    // A table has to be replaced before its first use, so bind comes before start. The building
    // must exist already, because the message names it by its unitId.
    void bind(const CBaseBuilding& tower, int bindKind, const std::string& bonus) {
        Table("BuildingBindHero.xml",
              "<B Type1='" + std::to_string(bindKind) + "' Type2='1'><L Exp='1' " + bonus + "/></B>");
        battle.GetRegion().AddBuildingBindHeroLevel(
            Stamped(MSG_RESP_ECTYPE_BUILDING_PLUS{.count = 1, .entries = {{tower.unitId, {0, 1, 0}}}}));
    }
    CBaseSoldier& garrison(const CBaseBuilding& barracks, int soldierId) {
        return *battle.PushSoldier(barracks.unitId, soldierId, 1, nullptr);
    }
};

// ---- The loop

TEST_F(Fight, EveryStepHasItsOwnSeedAndAThirtiethOfASecond) {
    build(kHall, {40, 40});
    battle.SetRandomSeed(1000);
    start();
    run(1);
    // After one step the next draw equals the first of a generator seeded with 1066: the seed of
    // 1000 plus 66, two thirtieths of a second in whole milliseconds. The clock does not add up
    // rounded steps: three give 100, not 3 * 33 = 99.
    const int drawn = BattleRandom(30000);
    AStarWalk::Instance()->randomize(1066);
    EXPECT_EQ(drawn, BattleRandom(30000));
    run(2);
    EXPECT_EQ(battle.GetClock(), 100u);
    run(27);
    EXPECT_EQ(battle.GetClock(), 1000u);
}

TEST_F(Fight, ASoldierWalksUpRazesTheHallAndTheResultFollowsNineStepsLater) {
    const CBaseBuilding& hall = build(kHall, {40, 40});
    build(kTree, {20, 20});
    start();
    const CBaseSoldier& soldier = drop(kSwordsman, {30, 41});
    ASSERT_GT(runUntil([&] { return Lost(hall) > 0; }), 0);
    EXPECT_EQ(cellOf(soldier).x, 38);
    // The blow that ended the wait and three more, a second apart, make four. The tree has no
    // share in the result: with the hall alone gone, the report says 100 percent.
    run(3 * kStepsPerSecond);
    EXPECT_THAT(Lost(hall), Blows(4));
    ASSERT_GT(runUntil([&] { return !hall.HasHP(); }), 0);
    EXPECT_EQ(runUntil([&] { return hasEnded(); }), 9);
    EXPECT_THAT(told, ElementsAre("stars 100 3", "building 0 1 1000", "finish"));
}

TEST_F(Fight, EachModeEndsByItsOwnRule) {
    using enum E_Game_State;
    enum Falls { kBuilding = 1, kDefender = 2, kAttacker = 4 };
    engine::Clock::drive(5000);
    for (const auto& [mode, falls, ending] : std::initializer_list<std::tuple<E_Game_State, int, std::string>>{
             {Dungeon, kBuilding, "finish"},
             {Dungeon, kDefender | kAttacker, ""},
             {HeroTrial, kBuilding, "defence"},
             {HeroTrial, kAttacker, ""},
             {TeamDungeon, kBuilding, ""},
             {TeamDungeon, kBuilding | kDefender, "finish"},
             {TeamDefendBattle, kAttacker, "defence"},
             {TeamDefendBattle, kDefender, ""},
             {TorchDefence, kDefender, "torch 1"},
             {TorchDefence, kAttacker, "torch 0"},
             {Best3, kBuilding, ""},
             {Best3, kAttacker, "finish"},
             {TerritoryBattle, 0, ""},
             {TerritoryBattle, kDefender, "finish"}}) {
        SCOPED_TRACE(testing::Message() << "mode " << int(mode) << ", falls " << falls);
        CBaseObject& building = build(kHall, {40, 40});
        CBaseObject& defender = post(Hero(kStatue), {60, 60});
        // One second short of the 61 at which a territory battle runs out, so the row without
        // falls must see no end.
        battle.SetTerritoryStartTime(5000 - 60);
        start(mode);
        CBaseObject& attacker = drop(kDummy, {5, 5});
        if (falls & kBuilding) slay(building);
        if (falls & kDefender) slay(defender);
        if (falls & kAttacker) slay(attacker);
        // The kills have made reports of their own; without them the last entry can only be the
        // ending, or nothing.
        told.clear();
        run(30);
        EXPECT_EQ(told.empty() ? "" : told.back(), ending);
        EXPECT_EQ(hasEnded(), !ending.empty());
        battle.EndBattle();
    }
}

TEST_F(Fight, ATerritoryBattleRunsOutAfter61SecondsOfTheDevice) {
    engine::Clock::drive(5000);
    post(Hero(kStatue), {60, 60});
    battle.SetTerritoryStartTime(5000 - 61);
    start(E_Game_State::TerritoryBattle);
    drop(kDummy, {5, 5});
    EXPECT_EQ(runUntil([&] { return hasEnded(); }), 15);
}

TEST_F(Fight, ABossKeepsItsHitPointsAndStandsInForTheBuildings) {
    CBaseBuilding& site = build(kSite, {40, 40});
    site.SetShow(false);
    ZT_Hero_Data data = Hero(kChampion, 9);
    data.siteBuilding = site.unitId;
    CBaseSoldier& boss = *battle.PushDefenderHero(data, nullptr);
    // presetHp keeps the start from replacing these hit points. The 300 left are a few blows for
    // the archer, and the battle ends with the boss although the site still stands.
    boss.presetHp = true;
    boss.SetMaxHP(90000);
    boss.SetCurrHP(300);
    start(E_Game_State::GuildBoss);
    run(60);
    EXPECT_EQ(battle.GetPolicy().GetBattleBossHero(9)->GetCurrHP(), 300);
    drop(kArcher, {30, 40});
    ASSERT_GT(runUntil([&] { return hasEnded(); }), 0);
    EXPECT_THAT(told, ElementsAre("hero 0 9", "finish"));
}

// ---- Targets

TEST_F(Fight, TheNearestIsTheFirstInRangeAndTiesGoToSoldiers) {
    CBaseObject& asker = post(Hero(kStatue), {10, 10});
    start();
    CBaseObject* far = &drop(kDummy, {16, 10});
    CBaseObject* near = &drop(kDummy, {12, 10});
    CBaseObject* nearest = &drop(kFlyer, {11, 10});
    CBaseObject* hero = &drop(Hero(kStatue), {10, 11});
    // The distances are 6 for far, 2 for near and 1 for flyer and hero. With a maximum the first
    // unit in range wins, and near was dropped before the flyer. Without one the nearest wins.
    // Bounds of 3 and 3 still find the dummy six cells off.
    EXPECT_EQ(choose(asker, TargetKind::Soldiers, 0, 3), near);
    EXPECT_EQ(choose(asker, TargetKind::Soldiers, 0, 0), nearest);
    EXPECT_EQ(choose(asker, TargetKind::Soldiers, 3, 3), far);
    EXPECT_EQ(choose(asker, TargetKind::Anything, 0, 0), nearest);
    EXPECT_EQ(choose(asker, TargetKind::Anything, 0, 3), hero);
    EXPECT_EQ(choose(asker, TargetKind::Heroes, 0, 9), hero);
    EXPECT_EQ(choose(asker, TargetKind::Flyers, 0, 9), nearest);

    far->SetCurrHP(1);
    near->SetCurrHP(500);
    hero->SetCurrHP(500);
    EXPECT_EQ(choose(asker, TargetKind::Weakest, 0, 5), near);
    hero->SetCurrHP(499);
    EXPECT_EQ(choose(asker, TargetKind::Weakest, 0, 5), hero);
    std::set<CBaseObject*> drawn;
    // The flyer and the hero, one cell away, lie inside the minimum of 2. Forty draws are plenty
    // for both of the others to turn up.
    for (int draw = 0; draw < 40; ++draw) drawn.insert(choose(asker, TargetKind::Random, 2, 6));
    EXPECT_EQ(drawn, (std::set{far, near}));
}

TEST_F(Fight, SoldiersGoForWhatTheyPrefer) {
    const CBaseObject* house = &build(kHouse, {10, 10});
    const CBaseObject* wall = &build(kWall, {20, 10});
    const CBaseObject* vault = &build(kVault, {30, 10});
    const CBaseObject* tower = &build(kTower, {60, 10});
    start();
    EXPECT_EQ(drop(kSwordsman, {5, 10}).target, house);
    EXPECT_EQ(drop(kSapper, {5, 10}).target, wall);
    const CBaseSoldier& looter = drop(kLooter, {5, 10});
    EXPECT_EQ(looter.target, vault);
    EXPECT_EQ(choose(looter, TargetKind::Defences, 0, 0), tower);
    EXPECT_EQ(choose(looter, TargetKind::Buildings, 9, 0), house) << "a min range does not shield buildings";
    ASSERT_GT(runUntil([&] { return !vault->HasHP(); }), 0);
    run(40);
    EXPECT_TRUE(looter.target) << "with no loot left, anything will do";
}

TEST_F(Fight, WallsHoldUpWalkersButNeitherArchersNorFlyers) {
    for (const auto& [soldierId, wallsBroken] : {std::pair(kSwordsman, 1), {kArcher, 0}, {kFlyer, 0}}) {
        const CBaseBuilding& hall = build(kHall, {40, 40});
        wallIn(kWall, {34, 34}, {48, 48});
        start();
        drop(soldierId, {20, 41});
        ASSERT_GT(runUntil([&] { return Lost(hall) > 0; }), 0) << soldierId;
        // Walls are 2 wide, so each side from 34 to 48 holds 8, and the ring has 4 * 8 - 4 = 28.
        // Those missing from the list have been broken.
        EXPECT_EQ(28 - std::ssize(battle.GetPolicy().GetWallList(Camp::Defender)), wallsBroken) << soldierId;
        battle.EndBattle();
    }
}

TEST_F(Fight, ABreachMakesOthersLeaveTheirWalls) {
    build(kHall, {40, 40});
    CBaseBuilding& other = build(kWall, {70, 70});
    wallIn(kWall, {34, 34}, {48, 48});
    start();
    const CBaseSoldier& soldier = drop(kSwordsman, {20, 41});
    const CBaseSoldier& sapper = drop(kSapper, {41, 20});
    ASSERT_GT(runUntil([&] { return soldier.target->IsWall(); }), 0);
    // The wall that falls is far from the ring, yet it makes the swordsman drop his target, as a
    // wall was merely in his way. The sapper, for whom walls are the goal, keeps his.
    slay(other);
    run(kStepsPerTurn);
    EXPECT_FALSE(soldier.target);
    EXPECT_TRUE(sapper.target);
}

// ---- Defenders

TEST_F(Fight, AGarrisonIdlesAtHomeMeetsIntrudersAndReturns) {
    const CBaseBuilding& barracks = build(kBarracks, {40, 40});
    const CBaseSoldier& guard = garrison(barracks, kSwordsman);
    const CBaseSoldier& flyer = garrison(barracks, kFlyer);
    const auto atHome = [&](const CBaseSoldier& unit) {
        return SceneBattlePolicy::getObjectRange(cellOf(unit), point(42, 42)) <= 4;
    };
    start();
    // 13 cells from the middle of the barracks is too far for the guards to care; 12 brings them
    // out. The -1 below means that neither left home in 900 steps, half a minute.
    const CBaseSoldier& outsider = drop(kDummy, {29, 42});
    const point first = guard.GetPos();
    EXPECT_EQ(runUntil([&] { return !atHome(guard) || !atHome(flyer); }, 900), -1);
    EXPECT_NE(guard.GetPos(), first);
    EXPECT_EQ(Lost(outsider), 0);

    const CBaseSoldier& intruder = drop(kDummy, {30, 42});
    ASSERT_GT(runUntil([&] { return !intruder.HasHP(); }), 0);
    EXPECT_FALSE(atHome(guard));
    EXPECT_THAT(told, ElementsAre("soldier 1 4 -1"));
    EXPECT_GT(runUntil([&] { return atHome(guard) && atHome(flyer); }, 200), 0);
}

TEST_F(Fight, DefendersJumpTheirWallsAndDrawAttackersOffThem) {
    const CBaseSoldier& guard = garrison(build(kBarracks, {40, 40}), kSwordsman);
    wallIn(kWall, {34, 34}, {48, 48});
    start();
    CBaseSoldier& sapper = drop(kSapper, {32, 42});
    // At 100 a blow the wall of 300 HP would soon be open and no jump needed. The guard's blow
    // then turns the sapper from walls to the guard.
    sapper.SetAttack(1);
    ASSERT_GT(runUntil([&] { return guard.IsJump(); }), 0);
    ASSERT_GT(runUntil([&] { return Lost(sapper) > 0; }), 0);
    EXPECT_EQ(sapper.target, &guard);
}

TEST_F(Fight, ASitedHeroGuardsItsGroundWhileAFreeOneHunts) {
    ZT_Hero_Data data = Hero(kChampion);
    data.siteBuilding = build(kSite, {40, 40}).unitId;
    const CBaseSoldier& sited = *battle.PushDefenderHero(data, nullptr);
    const CBaseSoldier& hunter = post(Hero(kChampion, 2), {45, 45});
    start();
    const CBaseSoldier& distant = drop(kDummy, {5, 5});
    ASSERT_GT(runUntil([&] { return !distant.HasHP(); }), 0);
    EXPECT_LE(SceneBattlePolicy::getObjectRange(cellOf(sited), point(40, 40)), 6);
    // One blow earns 1500, as the end of the test shows, so the sited hero's 0 means that it has
    // not struck. The hunter stands at 10000, although its blows would add up to more.
    EXPECT_THAT((std::array{sited.GetCurrMp(), hunter.GetCurrMp()}), ElementsAre(0, 10000));
    const CBaseSoldier& intruder = drop(kDummy, {50, 41});
    ASSERT_GT(runUntil([&] { return Lost(intruder) > 0; }), 0);
    EXPECT_EQ(sited.GetCurrMp(), 1500);
}

// ---- Towers and traps

TEST_F(Fight, ATowerShootsWhatIsInRangeAndBoundHeroesStrengthenIt) {
    const CBaseBuilding& plain = build(kTower, {10, 10});
    CBaseBuilding& manned = build(kTower, {50, 50});
    bind(manned, 0, "Defense_Attack_Speed='150' Defense_Hp='50' Defense_Range='1' Defense_Attack2='100'");
    start();
    const CBaseSoldier& beyond = drop(kDummy, {24, 10});
    const CBaseSoldier& first = drop(kDummy, {23, 10});
    const CBaseSoldier& second = drop(kDummy, {64, 50});
    // The plain tower at 10 reaches x 23 but not 24; the second dummy is 14 cells from its tower
    // and is hit thanks to Defense_Range. The other bonuses are percentages: 50 adds 500 HP to
    // 1000, 150 turns 30 steps between shots into 12, and 100 doubles the damage.
    run(36);
    EXPECT_EQ(Lost(beyond), 0);
    EXPECT_THAT(Lost(first), Blows(1));
    EXPECT_THAT(Lost(second), Blows(2 * 3)) << "three shots at a marked target";
    EXPECT_EQ(manned.GetMaxHP() - plain.GetMaxHP(), 500);
    slay(manned);
    EXPECT_EQ(second.spell.damageTakenFactor, 1);
}

TEST_F(Fight, ShellsFlyThenSplashAndASalvoComesThreeStepsApart) {
    bind(build(kMortar, {40, 40}), 1, "Fired_2Shots='100' Shells_Number='2'");
    start();
    const CBaseSoldier& underfoot = drop(kDummy, {46, 40});
    const CBaseSoldier& target = drop(kDummy, {53, 40});
    const CBaseSoldier& beside = drop(kDummy, {55, 40});
    const CBaseSoldier& clear = drop(kDummy, {56, 40});
    // It loads for nine seconds, and ten cells are 357 map units.
    EXPECT_EQ(runUntil([&] { return Lost(target) > 0; }), 9 * kStepsPerSecond + 357 / 30 + 15);
    // The first shell has just landed, and the second follows on the third step. The splash
    // reaches two cells from the target but not three, and the dummy at 46 stands too close to be
    // shelled.
    run(2);
    EXPECT_THAT(Lost(beside), Blows(1));
    run(1);
    EXPECT_THAT(Lost(beside), Blows(2));
    run(100);
    EXPECT_THAT(Lost(target), Blows(2));
    EXPECT_EQ(Lost(underfoot) + Lost(clear), 0);
}

TEST_F(Fight, APulseHitsHeroesFirstAndCarriesItsBuffer) {
    skill(7, "BufferType=7 BufferValue=-50 LastTime=5000");
    bind(build(kSpire, {40, 40}), 2, "SkillId='7' Harm_Heroes='300'");
    start();
    const CBaseSoldier& first = drop(kDummy, {46, 40});
    const CBaseSoldier& spared = drop(kDummy, {45, 40});
    const CBaseSoldier& hero = drop(Hero(kStatue), {50, 40});
    run(kStepsPerTurn);
    // The pulse strikes two of the three: the hero, though dropped last, and the first dummy,
    // though the spared one is nearer the spire. Harm_Heroes gives the hero three blows' worth,
    // and being hit earns it 100 points.
    EXPECT_THAT((std::array{Lost(first), Lost(spared), Lost(hero)}), ElementsAre(Blows(1), 0, Blows(3)));
    EXPECT_EQ(hero.GetMoveSpeed(), 333);
    EXPECT_EQ(hero.GetCurrMp(), 100);
}

TEST_F(Fight, TrapsGoOffOnceAndOneATurn) {
    skill(kSnareSkill, "Cast_Type=1 Cast_Range=5 Cast_MaxEffectNum=5 BufferType=4 BufferValue=1 LastTime=1000");
    build(kHall, {70, 70});
    build(kBomb, {10, 10});
    build(kSnare, {10, 10});
    start();
    CBaseSoldier& victim = drop(kDummy, {15, 14});
    CBaseSoldier& flyer = drop(kFlyer, {10, 10});
    flyer.SetMoveSpeed(0);
    run(12);
    EXPECT_THAT(told, IsEmpty());
    victim.setPosition(centreOf({14, 12}).x, centreOf({14, 12}).y);
    run(6);
    EXPECT_EQ(Lost(victim), 250);
    EXPECT_TRUE(victim.getAction());
    run(6);
    EXPECT_FALSE(victim.getAction());
    run(60);
    EXPECT_THAT((std::array{Lost(victim), Lost(flyer)}), ElementsAre(250, 0));
    // The share is counted in hit points: 300 of 1000 + 300 + 300 is 18.75, told as 18, and 600 is
    // 37.5, told as 37. The 2 and 3 are the traps' unit ids, given in the order of building.
    EXPECT_THAT(told, ElementsAre("stars 18 0", "building 0 2 300", "stars 37 0", "building 0 3 300"));
}

TEST_F(Fight, ATotemKeepsCastingWithItsHerosStrength) {
    skill(50, "Cast_Type=2 Attack_Favorite=10 cast_distance=9 FormulaID=1 Enhance=100");
    StaticDB::Instance()->SetBuildingTotem(kChampion, 50);
    build(kHall, {70, 70});
    ZT_Hero_Data data = Hero(kChampion, 8);
    data.level = 11;
    data.siteBuilding = build(kTotem, {10, 10}, 1, 8).unitId;
    battle.PushHeroBindBuild(data, nullptr);
    start();
    const CBaseSoldier& victim = drop(kDummy, {13, 10});
    run(66);
    // The totem and the hero are tied by the 8 that both carry. Ten levels above the first add 10
    // * 10 attack, so a cast is worth two blows, and four in 66 steps are two casts.
    EXPECT_THAT(Lost(victim), Blows(4));
    EXPECT_EQ(battle.GameObjectNum(Camp::Defender), 0);
}

// ---- The blow

TEST_F(Fight, ReflectionLifeStealAndRevival) {
    build(kTower, {40, 40});
    CBaseSoldier& thorny = post(Hero(kStatue), {10, 10});
    start();
    thorny.spell.reflect = 150;
    CBaseSoldier& striker = drop(kSwordsman, {11, 10});
    CBaseSoldier& vampire = drop(kFlyer, {39, 40});
    vampire.spell.lifeSteal = 50;
    vampire.spell.reflect = 50;
    run(kStepsPerTurn);
    EXPECT_EQ(Lost(striker), 0) << "nobody strikes in the first second";
    run(kStepsPerSecond - kStepsPerTurn);
    // A reflect of 150 sends back the whole blow and no more: the hero loses nothing, and the
    // striker one blow, not one and a half.
    EXPECT_THAT((std::array{Lost(thorny), Lost(striker)}), ElementsAre(0, Blows(1)));
    // At worst half a shot of 110 costs 55 and half a blow of 90 gives back 45, which leaves 10.
    EXPECT_LE(Lost(vampire), 10) << "it took half a shot and stole half a blow";
    EXPECT_THAT(Lost(*vampire.target), Blows(1)) << "towers take no reflected damage";

    vampire.SetCurrHP(1);
    vampire.ModifyRenascence(true);
    run(kStepsPerSecond);
    EXPECT_EQ(Lost(vampire), 0);
    EXPECT_THAT(told, ElementsAre("soldier 1 3 -1"));
    // Without life steal nothing lifts the 1 HP before the next shot. The revival is used up, and
    // the soldier's loss is not told a second time.
    vampire.spell.lifeSteal = 0;
    vampire.SetCurrHP(1);
    run(kStepsPerSecond);
    EXPECT_THAT(told, ElementsAre("soldier 1 3 -1", "check"));
}

// ---- Losses and plunder

TEST_F(Fight, StarsFollowTheShareDestroyedAndTheHall) {
    // The hall counts for nothing at 49 percent and for a star at 50, beside the star for the
    // share itself; 90 percent brings another. Rows that begin with 1 spare the hall at index 0,
    // so 89 gives 1 star and 90 gives 2.
    for (const auto& [first, last, shown] :
         std::initializer_list<std::tuple<int, int, const char*>>{{0, 49, "stars 49 0"},
                                                                  {0, 50, "stars 50 2"},
                                                                  {1, 90, "stars 89 1"},
                                                                  {1, 91, "stars 90 2"},
                                                                  {0, 100, "stars 100 3"}}) {
        for (int index = 0; index < 100; ++index) build(index == 0 ? kHall : kHouse, {index % 10 * 4, index / 10 * 4});
        CBaseBuilding& wall = build(kWall, {60, 60});
        start();
        slay(wall);
        for (int index = first; index < last; ++index) slay(*battle.GetRegion().GetBuildingList()[index]);
        EXPECT_EQ(told.end()[-2], shown);
        battle.EndBattle();
    }
}

TEST_F(Fight, PlunderFlowsWithTheDamage) {
    const CBaseBuilding& treasury = build(kTreasury, {10, 10}, 1, 10000);
    const CBaseBuilding& vault = build(kVault, {20, 10}, 1, 999);
    build(kHall, {70, 70}, 1, 5000);
    frontEnd.SetDefenderBattlePower(0, 2500);
    start(E_Game_State::SecondDungeon);
    EXPECT_EQ(treasury.GetMaxHP(), 1500);
    drop(kLooter, {8, 10});
    run(3 * kStepsPerSecond);
    // The keys are unit ids. A quarter of the store can be taken: 2500 of 10000, and 249 of 999,
    // rounded down. Until the treasury falls the money follows its damage: 300 lost give 2500 *
    // 300 / 1500 = 500.
    EXPECT_EQ(battle.GetRobMoney().at(1), 2500 * Lost(treasury) / 1500);
    ASSERT_GT(runUntil([&] { return !vault.HasHP(); }), 0);
    EXPECT_EQ(battle.GetRobMoney(), (std::map<int, int>{{1, 2500}}));
    EXPECT_EQ(battle.GetRobCrystal(), (std::map<int, int>{{2, 249}}));
}

TEST_F(Fight, WhenThePlayerDefendsTheLossesAreHis) {
    CBaseBuilding& barracks = build(kBarracks, {40, 40});
    CBaseSoldier& guard = garrison(barracks, kArcher);
    start(E_Game_State::DefensiveBattle);
    // Braces evaluate from left to right, so both drops happen in order and the reports follow the
    // list. The archer's report ends with 1, the unitId of its barracks, where a dropped soldier
    // has -1.
    for (CBaseObject* unit : UnitList{&drop(kDummy, {5, 5}), &drop(Hero(kStatue, 7), {5, 5}), &guard, &barracks})
        slay(*unit);
    EXPECT_THAT(told, ElementsAre("monster 4", "invader 7", "soldier 1 2 1", "building 1 1 1000"));
}

TEST_F(Fight, AUnitIsDestroyed501StepsAfterItLeftAndNothingKeepsHoldOfIt) {
    skill(1,
          "Condition=2 BufferType=31 BufferValue=0 LastTime=900000 HeartbeatTime=200 MagicLastTime=900000 "
          "MagicHeartbeatTime=200");
    build(kHall, {70, 70});
    CBaseBuilding& house = build(kHouse, {40, 40});
    start(E_Game_State::HeroTrial);
    drop(Hero(kStatue, 1, 1), {5, 5});
    run(594);
    slay(house);
    battle.ClearBattleObject(Camp::Attacker);
    // The count goes on from 594, so the house, unit 2, is destroyed 510 steps after the blow. The
    // talent skill, lasting 900000, is still running then, and the 60 steps that follow give its
    // heartbeats time to touch what is gone.
    EXPECT_EQ(runUntil([&] { return !battle.GetRegion().GetBaseBuilding(2); }) + 594, 1104);
    run(60);
    EXPECT_THAT(battle.GetRegion().GetHeroList(), IsEmpty());
    EXPECT_THAT(told, ElementsAre(StartsWith("building")));
}

}  // namespace
