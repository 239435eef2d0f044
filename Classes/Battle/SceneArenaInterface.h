// Builds an arena fight from the arena screen's line-ups, and reports the attacker's to the server.
#pragma once

#include <vector>

#include "Battle/OperationReport.h"
#include "Scene/Nodes/INode.h"

class Hero;
struct T_NobilityInfo;

class SceneArenaInterface {
public:
    static SceneArenaInterface* Instance();

    // An attacker starts where its node stands, a defender somewhere on its cell.
    void AddAttackerHero(INode* node, Hero* hero, uint8_t cell);
    void AddDefenderHero(INode* node, Hero* hero, uint8_t cell);
    void ResetAttackerHero() { m_attackers.clear(); }
    void SetBattleMode(const MSG_RESP_BATTLE_OPERATION& msg);
    // Whether operations are reported.
    bool GetArenaBattleMode() const { return m_report.IsOn(); }

    void StartBattle();
    // With `report` the screen is told who has won.
    void EndBattle(bool report);

    // ---- For the simulation

    void ArenaBattleEnd(int honour, int winner);
    void SetArenaProgress(int side, int hp);
    void InitArenaProgressMax(int side, int hp);
    // Whether the screen shows a fight or its result.
    bool IsArenaBattle() const;
    void AddFPS();
    void SendRequestOperation(bool force) { m_report.Send(force); }

private:
    struct sttArenaHero {
        engine::Ref<INode> node;
        Hero* hero;
        uint8_t cell;
    };

    static constexpr uint8_t kFramesPerReport = 120;

    SceneArenaInterface() = default;

    static void SetNobilityPower(const T_NobilityInfo* attacker, const T_NobilityInfo* defender);
    static void pushDefender(const sttArenaHero& entry);
    void pushAttacker(const sttArenaHero& entry);
    static void pushBase(Camp camp);
    void clearLineUps();

    OperationReport m_report{kFramesPerReport};
    std::vector<sttArenaHero> m_attackers;
    std::vector<sttArenaHero> m_defenders;
};
