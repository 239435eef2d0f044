/*
 * Simulates an arena fight step by step. StartBattle readies the heroes first, because their hit
 * points and strength feed the bases and the damage bands, then queues each hero's road. Run moves
 * the units and, on every kStepsPerTurn-th step, lets both camps act through RunBattle, strike and
 * fell. Once a camp has no building left, the phase goes from Running to Ending, and after a short
 * delay EndBattle clears the field and returns to Idle.
 */
#include "Battle/Simulation/SceneArenaProcessor.h"

#include <algorithm>
#include <array>
#include <utility>

#include "Battle/SceneArenaInterface.h"
#include "Battle/Simulation/AStarWalk.h"
#include "Battle/Simulation/SceneArenaRoad.h"
#include "Data/Records/Hero.h"
#include "Data/StaticDB.h"

namespace {

constexpr int kEndingSteps = 30;
constexpr int kLeastBaseHp = 1000;
constexpr int kResumeSteps = 150;
constexpr int kLastResumedStep = 5400;
constexpr Camp kCamps[] = {Camp::Attacker, Camp::Defender};

SceneArenaInterface& frontEnd() {
    return *SceneArenaInterface::Instance();
}

// Arena heroes have twice their hit points.
void growHero(CBaseSoldier& hero, const T_HeroInfo& row, double nobility) {
    // The stored bonuses are taken and zeroed, so growing the same hero again cannot add them
    // twice. Hit points are rounded but attack is cut off: with a factor of 1.03, a value of 1050
    // becomes 1082 hit points or 1081 attack.
    const int hp = SceneBattleOperation::GetHeroHP(row, hero.level, std::exchange(hero.extraHp, 0));
    hero.SetMaxHP(static_cast<int>(hp * nobility + 0.5 + kFloatEpsilon));
    const int extraAttack = std::exchange(hero.extraAttack, 0) + hero.AddEquipAttr();
    hero.SetMaxHP_A(std::max(2 * hero.GetMaxHP(), 1));
    hero.SetCurrHP(hero.GetMaxHP());
    hero.SetAttack(static_cast<int>(SceneBattleOperation::GetHeroAttack(row, hero.level, extraAttack) * nobility));
    hero.damageReduction = static_cast<int16_t>(SceneBattleOperation::GetHeroDamageReduce(row, hero.level));
    hero.Arm(row);
}

}  // namespace

std::unique_ptr<SceneArenaProcessor> SceneArenaProcessor::m_This;

SceneArenaProcessor* SceneArenaProcessor::Instance() {
    if (!m_This) m_This.reset(new SceneArenaProcessor);
    return m_This.get();
}

void SceneArenaProcessor::Release() {
    m_This.reset();
}

uint16_t SceneArenaProcessor::GetRandCheck() {
    return static_cast<uint16_t>(BattleRandom(300));
}

// ---- The start

void SceneArenaProcessor::InitRegionInfo(int areaId) {
    m_region.InitRegionInfo(areaId);
    // StartBattle resets the clock but not the step count, so a new battle has to come through
    // here first.
    m_step = 0;
}

void SceneArenaProcessor::StartBattle() {
    m_bases = {};
    m_clock = 0;
    events::battleBegins(E_Game_State::ArenaBattle);
    srt_BattleFunction lead;
    std::array<int, 2> heroHp{};
    for (CBaseSoldier* hero : m_region.GetHeroList()) {
        HeroInit(*hero, lead);
        heroHp[static_cast<size_t>(hero->camp)] += hero->GetMaxHP();
    }
    for (CBaseBuilding* building : m_region.GetBuildingList())
        BuildingInit(*building, heroHp[static_cast<size_t>(building->camp)]);
    // The lead is complete only after the last hero. Its battlePower stays 0 here, so the arena's
    // bands rest on hero levels and hero power alone.
    m_formulas.BattlePlus(lead);
    for (const Camp camp : kCamps) RunWalk(camp);
    m_phase = Phase::Running;
}

void SceneArenaProcessor::HeroInit(CBaseSoldier& hero, srt_BattleFunction& lead) {
    if (const T_HeroInfo* row = StaticDB::Instance()->GetHeroInfo(hero.staticId))
        growHero(hero, *row, m_formulas.GetNobilityPower(hero.camp));
    m_policy.AddBattleHero(hero.camp, hero);
    const events::HeroEntry entry(hero, hero.lineUpCell);
    m_spells.HeroCastTalent(hero, E_Battle_State::Entered, m_clock);
    entry.complete(false);

    const int sign = hero.camp == Camp::Attacker ? 1 : -1;
    lead.heroLevels += sign * hero.level;
    lead.heroPower += sign * GetHeroBattlePower(hero);
}

