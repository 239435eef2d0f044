// The HUD of a best-of-three fight.
#pragma once

#include "UIKit/BaseFrame.h"

class Best3BattleFrame : public BaseFrame {
public:
    static Best3BattleFrame* Instance();
    static Best3BattleFrame* m_pThis;
    // Once a second while shown.
    void Update(float dt);
};
