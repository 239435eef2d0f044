// Skills and buffers, cast by hand among units that stand still.
#include "Battle/Simulation/AStarWalk.h"
#include "DrillGround.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Skills are written as key=value text. When a key occurs twice the later one counts, so a test
// can append its own cast_distance or Cast_MaxEffectNum to these strings.
const std::string kAtTarget = "Cast_Type=2 Attack_Favorite=10 cast_distance=20 ";
// A strike of this kind takes 101 points, so a loss tells the number of strikes: 202 means two.
const std::string kHurts = "Enhance=100 DamageValue=101 ";
// A negative DamageValue heals, here by 50 points.
const std::string kHeals = "Enhance=-100 DamageValue=-50 ";

// A test writes its skills first, then calls line() to set up the pair, casts by hand and moves
// the spells' clock with passTo. Tests about ordinary blows start the battle themselves and use
// run() instead; there caster stays null, so cast needs the unit as its second argument.
class Spells : public DrillGround {
protected:
    // Once the skills are written: an attacking caster with a defending hero as its target, ten cells away.
    void line(E_Game_State mode = E_Game_State::AttackPlayer, int casterTalent = 0, int foeTalent = 0) {
        foe = &post(Hero(kChampion, 1, foeTalent), {30, 20});
        start(mode);
        caster = &drop(Hero(kChampion, 1, casterTalent), {20, 20});
    }
    bool cast(int skillId, CBaseObject* by = nullptr) {
        return spells.CastMagicFromSystem(skillId, true, by ? *by : *caster, E_Battle_State::Active);
    }
    // Lets time pass turn by turn.
    void passTo(uint32_t time) {
        while (now < time) spells.Update(now += 200);
    }
    // Soldiers of the caster's camp.
    SoldierList crowd(std::initializer_list<point> cells) {
        SoldierList units;
        for (const point cell : cells) units.push_back(&drop(kDummy, cell));
        return units;
    }
    static std::vector<int> Losses(const SoldierList& units) {
        std::vector<int> losses;
        for (const CBaseSoldier* unit : units) losses.push_back(Lost(*unit));
        return losses;
    }

    SceneMagicManager& spells = battle.GetMagicManager();
    CBaseSoldier* caster = nullptr;
    CBaseSoldier* foe = nullptr;
    // Milliseconds, as handed to Update. It runs on when a test ends one battle and starts
    // another.
    uint32_t now = 0;
};

// ---- Casting

TEST_F(Spells, TheGateHeedsMomentLimitCooldownAndReach) {
    skill(1, "Cast_Times=2");
    skill(2, "Cast_cooldownTime=1500");
    skill(3, "Condition=4");
    skill(4, kAtTarget + "cast_distance=9");
    skill(5, "MagicLastTime=1000");
    line();
    // The limit of two casts is kept per unit: the third cast of the caster is refused, while the
    // foe's first one goes through.
    EXPECT_THAT((std::array{cast(1), cast(1), cast(1), cast(1, foe)}), ElementsAre(true, true, false, true));
    // In turn these are refused for an unmet condition, for a target ten cells away with a reach
    // of 9, and for a skill that was not written. Skill 5 is cast once and then refused while it
    // still runs.
    EXPECT_THAT((std::array{cast(3), cast(4), cast(99), cast(5), cast(5)}),
                ElementsAre(false, false, false, true, false));
    passTo(1000);
    // By now skill 5 has run its 1000 milliseconds and may be cast again. The cooldown of skill 2
    // starts here and lasts until 2500, between the two checks below.
    EXPECT_TRUE(cast(2) && cast(5));
    passTo(2400);
    EXPECT_FALSE(cast(2));
    passTo(2600);
    EXPECT_TRUE(cast(2));
}

