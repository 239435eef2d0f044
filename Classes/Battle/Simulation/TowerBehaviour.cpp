// The towers and traps of SceneBattleProcessor, and the blow that they and all other units deal.
#include "Battle/Simulation/AStarWalk.h"
#include "Battle/Simulation/BaseObjectArea.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Data/Records/Building.h"

namespace {

constexpr int kShellSpeed = 30;  // map units a step
constexpr int kShellClimbSteps = 15;
constexpr uint8_t kStepsBetweenShells = 3;

enum class FireMode { Single, Pulse, Shells };

// An attack kind of two digits or more names its area in the last one.
constexpr int kAreaDigit = 10;
constexpr int kPulseArea = 1;
constexpr int kShellArea = 2;

// With an AOE_Number of 5, AttackKind 21 gives Pulse; with an AOE_Number of 1 it gives Single. 12
// gives Shells, and a lone 2 gives Single because one digit names no area.
FireMode fireModeOf(const T_BuildLvlInfo& row) {
    const int areaType = row.AttackKind < kAreaDigit ? 0 : row.AttackKind % kAreaDigit;
    if (areaType == kPulseArea && row.AOE_Number != 1) return FireMode::Pulse;
    return areaType == kShellArea ? FireMode::Shells : FireMode::Single;
}

// A GameObjectType of 0 sets no limit. Otherwise it is a mask, and a unit passes only when the bit
// of its own category is set.
bool firesAt(const CBaseObject& building, const CBaseObject& unit) {
    const uint8_t kinds = building.levelRow->GameObjectType;
    return kinds == 0 || (unit.IsHero() && (kinds & category::kHeroes)) ||
           (unit.IsSoldier() && (kinds & category::kSoldiers));
}

bool threatens(const CBaseObject& building, const CBaseObject& unit) {
    return unit.HasHP() && building.CanHit(unit) && firesAt(building, unit);
}

}  // namespace

// ---- Towers

void SceneBattleProcessor::FortificationAI() {
    for (CBaseObject* tower : m_policy.GetFortification(Camp::Defender)) {
        if (!tower->HasHP() || tower->fighterKind != FighterKind::Defence) continue;
        if (tower->target && !tower->target->HasHP()) tower->target = nullptr;
        if (!tower->getAction() || !tower->IsLoaded(m_clock)) continue;

        const FireMode mode = fireModeOf(*tower->levelRow);
        if (!tower->target && mode != FireMode::Pulse) aim(*tower);
        m_policy.BuildingCastBuffer(*tower, false);
        if (tower->target) {
            fire(*tower, mode == FireMode::Shells);
        } else if (mode == FireMode::Pulse && FortificationRun(*tower, kNoCell, tower->maxRange, false)) {
            // Set only when the pulse hit somebody, so a pulse into empty ground does not count as
            // an attack.
            tower->lastAttack = m_clock;
        }
    }
}

// GetAttackNode may return a unit beyond the tower's reach, so the range is checked before the
// unit becomes the target. The second look is skipped when the first was already for Anything, as
// it would only repeat it.
void SceneBattleProcessor::aim(CBaseObject& tower) {
    const auto lookFor = [&](TargetKind kind) {
        CBaseObject* found = m_policy.GetAttackNode(Camp::Attacker, T_PolicyParameter::For(tower, kind));
        if (found && tower.IsInRange(rangeFromTower(tower, *found))) tower.target = found;
    };
    lookFor(tower.secondKind);
    if (!tower.target && tower.secondKind != TargetKind::Anything) lookFor(TargetKind::Anything);
}

int SceneBattleProcessor::rangeFromTower(const CBaseObject& tower, const CBaseObject& unit) const {
    const point cell = cellOf(unit);
    return SceneBattlePolicy::getObjectRange(BaseObjectArea::GetNodeCell(cell, tower), cell);
}

// A target that has left the range is dropped without a shot, and a new one is looked for on a
// later run of FortificationAI.
void SceneBattleProcessor::fire(CBaseObject& tower, bool lobs) {
    CBaseObject& target = *tower.target;
    if (!tower.IsInRange(rangeFromTower(tower, target))) {
        tower.target = nullptr;
        return;
    }
    if (!tower.HasCooledDown(m_clock)) return;
    tower.lastAttack = m_clock;
    if (lobs) {
        lobShells(tower, cellOf(target));
    } else if (firesAt(tower, target)) {
        DealAttackDamage(tower, target, cellOf(target));
    }
}

