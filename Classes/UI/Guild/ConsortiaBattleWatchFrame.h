// The HUD of a guild battle.
#pragma once

#include "UI/Battle/BattleFrame.h"
#include "UIKit/BaseFrame.h"

struct MSG_RESP_CONSORTIA_BATTLE_RESULT;

class ConsortiaBattleWatchFrame : public BaseFrame {
public:
    static ConsortiaBattleWatchFrame* Instance();
    static ConsortiaBattleWatchFrame* m_pThis;
    void SetDamageStar(int percent, int stars);
    E_BattleStatus GetStatus() const;
    // Once a second while shown.
    void Update(float dt);
    void HeroDead(int heroId);
    // Lays a unit where the map was tapped: 1 soldier, 2 hero, else nothing.
    int SendSoldier(int* x, int* y);
    void RespConsortiaBattleResult(const MSG_RESP_CONSORTIA_BATTLE_RESULT& msg);
};
