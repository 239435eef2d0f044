// A battle without window, scene or server: the city's grid, and a host that only notes what it is told.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Battle/BattleHost.h"
#include "Battle/SceneBattleInterface.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Net/Messages/Battle.h"

// Makes the game's own tables ready.
void LoadShippedTables();

class Battleground : public BattleHost {
public:
    explicit Battleground(uint32_t seed = 1, bool reporting = false);
    ~Battleground() override;

    // Buildings get the ids 1, 2, 3 ... in the order of the calls.
    CBaseBuilding& build(int baseId, point cell, int level = 1, int stored = 0);
    // A closed ring of wall pieces, between the pieces on these two corners.
    void wallIn(int baseId, point first, point last, int level = 1);
    void start(E_Game_State mode = E_Game_State::AttackPlayer);
    CBaseSoldier& drop(int soldierId, point cell, int level = 1);
    CBaseSoldier& drop(const ZT_Hero_Data& hero, point cell);
    void run(int steps);
    // The number of steps that it took; -1 when `limit` steps did not bring it about.
    int runUntil(const std::function<bool()>& done, int limit = 180 * kStepsPerSecond);

    point centreOf(point cell) const { return WholePoint(battle.GetStage().GetMapPositionByCell(cell)); }
    point cellOf(const CBaseObject& unit) const { return battle.GetStage().GetNodeCellPostion(unit); }
    bool hasEnded() const { return battle.GetGameState() == E_Game_State::None; }
    // Changes with any difference in the state of any unit.
    uint64_t fingerprint(uint64_t previous = 0) const;

    SceneBattleProcessor& battle = *SceneBattleProcessor::Instance();
    SceneBattleInterface& frontEnd = *SceneBattleInterface::Instance();

    // What the battle is told.
    E_Game_State state = E_Game_State::None;
    std::vector<MonsterRush> teamWaves;
    std::array<int, 2> arenaPower{};  // by camp

    // What it has said.
    std::vector<std::string> told;
    std::vector<MSG_REQUEST_CLIENT_OPERATION> reports;
    std::array<int, 2> arenaBarMax{};  // by side
    std::array<int, 2> arenaBar{};

private:
    E_Game_State GetGameState() const override { return state; }
    void SendReport(const MSG_REQUEST_CLIENT_OPERATION& report) override { reports.push_back(report); }
    Showing GetShowing() const override { return Showing::Nothing; }
    void SoldierLost(Camp owner, int soldierId, int barracksId) override {
        note("soldier", {int(owner), soldierId, barracksId});
    }
    void HeroLost(Camp owner, int heroId) override { note("hero", {int(owner), heroId}); }
    void BuildingLost(Camp owner, int buildingId, int fullHp) override {
        note("building", {int(owner), buildingId, fullHp});
    }
    void ShowDestruction(int percent, int stars) override { note("stars", {percent, stars}); }
    void CheckFinishAttack() override { note("check"); }
    void FinishAttack() override { note("finish"); }
    void FinishTorchBattle(bool won) override { note("torch", {won}); }
    const std::vector<MonsterRush>& GetTeamDefendWaves() const override { return teamWaves; }
    void WaveArrived(int units) override { note("wave", {units}); }
    void TrialWaveArrived(int heroes) override { note("trial", {heroes}); }
    void MonsterSoldierDead(int soldierId) override { note("monster", {soldierId}); }
    void MonsterHeroDead(int heroId) override { note("invader", {heroId}); }
    void FinishDefence() override { note("defence"); }
    int GetArenaBattlePower(Camp camp) const override { return arenaPower[static_cast<size_t>(camp)]; }
    GameObject* GetArenaBase(int) const override { return nullptr; }
    bool IsArenaShown() const override { return false; }
    void InitArenaBar(int side, int maxHp) override { arenaBarMax.at(side) = maxHp; }
    void SetArenaBar(int side, int hp) override { arenaBar.at(side) = hp; }
    void FinishArena(int honour, int winner) override { note("arena", {honour, winner}); }

    void note(std::string what, std::initializer_list<int> values = {});

    uint16_t m_lastBuildingId = 0;
};
