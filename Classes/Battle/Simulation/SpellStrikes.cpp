// Whom a spell of SceneMagicManager strikes, and what a strike does.
#include <algorithm>
#include <utility>

#include "Battle/Simulation/AStarWalk.h"
#include "Battle/Simulation/CastType.h"
#include "Battle/Simulation/ParaManager.h"
#include "Battle/Simulation/SceneBattleProcessor.h"

namespace {

enum Transfer : uint8_t { kLeapToUnit = 2, kPullUnit = 3 };
enum Azimuth : uint8_t { kFan = 3, kCross = 4 };

bool IsCreatureObject(const CBaseObject& unit) {
    return IsOneOf(unit.fighterKind, FighterKind::Hero, FighterKind::Soldier, FighterKind::Unset);
}

bool prefersWeakest(const T_SkillInfo& skill) {
    return static_cast<TargetKind>(skill.Attack_Favorite) == TargetKind::Weakest;
}

// Two candidates in three queue up; the third pushes in somewhere.
void InsertItor(UnitList& candidates, CBaseObject* unit) {
    if (BattleRandom(3) != 0) return candidates.push_back(unit);
    // The place runs from 0 to the list's size, and both 0 and 1 lead to the front: with 4 queued
    // the unit lands at index 0 to 3, never last. An empty list gives index 0.
    const int place = BattleRandom(static_cast<int>(candidates.size()) + 1);
    candidates.insert(candidates.begin() + std::max(place - 1, 0), unit);
}

bool liesAhead(engine::Point caster, int facing, engine::Point unit, uint8_t azimuth) {
    constexpr int kFacings = 8;
    // Adding 8 keeps the turn from going negative: facing 7 and direction 0 give (0 - 7 + 8) % 8 =
    // 1, a direct neighbour, which a fan includes. A cross takes the even turns, any other azimuth
    // only turn 0.
    const int turn = (CBaseObject::GetDir(caster.x, caster.y, unit.x, unit.y) - facing + kFacings) % kFacings;
    if (azimuth == kFan) return IsOneOf(turn, 0, 1, kFacings - 1);
    return azimuth == kCross ? turn % 2 == 0 : turn == 0;
}

}  // namespace

void SceneMagicManager::CastSpell(T_LastSpell& spell) {
    // A spell may come here repeatedly. The first call strikes; later ones do so only if
    // MagicHeartbeatTime is set.
    if (std::exchange(spell.hasStruck, true) && spell.skill->MagicHeartbeatTime == 0) return;
    const point casterCell = m_stage->GetNodeCellPostion(*spell.caster);
    switch (CastTypeOf(*spell.skill)) {
        case CastType::Self: return AffectSpell(spell, spell.caster, casterCell, false);
        case CastType::AroundSelf: return AffectSpell(spell, nullptr, casterCell, false);
        case CastType::Ahead: return AffectSpell(spell, nullptr, casterCell, true);
        case CastType::AtTargetsPlace: return AffectSpell(spell, nullptr, spell.cell, false);
        case CastType::Target:
            // A target that has died is forgotten for good, so later calls on this spell do
            // nothing, even if it revives.
            if (spell.target && !spell.target->HasHP()) spell.target = nullptr;
            if (spell.target)
                AffectSpell(spell, spell.target, m_stage->GetNearestCell(*spell.target, casterCell), false);
    }
}

// The chosen target is struck first and apart from the area, so it uses up none of the area's
// limits; strikeArea skips it.
void SceneMagicManager::AffectSpell(T_LastSpell& spell, CBaseObject* target, point cell, bool directional) {
    if (target) strike(spell, *target);
    if (spell.skill->Cast_MaxEffectNum != 0 && spell.skill->Cast_Range != 0)
        strikeArea(spell, target, cell, directional);
    if (target) AffectObjectLoss(*target);
}

void SceneMagicManager::strike(T_LastSpell& spell, CBaseObject& unit) {
    // A dodged blow also keeps the buffer off.
    if (_affectSpell(spell.caster, 0, unit, *spell.skill, spell.effectHandle)) AffectBuffer(spell, unit);
}

