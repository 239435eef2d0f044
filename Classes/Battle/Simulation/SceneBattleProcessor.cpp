// The loop of a battle: its start, its steps and its end.
#include "Battle/Simulation/SceneBattleProcessor.h"

#include <utility>

#include "App/TimeUtil.h"
#include "Battle/SceneBattleInterface.h"
#include "Battle/Simulation/AStarWalk.h"
#include "Net/Messages/Dungeon.h"

namespace {

// Drives a battle step by step from StartBattle to EndBattle. Pushed units and bonus settings come
// first, StartBattle turns them into a running state, and Run then makes one step per call: units
// and shells move at each step, but units decide only on turn steps, through Process. Once
// hasEnded holds, m_stepsSinceStop leaves 0, decisions cease, and HumanBattleStop lets a few more
// steps pass before it reports the result and calls EndBattle.
constexpr uint8_t kStepsToHandOn = 10;
constexpr time_t kTerritorySeconds = 61;

SceneBattleInterface& frontEnd() {
    return *SceneBattleInterface::Instance();
}

}  // namespace

std::unique_ptr<SceneBattleProcessor> SceneBattleProcessor::m_This;

SceneBattleProcessor* SceneBattleProcessor::Instance() {
    if (!m_This) m_This.reset(new SceneBattleProcessor);
    return m_This.get();
}

// Destroys the instance; pointers from Instance() dangle afterwards, and the next call makes a
// fresh one.
void SceneBattleProcessor::Release() {
    m_This.reset();
}

SceneBattleProcessor::SceneBattleProcessor() {
    CreateProcessorUnit(this);
}

// ---- Set-up

void SceneBattleProcessor::InitRegionInfo(int areaId) {
    frontEnd().ClearOperationData();
    m_region.InitRegionInfo(areaId);
}

CBaseBuilding* SceneBattleProcessor::PushDungeonBuilding(const EctypeBuilding& record, GameObject* object) {
    return pushBuilding(record, object);
}

// A negative level index becomes 0 before it is narrowed; -1 would otherwise turn into 255.
CBaseBuilding* SceneBattleProcessor::PushDefenderBuilding(const MSG_RESP_BUILDINFO_TEMP& record, GameObject* object) {
    return pushBuilding({.stored = record.stored,
                         .buildingId = record.buildingId,
                         .x = record.x,
                         .y = record.y,
                         .levelIndex = static_cast<uint8_t>(record.levelIndex < 0 ? 0 : record.levelIndex),
                         .baseId = record.baseId},
                        object);
}

CBaseSoldier* SceneBattleProcessor::PushSoldier(uint16_t buildingId, uint16_t soldierId, uint8_t level,
                                                GameObject* object) {
    // Part of the shared random sequence: it happens once per pushed soldier, before the region is
    // asked, and not for heroes pushed by PushHeroBindBuild.
    NextRandomize();
    return m_region.PushSoldier(buildingId, soldierId, level, object);
}

CBaseSoldier* SceneBattleProcessor::PushHeroBindBuild(const ZT_Hero_Data& data, GameObject* object) {
    return m_region.PushHeroBindBuild(data, object);
}

void SceneBattleProcessor::SetLeagueHeroAddin(int16_t attackPercent, int16_t hpPercent) {
    m_leagueAttackPercent = attackPercent;
    m_leagueHpPercent = hpPercent;
}

// ---- Start and end

void SceneBattleProcessor::Reset() {
    m_state = E_Game_State::None;
    m_clock = 0;
    m_step = 0;
    m_totalBuildingHp = m_destroyedBuildingHp = 0;
    m_townHallDown = false;
    m_stepsSinceStop = 0;
    m_finishCheckDue = false;
    m_barrages.clear();
    ClearRobResource();
    frontEnd().InitFinishFlag(0);
}

void SceneBattleProcessor::StartBattle(E_Game_State state) {
    NextRandomize();
    Reset();
    // Has to follow Reset, which sets the state to None.
    m_state = state;
    events::battleBegins(state);
    // Empties the lists before BattleInit makes combatants of the pushed units.
    m_policy.BattleBegin();
    m_spells.EndBattle();
    AStarWalk::Instance()->setMapHandler(m_region.GetObstacle());
    BattleInit();
}

