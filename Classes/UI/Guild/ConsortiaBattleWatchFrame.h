// The HUD of a guild battle.
#pragma once

#include "UIKit/BaseFrame.h"

class ConsortiaBattleWatchFrame : public BaseFrame {
public:
    static ConsortiaBattleWatchFrame* Instance();
    static ConsortiaBattleWatchFrame* m_pThis;
    void SetDamageStar(int percent, int stars);
};
