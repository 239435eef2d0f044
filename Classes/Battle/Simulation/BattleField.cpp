/*
 * Ties together the region, policy, formulas and spells of one battle and drives its clock and
 * random numbers. CreateProcessorUnit must connect them before units or spells are used. Heroes
 * enter through calls that first advance the random state, buildings through one that does not.
 * clearField ends it all.
 */
#include "Battle/Simulation/BattleField.h"

#include "Battle/Simulation/AStarWalk.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Skill.h"
#include "Data/StaticDB.h"
#include "Net/Messages/Dungeon.h"

void BattleField::CreateProcessorUnit(SceneBattleProcessor* processor) {
    m_policy.SetCurrRegion(&m_region);
    // The handler captures this, so the object must stay at its address.
    m_policy.SetDestroyHandler([this](const CBaseObject& unit) { m_spells.ForgetUnit(unit); });
    m_spells.SetOperationHandle(&m_formulas, &m_region.GetStage(), &m_policy, processor);
}

void BattleField::SetRandomSeed(uint32_t seed) {
    m_seed = seed;
    // The path finder is a shared instance, so it is seeded again for each battle.
    AStarWalk::Instance()->randomize(seed);
}

void BattleField::advanceClock() {
    NextRandomize();
    m_clock += StepMilliseconds(++m_step);
}

void BattleField::clearField() {
    // Spells end first, while the policy and region they point to are still uncleared.
    m_spells.EndBattle();
    m_policy.BattleCompleted();
    m_formulas.BattleCompleted();
    m_region.BattleCompleted();
}

CBaseSoldier* BattleField::PushZTHero(const ZT_Hero_Data& data, GameObject* object) {
    NextRandomize();
    return m_region.PushAttackerHero(data, object);
}

CBaseSoldier* BattleField::PushDefenderHero(const ZT_Hero_Data& data, GameObject* object) {
    NextRandomize();
    return m_region.PushDefenderHero(data, object);
}

CBaseBuilding* BattleField::pushBuilding(const EctypeBuilding& record, GameObject* object) {
    return m_region.PushDefenderBuilding(m_region.CreateBaseBuilding(record.buildingId), &record, object);
}

int BattleField::GetHeroBattlePower(const CBaseSoldier& hero) {
    constexpr int kSpeedStep = 180;
    const T_HeroInfo* row = StaticDB::Instance()->GetHeroInfo(hero.staticId);
    if (!row) return 0;
    const T_SkillInfo* skill = StaticDB::Instance()->GetSkillInfo(hero.GetSkillID());
    const int fromSkill = skill ? skill->Lvl * row->SkillLv_Type : 0;
    const double fromLevel = row->Lv_Kind * row->Lv_Type * hero.level * 0.01;
    const double quality = row->Quality_Kind * row->Quality_Type * 0.01 + kFloatEpsilon;
    const double fromSpeed = row->Move_Speed / kSpeedStep * hero.level * row->Speed_Type * 0.01;
    // Quality does not scale speed: 100 from skill, 50 from level, quality 1.2 and 10 from speed
    // give 190.
    return static_cast<int>((fromSkill + fromLevel) * quality + fromSpeed);
}

void BattleField::stirRage(CBaseObject& attacker, CBaseObject& defender, bool survived, const events::Blow& blow) {
    // A fallen defender gains no rage; an attacking hero gains it either way.
    if (survived && defender.IsHero())
        blow.defenderRages(defender.AddMP(SceneBattleOperation::GetDefenderDander(attacker, defender)));
    if (attacker.IsHero()) blow.attackerRages(attacker.AddMP(SceneBattleOperation::GetAttackerDander(attacker)));
}
