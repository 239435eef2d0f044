// The HUD of a torch battle.
#pragma once

#include "UIKit/BaseFrame.h"

class FlameBattleFrame : public BaseFrame {
public:
    static FlameBattleFrame* Instance();
    static FlameBattleFrame* m_pThis;
    void BattleEnd(bool won);
};
