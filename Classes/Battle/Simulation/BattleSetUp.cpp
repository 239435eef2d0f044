// How SceneBattleProcessor gives units their starting values.
#include <algorithm>
#include <array>
#include <utility>

#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Data/Records/Building.h"
#include "Data/Records/Hero.h"
#include "Data/Records/HeroGrowth.h"
#include "Data/Records/Skill.h"
#include "Data/Records/Soldier.h"
#include "Data/Records/Territory.h"
#include "Data/StaticDB.h"

namespace {

constexpr int kTrialHpFactor = 4;
constexpr int kSandTableHpFactor = 3;

void fillHp(CBaseObject& unit, double maxHp) {
    // Cuts the fraction off and fills the unit up. The base hit points that GetBakHP returns are
    // not touched.
    unit.SetMaxHP(static_cast<int>(maxHp));
    unit.SetCurrHP(unit.GetMaxHP());
}

void scale(CBaseObject& unit, double hpFactor, double attackFactor) {
    // Starts from the present maximum, so successive calls multiply: factors of 1.1 and 3 turn
    // 1000 into 1100 and then 3300.
    fillHp(unit, unit.GetMaxHP() * hpFactor);
    unit.SetAttack(static_cast<int>(unit.GetAttack() * attackFactor));
}

void growHero(CBaseSoldier& hero, const T_HeroInfo& row) {
    // The extra hit points are used up here and set to zero, so growing the hero again would not
    // count them twice. The same goes for the extra attack below.
    hero.SetMaxHP(SceneBattleOperation::GetHeroHP(row, hero.level, std::exchange(hero.extraHp, 0)));
    hero.CheckShrineEffectMaxHp();
    // The shrine may have changed the maximum, so it is read back before filling up. At least one
    // point remains, since a unit with zero counts as dead.
    fillHp(hero, std::max(hero.GetMaxHP(), 1));
    hero.SetAttack(SceneBattleOperation::GetHeroAttack(row, hero.level, std::exchange(hero.extraAttack, 0)));
    hero.damageReduction = static_cast<int16_t>(SceneBattleOperation::GetHeroDamageReduce(row, hero.level));
    hero.Arm(row);
    hero.AddEquipAttr();
}

}  // namespace

void SceneBattleProcessor::BattleInit() {
    // These soldiers all join the defender, whereas the heroes below keep the camp they already
    // have.
    for (CBaseSoldier* soldier : m_region.GetSoldiersList()) SoldierInit(*soldier, Camp::Defender);
    for (CBaseSoldier* hero : m_region.GetHeroList()) HeroInit(*hero, true);
    for (const MSG_DECORATIONS& sign : m_signs)
        if (const CBaseBuilding* building = m_region.GetBaseBuilding(sign.buildingId))
            events::signReads(*building, sign);
    for (CBaseBuilding* building : m_region.GetBuildingList()) buildingInit(*building);

    // One record gathers the difference: attackers are added, then defenders subtracted, so a
    // positive value means that the attacker leads. It must be complete before it goes to the
    // formulas.
    srt_BattleFunction lead;
    HeroStrengthInit(Camp::Attacker, lead);
    HeroStrengthInit(Camp::Defender, lead);
    m_formulas.BattlePlus(lead);
}

// ---- Soldiers and heroes

void SceneBattleProcessor::SoldierInit(CBaseSoldier& soldier, Camp camp) {
    StaticDB& db = *StaticDB::Instance();
    soldier.fighterKind = FighterKind::Soldier;
    soldier.camp = camp;
    // If a table row is not found, the values it would give stay as they were, and the soldier
    // still joins the battle.
    if (const T_SoldierLvlInfo* row = db.GetSoldierLvlInfo(static_cast<uint8_t>(soldier.staticId), soldier.level)) {
        // Sets the base hit points too, from which ModifyMaxHP later works out its percentages.
        soldier.SetMaxHP_A(row->HP);
        soldier.SetCurrHP(row->HP);
        soldier.SetAttack(row->Attack);
    }
    if (const T_SoldierInfo* row = db.GetSoldierInfo(soldier.staticId)) {
        soldier.damageReduction = row->Damage_Reduce;
        // Mind the pairing: the first preference comes from "Range_Target", and "Attack_Favorite"
        // gives only the second.
        soldier.preferredKind = static_cast<TargetKind>(row->Range_Target);
        soldier.secondKind = static_cast<TargetKind>(row->Attack_Favorite);
        soldier.targetLayers = row->Attack_Target;
        soldier.attackInterval = row->Attack_Speed;
        soldier.maxRange = row->Range;
        soldier.attackType = row->Attack_Type;
        soldier.armourType = row->Defense_Type;
    }
    m_policy.AddBattleSoldier(camp, soldier);
    events::soldierEnters(soldier);
}