void SceneArenaProcessor::BuildingInit(CBaseBuilding& building, int heroHp) {
    if (!building.IsCombatant()) return;
    building.Arm();
    if (building.IsWall()) {
        m_policy.AddBattleWall(building.camp, building);
    } else if (building.Is(FighterKind::Trap, subtype::kBomb)) {
        m_policy.AddTrapObject(building);
    } else {
        m_policy.AddBattleBuilding(building.camp, building);
    }
    if (building.KeepsGuard()) m_policy.AddAlertBarrack(building, building.maxRange);

    // The sum is of maxima that growHero has already raised. Heroes with 3000 and 4500 ask for a
    // base of 15000, and a camp without heroes gets kLeastBaseHp.
    building.SetMaxHP_A(std::max(2 * heroHp, kLeastBaseHp));
    building.SetCurrHP(building.GetMaxHP());
    frontEnd().InitArenaProgressMax(GetArenaPlayer(building.camp), building.GetMaxHP());
    m_bases[static_cast<size_t>(building.camp)] = &building;
    events::buildingEnters(building, 0);
}

void SceneArenaProcessor::RunWalk(Camp camp) {
    for (CBaseSoldier* hero : m_policy.GetHeroList(camp)) {
        for (const point place : SceneArenaRoad::Instance()->GetWay(hero->lineUpCell, camp)) {
            hero->AddMovePoint(place.x, place.y);
            events::headsFor(*hero, place);
        }
    }
}

// ---- Steps

void SceneArenaProcessor::Run() {
    if (m_phase == Phase::Idle || m_step == kLastStep) return;
    advanceClock();
    if (m_phase == Phase::Ending) {
        frontEnd().AddFPS();
        if (++m_endingSteps == kEndingSteps) EndBattle(true);
        return;
    }

    events::stepBegins(m_step);
    m_region.Walk();
    if (m_step % kStepsPerTurn == 0) {
        Processor();
        for (const Camp camp : kCamps) showBase(camp);
    }
    frontEnd().AddFPS();
    // Checked on every running step and not just on turns, so a camp that entered without a
    // building ends the fight on the first step.
    if (m_policy.GetBuildingNum(Camp::Attacker) == 0 || m_policy.GetBuildingNum(Camp::Defender) == 0) {
        m_phase = Phase::Ending;
        m_endingSteps = 0;
        StopWalk();
    }
    if (m_step % kStepsPerPackage == 0) events::packageUpTo(m_step);
}

bool SceneArenaProcessor::ResumeBattle() {
    // From step 5300 this makes at most 100 steps instead of 150, and from 5400 on it makes none
    // and just tells whether the battle is over.
    const int last = std::min(m_step + kResumeSteps, kLastResumedStep);
    while (!IsEnd() && m_step < last) Run();
    return IsEnd();
}

void SceneArenaProcessor::showBase(Camp camp) const {
    if (const CBaseObject* base = m_bases[static_cast<size_t>(camp)])
        frontEnd().SetArenaProgress(GetArenaPlayer(camp), base->GetCurrHP());
}

void SceneArenaProcessor::Processor() {
    events::turnBegins();
    const Camp first = BattleRandom(2) != 0 ? Camp::Defender : Camp::Attacker;
    RunBattle(first);
    RunBattle(getEnemyCamp(first));
    m_spells.Update(m_clock);
    m_policy.DealDeletedObject(m_step);
}

void SceneArenaProcessor::RunBattle(Camp camp) {
    for (CBaseSoldier* hero : m_policy.GetHeroList(camp)) {
        if (!hero->getAction()) continue;
        // Losing a dead target uses up the hero's turn: it neither picks another nor walks on
        // until the next one.
        if (hero->target && !hero->target->HasHP()) {
            hero->target = nullptr;
            continue;
        }
        // Asked once, so that one answer governs the skill, the choice of a target and the blow. A
        // hero still cooling down goes on to the range check and may stop or walk on, but picks no
        // new target.
        const bool loaded = hero->HasCooledDown(m_clock);
        if (loaded) m_spells.HeroCastSkill(*hero, E_Battle_State::Ready, m_clock);
        if (loaded && !hero->target)
            hero->target =
                m_policy.GetAttackNode(getEnemyCamp(camp), T_PolicyParameter::For(*hero, hero->preferredKind));
        const point cell = keepTargetInRange(*hero);
        if (!loaded || !hero->target) continue;

        // The reference keeps this victim even if a cast below changes hero->target. The attack
        // time is set before the casts, so it counts even when a skill makes the kill.
        CBaseObject& target = *hero->target;
        hero->lastAttack = m_clock;
        m_spells.HeroCastTalent(*hero, E_Battle_State::Attacking, m_clock);
        m_spells.HeroCastSkill(*hero, E_Battle_State::Active, m_clock);
        // A kill by a skill costs the rest of the camp their turn.
        if (!target.HasHP()) return;
        strike(*hero, target, cell);
    }
}

