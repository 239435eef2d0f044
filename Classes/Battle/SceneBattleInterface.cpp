/*
 * Turns heroes, soldiers and taps into calls on the battle simulation, and hands the simulation's
 * losses and results to the current host screen. A drop by the player runs through a join helper,
 * which makes, places and registers the unit, and then into the report; wave units use the same
 * helpers but are not reported one by one. The set of allowed heroes and the random seed come from
 * server messages and have to arrive before Start and the first drop. Spells are followed by
 * polling their nodes, and the report leaves through SendFPS or a forced send. A small counter
 * delays the end of a spent attack.
 */
#include "Battle/SceneBattleInterface.h"

#include <span>

#include "Battle/BattleHost.h"
#include "Battle/HeroData.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Battle/Waves.h"
#include "Data/Records/Reward.h"
#include "Data/StaticDB.h"
#include "Model/DungePlayer.h"
#include "Model/Objects/Hero.h"
#include "Model/Objects/Soldier.h"
#include "Model/Player.h"
#include "Scene/Nodes/INode.h"

namespace {

constexpr uint8_t kStepsToFinish = 59;

SceneBattleProcessor& battle() {
    return *SceneBattleProcessor::Instance();
}

BattleHost& host() {
    return BattleHost::Current();
}

point positionOf(const INode& node) {
    return WholePoint(node.getPosition());
}

// Passes null through, so a push that yields no unit can be wrapped without a check of its own.
CBaseSoldier* placed(CBaseSoldier* unit, point position) {
    if (unit) unit->setPosition(position.x, position.y);
    return unit;
}

// Leaves the report to the caller, because a drop by the player and a wave are recorded
// differently.
CBaseSoldier* joinSoldier(uint16_t soldierId, uint8_t level, point position, GameObject* object) {
    CBaseSoldier* unit = placed(battle().PushSoldier(0, soldierId, level, object), position);
    battle().AddAttackerSoldier(unit);
    return unit;
}

CBaseSoldier* joinHero(const ZT_Hero_Data& hero, point position, GameObject* object) {
    CBaseSoldier* unit = placed(battle().PushZTHero(hero, object), position);
    battle().AddAttackerHero(unit);
    return unit;
}

}  // namespace

SceneBattleInterface* SceneBattleInterface::Instance() {
    static SceneBattleInterface instance;
    return &instance;
}

// ---- Set-up

void SceneBattleInterface::SetBattleMode(const MSG_RESP_BATTLE_OPERATION& msg) {
    m_report.SetMode(msg.reportMode);
    battle().SetRandomSeed(msg.seed);
}

void SceneBattleInterface::SetBattleBaseHero(const MSG_RESP_BATTLEBASEHERO& msg) {
    const std::span<const uint8_t> ids = Received(msg, msg.heroIds, msg.count);
    // Replaces the whole set instead of adding to it, so an empty message leaves no hero allowed
    // by id.
    m_allowedHeroes = {ids.begin(), ids.end()};
}

void SceneBattleInterface::SetDefenderBattlePower(uint32_t power, uint16_t plunderScale) {
    battle().GetPolicy().SetBattlePower(Camp::Defender, power);
    battle().SetPlunderScale(plunderScale);
}

void SceneBattleInterface::ClearBuildingText() {
    battle().ClearBuildingText();
}

void SceneBattleInterface::PushBuildingText(const MSG_DECORATIONS& sign) {
    battle().PushBuildingText(sign);
}

CBaseSoldier* SceneBattleInterface::PushDungeonHero(Hero* hero, int buildingId) {
    if (!hero) return nullptr;
    ZT_Hero_Data data = HeroDataOf(*hero, buildingId);
    // Changes only this copy; the hero itself keeps its talents.
    data.talentId = 0;
    data.talentSkillId = 0;
    CBaseSoldier* unit = battle().PushDefenderHero(data, hero);
    events::placed(*unit);
    return unit;
}

