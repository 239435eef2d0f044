// The simulation's only way to the eye: each visible event is told to the presentation, when the unit has a scene
// node, and to the recorder. Units are handed over as constants, so nothing here can change the course of a battle.
#pragma once

#include "App/GameState.h"
#include "Battle/Simulation/BattleTypes.h"
#include "Engine/Geometry.h"

class CBaseBuilding;
struct MSG_BATTLE_INIT_SINGLE;
struct MSG_BATTLE_SECTION_SINGLE;
struct MSG_BATTLE_SPELL_SINGLE;
struct MSG_DECORATIONS;
struct T_SkillInfo;

namespace events {

// The presentation numbers the casts that it shows, to hold their results back until the skill lands.
constexpr int kNoCast = -1;
// The end of a recorded walk that leads nowhere.
constexpr point kNowhere{-128, -128};

// ---- The recording

void battleBegins(E_Game_State state);
void stepBegins(uint16_t step);
void turnBegins();
// Writes out the steps before this one; kLastStep closes the replay.
void packageUpTo(uint16_t step);
void discardSteps();
void discardBattle();
// For a battle under way; false when it is recorded already.
bool recordingStarts();
// Records where a unit is that has walked before the recording began, and where it is heading.
void recordWhereabouts(const CBaseObject& unit, point cell, point destination);
void whereaboutsRecorded();

// ---- Units enter

void soldierEnters(const CBaseObject& soldier);
void sceneryEnters(const CBaseObject& building);
void buildingEnters(const CBaseBuilding& building, uint32_t boundLevels);
void signReads(const CBaseObject& building, const MSG_DECORATIONS& sign);
void placed(const CBaseObject& unit);
void stands(const CBaseObject& unit);
void marksTarget(const CBaseObject& unit);
void recordTarget(const CBaseObject& unit);
// A hidden trap that nothing set off comes into sight as the battle ends: it is what kept the city from being razed.
void standsRevealed(const CBaseObject& trap);
// The buildings that the battle has counted destroyed fall where they stand, whatever blows are still on their way.
void battleStops();

// Recorded before the talents that fire on entry, and completed after them.
class HeroEntry {
public:
    HeroEntry(const CBaseObject& hero, uint32_t road);
    void complete(bool wounded) const;

private:
    const CBaseObject& m_hero;
    MSG_BATTLE_INIT_SINGLE* m_record;
};

// ---- Movement

// The node stops and forgets its path; with `inPlace` even in mid-jump, and where the unit is.
void halts(const CBaseObject& unit, bool inPlace = false);
void headsFor(const CBaseObject& unit, point position);
void recordPathDropped(const CBaseObject& unit);
void recordWalk(const CBaseObject& unit, point from, point to, bool newPath = true);
void recordFlight(const CBaseObject& unit, point position, bool newPath = true);
// These keep the path.
void pauses(const CBaseObject& unit);
void resumes(const CBaseObject& unit);

// ---- Blows

void lifeRestored(const CBaseObject& unit, int amount);
void shellLaunched(const CBaseObject& tower, const CBaseObject& target, point cell, uint8_t attackFlags);

// One blow and what comes of it.
class Blow {
public:
    Blow(const CBaseObject& attacker, const CBaseObject& defender, E_GameAttack_State state, int lifeStolen);

    // An arena hero only pauses on its road.
    void keepsPath() const;
    void reflected(int damage) const;
    // `spent`: the attacker is used up by it.
    void lands(point cell, int damage, int plunder, bool spent) const;
    void splashes(int damage) const;
    void defenderRevives() const;
    void defenderRages(int gain) const;
    void attackerRages(int gain) const;

private:
    const CBaseObject& m_attacker;
    const CBaseObject& m_defender;
    E_GameAttack_State m_state;
    MSG_BATTLE_SECTION_SINGLE* m_record;
};

// ---- Spells

// Returns the guid of the spell's node in the replay.
uint16_t playerCasts(int magicId, int level, point position);
void playerSpellEnters(const CBaseObject& slot, const T_SkillInfo& skill);
void playerSpellMoves(const CBaseSoldier& slot);
// Returns the cast's number.
int skillLaunched(const CBaseObject& caster, const T_SkillInfo& skill, const CBaseObject* target, uint16_t heroBaseId);
void skillLasts(const CBaseObject& caster, const T_SkillInfo& skill);
void skillEnds(const CBaseObject& caster, uint16_t skillId);
void rageSpent(const CBaseObject& hero);
void revives(const CBaseObject& unit);

// What one skill does to one unit.
class Effect {
public:
    Effect(const CBaseObject& unit, const T_SkillInfo& skill, int cast);

    void hurts(int damage, E_GameAttack_State state = E_GameAttack_State::Hit) const;
    void heals(int amount, const CBaseObject* drained = nullptr) const;
    void rageChanges(int change) const;
    void showsBuffer(uint8_t kind) const;
    void recordBufferEnd(uint8_t kind) const;
    void hidesBuffer(uint8_t kind) const;
    void stops() const;
    void moveSpeedChanges(int percent) const;
    void attackSpeedChanges(int percent) const;
    void maxHpChanges() const;

private:
    const CBaseObject& m_unit;
    uint16_t m_skillId;
    int m_cast;
    MSG_BATTLE_SPELL_SINGLE* m_record;
};

}  // namespace events
