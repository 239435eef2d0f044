// The HUD of a territory battle.
#pragma once

#include "UIKit/BaseFrame.h"

class JuDianBattleFrame : public BaseFrame {
public:
    static JuDianBattleFrame* Instance();
    static JuDianBattleFrame* m_pThis;
    // Once a second while shown.
    void Update(float dt);
    void BattleRoundEnd();
};