CBaseSoldier* SceneBattleInterface::PushDefenderHero(Hero* hero, int buildingId) {
    if (!hero) return nullptr;
    CBaseSoldier* unit = battle().PushDefenderHero(VeteranDataOf(*hero, buildingId), hero);
    // A hero with building id 0 joins without the placed event.
    if (buildingId != 0) events::placed(*unit);
    return unit;
}

CBaseSoldier* SceneBattleInterface::PushHeroBindBuild(Hero* hero, int buildingId) {
    return hero ? battle().PushHeroBindBuild(HeroDataOf(*hero, buildingId), hero) : nullptr;
}

CBaseSoldier* SceneBattleInterface::PushAttackerHero(INode* node, Hero* hero) {
    // Unlike joinHero, this does not register the unit through AddAttackerHero, and nothing is
    // reported.
    return node && hero ? placed(battle().PushZTHero(VeteranDataOf(*hero), hero), positionOf(*node)) : nullptr;
}

void SceneBattleInterface::TeamDungeonAddAttackerHero(INode* node, Hero* hero) {
    // In any other state the call does nothing. The allowed set is not consulted here, and the
    // hero is not entered in the report.
    if (!node || !hero || host().GetGameState() != E_Game_State::TeamDungeon) return;
    if (const CBaseSoldier* unit = joinHero(HeroDataOf(*hero), positionOf(*node), hero)) events::marksTarget(*unit);
}

void SceneBattleInterface::Start(E_Game_State state) {
    // Operations recorded before this point are lost, so drops belong after Start. The powers and
    // the league bonus below are set before the simulation starts.
    ClearOperationData();
    if (SceneBattleProcessor::AddAttackerHeroPower(state)) AddAttackerHeroList();
    if (state == E_Game_State::League) SetLeagueAddin();
    battle().StartBattle(state);
}

// Every hero that may join counts, whether or not it is dropped.
void SceneBattleInterface::AddAttackerHeroList() {
    const Player& player = *GetMainPlayer();
    battle().GetPolicy().SetBattlePower(Camp::Attacker, player.GetBattlePower());
    int power = 0;
    int levels = 0;
    for (const auto& [id, hero] : player.GetHeroes()) {
        // Reads the set that SetBattleBaseHero filled; if that message comes after Start, the sums
        // miss its heroes.
        if (!m_allowedHeroes.contains(hero->GetID())) continue;
        // A throwaway unit that only carries the hero's data into the power formula; it never
        // enters the battle. Two allowed heroes with powers 300 and 500 at levels 10 and 20 give
        // 800 and 30.
        CBaseSoldier unit;
        unit.SetIdentity(HeroDataOf(*hero));
        power += SceneBattleProcessor::GetHeroBattlePower(unit);
        levels += unit.level;
    }
    battle().GetRegion().SetAttackerHeroBattlePower(static_cast<uint32_t>(power));
    battle().GetRegion().SetAttackerHeroLevel(levels);
}

void SceneBattleInterface::SetLeagueAddin() {
    const auto power = static_cast<int>(GetMainPlayer()->GetBattlePower());
    // Without a title the call is skipped, and the simulation keeps the bonus it had.
    if (const T_NobilityInfo* title = StaticDB::Instance()->GetNobilityInfoByBattlePower(power))
        battle().SetLeagueHeroAddin(static_cast<int16_t>(title->LeagueHeroAttack),
                                    static_cast<int16_t>(title->LeagueHeroHP));
}

// ---- The player's operations

void SceneBattleInterface::AddAttackerSoldier(INode* node, Soldier* soldier) {
    if (!node || !soldier) return;
    // The level is the player's battle level for this kind of soldier, looked up by base id, not
    // read from the object.
    const auto level = static_cast<uint8_t>(GetMainPlayer()->GetBattleSoldierLevel(soldier->GetBaseID()));
    DropSoldier(soldier->GetBaseID(), level, positionOf(*node), soldier);
}

void SceneBattleInterface::AddAttackerHero(INode* node, Hero* hero) {
    if (node && hero && mayJoin(*hero)) DropHero(HeroDataOf(*hero), positionOf(*node), hero);
}