// A hero stands while it has a target in range, and otherwise follows its road. Returns the target's cell.
point SceneArenaProcessor::keepTargetInRange(CBaseSoldier& hero) {
    const point from = GetStage().GetNodeCellPostion(hero);
    // Without a target the distance to kNoCell does not matter: the next line could only clear a
    // pointer that is already null.
    const point cell = hero.target ? GetStage().GetNearestCell(*hero.target, from) : kNoCell;
    if (SceneBattlePolicy::getObjectRange(from, cell) > hero.maxRange) hero.target = nullptr;
    if (hero.target && hero.IsMoving()) {
        hero.Stop();
        events::pauses(hero);
    } else if (!hero.target && !hero.IsMoving()) {
        hero.ResumeMove();
        events::resumes(hero);
    }
    return cell;
}

void SceneArenaProcessor::strike(CBaseSoldier& hero, CBaseObject& target, point cell) {
    const E_GameAttack_State state = SceneBattleOperation::JudgeAttackState(hero, target);
    const int damage = m_formulas.BearAttackDamage(hero, target, state);
    const events::Blow blow(hero, target, state, hero.restoreHP(damage));
    blow.keepsPath();
    m_spells.HeroCastTalent(target, E_Battle_State::Hit, m_clock);

    // Reflected damage moves from the victim to the hero: of 400 with 100 reflected, the hero
    // bears 100 and the target 300. A hero who dies of it still lands the blow.
    const int reflected = target.spell.TakeReflected(damage);
    if (reflected != 0) {
        blow.reflected(hero.DamageHP(reflected));
        if (hero.GetIsDead()) fell(hero, blow, false);
    }
    blow.lands(cell, target.DamageHP(damage - reflected), 0, false);
    if (target.IsBuilding()) showBase(target.camp);
    // Read before fell, which may revive the victim, so stirRage learns whether the blow itself
    // was survived.
    const bool survived = target.HasHP();
    if (!survived) fell(target, blow, true);
    if (state != E_GameAttack_State::Dodged) stirRage(hero, target, survived, blow);
}

void SceneArenaProcessor::fell(CBaseObject& unit, const events::Blow& blow, bool mayRevive) {
    // A Dying talent that returns true ends the matter, with no removal and no change to the
    // renascence count. Below, mayRevive is tested first, so a hero killed by reflection does not
    // use a renascence.
    if (m_spells.HeroCastTalent(unit, E_Battle_State::Dying, m_clock)) return;
    mayRevive&& unit.UseRenascence() ? blow.defenderRevives() : m_policy.deleteINode(unit);
    unit.ModifyRenasceneTimes();
}

// ---- The end

void SceneArenaProcessor::StopWalk() {
    for (const Camp camp : kCamps) {
        for (CBaseSoldier* hero : m_policy.GetHeroList(camp)) {
            if (!hero->IsMoving()) continue;
            hero->ClearPath();
            events::halts(*hero);
            events::recordPathDropped(*hero);
        }
    }
}

int SceneArenaProcessor::GetWinner() const {
    // Before the first step, a field without buildings must not count as a win. If both camps lose
    // their last building in the same turn, the attacker wins, since only the defender's are
    // counted.
    return m_step > 0 && m_policy.GetBuildingNum(Camp::Defender) == 0;
}

void SceneArenaProcessor::EndBattle(bool report) {
    // The winner has to be read before clearField, because it depends on the buildings still
    // registered.
    if (const int winner = GetWinner(); report)
        frontEnd().ArenaBattleEnd(SceneArenaRoad::Instance()->GetHonor(winner != 0), winner);
    frontEnd().IsArenaBattle() ? events::packageUpTo(kLastStep) : events::discardBattle();
    clearField();
    m_bases = {};
    m_clock = 0;
    m_phase = Phase::Idle;
}