void SceneMagicManager::strikeArea(T_LastSpell& spell, const CBaseObject* target, point cell, bool directional) {
    const T_SkillInfo& skill = *spell.skill;
    int strikesLeft = skill.Cast_MaxEffectNum;
    // The whole list is gathered before the first strike, so a death among the struck cannot
    // disturb the policy's lists while they are walked.
    for (CBaseObject* unit : gatherCandidates(spell, cell)) {
        // Two limits: strikesLeft holds for this call, hitCount for all calls on the spell, where
        // a Cast_MaxNumber of 0 means none.
        if (strikesLeft == 0 || (skill.Cast_MaxNumber != 0 && spell.hitCount >= skill.Cast_MaxNumber)) break;
        if (unit == target) continue;
        if (directional && !liesAhead(m_stage->GetNodePosition(*spell.caster), spell.caster->facing,
                                      m_stage->GetNodePosition(*unit), skill.Azimuth))
            continue;
        // The first area strike on a unit needs no draw; any later one by the same spell must pass
        // MagicChance. A failed draw uses up neither limit.
        const bool struckBefore = !spell.struck.insert(unit->GetPrimaryID()).second;
        if (struckBefore && BattleRandom(100) >= skill.MagicChance) continue;
        strike(spell, *unit);
        --strikesLeft;
        // Stops at the top, so the count cannot wrap to 0 and start the limit afresh.
        if (spell.hitCount < UINT8_MAX) ++spell.hitCount;
    }
}

UnitList SceneMagicManager::gatherCandidates(const T_LastSpell& spell, point cell) const {
    const T_SkillInfo& skill = *spell.skill;
    UnitList candidates;
    const auto gather = [&](const auto& units, bool living) {
        for (CBaseObject* unit : units) {
            if (living ? !unit->HasHP() : !unit->GetIsDead() || (unit->IsHero() && unit->moveLayer == layer::kLeft))
                continue;
            if (!AoeCastRange(skill, cell, *unit)) continue;
            // For the weakest, the sort below settles the order and no random number is drawn
            // here; otherwise InsertItor mixes the order, which decides who is struck when a limit
            // cuts the list short.
            prefersWeakest(skill) ? candidates.push_back(unit) : InsertItor(candidates, unit);
        }
    };
    const auto gatherLiving = [&](Camp camp) {
        if (category::includes(skill.GameObjectType, category::kSoldiers)) gather(m_policy->GetHumanList(camp), true);
        if (category::includes(skill.GameObjectType, category::kHeroes)) gather(m_policy->GetHeroList(camp), true);
        if (category::includes(skill.GameObjectType, category::kBuildings))
            gather(m_policy->GetFortification(camp), true);
        if (category::includes(skill.GameObjectType, category::kWalls)) gather(m_policy->GetWallList(camp), true);
    };

    const CastSide side = CastSideOf(skill);
    if (IsOneOf(side, CastSide::Foes, CastSide::Both)) gatherLiving(getEnemyCamp(spell.camp));
    if (IsOneOf(side, CastSide::Friends, CastSide::Both)) {
        gatherLiving(spell.camp);
        if (skill.GameObjectType & category::kDeadHeroes) gather(m_policy->GetHeroList(spell.camp), false);
        if (skill.GameObjectType & category::kDeadSoldiers) gather(m_policy->GetHumanList(spell.camp), false);
    }
    // Stable, so units that compare equal keep the order in which they were gathered, foes before
    // friends.
    if (prefersWeakest(skill)) std::ranges::stable_sort(candidates, SceneBattlePolicy::SortOrderByHPScale);
    return candidates;
}

// Measures to a building's nearest footprint cell, so a large one counts as soon as its edge is
// within Cast_Range, the limit included.
bool SceneMagicManager::AoeCastRange(const T_SkillInfo& skill, point cell, const CBaseObject& unit) const {
    return (unit.moveLayer & skill.Attack_Target) != 0 &&
           SceneBattlePolicy::getObjectRange(cell, m_stage->GetNearestCell(unit, cell)) <= skill.Cast_Range;
}