bool SceneBattleInterface::mayJoin(const Hero& hero) const {
    using enum E_Game_State;
    const E_Game_State state = host().GetGameState();
    // A dungeon whose player has user id 0 lets every hero in, whatever the server's set holds.
    const bool scripted = IsOneOf(state, Dungeon, SecondDungeon) && GetDungePlayer()->GetUserId() == 0;
    // Torch defence and team dungeon are open to all heroes too. Elsewhere, as in a league fight,
    // hero 12 joins only if 12 is in the set.
    return scripted || IsOneOf(state, TorchDefence, TeamDungeon) || m_allowedHeroes.contains(hero.GetID());
}

CBaseSoldier* SceneBattleInterface::DropSoldier(uint16_t soldierId, uint8_t level, point position, GameObject* object) {
    CBaseSoldier* unit = joinSoldier(soldierId, level, position, object);
    // A drop that made no unit is neither marked nor reported, so the report holds only drops that
    // took place.
    if (!unit) return nullptr;
    events::marksTarget(*unit);
    m_report.Add(OperationEntry::kSoldierDropped, soldierId, battle().GetStage().GetCellPosition(position));
    return unit;
}

CBaseSoldier* SceneBattleInterface::DropHero(const ZT_Hero_Data& hero, point position, GameObject* object) {
    CBaseSoldier* unit = joinHero(hero, position, object);
    if (!unit) return nullptr;
    events::marksTarget(*unit);
    // The id comes from the data and not from the object, which may be null.
    m_report.Add(OperationEntry::kHeroDropped, hero.uniqueId, battle().GetStage().GetCellPosition(position));
    return unit;
}

int SceneBattleInterface::PlayerCastMagic(int magicId, int level, int x, int y) {
    return battle().GetMagicManager().PlayerCastMagic(magicId, level, x, y);
}

void SceneBattleInterface::CastMagicFromPlayer(INode* node, int skillId) {
    if (node) CastMagic(skillId, positionOf(*node), node);
}

void SceneBattleInterface::CastMagic(int skillId, point position, INode* node) {
    // Comes before the cast, so the simulation has dealt with the player's operation by the time
    // the spell reaches it.
    battle().PlayerOperationInit();
    battle().GetMagicManager().CastMagicFromPlayer(node, static_cast<uint16_t>(skillId), position);
    // A spell is reported with its full position, where a dropped unit gives only its cell.
    m_report.Add(OperationEntry::kSpellCast, skillId, position);
}

void SceneBattleInterface::StopMagicFromPlayer(INode* node, int) {
    battle().GetMagicManager().StopMagicFromPlayer(node);
}

void SceneBattleInterface::CheckMagicTouch() {
    const SceneMagicManager& spells = battle().GetMagicManager();
    for (int slot = 0; slot < SceneMagicManager::kPlayerSlots; ++slot) {
        const INode* node = spells.GetMagicNode(slot);
        // MoveMagic stores the new position, so a node at rest is reported once and then stays
        // quiet. Going from (100, 40) to (103, 40) adds one entry; further checks add none until
        // it moves again.
        if (node && positionOf(*node) != spells.GetMagicPosition(slot)) MoveMagic(slot, positionOf(*node));
    }
}

void SceneBattleInterface::MoveMagic(int slot, point position) {
    battle().GetMagicManager().SetMagicPostion(slot, position);
    m_report.Add(OperationEntry::kSpellMoved, slot, position);
}

void SceneBattleInterface::SendFPS() {
    // Without frames there is nothing to vouch for, so neither a check value nor a send follows.
    if (!m_report.HasFrames()) return;
    m_report.AddCheck(SceneBattleProcessor::GetRandCheck());
    m_report.Send(false);
}

// ---- Waves

CBaseSoldier* SceneBattleInterface::AddMonsterAttackSoldier(point position, Soldier& soldier, uint8_t level) {
    // The unit itself gets no entry; AddMonsterAttackData records the wave by its frame number.
    m_report.MarkBusy();
    return joinSoldier(soldier.GetBaseID(), level, position, &soldier);
}