// Needs tower.target to be set. Nobody is hurt yet: the shells wait in m_barrages until
// BarbetteCallBack finds them due. The cell is stored at launch and does not follow the target.
void SceneBattleProcessor::lobShells(CBaseObject& tower, point cell) {
    const engine::Point muzzle = GetStage().GetMapPositionByCell(BaseObjectArea::GetNodeCell(cell, tower));
    const int distance = SceneBattlePolicy::getObjectRange(tower.target->getPosition(), muzzle);
    const SceneBattlePolicy::_BindHeroLevelInfo_& lent = m_policy.GetBuildingBindHero(tower);
    const bool salvo = lent.salvoChance > 0 && BattleRandom(100) < lent.salvoChance;
    const auto shots = static_cast<uint8_t>(salvo ? lent.shells : 1);

    Barrage& barrage = m_barrages[tower.unitId];
    barrage.tower = &tower;
    // A distance of 300 gives 300 / 30 + 15 = 25 steps to the first shell. The count is kept in 8
    // bits, so the distance has to stay below 7230.
    barrage.series.push_back({cell, shots, static_cast<uint8_t>(distance / kShellSpeed + kShellClimbSteps)});
    events::shellLaunched(tower, *tower.target, cell, static_cast<uint8_t>(salvo ? 2 * shots : 0));
}

// One blow at all attackers near the centre or, without one, near the building. True when it hit any.
bool SceneBattleProcessor::FortificationRun(CBaseObject& building, point centre, uint8_t range, bool dying) {
    const SceneBattlePolicy::_BindHeroLevelInfo_& lent = m_policy.GetBuildingBindHero(building);
    const int most = building.levelRow->AOE_Number + lent.extraTargets;
    const bool splash = centre.x >= 0;
    // With a centre, dying has no effect. A negative x means that there is none: the range is then
    // measured from the building's nearest cell, and dying decides between the other two
    // deliveries.
    const Delivery delivery = splash ? Delivery::Splash : dying ? Delivery::SpendsAttacker : Delivery::Direct;
    int hits = 0;
    // Heroes come first, so a small limit can be used up before any soldier is looked at.
    for (const SoldierList* units : {&m_policy.GetHeroList(Camp::Attacker), &m_policy.GetHumanList(Camp::Attacker)}) {
        for (CBaseSoldier* unit : *units) {
            if (hits >= most) break;
            if (!threatens(building, *unit)) continue;
            const point cell = cellOf(*unit);
            if (SceneBattlePolicy::getObjectRange(cell, splash ? centre : BaseObjectArea::GetNodeCell(cell, building)) >
                range)
                continue;
            DealAttackDamage(building, *unit, cell, delivery);
            if (!splash) m_spells.CastBufferFromBuilding(building, *unit, static_cast<uint16_t>(lent.bufferId));
            ++hits;
        }
    }
    return hits > 0;
}

// ---- Shells

void SceneBattleProcessor::BarbetteFly() {
    for (auto& [id, barrage] : m_barrages)
        for (T_DelayBarbette& series : barrage.series)
            if (series.stepsToNext > 0) --series.stepsToNext;
}

void SceneBattleProcessor::BarbetteCallBack() {
    // A long salvo may outlast its tower's record.
    std::erase_if(m_barrages, [this](const auto& entry) {
        // This has to happen before the firing below, which works through barrage.tower and so
        // needs the tower to exist still.
        return entry.second.series.empty() || !m_region.GetBaseBuilding(entry.first);
    });
    for (auto& [id, barrage] : m_barrages) {
        for (auto series = barrage.series.begin(); series != barrage.series.end(); ++series) {
            if (series->stepsToNext != 0 || series->shots == 0) continue;
            CallbackFight(barrage);
            // A salvo of 3 whose first shell lands at step 25 goes on at 28 and 31, as long as
            // BarbetteFly runs once a step.
            series->stepsToNext = kStepsBetweenShells;
            if (--series->shots != 0) continue;
            // Erasing makes the iterator unusable, so the loop ends here. Other series of this
            // barrage that are due stay at 0 and get their turn on the next call.
            barrage.series.erase(series);
            break;
        }
    }
}

void SceneBattleProcessor::CallbackFight(const Barrage& barrage) {
    CBaseObject& tower = *barrage.tower;
    const int radius = tower.levelRow->AOE_Range + m_policy.GetBuildingBindHero(tower).splashCells;
    FortificationRun(tower, barrage.series.front().cell, static_cast<uint8_t>(radius), false);
}

// ---- Traps

// One trap a turn at most.
void SceneBattleProcessor::TrapBomb() {
    // spring may take the trap off the list, and returning at once keeps this loop from going on
    // after that.
    for (CBaseBuilding* trap : m_policy.GetTrapObject())
        if (CBaseObject* intruder = trap->IsLoaded(m_clock) ? findIntruder(*trap) : nullptr)
            return spring(*trap, *intruder);
}

CBaseObject* SceneBattleProcessor::findIntruder(const CBaseBuilding& trap) const {
    for (const SoldierList* units : {&m_policy.GetHeroList(Camp::Attacker), &m_policy.GetHumanList(Camp::Attacker)}) {
        for (CBaseSoldier* unit : *units)
            if (threatens(trap, *unit) && SceneBattlePolicy::GetTrapDetonate(trap, cellOf(*unit))) return unit;
    }
    return nullptr;
}