TEST_F(Spells, AFullRageCastsTheSkillAndItsFollowerAtTheNextBlow) {
    skill(kOwnSkill, kAtTarget + kHurts + "Trigger=2");
    skill(2, "BufferType=3 BufferValue=1 LastTime=9000");
    build(kHall, {70, 70});
    const CBaseSoldier& statue = post(Hero(kStatue), {21, 20});
    start();
    CBaseSoldier& hero = drop(Hero(kChampion), {20, 20});
    hero.ModifyMP(10000);
    run(kStepsPerSecond);
    // The 201 are 101 from the skill and about 100 from the ordinary blow.
    EXPECT_NEAR(Lost(statue), 201, 10);
    // Skill 2 is cast through Trigger=2 of the first skill; its buffer kind 3 sets this status
    // bit.
    EXPECT_TRUE(hero.spell.has(status::kImmune));
    EXPECT_THAT((std::array{hero.GetCurrMp(), statue.GetCurrMp()}), ElementsAre(1500, 3000));
}

TEST_F(Spells, AProjectileStrikesOnArrival) {
    skill(1, kAtTarget + kHurts + "Speed=600");
    line();
    // 300 units at a speed of 600 take 500 milliseconds. Update is called directly because the
    // steps of passTo are too coarse to tell 499 from 500.
    foe->setPosition(caster->GetPosX() + 300, caster->GetPosY());
    ASSERT_TRUE(cast(1));
    // While the projectile is under way the skill counts as running and cannot be cast again.
    EXPECT_FALSE(cast(1));
    spells.Update(499);
    EXPECT_EQ(Lost(*foe), 0);
    spells.Update(500);
    EXPECT_EQ(Lost(*foe), 101);
}

TEST_F(Spells, AreasHaveARadiusALimitAndADirection) {
    const std::string area = kHurts + "Target_Type=1 GameObjectType=1 Cast_Range=5 Cast_MaxEffectNum=9 ";
    skill(1, area + "Cast_Type=3");
    skill(2, area + "Cast_Type=3 Azimuth=3");
    skill(3, area + "Cast_Type=3 Azimuth=4");
    skill(4, area + "Cast_Type=1");
    skill(5, area + "Cast_Type=1 Cast_MaxEffectNum=3");
    skill(6, area + "Cast_Type=1 Cast_MaxNumber=6 MagicLastTime=5000 MagicHeartbeatTime=200");
    skill(7, area + "Cast_Type=1 MagicChance=0 MagicLastTime=5000 MagicHeartbeatTime=200");
    line();
    // To the right, down to the right, below, to the left, and out of reach.
    const SoldierList units = crowd({{22, 18}, {23, 20}, {22, 22}, {18, 22}, {26, 20}});
    // Without an Azimuth the directed skill 1 reaches only the unit that this facing points at,
    // the first of the crowd.
    caster->facing = 6;
    // Restores the crowd, casts, and waits 6000 milliseconds so that even the skills lasting 5000
    // are over before the next one. Dividing by 101 turns losses into numbers of strikes.
    const auto hits = [&](int skillId) {
        for (CBaseSoldier* unit : units) unit->SetCurrHP(1000);
        cast(skillId);
        passTo(now + 6000);
        std::vector<int> counts = Losses(units);
        for (int& count : counts) count /= 101;
        return counts;
    };
    EXPECT_THAT(hits(1), ElementsAre(1, 0, 0, 0, 0));
    EXPECT_THAT(hits(2), ElementsAre(1, 1, 0, 0, 0));
    EXPECT_THAT(hits(3), ElementsAre(1, 0, 1, 1, 0));
    EXPECT_THAT(hits(4), ElementsAre(1, 1, 1, 1, 0));
    // Which three of the four units in reach are struck is left open, hence the unordered match.
    EXPECT_THAT(hits(5), testing::UnorderedElementsAre(1, 1, 1, 0, 0));
    // Cast_MaxNumber limits the strikes of all heartbeats together: 2 + 2 + 1 + 1 = 6.
    EXPECT_THAT(hits(6), testing::UnorderedElementsAre(2, 2, 1, 1, 0));
    // With a MagicChance of 0 the heartbeats add nothing, and one strike per unit in reach
    // remains.
    EXPECT_THAT(hits(7), ElementsAre(1, 1, 1, 1, 0));
}

