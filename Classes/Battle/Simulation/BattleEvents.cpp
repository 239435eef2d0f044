/*
 * Passes each event of the battle on to the ActionPlayer, which shows it on scene nodes, and to
 * the GameBattlePlayer, which records it for the replay. Showing is skipped for units without a
 * node, while recording does not depend on one. Simple events are free functions. Blow, Effect and
 * HeroEntry instead take a record from the recorder when constructed and fill it in as results
 * become known, so that record must stay in place for as long as they are used. Some events are
 * only shown and others only recorded.
 */
#include "Battle/Simulation/BattleEvents.h"

#include <algorithm>
#include <array>
#include <utility>

#include "Battle/Presentation/ActionPlayer.h"
#include "Battle/Replay/GameBattlePlayer.h"
#include "Battle/Replay/VideoEntries.h"
#include "Battle/Simulation/CBaseBuilding.h"
#include "Battle/Simulation/CBaseSoldier.h"
#include "Data/Records/Skill.h"
#include "Net/Messages/Building.h"

namespace events {
namespace {

using Command = MSG_BATTLE_REPLAY_COMMAND_SINGLE;
using Spell = MSG_BATTLE_SPELL_SINGLE;

// Stops the unit and clears its path in one go; walks and flights carry it unless newPath is
// false.
constexpr uint8_t kNewPath = video_flag::kStop | video_flag::kClearPath;
// Cast number given to the presentation for results that come from no skill. It differs from
// kNoCast, which is -1.
constexpr int kOutsideCasts = 0;
// Numbers are split in base 100 because each part, 0 to 99, fits a signed byte.
constexpr int kDigit = 100;

GameBattlePlayer& recorder() {
    return *GameBattlePlayer::Instance();
}

// Calls the presentation with the unit's node, if it has one.
template <class Function, class... Arguments>
void show(const CBaseObject& unit, Function function, Arguments... arguments) {
    if (INode* node = unit.GetINode()) (ActionPlayer::GetInstance()->*function)(node, arguments...);
}

void showAttack(const CBaseObject& attacker, const CBaseObject& target, point cell, int damage, int plunder,
                uint8_t attackFlags, E_GameAttack_State state) {
    // Needs a node on both sides; if either is missing, the attack is not shown.
    if (INode* victim = target.GetINode())
        show(attacker, &ActionPlayer::Attack, victim, Cell{cell.x, cell.y}, damage, false, plunder, attackFlags, false,
             static_cast<HitKind>(state));
}

void showHitPoints(const CBaseObject& unit) {
    const bool attacks = unit.camp == Camp::Attacker;
    if (unit.IsHero()) {
        show(unit, &ActionPlayer::InitCurHp_Dander, unit.GetMaxHP(), unit.GetCurrMp(), attacks);
    } else {
        show(unit, &ActionPlayer::InitCurHp, unit.GetMaxHP(), attacks);
    }
}

// The defaults make a command that carries only flags and names no destination cell.
void recordCommand(const CBaseObject& unit, uint8_t flags, int kind = Command::kWalk,
                   std::array<int, 4> bytes = {0, 0, Command::kNoCell, Command::kNoCell}) {
    Command& command = *recorder().AddGameObjectCommand(&unit);
    command.flags = flags;
    command.kind = static_cast<uint8_t>(kind);
    // Keeps the low eight bits of each value. Cells must stay within -128 to 127 to survive; guid
    // halves come back negative from 128 up and need masking when read.
    std::ranges::transform(bytes, command.bytes, [](int byte) { return static_cast<int8_t>(byte); });
}

}  // namespace

// ---- The recording

void battleBegins(E_Game_State state) {
    // The reset goes first, so that nothing of an earlier battle remains when the new recording
    // opens.
    recorder().Reset();
    recorder().GameVideoBegin(state);
}

void stepBegins(uint16_t step) {
    recorder().SetCurrFPS(step);
}

void turnBegins() {
    recorder().ResetIndexGuid();
}

void packageUpTo(uint16_t step) {
    recorder().PackageBattleMsg(step);
}

void discardSteps() {
    recorder().ClearBattleMsg();
}

void discardBattle() {
    recorder().Reset();
}

bool recordingStarts() {
    return recorder().SetStartREC();
}

void recordWhereabouts(const CBaseObject& unit, point cell, point destination) {
    // Units outside the recorder's moved set get no entry. The set is emptied by
    // whereaboutsRecorded, so that call belongs after the last unit.
    if (!recorder().GetMovedGameObject().contains(unit.GetPrimaryID())) return;
    recordCommand(unit, 0, Command::kPlace, {cell.x, cell.y, destination.x, destination.y});
}

void whereaboutsRecorded() {
    recorder().GetMovedGameObject().clear();
}

// ---- Units enter

void soldierEnters(const CBaseObject& soldier) {
    showHitPoints(soldier);
    recorder().AddGameObjectData(&soldier, 0, soldier.level, 0);
}

void sceneryEnters(const CBaseObject& building) {
    recorder().AddGameObjectData(&building, 0, building.level, 0);
}

void buildingEnters(const CBaseBuilding& building, uint32_t boundLevels) {
    showHitPoints(building);
    recorder().AddGameObjectData(&building, static_cast<uint32_t>(building.storedValue), building.level, boundLevels);
}

void signReads(const CBaseObject& building, const MSG_DECORATIONS& sign) {
    recorder().AddBuildingText({building.GetPrimaryID(), sign.text});
}

void placed(const CBaseObject& unit) {
    show(unit, &ActionPlayer::SetNodePosiont, unit.GetPosX(), unit.GetPosY(), unit.facing);
}

void stands(const CBaseObject& unit) {
    show(unit, &ActionPlayer::PlayAction, ActionType::Stand, unit.facing, 0, true);
}

void marksTarget(const CBaseObject& unit) {
    if (unit.target) show(*unit.target, &ActionPlayer::TargetTo);
}

void standsRevealed(const CBaseObject& trap) {
    show(trap, &ActionPlayer::Reveal);
    // The replay shows it too, where it stood, until the replay ends.
    recordCommand(trap, 0, Command::kReveal);
}

// Affects the presentation only; nothing is recorded.
void battleStops() {
    ActionPlayer::GetInstance()->SettleFallen();
}

void recordTarget(const CBaseObject& unit) {
    if (!unit.target) return;
    const uint16_t guid = unit.target->GetPrimaryID();
    // The guid is split into low and high byte: 4660 (0x1234) gives 52 and 18.
    recordCommand(unit, 0, Command::kAim, {guid, guid >> 8, Command::kNoCell, Command::kNoCell});
}

// Rage is noted as it stands now, while maxHp waits for complete, as talents may change it in
// between.
HeroEntry::HeroEntry(const CBaseObject& hero, uint32_t road)
    : m_hero(hero), m_record(recorder().AddGameObjectData(&hero, road, hero.level, 0)) {
    m_record->rage = hero.GetCurrMp();
}

void HeroEntry::complete(bool wounded) const {
    showHitPoints(m_hero);
    // showHitPoints hands over only the maximum, so a wounded hero's current value has to follow
    // it.
    if (wounded) show(m_hero, &ActionPlayer::SetCurHp, m_hero.GetCurrHP());
    m_record->maxHp = static_cast<uint32_t>(m_hero.GetMaxHP());
}

// ---- Movement

void halts(const CBaseObject& unit, bool inPlace) {
    // Buildings do not walk, so their nodes are left alone.
    if (unit.IsBuilding()) return;
    show(unit, &ActionPlayer::Stop, inPlace ? unit.GetPosX() : ActionPlayer::kNowhere,
         inPlace ? unit.GetPosY() : ActionPlayer::kNowhere);
    show(unit, &ActionPlayer::ClearPath);
}

void headsFor(const CBaseObject& unit, point position) {
    show(unit, &ActionPlayer::AddMovePoint, position.x, position.y, 0.0f);
}

void recordPathDropped(const CBaseObject& unit) {
    recordCommand(unit, kNewPath);
}

void recordWalk(const CBaseObject& unit, point from, point to, bool newPath) {
    recordCommand(unit, newPath ? kNewPath : 0, Command::kWalk, {from.x, from.y, to.x, to.y});
}

void recordFlight(const CBaseObject& unit, point position, bool newPath) {
    // Remainders come first, then hundreds: (1234, 567) is stored as 34, 67, 12, 5. Coordinates up
    // to 12799 fit.
    recordCommand(unit, newPath ? kNewPath : 0, Command::kFly,
                  {position.x % kDigit, position.y % kDigit, position.x / kDigit, position.y / kDigit});
}

void pauses(const CBaseObject& unit) {
    // Without ClearPath here and without kClearPath in the record, so that resumes can pick up the
    // same path.
    show(unit, &ActionPlayer::Stop, ActionPlayer::kNowhere, ActionPlayer::kNowhere);
    recordCommand(unit, video_flag::kStop);
}

void resumes(const CBaseObject& unit) {
    show(unit, &ActionPlayer::ResumeMove);
    recordCommand(unit, video_flag::kResume);
}

// ---- Blows

void lifeRestored(const CBaseObject& unit, int amount) {
    // Shown only. The life a blow steals reaches the replay through the constructor of Blow.
    show(unit, &ActionPlayer::ModifyHp, amount, kOutsideCasts, nullptr);
}

void shellLaunched(const CBaseObject& tower, const CBaseObject& target, point cell, uint8_t attackFlags) {
    const uint16_t guid = target.GetPrimaryID();
    recordCommand(tower, attackFlags, Command::kShell, {guid, guid >> 8, cell.x, cell.y});
    // The launch shows no damage or plunder.
    showAttack(tower, target, cell, 0, 0, attackFlags, E_GameAttack_State::Hit);
}

// All methods but splashes and reflected's display work on this one section. The path counts as
// dropped unless keepsPath is called.
Blow::Blow(const CBaseObject& attacker, const CBaseObject& defender, E_GameAttack_State state, int lifeStolen)
    : m_attacker(attacker), m_defender(defender), m_state(state), m_record(recorder().AddGameObjectSection(&attacker)) {
    m_record->flags = kNewPath;
    m_record->restored = lifeStolen;
    m_record->hitKind = static_cast<uint8_t>(state);
}

void Blow::keepsPath() const {
    // Takes away just the two path bits, so a kReviveTarget already set survives.
    m_record->flags &= static_cast<uint8_t>(~kNewPath);
}

void Blow::reflected(int damage) const {
    show(m_attacker, &ActionPlayer::HurtNode, damage, kOutsideCasts, HitKind::Normal);
    m_record->reflected = damage;
}

void Blow::lands(point cell, int damage, int plunder, bool spent) const {
    showAttack(m_attacker, m_defender, cell, damage, plunder, spent, m_state);
    m_record->target = m_defender.GetPrimaryID();
    m_record->damage = damage;
    m_record->detail = plunder;
    // A bool stored as a number: 1 when the attacker is used up, otherwise 0.
    m_record->attackFlags = spent;
    m_record->cellX = static_cast<int8_t>(cell.x);
    m_record->cellY = static_cast<int8_t>(cell.y);
}

// Written as a command of the defender's own, not into the blow's section, so one blow can splash
// many units.
void Blow::splashes(int damage) const {
    const int hitKind = static_cast<int>(m_state);
    show(m_defender, &ActionPlayer::HurtNode, damage, kOutsideCasts, static_cast<HitKind>(m_state));
    std::array<int, 4> digits{};
    // Lowest part first: 1234567 becomes 67, 45, 23, 1. Four parts hold up to 99999999. The loop
    // uses up `damage`, so it has to come after the display.
    for (int& digit : digits) digit = std::exchange(damage, damage / kDigit) % kDigit;
    recordCommand(m_defender, 0, m_state == E_GameAttack_State::Hit ? Command::kHurt : Command::kHurtAs + hitKind,
                  digits);
}

// Reads the current hit points, so they must be restored before this call.
void Blow::defenderRevives() const {
    show(m_defender, &ActionPlayer::ReviveNode, kOutsideCasts, m_defender.GetCurrHP());
    m_record->flags |= video_flag::kReviveTarget;
    m_record->revivedHp = m_defender.GetCurrHP();
}

void Blow::defenderRages(int gain) const {
    show(m_defender, &ActionPlayer::UpdateDander, gain);
    m_record->targetRage = static_cast<int16_t>(gain);
}

void Blow::attackerRages(int gain) const {
    show(m_attacker, &ActionPlayer::UpdateDander, gain);
    m_record->actorRage = static_cast<int16_t>(gain);
}

// ---- Spells

uint16_t playerCasts(int magicId, int level, point position) {
    // Level, id and coordinates are narrowed to the record's field sizes; larger values would
    // wrap.
    const MSG_BATTLE_INIT_SINGLE cast{.level = static_cast<uint8_t>(level),
                                      .kindAndSide = MSG_BATTLE_INIT_SINGLE::kPlayerCast,
                                      .staticId = static_cast<uint16_t>(magicId),
                                      .x = static_cast<uint16_t>(position.x),
                                      .y = static_cast<uint16_t>(position.y)};
    return recorder().AddGameObjectData(cast)->guid;
}

void playerSpellEnters(const CBaseObject& slot, const T_SkillInfo& skill) {
    recorder().AddGameObjectData(&slot, 0, skill.Lvl, 0);
}

void playerSpellMoves(const CBaseSoldier& slot) {
    recorder().AddGameObjectMagicMoving(&slot);
}

int skillLaunched(const CBaseObject& caster, const T_SkillInfo& skill, const CBaseObject* target, uint16_t heroBaseId) {
    const auto condition = static_cast<E_Battle_State>(skill.Condition);
    // Recorded before the node is looked up, so the replay has the cast even when there is nothing
    // to show and kNoCast is returned.
    Spell& record = *recorder().AddGameObjectSpell(&caster);
    record.cast = Spell::kLaunch;
    record.skillId = skill.Id;
    record.target = target ? target->GetPrimaryID() : 0;
    record.heroBaseId = heroBaseId;
    if (IsOneOf(condition, E_Battle_State::Active, E_Battle_State::Ready)) record.flags = video_flag::kEmptyRage;

    INode* node = caster.GetINode();
    if (!node) return kNoCast;
    return ActionPlayer::GetInstance()->LaunchSkill(node, skill.Id, target ? target->GetINode() : nullptr, heroBaseId);
}

void skillLasts(const CBaseObject& caster, const T_SkillInfo& skill) {
    // Shown but not recorded here, whereas skillEnds does both.
    show(caster, &ActionPlayer::AddAttackBuffer, skill.Id, 0);
}

void skillEnds(const CBaseObject& caster, uint16_t skillId) {
    Spell& record = *recorder().AddGameObjectSpell(&caster);
    record.cast = Spell::kEnd;
    record.skillId = skillId;
    show(caster, &ActionPlayer::RemoveAttackBuffer, skillId, 0);
}

void rageSpent(const CBaseObject& hero) {
    show(hero, &ActionPlayer::SetDander, 0);
    recorder().AddGameObjectSpell(&hero)->flags = video_flag::kEmptyRage;
}

void revives(const CBaseObject& unit) {
    show(unit, &ActionPlayer::ReviveNode, kOutsideCasts, unit.GetCurrHP());
    Spell& record = *recorder().AddGameObjectSpell(&unit);
    record.flags = video_flag::kReviveActor;
    // Negative hpChange means life gained, as in Effect::heals; damage is stored as positive.
    record.hpChange = -unit.GetCurrHP();
}

// Every method writes into the same record. hurts and heals share hpChange, and showsBuffer and
// recordBufferEnd share buffer, so the later call of a pair replaces the earlier.
Effect::Effect(const CBaseObject& unit, const T_SkillInfo& skill, int cast)
    : m_unit(unit), m_skillId(skill.Id), m_cast(cast), m_record(recorder().AddGameObjectSpell(&unit)) {
    m_record->skillId = skill.Id;
    m_record->cast = static_cast<int16_t>(cast);
}

void Effect::hurts(int damage, E_GameAttack_State state) const {
    show(m_unit, &ActionPlayer::HurtNode, damage, m_cast, static_cast<HitKind>(state));
    m_record->hpChange = damage;
    m_record->hitKind = static_cast<int8_t>(state);
}

void Effect::heals(int amount, const CBaseObject* drained) const {
    show(m_unit, &ActionPlayer::ModifyHp, amount, m_cast, nullptr);
    // Healing 250 is stored as -250. A drained unit, if given, is noted as the target.
    m_record->hpChange = -amount;
    if (drained) m_record->target = drained->GetPrimaryID();
}

void Effect::rageChanges(int change) const {
    show(m_unit, &ActionPlayer::UpdateDander, change);
    m_record->rage = static_cast<int16_t>(change);
}

void Effect::showsBuffer(uint8_t kind) const {
    show(m_unit, &ActionPlayer::AddBuffer, m_skillId, kind);
    m_record->buffer = kind;
}

// The end of a buffer is told from its start by the added kBufferRemoved. Recording and hiding are
// separate calls, so a caller that wants both must make both.
void Effect::recordBufferEnd(uint8_t kind) const {
    m_record->buffer = static_cast<uint8_t>(kind + Spell::kBufferRemoved);
}

void Effect::hidesBuffer(uint8_t kind) const {
    show(m_unit, &ActionPlayer::RemoveBuffer, m_skillId, kind);
}

void Effect::stops() const {
    // A building's node is not stopped, but the flag is recorded for it all the same.
    if (!m_unit.IsBuilding()) show(m_unit, &ActionPlayer::Stop, ActionPlayer::kNowhere, ActionPlayer::kNowhere);
    m_record->flags |= video_flag::kStop;
}

void Effect::moveSpeedChanges(int percent) const {
    // The presentation gets a factor, the record the percentage: 150 becomes 1.5 and 150.
    show(m_unit, &ActionPlayer::ModifyMoveSpeed, static_cast<float>(percent) / 100);
    m_record->moveSpeedPercent = static_cast<int16_t>(percent);
}

void Effect::attackSpeedChanges(int percent) const {
    show(m_unit, &ActionPlayer::ModifyAttackSpeed, static_cast<float>(percent) / 100);
}

void Effect::maxHpChanges() const {
    // This passes on the new maximum; the current value must be set after it.
    showHitPoints(m_unit);
    show(m_unit, &ActionPlayer::SetCurHp, m_unit.GetCurrHP());
}

}  // namespace events
