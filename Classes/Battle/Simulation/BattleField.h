// What the two simulations share: the four parts of a battle, its seed and its clock.
#pragma once

#include "Battle/Simulation/Region.h"
#include "Battle/Simulation/SceneBattleOperation.h"
#include "Battle/Simulation/SceneBattlePolicy.h"
#include "Battle/Simulation/SceneMagicManager.h"

class BattleField {
public:
    BattleField(const BattleField&) = delete;
    BattleField& operator=(const BattleField&) = delete;

    Region& GetRegion() { return m_region; }
    SceneBattlePolicy& GetPolicy() { return m_policy; }
    SceneMagicManager& GetMagicManager() { return m_spells; }
    const SceneStage& GetStage() const { return m_region.GetStage(); }

    void SetRandomSeed(uint32_t seed);
    // Every step and every unit that enters starts the stream afresh, from the next seed.
    void NextRandomize() { SetRandomSeed(m_seed + kSeedStride); }
    // The number of the present step.
    int GetCurrFPS() const { return m_step; }
    // Milliseconds since the start.
    uint32_t GetClock() const { return m_clock; }

    // The game object may be null.
    CBaseSoldier* PushZTHero(const ZT_Hero_Data& data, GameObject* object);
    CBaseSoldier* PushDefenderHero(const ZT_Hero_Data& data, GameObject* object);

    static int GetHeroBattlePower(const CBaseSoldier& hero);

protected:
    BattleField() = default;
    ~BattleField() = default;

    void CreateProcessorUnit(SceneBattleProcessor* processor);
    void advanceClock();
    // Empties the four parts.
    void clearField();
    CBaseBuilding* pushBuilding(const EctypeBuilding& record, GameObject* object);
    // Rage for the hero that took a landed blow, if it survived it, and for the hero that dealt it.
    static void stirRage(CBaseObject& attacker, CBaseObject& defender, bool survived, const events::Blow& blow);

    Region m_region;
    SceneBattlePolicy m_policy;
    SceneMagicManager m_spells;
    SceneBattleOperation m_formulas;
    uint32_t m_clock = 0;
    uint16_t m_step = 0;

private:
    uint32_t m_seed = 0;
};
