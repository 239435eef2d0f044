// The HUD of a torch battle.
#pragma once

#include "UIKit/BaseFrame.h"

struct MSG_RESP_FLAME_DEFEND;

class FlameBattleFrame : public BaseFrame {
public:
    static FlameBattleFrame* Instance();
    static FlameBattleFrame* m_pThis;
    void BattleEnd(bool won);
    void SetFlameDefendInfo(const MSG_RESP_FLAME_DEFEND* msg);
    void Update(float dt);
};
