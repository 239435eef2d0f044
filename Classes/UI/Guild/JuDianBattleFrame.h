// The HUD of a territory battle.
#pragma once

#include "Net/Messages/Fwd.h"
#include "UIKit/BaseFrame.h"

class JuDianBattleFrame : public BaseFrame {
public:
    static JuDianBattleFrame* Instance();
    static JuDianBattleFrame* m_pThis;
    // Once a second while shown.
    void Update(float dt);
    void BattleRoundEnd();
    // A new battle is set up in the player model.
    void BattleInit();
    void ShowBattleReport(const MSG_RESP_TERRITORY_BATTLE_INFO* msg);
};