TEST_F(Spells, HealingServesTheWeakestAndNeverOverfills) {
    skill(1, kHeals + "Cast_Type=1 Target_Type=1 Attack_Favorite=11 Cast_Range=5 Cast_MaxEffectNum=2");
    line();
    const SoldierList units = crowd({{21, 20}, {21, 20}, {21, 20}});
    units[0]->DamageHP(10);
    units[1]->DamageHP(300);
    units[2]->DamageHP(20);
    cast(1);
    // Two units at most are healed, those with the greatest losses: 300 becomes 250, and 20
    // becomes 0 rather than an excess of 30. The unit that lacks 10 gets nothing.
    EXPECT_THAT(Losses(units), ElementsAre(10, 250, 0));
}

TEST_F(Spells, StrikesAreDodgedReflectedAndSucked) {
    skill(1, kAtTarget + kHurts + "Suck=30 BufferType=16 BufferValue=1 LastTime=1000");
    line();
    // 10000 is a certain dodge. It keeps off the buffer of the skill as well as the damage.
    foe->SetDodgeChance(10000);
    cast(1);
    EXPECT_THAT((std::array<int, 2>{Lost(*foe), int(foe->spell.status)}), ElementsAre(0, 0));
    foe->SetDodgeChance(0);
    caster->SetCurrHP(100);
    cast(1);
    // Sucking 30 percent of 101 gives the caster 30 points, from 100 to 130.
    EXPECT_THAT((std::array{Lost(*foe), caster->GetCurrHP()}), ElementsAre(101, 130));
    // Although 150 is set, no more than the strike itself comes back: the foe loses nothing
    // further and the caster drops from 130 to 29. The next cast therefore kills the caster.
    foe->spell.reflect = 150;
    cast(1);
    EXPECT_THAT((std::array{Lost(*foe), caster->GetCurrHP()}), ElementsAre(101, 29));
    cast(1);
    EXPECT_THAT(told, ElementsAre("hero 1 1")) << "a caster that dies of its own spell is booked";
}

TEST_F(Spells, TransfersLeapAndPull) {
    skill(1, kAtTarget + "Transfer=2");
    skill(2, kAtTarget + "Transfer=3");
    line();
    // The foe aims at the caster so that the test can see the leap make it lose its target.
    foe->target = caster;
    cast(1);
    EXPECT_EQ(cellOf(*caster), point(30, 20));
    EXPECT_FALSE(foe->target);
    caster->setPosition(centreOf({25, 25}).x, centreOf({25, 25}).y);
    cast(2);
    EXPECT_EQ(cellOf(*foe), point(25, 25));
}

TEST_F(Spells, ThePlayerHasSixSlotsWhichFollowTheirSpells) {
    const std::string area = kHurts + "Cast_Type=1 Cast_Range=2 Cast_MaxEffectNum=5 ";
    skill(1, area);
    skill(2, area + "MagicLastTime=900 MagicHeartbeatTime=400");
    line();
    // Seven casts are one more than there are slots, and all of them strike because none of them
    // lasts.
    for (int count = 0; count < 7; ++count) spells.CastMagicFromPlayer(nullptr, 1, foe->GetPos());
    EXPECT_EQ(Lost(*foe), 7 * 101) << "a spell that ends at once frees its slot";
    foe->SetCurrHP(1000);
    // Six lasting spells at a distant cell fill the slots, so the single cast after them does
    // nothing to the foe.
    for (int count = 0; count < 6; ++count) spells.CastMagicFromPlayer(nullptr, 2, centreOf({5, 5}));
    spells.CastMagicFromPlayer(nullptr, 1, foe->GetPos());
    spells.SetMagicPostion(3, foe->GetPos());
    passTo(2000);
    // Only the spell in slot 3 was moved onto the foe. Its 900 milliseconds hold heartbeats at 400
    // and 800, which make the two strikes.
    EXPECT_EQ(Lost(*foe), 2 * 101);
    // The slot gives back an empty position once its spell is over.
    EXPECT_EQ(spells.GetMagicPosition(3), point());
}

// ---- Buffers

