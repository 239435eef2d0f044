// All that a running battle tells and asks of the game around it. Tests and benchmarks put their own in its place.
#pragma once

#include <cstdint>

#include "App/GameState.h"
#include "Battle/Simulation/BattleTypes.h"
#include "Net/Messages/Instance.h"
#include "Net/Messages/TeamDefend.h"

class GameObject;
struct MSG_REQUEST_CLIENT_OPERATION;

// One wave of a team defence.
struct MonsterRush {
    uint16_t step = 0;  // at which it arrives; a multiple of kStepsPerTurn
    std::vector<WaveSoldiers> soldiers;
    std::vector<WaveHeroes> heroes;
};

class BattleHost {
public:
    // What the battle's HUD is doing; only a battle on show is recorded.
    enum class Showing { Nothing, Fight, Finish };

    // The player model, the screens and the server link, unless replaced.
    static BattleHost& Current();
    // Null brings the game's own back. The host is not owned.
    static void Replace(BattleHost* host);

    virtual ~BattleHost() = default;

    virtual E_Game_State GetGameState() const = 0;
    virtual void SendReport(const MSG_REQUEST_CLIENT_OPERATION& report) = 0;
    virtual Showing GetShowing() const = 0;

    // Here the attacker's camp means the player's own.
    virtual void SoldierLost(Camp owner, int soldierId, int barracksId) = 0;
    virtual void HeroLost(Camp owner, int heroId) = 0;
    virtual void BuildingLost(Camp owner, int buildingId, int fullHp) = 0;
    virtual void ShowDestruction(int percent, int stars) = 0;
    virtual void CheckFinishAttack() = 0;
    virtual void FinishAttack() = 0;
    virtual void FinishTorchBattle(bool won) = 0;

    // ---- When the player defends

    // In the order of arrival.
    virtual const std::vector<MonsterRush>& GetTeamDefendWaves() const = 0;
    virtual void WaveArrived(int units) = 0;
    virtual void TrialWaveArrived(int heroes) = 0;
    virtual void MonsterSoldierDead(int soldierId) = 0;
    virtual void MonsterHeroDead(int heroId) = 0;
    virtual void FinishDefence() = 0;

    // ---- The arena

    virtual int GetArenaBattlePower(Camp camp) const = 0;
    virtual GameObject* GetArenaBase(int side) const = 0;
    virtual bool IsArenaShown() const = 0;
    virtual void InitArenaBar(int side, int maxHp) = 0;
    virtual void SetArenaBar(int side, int hp) = 0;
    virtual void FinishArena(int honour, int winner) = 0;
};