void SceneBattleProcessor::HeroInit(CBaseSoldier& hero, bool enlist) {
    // Kept aside because growHero and the site bonus overwrite both values.
    const int presetMaxHp = hero.GetMaxHP();
    const int presetHp = hero.GetCurrHP();
    if (const T_HeroInfo* row = StaticDB::Instance()->GetHeroInfo(hero.staticId)) growHero(hero, *row);

    const CBaseBuilding* site = hero.GetHeroSiteID() != 0 ? m_region.GetBaseBuilding(hero.GetHeroSiteID()) : nullptr;
    // Only a defender gains from its site. A "HeroAddin" of 10 makes both factors 1.1, so 2000 hit
    // points become 2200.
    if (hero.camp == Camp::Defender && site && site->levelRow) {
        hero.heroAddin = site->levelRow->HeroAddin;
        scale(hero, 1 + hero.GetHeroAddin(), 1 + hero.GetHeroAddin());
    }
    // Puts back the hit points only; the attack keeps its growth and the site bonus. The bonus of
    // the mode comes afterwards and so applies to these hit points as well.
    if (hero.presetHp) {
        hero.SetMaxHP(presetMaxHp);
        hero.SetCurrHP(presetHp);
    }
    applyModeBonus(hero);
    // Taken after the bonuses of site and mode, so that percentages from later buffers build on
    // them.
    hero.SetBakHP(hero.GetMaxHP());
    hero.InitTerritoryHpMp();
    if (const T_FortBuffInfo* buff =
            m_territoryBuff != 0 ? StaticDB::Instance()->GetJudianBuffInfo(m_territoryBuff) : nullptr)
        hero.SetSecondarySkillID(static_cast<uint16_t>(buff->buff_id));
    // A hero inside a totem stops here: it has its values, but is not enlisted, casts no talent
    // and reports no entry.
    if (!enlist) return;

    m_policy.AddBattleHero(hero.camp, hero);
    // Created before the talent is cast and completed after it, so the cast falls between the two.
    const events::HeroEntry entry(hero, 0);
    m_spells.HeroCastTalent(hero, E_Battle_State::Entered, m_clock);
    entry.complete(hero.presetHp || hero.GetStatus());
}

void SceneBattleProcessor::applyModeBonus(CBaseSoldier& hero) const {
    using enum E_Game_State;
    const bool attacks = hero.camp == Camp::Attacker;
    // Raises the hit points alone; the attack factor of 1 leaves the attack as it is.
    if (attacks && m_state == HeroTrial) scale(hero, kTrialHpFactor, 1);
    if (attacks && m_state == League)
        scale(hero, 1 + m_leagueHpPercent * 0.01 + kDoubleEpsilon, 1 + m_leagueAttackPercent * 0.01 + kDoubleEpsilon);
    // Applies to both camps, unlike the two bonuses above.
    if (IsOneOf(m_state, SandTableMonster, SandTablePlayer)) scale(hero, kSandTableHpFactor, 1);
}

// ---- Buildings

void SceneBattleProcessor::buildingInit(CBaseBuilding& building) {
    // The level row must be set for every building before the battle is initialised.
    const T_BuildLvlInfo& row = *building.levelRow;
    // Arm has not run for a hidden building, so its guard range is read from the row instead of
    // maxRange.
    if (!building.GetShow()) return m_policy.AddAlertBarrack(building, static_cast<uint8_t>(row.Defense_Range));
    if (!building.IsCombatant()) return events::sceneryEnters(building);

    // In this mode an amplification of 50 turns 2000 hit points into 3000; elsewhere the row's
    // value is used unchanged.
    const double bonus = m_state == E_Game_State::SecondDungeon ? row.Hp_Amplification * 0.01 + kDoubleEpsilon : 0;
    fillHp(building, row.Defense_Hp * (1 + bonus));
    // Stored before enlistBuilding, so that hit points lent to a tower by its heroes stay out of
    // the destruction percentage.
    building.SetBakHP(building.GetMaxHP());
    // Must come before enlisting and before IsWall, which go by the kind and subtype that it fills
    // in.
    building.Arm();
    enlistBuilding(building);
    // Added after enlisting because manTotem replaces the base hit points of a totem. loseBuilding
    // later adds up the same figure, so the two sums can meet exactly.
    if (!building.IsWall()) m_totalBuildingHp += static_cast<uint32_t>(building.GetBakHP());
    if (building.KeepsGuard()) m_policy.AddAlertBarrack(building, building.maxRange);
    events::buildingEnters(building, GetBuildingBindHerosValue(building));
}

void SceneBattleProcessor::enlistBuilding(CBaseBuilding& building) {
    // A wall has the kind Defence as well, so it is tested first; otherwise it would be given
    // heroes and enlisted as a tower.
    if (building.IsWall()) {
        m_policy.AddBattleWall(Camp::Defender, building);
    } else if (building.fighterKind != FighterKind::Trap) {
        // Bound first, so that the tower is enlisted with its final range and preference.
        if (building.fighterKind == FighterKind::Defence) BuildingBindHero(building);
        m_policy.AddBattleBuilding(Camp::Defender, building);
    } else if (building.subType == subtype::kTotem) {
        // Traps of subtypes other than these three are enlisted nowhere.
        manTotem(building);
    } else if (IsOneOf(building.subType, subtype::kBomb, subtype::kSnare)) {
        m_policy.AddTrapObject(building);
    }
}