TEST_F(Spells, EachBufferKindHoldsForItsTime) {
    using Reading = double (*)(const CBaseObject&);
    struct Case {
        int kind;
        int value;
        Reading read;
        double during;
    };
    // Reads the whole status word, so an exact match also shows that a kind sets its own bit and
    // no other.
    const Reading bits = [](const CBaseObject& unit) -> double { return unit.spell.status; };
    // The last column is the reading while the buffer holds. A kind 1 of -40 leaves a factor of
    // 0.6, and a kind 13 of 20 raises 1000 hit points to 1200. For kind 12 a higher value gives a
    // smaller reading: 100 yields 500, and -50 yields 1500.
    const Case cases[] = {
        {1, -40, [](const CBaseObject& unit) { return unit.getDamage_Reduce(); }, 0.6},
        {5, 50, [](const CBaseObject& unit) { return unit.spell.rageGainFactor; }, 1.5},
        {7, -50, [](const CBaseObject& unit) -> double { return unit.GetMoveSpeed(); }, 333},
        {7, 900, [](const CBaseObject& unit) -> double { return unit.GetMoveSpeed(); }, 2500},
        {8, 25, [](const CBaseObject& unit) { return unit.spell.attackFactor; }, 1.25},
        {9, 30, [](const CBaseObject& unit) -> double { return unit.spell.lifeSteal; }, 30},
        {10, 30, [](const CBaseObject& unit) -> double { return unit.spell.reflect; }, 30},
        {12, 100, [](const CBaseObject& unit) -> double { return unit.getAttackSpeed(); }, 500},
        {12, -50, [](const CBaseObject& unit) -> double { return unit.getAttackSpeed(); }, 1500},
        {13, 20, [](const CBaseObject& unit) -> double { return unit.GetMaxHP(); }, 1200},
        {14, 70, [](const CBaseObject& unit) -> double { return unit.LimitedByDamageCap(500); }, 70},
        {15, -50, [](const CBaseObject& unit) { return unit.spell.healingFactor; }, 0.5},
        {20, 7, [](const CBaseObject& unit) -> double { return unit.GetRoquetChance(); }, 7},
        {21, 7, [](const CBaseObject& unit) -> double { return unit.GetDodgeChance(); }, 7},
        {22, 7, [](const CBaseObject& unit) -> double { return unit.GetCritLevel(); }, 7},
        {23, 7, [](const CBaseObject& unit) -> double { return unit.GetTenacityLevel(); }, 7},
        {24, 50, [](const CBaseObject& unit) { return unit.GetHitDamage(); }, 2},
        {3, 1, bits, 0x4},
        {4, 1, bits, 0x8},
        {16, 1, bits, 0x10},
        {17, 1, bits, 0x20},
        {18, 1, bits, 0x40},
        {19, 1, bits, 0x80},
        {25, 1, bits, 0x100},
        {26, 1, bits, 0x200},
        {27, 1, bits, 0x400},
        {28, 1, bits, 0x800},
    };
    int id = 0;
    for (const Case& each : cases)
        skill(++id,
              "LastTime=1000 BufferType=" + std::to_string(each.kind) + " BufferValue=" + std::to_string(each.value));
    line();
    // The skills got their ids in the order of the cases, so the second loop has to count from the
    // start in the same order.
    id = 0;
    for (const Case& each : cases) {
        const double before = each.read(*caster);
        ASSERT_TRUE(cast(++id));
        passTo(now + 800);
        EXPECT_NEAR(each.read(*caster), each.during, 1e-6) << "kind " << each.kind;
        // This completes the 1000 milliseconds. The buffer must be gone in the very update that
        // reaches its end, and the reading must return exactly to what it was.
        passTo(now + 200);
        EXPECT_EQ(each.read(*caster), before) << "kind " << each.kind;
    }
}

