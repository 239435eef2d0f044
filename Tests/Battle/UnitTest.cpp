// A unit's own rules, the formulas, and the values with which heroes start.
#include "Battle/Simulation/ParaManager.h"
#include "Data/Records/Ratings.h"
#include "Data/Records/Skill.h"
#include "Data/StaticDB.h"
#include "DrillGround.h"

using testing::ElementsAre;

namespace {

using Units = DrillGround;

void Fill(CBaseObject& unit, int hp) {
    unit.SetMaxHP_A(hp);
    unit.SetCurrHP(hp);
}

TEST_F(Units, WalkJumpAndFace) {
    CBaseSoldier unit;
    Fill(unit, 1);
    // One Run at speed 300 covers both cells and uses up the path, so the unit no longer counts as
    // moving.
    unit.SetMoveSpeed(300);
    unit.AddMovePoint(2, 0);
    unit.Run();
    EXPECT_EQ(unit.GetPos(), point(2, 0));
    EXPECT_FALSE(unit.IsMoving());

    unit.SetMoveSpeed(100);
    // The negative x marks a jump, not a place left of the field: one Run takes the unit from x 2
    // up to x 5.
    unit.AddMovePoint(-50, 0);
    unit.Run();
    EXPECT_EQ(unit.GetPos(), point(5, 0));
    EXPECT_TRUE(unit.IsJump());
    unit.Stop();
    unit.Run();
    EXPECT_EQ(unit.GetPos(), point(5, 0));

    // Forty points are offered but the target stays at x 29, so later points are dropped and do
    // not displace those already held.
    for (int x = 1; x <= 40; ++x) unit.AddMovePoint(static_cast<int16_t>(x), 0);
    EXPECT_EQ(unit.GetMoveTargetCellId(), point(29, 0)) << "a path holds 30 points";
    // Even facings are the axes: 0 towards negative y, 2 negative x, 4 positive y, 6 positive x. 7
    // lies between 6 and 0. A tilt of -0.01 still gives 6, so a facing covers a sector, not an
    // exact line.
    for (const auto& [x, y, facing] :
         {std::tuple(1.0, 0.0, 6), {0, 1, 4}, {-1, 0, 2}, {0, -1, 0}, {1, -0.01, 6}, {1, -1, 7}})
        EXPECT_EQ(CBaseObject::GetDir(0, 0, x, y), facing);
}

TEST_F(Units, CapsShieldsHealingAndRage) {
    CBaseSoldier unit;
    Fill(unit, 1000);
    unit.ModifyMaxDamage(100);
    EXPECT_EQ(unit.DamageHP(250), 100);
    unit.ModifyMaxDamage(0);
    unit.InitSheildHP(300);
    // The shield of 300 takes the whole first blow and 50 of the second, so 150 and then 50 reach
    // the health. The counter read next is 500, the sum of the three blows and not just what the
    // shield took.
    EXPECT_THAT((std::array{unit.DamageHP(250), unit.DamageHP(200), unit.DamageHP(50)}), ElementsAre(0, 150, 50));
    EXPECT_EQ(unit.GetSheidCostHP(), 500);
    // Health stands at 700 here. Healing raised by half turns 100 into 150; the next heal would be
    // 1350 but stops at the maximum after 150, and the last blow takes no more than the 1000 that
    // is left.
    unit.spell.ModifyTreatmentHP(50, true);
    EXPECT_THAT((std::array{unit.DamageHP(-100), unit.DamageHP(-900), unit.DamageHP(5000)}),
                ElementsAre(-150, -150, 1000));

    EXPECT_EQ(unit.AddMP(1500), 1500);
    unit.spell.rageGainFactor = 0;
    EXPECT_EQ(unit.AddMP(1500), 0);
    // ModifyMP ignores the zero gain factor that stopped AddMP. Rage stays between 0 and 10000,
    // and the result is the change really made: 8500 on top of 1500, then -10000.
    EXPECT_THAT((std::array{unit.ModifyMP(9000), unit.ModifyMP(-20000)}), ElementsAre(8500, -10000));
}

TEST_F(Units, FactorsAreUndoneExactlyAndNeverReachZero) {
    EXPECT_EQ(T_ObjectSpellInfo::GetValue(1, 20, true), 1.2);
    EXPECT_EQ(T_ObjectSpellInfo::GetValue(1.2, -20, false), 1);
    // A cut of 100 percent stores -0.01 in place of zero, because a factor of zero could not be
    // divided back to its old value. Undoing a change passes the opposite sign with false.
    EXPECT_EQ(T_ObjectSpellInfo::GetValue(1, -100, true), -0.01);
    EXPECT_EQ(T_ObjectSpellInfo::GetValue(-0.01, 100, false), 1);
    EXPECT_EQ(T_ObjectSpellInfo::GetValue(2, 100, false), 200);

    CBaseSoldier unit;
    // The three changes would add up to 30150, but the rating ends at 30050: the third is refused
    // whole, not trimmed to a limit.
    for (const int change : {29950, 100, 100}) unit.ModifyRating(Rating::Roquet, change);
    EXPECT_EQ(unit.GetRoquetChance(), 30050);
}

TEST_F(Units, BlowsFollowTheFormulas) {
    using enum E_GameAttack_State;
    const SceneBattleOperation formulas;
    CBaseSoldier attacker;
    CBaseSoldier defender;
    attacker.SetAttack(1000);
    EXPECT_EQ(formulas.BearAttackDamage(attacker, defender, Hit), 1000);
    EXPECT_EQ(formulas.BearAttackDamage(attacker, defender, Critical), 1500);
    attacker.attackType = 3;
    defender.armourType = 5;
    // Reduction counts in ten-thousandths, so 2500 takes a quarter. With the 1.2 that attack type
    // 3 gets against armour type 5, the blow is 1000 x 1.2 x 0.75 = 900.
    defender.damageReduction = 2500;
    EXPECT_EQ(formulas.BearAttackDamage(attacker, defender, Hit), 900);
    EXPECT_EQ(ParaManager::Instance()->GetAttackRatio(8, 0), 0);
    EXPECT_EQ(ParaManager::CallFunction(2, {.Enhance = 150}, 40, 80), 120);

    attacker.SetRoquetChance(100);
    attacker.SetCritLevel(1000);
    defender.SetDodgeChance(300);
    defender.SetTenacityLevel(111);
    // The chances here fit level / (level + 1000) in ten-thousandths: 1000 / 2000 gives 5000, and
    // a tenacity of 250 gives 250 / 1250, or 2000.
    EXPECT_EQ(attacker.GetCritChance(), 5000);
    std::map<E_GameAttack_State, int> outcomes;
    // Dodge 300 less the attacker's 100 leaves 2 percent, or 400 blows. Tenacity 111 takes about
    // 999 from the critical chance of 5000, so some 40 percent of the remaining blows are
    // critical. The margins allow for the spread of random draws.
    for (int blow = 0; blow < 20000; ++blow) ++outcomes[SceneBattleOperation::JudgeAttackState(attacker, defender)];
    EXPECT_NEAR(outcomes[Dodged], 400, 60);
    EXPECT_NEAR(outcomes[Critical], 7880, 200);

    // The tables' own chance columns add nothing: the chances come from the levels alone.
    CBaseSoldier fromTable;
    fromTable.SetRatings(
        CombatRatings<int16_t>{.Crit = 1000, .Tenacity = 250, .Crit_Chance = 2500, .Tenacity_Chance = 900});
    EXPECT_EQ(fromTable.GetCritChance(), 5000);
    EXPECT_EQ(fromTable.GetTenacityChange(), 2000);
}

TEST_F(Units, DamageBandsFavourTheStrongerCamp) {
    using Operation = SceneBattleOperation;
    // The lead is counted from the attacker's side. A lead in levels shifts the lower bands and a
    // lead in power the upper ones; with no lead all four stay at 100.
    const auto bands = [](srt_BattleFunction lead) {
        return std::array{Operation::BasePlusUp(Camp::Attacker, lead), Operation::BasePlusDown(Camp::Attacker, lead),
                          Operation::BasePlusUp(Camp::Defender, lead), Operation::BasePlusDown(Camp::Defender, lead)};
    };
    EXPECT_THAT(bands({}), ElementsAre(100, 100, 100, 100));
    EXPECT_THAT(bands({.heroLevels = 450}), ElementsAre(100, 0, 100, 200));
    EXPECT_THAT(bands({.battlePower = 100000}), ElementsAre(2100, 100, 0, 100));
    EXPECT_THAT(bands({.battlePower = 110000, .heroPower = 59999}), ElementsAre(2200, 100, 0, 100));
    EXPECT_THAT(bands({.heroPower = 119999}), ElementsAre(1100, 100, 0, 100));
}

TEST_F(Units, ModesSitesAndCarriedStateSetAHerosStrength) {
    using enum E_Game_State;
    struct Case {
        E_Game_State mode;
        bool onSite;
        CarriedHeroState carried;
        std::array<int, 4> hpMaxAttackRage;
    };
    // The first row is the plain strength at level 11. A site adds a fifth, a trial multiplies
    // health by four, the sand table by three. Carried health of 700 is taken as it is, while the
    // boost of 5000 raises maximum and attack by half.
    for (const auto& [mode, onSite, carried, expected] : {
             Case{AttackPlayer, false, {}, {2000, 2000, 200, 0}},
             Case{AttackPlayer, true, {}, {2400, 2400, 240, 0}},
             Case{HeroTrial, false, {}, {8000, 8000, 200, 0}},
             Case{League, false, {}, {3000, 3000, 220, 0}},
             Case{SandTablePlayer, false, {}, {6000, 6000, 200, 0}},
             Case{
                 TerritoryBattle, false, {.valid = true, .hp = 700, .mp = 4000, .boost = 5000}, {700, 3000, 300, 4000}},
             Case{TerritoryBattle, false, {.reduction = 2500}, {1500, 1500, 150, 0}},
         }) {
        ZT_Hero_Data data = Hero(kChampion);
        data.level = 11;
        data.carried = carried;
        data.siteBuilding = onSite ? build(kSite, {40, 40}).unitId : 0;
        const CBaseSoldier& hero =
            *(onSite ? battle.PushDefenderHero(data, nullptr) : battle.PushZTHero(data, nullptr));
        // Set for every row, but it shows in the League row alone: attack gains 10 percent and
        // health 50. It has to come before StartBattle, after which the strengths are read.
        battle.SetLeagueHeroAddin(10, 50);
        battle.StartBattle(mode);
        EXPECT_EQ((std::array<int, 4>{hero.GetCurrHP(), hero.GetMaxHP(), hero.GetAttack(), hero.GetCurrMp()}),
                  expected);
        battle.EndBattle();
    }
}

TEST_F(Units, AHeroKeepsTheBestSkillOfEachFamily) {
    for (int level = 1; level <= 3; ++level) skill(level, "Mark=1 Condition=3 Lvl=" + std::to_string(level));
    Table("Equipment.xml",
          "<G Icon='1'><L Id='11' Lvl='2' SkillId='2' Attack='5' Hp='50'/><L Id='12' Lvl='3' SkillId='3' Attack='5' "
          "Hp='50'/></G>"
          "<G Icon='2'><L Id='21' Lvl='3' SkillId='3' Attack='5' Hp='50'/></G>");
    Table("JewelryProperties.xml", "<J JewelryID='70' HP='7' Attack='3' Skill='9'/>");
    ASSERT_TRUE(StaticDB::Instance()->_initData(E_StaticDB_DBType::JewelryProperties));
    const auto skillsOf = [&](int talent, std::array<uint16_t, 4> runes) {
        ZT_Hero_Data data = Hero(kChampion, 1, talent);
        data.runes = runes;
        data.jewels = {0, 70};
        const CBaseSoldier& hero = drop(data, {5, 5});
        // Four runes add 50 health and 5 attack each, and the jewel adds 7 and 3, to a base of
        // 1000 and 100.
        EXPECT_EQ(hero.GetMaxHP(), 1207);
        EXPECT_EQ(hero.GetAttack(), 123);
        return hero.GetSecondarySkillID();
    };
    start();
    EXPECT_THAT(skillsOf(1, {12, 11, 12, 12}), ElementsAre(2, 9)) << "the lowest rune of the set decides";
    // The talent's level 3 now beats the set's level 2. The jewel's skill 9 is listed beside the
    // family's skill in each case.
    EXPECT_THAT(skillsOf(3, {12, 11, 12, 12}), ElementsAre(3, 9));
    EXPECT_THAT(skillsOf(1, {12, 21, 12, 12}), ElementsAre(1, 9)) << "no set";
}

}  // namespace
