// The arena's simulation: heroes walk fixed roads, fight what they meet, and the first base to fall decides.
#pragma once

#include <array>
#include <memory>

#include "Battle/Simulation/BattleField.h"

class SceneArenaProcessor : public BattleField {
public:
    static SceneArenaProcessor* Instance();
    static void Release();

    // The side that the arena's map and bars give a camp: 0 for the attacker.
    static constexpr int GetArenaPlayer(Camp camp) { return 1 - static_cast<int>(camp); }
    // A draw for the check sum of the operation report.
    static uint16_t GetRandCheck();

    void InitRegionInfo(int areaId);
    CBaseBuilding* PushBuilding(const EctypeBuilding& record, GameObject* object) {
        return pushBuilding(record, object);
    }
    void SetNobilityPower(int attacker, int defender) { m_formulas.SetNobilityPower(attacker, defender); }

    void StartBattle();
    // One step.
    void Run();
    // Runs up to five seconds at once; true when the battle has ended.
    bool ResumeBattle();
    // With `report` the winner is made known.
    void EndBattle(bool report);

    bool IsEnd() const { return m_phase == Phase::Idle; }
    // 1 when the attacker has won.
    int GetWinner() const;
    int GetBattleTime() const { return static_cast<int>(m_clock / 1000); }
    CBaseObject* GetBuilding(Camp camp) const { return m_policy.GetBuilding(camp); }

private:
    enum class Phase { Idle, Running, Ending };

    SceneArenaProcessor() { CreateProcessorUnit(nullptr); }

    void HeroInit(CBaseSoldier& hero, srt_BattleFunction& lead);
    void BuildingInit(CBaseBuilding& building, int heroHp);
    void RunWalk(Camp camp);
    void StopWalk();
    void Processor();
    void RunBattle(Camp camp);
    point keepTargetInRange(CBaseSoldier& hero);
    void strike(CBaseSoldier& hero, CBaseObject& target, point cell);
    void fell(CBaseObject& unit, const events::Blow& blow, bool mayRevive);
    void showBase(Camp camp) const;

    static std::unique_ptr<SceneArenaProcessor> m_This;

    Phase m_phase = Phase::Idle;
    int m_endingSteps = 0;
    std::array<const CBaseObject*, 2> m_bases{};  // by camp
};