CBaseSoldier* SceneBattleInterface::AddMonsterAttackHero(point position, Hero& hero) {
    m_report.MarkBusy();
    return joinHero(HeroDataOf(hero), position, &hero);
}

void SceneBattleInterface::AddMonsterAttackData() {
    m_report.Add(OperationEntry::kDefensiveWave, battle().GetCurrFPS());
}

void SceneBattleInterface::AddHeroAttackData() {
    // The frame number is the whole content of the entry, so this has to be called in the frame in
    // which the wave comes.
    m_report.Add(OperationEntry::kTrialWave, battle().GetCurrFPS());
}

bool SceneBattleInterface::CheckTeamDefendFrame(int step) {
    for (const MonsterRush& wave : host().GetTeamDefendWaves()) {
        // The waves must be sorted by step. With waves at 10 and 20, step 10 spawns the first, 15
        // stops at the second and spawns nothing, 20 spawns it, and 21 runs off the end and gives
        // true. An empty list gives true at once.
        if (wave.step < step) continue;
        if (wave.step > step) return false;
        // Drawn once, so all groups of the wave come in from the same point, soldiers before
        // heroes.
        const point edge = Region::GetRandPos();
        for (const WaveSoldiers& group : wave.soldiers) waves::Spawn(group, edge);
        for (const WaveHeroes& group : wave.heroes) waves::Spawn(group, edge);
        return false;
    }
    return true;
}

// ---- Losses and the end

void SceneBattleInterface::BattleLosingSoldier(Camp owner, int soldierId, int barracksId) {
    host().SoldierLost(owner, soldierId, barracksId);
}

void SceneBattleInterface::BattleLosingHero(Camp owner, int heroId) {
    host().HeroLost(owner, heroId);
}

void SceneBattleInterface::BattleLosingBuilding(Camp owner, int buildingId, int fullHp) {
    host().BuildingLost(owner, buildingId, fullHp);
}

void SceneBattleInterface::MonsterSoldierDead(int soldierId) {
    host().MonsterSoldierDead(soldierId);
}

void SceneBattleInterface::MonsterHeroDead(int heroId) {
    host().MonsterHeroDead(heroId);
}

void SceneBattleInterface::SetDamageStar(int percent, int stars) {
    host().ShowDestruction(percent, stars);
}

void SceneBattleInterface::InitFinishFlag(int flag) {
    // A running count is not restarted by another 1, so repeated calls cannot put off the end; 0
    // always gets through.
    if (flag == 0 || m_finishCounter == 0) m_finishCounter = static_cast<uint8_t>(flag);
}

void SceneBattleInterface::CheckFinishFlag() {
    // A counter of 0 is idle and is not raised. Started at 1, it reaches 59 on the 59th call,
    // which ends the attack.
    if (m_finishCounter == 0 || m_finishCounter++ < kStepsToFinish) return;
    // Reset before the call, so the end is not triggered again at the next step.
    m_finishCounter = 0;
    FinishAttack();
}

void SceneBattleInterface::CheckFinishAttack() {
    host().CheckFinishAttack();
}

void SceneBattleInterface::FinishAttack() {
    host().FinishAttack();
}

void SceneBattleInterface::RequestFinishBattle() {
    host().FinishDefence();
}

void SceneBattleInterface::FlameBattleEnd(bool won) {
    // The last operations have to leave before the host closes the battle.
    SendRequestOperation(true);
    host().FinishTorchBattle(won);
}

bool SceneBattleInterface::IsBattleVideo() const {
    return host().GetShowing() == BattleHost::Showing::Fight;
}

bool SceneBattleInterface::IsBattleVideoEnd() const {
    return host().GetShowing() == BattleHost::Showing::Finish;
}

void SceneBattleInterface::GameMainDestroyBuilding(int buildingId) {
    GetMainPlayer()->DestroyBuilding(buildingId);
}

void SceneBattleInterface::test(int step) {
    GetMainPlayer()->BattleByFPS(step);
}