void SceneBattleProcessor::EndBattle() {
    // Decided before Reset, while m_state still tells the mode.
    if (m_state == E_Game_State::AttackPlayer && (frontEnd().IsBattleVideo() || frontEnd().IsBattleVideoEnd())) {
        events::packageUpTo(kLastStep);
    } else {
        events::discardBattle();
    }
    clearField();
    Reset();
    ClearBuildingText();
    SetPlunderScale(0);
    SetLeagueHeroAddin(0, 0);
    SetTerritoryStartTime(0);
    SetTerritoryBuff(0);
    SetTerritoryRewardBuff(0);
}

// ---- Steps

void SceneBattleProcessor::Run() {
    if (m_state == E_Game_State::None || m_step == kLastStep) return;
    advanceClock();
    events::turnBegins();
    events::stepBegins(m_step);

    // After the stop no unit decides any more, but walking and shells in the air go on below.
    const bool unitsAct = m_stepsSinceStop == 0 && m_step % kStepsPerTurn == 0;
    if (unitsAct) frontEnd().CheckMagicTouch();
    frontEnd().AddFPS();
    m_region.Walk();
    BarbetteFly();
    BarbetteCallBack();
    if (unitsAct) Process();

    frontEnd().SendFPS();
    // The flag is lowered before the call, so a request raised during the check is kept for the
    // next step.
    if (std::exchange(m_finishCheckDue, false)) frontEnd().CheckFinishAttack();
    frontEnd().CheckFinishFlag();
    // Process may have set the counter just above, so the stopping step itself already counts.
    if (m_stepsSinceStop != 0) HumanBattleStop();

    // If HumanBattleStop has just ended the battle, the state is None and this branch is taken.
    if (m_state != E_Game_State::AttackPlayer) {
        events::discardSteps();
    } else if (frontEnd().IsBattleVideo() && m_step % kStepsPerPackage == 0) {
        events::packageUpTo(m_step);
    }
}

void SceneBattleProcessor::Process() {
    // The home map's villagers search with the same path finder.
    AStarWalk::Instance()->setMapHandler(m_region.GetObstacle());
    // Must precede both alerts, since the policy's BarrackAlert only appends to its lists.
    m_policy.ClearAlertFoeman();
    TrapBomb();
    FortificationAI();
    // One draw per turn decides which defenders act before the attackers and which after: 0 puts
    // heroes first and garrisons last. It is drawn even if there are no defenders, to keep the
    // sequence.
    const bool heroesFirst = BattleRandom(2) == 0;
    heroesFirst ? HeroAlert() : BarrackAlert();
    AttackerAI();
    heroesFirst ? BarrackAlert() : HeroAlert();
    m_spells.Update(m_clock);
    // Comes before hasEnded, which counts listed buildings: one that was queued in this turn must
    // be off the list to count as lost.
    if (m_policy.DealDeletedObject(m_step)) AttackerNone();
    if (!hasEnded()) return;
    m_stepsSinceStop = 1;
    // The traps count in the city's hit points, so the percent stops short of 100 while one stands.
    for (const CBaseBuilding* trap : m_policy.GetTrapObject()) events::standsRevealed(*trap);
    events::battleStops();
}