void SceneBattleProcessor::spring(CBaseBuilding& trap, CBaseObject& intruder) {
    trap.lastAttack = m_clock;
    trap.target = &intruder;
    // A totem acts through the hero named by storedValue and does nothing more when that hero is
    // not found. Both ways return before the removal below, so it stays among the traps.
    if (trap.subType == subtype::kTotem) {
        CBaseSoldier* hero = m_region.GetBaseHero(trap.storedValue);
        if (!hero) return;
        hero->Attack(intruder.getPosition());
        trap.facing = hero->facing;
        m_spells.CastMagicFromSystem(trap.GetSkillID(), true, trap, E_Battle_State::Active, hero->staticId);
        return;
    }
    if (const uint16_t skillId = trap.levelRow->SkillID) {
        m_spells.CastMagicFromSystem(skillId, false, trap, E_Battle_State::Active);
    } else {
        FortificationRun(trap, kNoCell, trap.maxRange, true);
    }
    m_policy.DelTrapObject(trap);
    FightLossTotal(trap);
}

// ---- The blow

void SceneBattleProcessor::DealAttackDamage(CBaseObject& attacker, CBaseObject& defender, point cell,
                                            Delivery delivery) {
    halt(attacker, attacker.IsHero());
    attacker.Attack(GetStage().GetMapPositionByCell(cell));
    m_spells.HeroCastTalent(attacker, E_Battle_State::Attacking, m_clock);
    m_spells.HeroCastSkill(attacker, E_Battle_State::Active, m_clock);
    // Checked only after the attacker's talent and skill, which may already have taken the last
    // HP. The blow then lands for 0, and neither fell nor stirRage runs.
    if (!defender.HasHP()) return events::Blow(attacker, defender, E_GameAttack_State::Hit, 0).lands(cell, 0, 0, false);

    const E_GameAttack_State state = SceneBattleOperation::JudgeAttackState(attacker, defender);
    int damage = m_formulas.BearAttackDamage(attacker, defender, state);
    if (attacker.fighterKind == FighterKind::Defence && defender.fighterKind == FighterKind::Hero) {
        // The percentage scales the damage rather than adding to it: 200 at 150 becomes 300. At 0
        // the damage stays as it is.
        if (const int percent = m_policy.GetBuildingBindHero(attacker).damageToHeroes; percent > 0)
            damage = static_cast<int>(damage * (percent * 0.01));
    }
    const events::Blow blow(attacker, defender, state, attacker.restoreHP(damage));
    m_spells.HeroCastTalent(defender, E_Battle_State::Hit, m_clock);

    const int reflected = defender.spell.TakeReflected(damage);
    damage -= reflected;
    // A blow from a building loses the reflected part too, but nothing is thrown back at it. The
    // test relies on the order of the FighterKind values.
    if (reflected != 0 && attacker.fighterKind < FighterKind::Defence) strikeBack(attacker, reflected, blow);
    // Applies to what reflection has left: of 100 with 20 reflected, 80 remain, and an improvement
    // of 25 percent makes them 100 again.
    if (attacker.spell.damageImproveValue != 0 && attacker.spell.GetDamageImprove(m_clock) > 0) {
        const auto percent = static_cast<float>(attacker.spell.GetDamageImprove(m_clock));
        damage = static_cast<int>(static_cast<float>(damage) * (percent / 100 + 1));
    }

    const int taken = defender.DamageHP(damage);
    const int plunder = CalculateResource(defender);
    delivery == Delivery::Splash ? blow.splashes(taken)
                                 : blow.lands(cell, taken, plunder, delivery == Delivery::SpendsAttacker);
    // Read before fell, which may revive the defender; stirRage is told how the blow itself ended.
    const bool survived = defender.HasHP();
    if (!survived) fell(attacker, defender, blow);
    if (state != E_GameAttack_State::Dodged) stirRage(attacker, defender, survived, blow);
}

// When the Dying talent reports success, the attacker is neither removed nor counted as a loss.
// The blow that was reflected goes on in DealAttackDamage either way.
void SceneBattleProcessor::strikeBack(CBaseObject& attacker, int damage, const events::Blow& blow) {
    blow.reflected(attacker.DamageHP(damage));
    if (!attacker.GetIsDead() || m_spells.HeroCastTalent(attacker, E_Battle_State::Dying, m_clock)) return;
    m_policy.deleteINode(attacker);
    FightLossTotal(attacker);
}

// Without a Dying talent that succeeds, the loss is counted even for a defender that revives, but
// only one that does not revive is deleted.
void SceneBattleProcessor::fell(CBaseObject& attacker, CBaseObject& defender, const events::Blow& blow) {
    if (!m_spells.HeroCastTalent(defender, E_Battle_State::Dying, m_clock)) {
        defender.UseRenascence() ? blow.defenderRevives() : m_policy.deleteINode(defender);
        FightLossTotal(defender);
    }
    // A defender that is no longer dead stays the attacker's target.
    if (defender.GetIsDead() && attacker.target == &defender) attacker.target = nullptr;
}