// The totem casts with the strength of the hero inside it.
void SceneBattleProcessor::manTotem(CBaseBuilding& totem) {
    // For a totem the stored value is the id of a hero. If that hero is not found, the totem keeps
    // its own values and does not become a trap.
    CBaseSoldier* hero = m_region.GetBaseHero(totem.storedValue);
    if (!hero) return;
    // Gives the hero its full strength without enlisting it, since the totem fights in its place.
    HeroInit(*hero, false);
    totem.SetAttack(hero->GetAttack());
    totem.SetCurrHP(hero->GetCurrHP());
    totem.SetMaxHP_A(hero->GetMaxHP());
    // A building's position is a cell and a hero's a map position, so the stage has to convert it.
    const engine::Point place = GetStage().GetNodePosition(totem);
    hero->setPosition(place.x, place.y);
    StaticDB& db = *StaticDB::Instance();
    const T_SkillInfo* skill = db.GetSkillInfo(db.GetBuildingTotem(hero->staticId), hero->GetSkillLevel());
    totem.SetSkillID(skill ? skill->Id : 0);
    m_policy.AddTrapObject(totem);
}

void SceneBattleProcessor::BuildingBindHero(CBaseBuilding& tower) {
    m_policy.BuildingBindHero(tower, tower.unitId);
    const SceneBattlePolicy::_BindHeroLevelInfo_& lent = m_policy.GetBuildingBindHero(tower);
    // Negative percentages count as zero, so heroes never weaken a tower: 20 gives 1.2 and -5
    // gives 1.
    const auto factor = [](int percent) { return std::max(percent, 0) * 0.01 + 1; };
    scale(tower, factor(lent.hp), factor(lent.attack));
    // More speed means a shorter interval: 25 percent turns 1000 ms into 800 ms.
    tower.attackInterval = static_cast<uint32_t>(tower.attackInterval / factor(lent.attackSpeed));
    tower.maxRange = static_cast<uint8_t>(tower.maxRange + std::max(lent.rangeCells, 0));
    // Anything stands for no wish of the heroes, and the tower keeps its own preference.
    if (lent.secondKind != TargetKind::Anything) tower.secondKind = lent.secondKind;
}

// The levels of the three qualities, four bits each, for the marks on the tower in a replay.
uint32_t SceneBattleProcessor::GetBuildingBindHerosValue(const CBaseBuilding& building) const {
    std::array<uint32_t, 3> levels{};
    // A building without bound heroes gives 0. Entries without a level row, or of a kind above 2,
    // are passed over.
    if (const Region::BindLevels* bound = m_region.GetBuildingBindHeroLevelInfo(building.unitId)) {
        for (const BuildingBindHeroExpLevel& entry : *bound)
            if (entry.levelInfo && entry.heroKind < levels.size()) levels[entry.heroKind] = entry.levelInfo->Level;
    }
    // Levels 3, 0 and 12 give (3 * 16 + 0) * 16 + 12 = 780. A level above 15 would spill into the
    // one before it.
    return (levels[0] * 16 + levels[1]) * 16 + levels[2];
}

// ---- The comparison of strength

bool SceneBattleProcessor::AddAttackerHeroPower(E_Game_State state) {
    using enum E_Game_State;
    return !IsOneOf(state, DefensiveBattle, HeroTrial, League, TorchDefence, TeamDungeon, SandTableMonster,
                    SandTablePlayer, SandTableBoss, TeamDefendBattle, Best3, TerritoryBattle);
}

bool SceneBattleProcessor::AddDefenderHeroPower() const {
    using enum E_Game_State;
    // Shorter than the attacker's list: in DefensiveBattle, HeroTrial, League, TeamDungeon and
    // TerritoryBattle the defending heroes still count.
    return !IsOneOf(m_state, TorchDefence, SandTableMonster, SandTablePlayer, SandTableBoss, TeamDefendBattle, Best3);
}

void SceneBattleProcessor::HeroStrengthInit(Camp camp, srt_BattleFunction& lead) const {
    // Battle powers come from outside, so their difference may wrap round.
    const auto powerLead = static_cast<uint32_t>(lead.battlePower);
    if (camp == Camp::Attacker) {
        // Worked out unsigned, where wrapping round is well defined; a signed overflow would not
        // be.
        lead.battlePower = static_cast<int32_t>(powerLead + m_policy.GetBattlePower(camp));
        lead.heroLevels += m_region.GetAttackerHeroLevel();
        lead.heroPower += static_cast<int32_t>(m_region.GetAttackerHeroBattlePower());
        return;
    }
    lead.battlePower = static_cast<int32_t>(powerLead - m_policy.GetBattlePower(camp));
    // The battle power above counts in every mode; only hero levels and hero power depend on it.
    if (!AddDefenderHeroPower()) return;
    for (const CBaseSoldier* hero : m_region.GetHeroList()) {
        // The list can hold heroes of both camps, and the attacker's are counted through the
        // region's totals.
        if (hero->camp != Camp::Defender) continue;
        lead.heroLevels -= hero->level;
        lead.heroPower -= GetHeroBattlePower(*hero);
    }
}