TEST_F(Spells, WardsKeepTheirStatusOff) {
    // A skill's id is the kind of its buffer, so the pairs below name both at once.
    for (const int kind : {4, 16, 17, 19, 25, 26, 27, 28})
        skill(kind, kAtTarget + "LastTime=200 BufferValue=1 BufferType=" + std::to_string(kind));
    CBaseBuilding& house = build(kHouse, {10, 20});
    CBaseBuilding& tower = build(kTower, {20, 10});
    line();
    caster->target = foe;
    for (const auto& [ward, curse] : {std::pair(17, 4), {19, 16}, {19, 27}, {28, 16}, {28, 27}, {26, 25}}) {
        cast(ward);
        // The status holds just the ward's bit, and a curse that got through would add its own.
        const uint32_t warded = foe->spell.status;
        cast(curse);
        EXPECT_EQ(foe->spell.status, warded) << ward << " against " << curse;
        // The ward lasts 200 milliseconds and is over here, so the same curse now takes hold. The
        // foe under it is then refused a cast of its own.
        passTo(now + 200);
        cast(curse);
        // The skill strikes at the caster's target, so the foe needs one; otherwise the refusal
        // would prove nothing about the curse.
        foe->target = caster;
        EXPECT_FALSE(cast(ward, foe)) << "under " << curse;
        passTo(now + 200);
    }
    for (CBaseObject* building : UnitList{&house, &tower}) {
        caster->target = building;
        cast(4);
    }
    // Kind 4 stops the tower but not the house.
    EXPECT_TRUE(house.getAction() && !tower.getAction());
}

TEST_F(Spells, AKeyedBufferIsOnlyExtendedWhileStackingOnesAddUpToTheModesLimit) {
    skill(1, "BufferType=20 BufferValue=1 LastTime=1000");
    skill(2, "BufferType=20 BufferValue=50 LastTime=3000");
    skill(3, "BufferType=20 BufferValue=1 LastTime=1000 BufferAppend=1");
    line();
    cast(1);
    // A second buffer of the same key changes the end but not the value: the chance stays 1
    // instead of 50, and it ends at 3000 instead of 1000.
    cast(2);
    passTo(2800);
    EXPECT_EQ(caster->GetRoquetChance(), 1);
    passTo(3000);
    EXPECT_EQ(caster->GetRoquetChance(), 0);
    for (const auto& [mode, limit] :
         {std::pair(E_Game_State::Best3, 3), {E_Game_State::TeamDungeon, 12}, {E_Game_State::Dungeon, 300}}) {
        battle.EndBattle();
        line(mode);
        // 310 casts of 1 point each go past the largest limit of 300, so the reading shows where
        // stacking stops in each mode.
        for (int count = 0; count < 310; ++count) cast(3);
        EXPECT_EQ(caster->GetRoquetChance(), limit);
    }
}

TEST_F(Spells, InstantKindsChangeHitPointsAndRage) {
    // Kinds and values are paired by their place in the lists: 40 percent of the hit points are
    // taken, 30 gives 3000 rage, and 100 is a reflection. Without a LastTime the reflection serves
    // for one strike, so the second TakeReflected returns 0.
    skill(1, "BufferType=2,6,10 BufferValue=40,30,100");
    skill(2, "BufferType=13 BufferValue=20 LastTime=1000");
    skill(3, "BufferType=6 BufferValue=10 LastTime=1000 HeartbeatTime=400");
    line();
    cast(1);
    EXPECT_THAT((std::array<int, 2>{caster->GetCurrHP(), caster->GetCurrMp()}), ElementsAre(600, 3000));
    EXPECT_THAT((std::array{caster->spell.TakeReflected(80), caster->spell.TakeReflected(80)}), ElementsAre(80, 0));
    cast(2);
    cast(3);
    // The 200 points by which the maximum grows are also added to the current ones: 600 becomes
    // 800. They are not taken away again when the buffer ends.
    EXPECT_EQ(caster->GetCurrHP(), 800);
    passTo(2000);
    // Skill 3 gives 1000 rage at the cast and at the heartbeats of 400 and 800, which takes 3000
    // to 6000.
    EXPECT_THAT((std::array<int, 3>{caster->GetCurrHP(), caster->GetMaxHP(), caster->GetCurrMp()}),
                ElementsAre(800, 1000, 6000));
}

TEST_F(Spells, UndoingAReflectTakesBackOnlyTheLastingOne) {
    skill(1, "BufferType=10 BufferValue=100");
    skill(2, "BufferType=10 BufferValue=30 LastTime=1000");
    line();
    cast(1);
    cast(2);
    // The buffer without a LastTime is stored apart from the lasting one, so undoing the latter by
    // time or by RemoveBuffer leaves the former as it is.
    EXPECT_THAT((std::array<int, 2>{caster->spell.singleReflect, caster->spell.reflect}), ElementsAre(100, 30));
    passTo(2000);
    EXPECT_THAT((std::array<int, 2>{caster->spell.singleReflect, caster->spell.reflect}), ElementsAre(100, 0));
    cast(2);
    spells.RemoveBuffer(*caster);
    EXPECT_THAT((std::array<int, 2>{caster->spell.singleReflect, caster->spell.reflect}), ElementsAre(100, 0));
}

