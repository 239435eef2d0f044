// The HUD of a defensive battle.
#pragma once

#include "UI/Battle/BattleFrame.h"
#include "Net/Messages/Fwd.h"
#include "UIKit/BaseFrame.h"

class DefendsiveBattleWatchFrame : public BaseFrame {
public:
    static DefendsiveBattleWatchFrame* Instance();

    void RespInstanceStatus(const MSG_RESP_INSTANCE_STATUS& msg);
    void RespInstanceReward(const MSG_RESP_INSTANCE_REWARD& msg);
    void EndBattle(bool abandoned);
    void BattleBegin(int units);
    void MonsterSoldierDead(int soldierId);
    void MonsterHeroDead(int heroId);
    void RequestFinishBattle();
    E_BattleStatus GetStatus() const;
    // Once a second while shown.
    void Update(float dt);
    // Leaves the result for the city.
    void ReturnHome();
};

extern DefendsiveBattleWatchFrame* g_pDefensiveBattleWatchFrame;
