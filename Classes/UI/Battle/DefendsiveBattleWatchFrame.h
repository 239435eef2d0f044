// The HUD of a monster siege: the waves of one level march on the player's own city one after another. After each
// wave passed a prize may be drawn and revealed from a box; the prizes of the run are summed for the result screen,
// which a lost wave or the level's last one brings up.
#pragma once

#include <map>

#include "Net/Messages/Fwd.h"
#include "UI/Battle/SiegeWatchFrame.h"

class DefendsiveBattleWatchFrame : public SiegeWatchFrame {
public:
    DefendsiveBattleWatchFrame();
    static DefendsiveBattleWatchFrame* Instance();

    void Show() override;
    void RespInstanceStatus(const MSG_RESP_INSTANCE_STATUS& msg);
    void RespInstanceReward(const MSG_RESP_INSTANCE_REWARD& msg);
    // True finishes the wave, false goes home.
    void EndBattle(bool finish);
    // The wave's units are on the field.
    void BattleBegin(int units);
    void TryStartBattle(int battleId);
    // Leaves the result for the city.
    void ReturnHome();
    // The summed prize of a kind, 0 for a kind not won.
    int GetTally(int kind) const;

private:
    void _initData() override;
    void _timeUp(E_DefensiveBattleStatus status) override;
    bool _countsKillsIn(E_Game_State state) const override;
    void _entered(E_DefensiveBattleStatus status) override;

    void UpdateUI();
    void StartNextBattle();
    void BattleFail();
    void BattleComplete(bool rewardFollows);
    void _sayHeld();
    void BattleDelayEnd();
    void ShowReward();
    void ShowRewardDone();
    void TryStartNextBattle();
    void _showReport(bool defeat);
    void _listItemRotationEndEvt(D_Control* node);
    int _currentBattle() const;

    bool m_continuing = false;   // a wave of this run has been passed
    std::map<int, int> m_tally;  // prizes by kind
};

extern DefendsiveBattleWatchFrame* g_pDefensiveBattleWatchFrame;