// Returns false only for a dodge. A null caster marks a buffer's beat, for which attack is the
// stored power; with a caster, spellValue replaces it. The sign of Enhance chooses: above 0
// damage, below 0 healing, 0 neither.
bool SceneMagicManager::_affectSpell(CBaseObject* caster, int attack, CBaseObject& unit, const T_SkillInfo& skill,
                                     int cast) {
    // Dispelling and moving come before the judgement, so they happen even if the blow is dodged,
    // and an immunity dispelled here no longer counts at the check below.
    if (skill.DispelEffect != 0) DisperseBuffer(unit, skill.DispelEffect);
    if (caster && IsCreatureObject(unit)) _affectTransfer(*caster, unit, skill);
    if (skill.Enhance == 0) return true;

    int amount = spellValue(caster, attack, unit, skill);
    auto state = E_GameAttack_State::Hit;
    if (caster) {
        state = SceneBattleOperation::JudgeAttackState(*caster, unit,
                                                       amount < 0 || caster->fighterKind == FighterKind::PlayerSpell);
        amount = static_cast<int>(amount * SceneBattleOperation::JudgeCritDamage(*caster, state));
    }
    if (state == E_GameAttack_State::Dodged) {
        events::Effect(unit, skill, cast).hurts(0, state);
        return false;
    }

    int reflected = 0;
    if (amount > 0 && unit.spell.has(status::kImmune)) {
        amount = 0;
    } else if (amount > 0) {
        amount = unit.LimitedByDamageCap(amount);
        HeroCastTalent(unit, E_Battle_State::Hit, m_clock);
        // The share is taken after the cap: if 400 remain and the reflect is 25, 100 go back and
        // 300 land.
        reflected = unit.spell.TakeReflected(amount);
        amount -= reflected;
    }
    if (amount < 0 && caster) unit.spell.AddDamageImprove(caster->unitId, m_clock);
    // Holds damage to the HP left and healing to the HP missing: at 300 of 1000, damage of 500
    // becomes 300 and healing of -900 becomes -700.
    const int taken = unit.DamageHP(std::max(std::min(amount, unit.GetCurrHP()), unit.GetCurrHP() - unit.GetMaxHP()));

    if (skill.Enhance > 0) {
        afterDamage(caster, unit, skill, cast, taken, state);
    } else if (taken < 0) {
        events::Effect(unit, skill, cast).heals(-taken);
    }
    AffectObjectLoss(unit);
    // strikeBack does not pass through _affectSpell, so a reflected blow is not reflected again.
    if (reflected != 0 && caster && IsCreatureObject(*caster)) strikeBack(*caster, skill, reflected);
    return true;
}

int SceneMagicManager::spellValue(const CBaseObject* caster, int attack, const CBaseObject& unit,
                                  const T_SkillInfo& skill) const {
    // Healing rests on the caster's bare attack; damage is worked out against this unit as a plain
    // Hit, since the real state is judged afterwards.
    if (caster)
        attack = skill.Enhance < 0 ? caster->GetAttack()
                                   : m_operation->BearAttackDamage(*caster, unit, E_GameAttack_State::Hit);
    return skill.DamageValue +
           ParaManager::CallFunction(static_cast<uint16_t>(skill.FormulaID), skill, attack, unit.GetMaxHP());
}

void SceneMagicManager::afterDamage(CBaseObject* caster, CBaseObject& unit, const T_SkillInfo& skill, int cast,
                                    int taken, E_GameAttack_State state) {
    const events::Effect effect(unit, skill, cast);
    if (caster && unit.IsHero()) effect.rageChanges(unit.AddMP(SceneBattleOperation::GetDefenderDander(*caster, unit)));
    if (m_processor) m_processor->CalculateResource(unit);
    effect.hurts(taken, state);

    if (taken <= 0 || skill.Suck == 0 || !caster || !IsCreatureObject(unit)) return;
    // Negative damage heals: 200 taken with a Suck of 15 calls DamageHP(-30), and the outer minus
    // makes the result positive.
    const int healed = -caster->DamageHP(-static_cast<int>(int64_t{skill.Suck} * taken / 100));
    events::Effect(*caster, skill, events::kNoCast).heals(healed, &unit);
}

void SceneMagicManager::strikeBack(CBaseObject& caster, const T_SkillInfo& skill, int damage) {
    if (!caster.HasHP()) return;
    events::Effect(caster, skill, events::kNoCast).hurts(caster.DamageHP(std::min(damage, caster.GetCurrHP())));
    AffectObjectLoss(caster);
}

// A leap moves the caster onto the unit, a pull moves the unit to the caster. A building can pull
// but not leap, and its place is set by coordinates rather than through MoveOnto.
void SceneMagicManager::_affectTransfer(CBaseObject& caster, CBaseObject& unit, const T_SkillInfo& skill) {
    const bool leaps = skill.Transfer == kLeapToUnit && !caster.IsBuilding();
    if (!leaps && skill.Transfer != kPullUnit) return;
    CBaseObject& moved = leaps ? caster : unit;
    if (caster.IsBuilding()) {
        const engine::Point place = m_stage->GetNodePosition(caster);
        moved.setPosition(place.x, place.y);
    } else {
        moved.MoveOnto(leaps ? unit : caster);
    }
    moved.target = leaps ? &unit : nullptr;
    m_policy->ClearTargetObject(Camp::Defender, &moved);
    m_policy->ClearTargetObject(Camp::Attacker, &moved);
    events::placed(moved);
}

void SceneMagicManager::AffectObjectLoss(CBaseObject& unit) {
    // A living unit passes straight through, so callers need not check. A true result of the Dying
    // talent ends the matter before any revival, removal or loss count.
    if (!unit.GetIsDead() || HeroCastTalent(unit, E_Battle_State::Dying, m_clock)) return;
    if (unit.UseRenascence()) {
        events::revives(unit);
    } else {
        m_policy->deleteINode(unit);
    }
    m_processor ? m_processor->FightLossTotal(unit) : unit.ModifyRenasceneTimes();
}