TEST_F(Spells, AHeartbeatStrikesWithoutCasterTransferOrDraw) {
    skill(1,
          kAtTarget + "BufferType=31 BufferValue=0 LastTime=1000 HeartbeatTime=400 FormulaID=1 Enhance=50 Transfer=3");
    line();
    cast(1);
    // The strike and the pull of the cast itself are wiped out here. Full hit points, a certain
    // dodge and a new place then show what the heartbeats alone do.
    foe->SetCurrHP(1000);
    foe->SetDodgeChance(10000);
    foe->setPosition(1234, 2345);
    AStarWalk::Instance()->randomize(0);
    passTo(2000);
    // Heartbeats at 400 and 800 take 50 each, in spite of the certain dodge.
    EXPECT_EQ(Lost(*foe), 100);
    EXPECT_EQ(foe->GetPos(), point(1234, 2345));
    // This is the first number drawn after the seed 0. A draw by a heartbeat would have moved the
    // sequence on.
    EXPECT_EQ(BattleRandom(100), 38);
}

TEST_F(Spells, BuffersAgeInTheOrderOfPrimaryIds) {
    skill(1,
          "Cast_Type=2 Attack_Favorite=10 cast_distance=20 BufferType=31 BufferValue=0 LastTime=900 HeartbeatTime=200 "
          "Enhance=1 DamageValue=600");
    line();
    const SoldierList heroes = {&drop(Hero(kStatue, 9), {20, 20}), &drop(Hero(kStatue, 3), {20, 20}),
                                &drop(Hero(kStatue, 5), {20, 20})};
    // The casts go to heroes 5, 9 and 3 in turn. They fall in the same update at 200, in the order
    // in which they were dropped, which is neither the order of the casts nor that of the hero
    // ids.
    for (const int index : {2, 0, 1}) {
        foe->target = heroes[index];
        cast(1, foe);
    }
    passTo(200);
    EXPECT_THAT(told, ElementsAre("hero 1 9", "hero 1 3", "hero 1 5"));
}

TEST_F(Spells, AHeartbeatMayDispelItsOwnBufferAndSetOffMore) {
    skill(1, kAtTarget + kHurts +
                 "BufferType=31,8 BufferValue=0,50 LastTime=9000 HeartbeatTime=200 BufferEffect=3 DispelEffect=3");
    skill(2, "Condition=5 BufferType=20 BufferValue=1 LastTime=9000 BufferAppend=1 BufferEffect=3");
    skill(3, kAtTarget + "BufferType=21 BufferValue=1 LastTime=9000 BufferEffect=4");
    // The last argument gives the foe skill 2 as its talent.
    line(E_Game_State::AttackPlayer, 0, 2);
    cast(1);
    cast(3);
    passTo(2000);
    // One strike comes from the cast and one from the first heartbeat. That one dispels effect 3,
    // to which its own buffer belongs, so no more follow in the remaining time and the attack
    // factor is back at 1.
    EXPECT_EQ(Lost(*foe), 202);
    EXPECT_EQ(foe->spell.attackFactor, 1);
    // The talent's buffer has effect 3 too, yet one set off by the strike remains. Skill 3 has
    // effect 4, which the dispel does not touch.
    EXPECT_THAT((std::array<int, 2>{foe->GetRoquetChance(), foe->GetDodgeChance()}), ElementsAre(1, 1));
    spells.RemoveBuffer(*foe);
    EXPECT_THAT((std::array<int, 2>{foe->GetRoquetChance(), foe->GetDodgeChance()}), ElementsAre(0, 0));
}

