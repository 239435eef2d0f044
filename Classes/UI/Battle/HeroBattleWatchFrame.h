// The HUD of a hero trial.
#pragma once

#include "Net/Messages/Fwd.h"
#include "UI/Battle/BattleFrame.h"
#include "UIKit/BaseFrame.h"

class HeroBattleWatchFrame : public BaseFrame {
public:
    static HeroBattleWatchFrame* Instance();

    void RespHeroBattleResult(const MSG_RESP_HERO_INVADE_RESULT& msg);
    void RespHeroBattleReward(const MSG_RESP_HERO_INVADE_REWARD& msg);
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

extern HeroBattleWatchFrame* g_pHeroBattleWatchFrame;