bool SceneBattleProcessor::hasEnded() {
    using enum E_Game_State;
    // Walls and traps do not count here, but a defending hero with preset hit points does.
    const bool razed = m_policy.GetBuildingNum(Camp::Defender) == 0;
    const auto beaten = [this](Camp camp) { return GameObjectNum(camp) == 0; };
    switch (m_state) {
        case AttackPlayer:
        case Dungeon:
        case GuildBoss:
        case DefensiveBattle:
        case HeroTrial:
        case League:
        case SecondDungeon:
        case GuildBattle:
        case TerritoryBoss: return razed;
        case TeamDungeon: return razed && beaten(Camp::Defender);
        case TeamDefendBattle: return razed || (frontEnd().CheckTeamDefendFrame(m_step) && beaten(Camp::Attacker));
        case TorchDefence:
        case SandTableMonster:
        case SandTablePlayer:
        case SandTableBoss:
        case Best3: return beaten(Camp::Attacker) || beaten(Camp::Defender);
        // The one rule that goes by the device's clock.
        case TerritoryBattle:
            // A start at second 1000 ends the battle at 1061 at the latest turn check that
            // follows, even with both camps alive.
            return beaten(Camp::Attacker) || beaten(Camp::Defender) ||
                   NowSeconds() - m_territoryStart >= kTerritorySeconds;
        default: return false;
    }
}

void SceneBattleProcessor::HumanBattleStop() {
    // The counter is 1 at the stop and this runs in that same step, so the tenth call, nine steps
    // later, reaches 11 and goes on.
    if (++m_stepsSinceStop <= kStepsToHandOn) return;
    if (playerDefends()) {
        frontEnd().RequestFinishBattle();
    } else if (m_state == E_Game_State::TorchDefence) {
        frontEnd().FlameBattleEnd(GameObjectNum(Camp::Defender) == 0);
    } else {
        frontEnd().FinishAttack();
    }
    if (m_state == E_Game_State::AttackPlayer && frontEnd().IsBattleVideo()) events::packageUpTo(kLastStep);
    // Comes last: it clears the field and the state, which the choices above still read.
    EndBattle();
}

// ---- During the battle

uint16_t SceneBattleProcessor::GetRandCheck() {
    // Uses the battle's own random draws, so an extra or missing call shifts what follows.
    return static_cast<uint16_t>(BattleRandom(1000));
}

void SceneBattleProcessor::AddAttackerSoldier(CBaseSoldier* soldier) {
    if (!soldier) return;
    SoldierInit(*soldier, Camp::Attacker);
    AttackerTargetTo(*soldier);
}

void SceneBattleProcessor::AddAttackerHero(CBaseSoldier* hero) {
    if (!hero) return;
    HeroInit(*hero, true);
    AttackerTargetTo(*hero);
}

void SceneBattleProcessor::ClearBattleObject(Camp camp) {
    // The units are only queued here; DealDeletedObject removes them from the region at a later
    // turn.
    m_policy.ClearBattleVar(camp);
    NextRandomize();
}

void SceneBattleProcessor::GetLeftLineUpLeftHp(std::map<int, int>& hp, Camp camp) const {
    // Heroes already off the list get no entry, and entries present in the map beforehand stay.
    for (const CBaseSoldier* hero : m_policy.GetHeroList(camp)) hp[hero->unitId] = hero->GetCurrHP();
}

void SceneBattleProcessor::GetLeftLineUpLeftMp(std::map<int, uint16_t>& mp, Camp camp) const {
    for (const CBaseSoldier* hero : m_policy.GetHeroList(camp)) mp[hero->unitId] = hero->GetCurrMp();
}

void SceneBattleProcessor::StartREC() {
    using enum E_Game_State;
    // The excluded modes return before recordingStarts is called at all.
    if (IsOneOf(m_state, Dungeon, GuildBoss, SecondDungeon, TerritoryBoss) || !events::recordingStarts()) return;
    const auto record = [this](const SoldierList& units) {
        for (const CBaseSoldier* unit : units) {
            const point end = unit->GetMoveTargetCellId();
            // A target cell with x of 0 counts as no destination, so the unit is recorded as
            // standing.
            const bool underWay = unit->IsMoving() && end.x > 0;
            events::recordWhereabouts(*unit, cellOf(*unit),
                                      underWay ? GetStage().GetCellPosition(end) : events::kNowhere);
        }
    };
    // Goes by barracks id and covers garrisoned defenders only; soldiers without a barracks and
    // attackers are not recorded.
    for (const auto& [barracks, garrison] : m_policy.GetBarrack()) record(garrison);
    record(m_policy.GetHeroList(Camp::Defender));
    events::whereaboutsRecorded();
}