TEST_F(Spells, AFoesBufferOnlyRevealsAHiddenUnitWhichHidesAgain) {
    skill(1, "BufferType=18 BufferValue=1 LastTime=9000 HeartbeatTime=1000");
    skill(2, kAtTarget + "BufferType=4 BufferValue=1 LastTime=9000");
    line();
    cast(1, foe);
    passTo(600);
    cast(2);
    passTo(1400);
    // Neither the hidden bit nor that of kind 4 is set: the foe's buffer is used up in revealing
    // the unit.
    EXPECT_EQ(foe->spell.status, 0u);
    // The unit hides again one heartbeat after it was revealed, 600 + 1000, and not at the
    // heartbeat counted from its own cast at 0.
    passTo(1600);
    EXPECT_EQ(foe->spell.status, status::kHidden);
}

TEST_F(Spells, HealersRaiseAUnitsDamageForAWhileOfTheBattleClock) {
    skill(1, "BufferType=29 BufferValue=100 LastTime=90000 FortBuff=1500");
    skill(2, kHeals + "Cast_Type=2 Target_Type=1 Attack_Favorite=2 cast_distance=99");
    build(kHall, {70, 70});
    const CBaseSoldier& statue = post(Hero(kStatue), {21, 20});
    start();
    CBaseSoldier& hero = drop(Hero(kChampion), {20, 20});
    cast(1, &hero);
    // Two healers at 100 percent each turn a blow of about 100 into one of about 300.
    for (CBaseSoldier* healer : crowd({{5, 5}, {5, 5}})) cast(2, healer);
    run(kStepsPerSecond);
    const int improved = Lost(statue);
    EXPECT_NEAR(improved, 300, 30);
    // This moves the battle's own clock, not the test's, and the raise has run out by the second
    // blow.
    run(kStepsPerSecond);
    EXPECT_NEAR(Lost(statue) - improved, 100, 10);
}

TEST_F(Spells, ADeathTalentRaisesItsHeroASecondLaterAndOnlyOnce) {
    skill(1, kAtTarget + "Enhance=100 DamageValue=5000");
    skill(2, "Condition=3 Cast_Times=1 BufferType=2 BufferValue=-50");
    skill(3, "BufferType=8 BufferValue=50 LastTime=90000");
    line(E_Game_State::AttackPlayer, 0, 2);
    cast(3, foe);
    cast(1);
    passTo(800);
    // The foe has no hit points but still counts as a unit of its camp while the talent waits.
    EXPECT_THAT((std::array{foe->GetCurrHP(), battle.GameObjectNum(Camp::Defender)}), ElementsAre(0, 1));
    passTo(1000);
    // The -50 gives back half of 1000 hit points. Buffers from before the death are lost, so the
    // factor is 1 instead of 1.5, and the death is not reported.
    EXPECT_EQ(foe->GetCurrHP(), 500);
    EXPECT_EQ(foe->spell.attackFactor, 1);
    EXPECT_THAT(told, IsEmpty());
    // Cast_Times=1 has been used up, so this death is final and gets reported.
    cast(1);
    EXPECT_THAT(told, ElementsAre("hero 0 1"));
}

TEST_F(Spells, RenascenceAndRaisingTheFallen) {
    skill(1, kAtTarget + "Enhance=100 DamageValue=5000");
    skill(2, "Condition=2 BufferType=11 BufferValue=1");
    skill(3,
          "Cast_Type=1 Target_Type=1 GameObjectType=128 Cast_Range=5 Cast_MaxEffectNum=9 BufferType=2 BufferValue=-30");
    line(E_Game_State::AttackPlayer, 0, 2);
    cast(1);
    // The talent meets the deadly strike at once and leaves the foe with full hit points. It does
    // not do so for the next one.
    EXPECT_EQ(Lost(*foe), 0);
    cast(1);
    EXPECT_TRUE(foe->GetIsDead());

    const SoldierList units = crowd({{21, 20}, {21, 20}, {40, 20}});
    units[0]->DamageHP(100);
    slay(*units[1]);
    slay(*units[2]);
    cast(3);
    passTo(1000);
    // GameObjectType=128 picks the fallen only. The wounded unit keeps its loss of 100, the fallen
    // one in reach rises with 300 points, and the one twenty cells away stays dead.
    EXPECT_THAT(Losses(units), ElementsAre(100, 700, 1000));
}

}  // namespace
