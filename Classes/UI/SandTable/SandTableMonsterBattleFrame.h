// The HUD of a sand-table battle.
#pragma once

#include "UIKit/BaseFrame.h"

class SandTableMonsterBattleFrame : public BaseFrame {
public:
    static SandTableMonsterBattleFrame* Instance();
    static SandTableMonsterBattleFrame* m_pThis;
    // Once a second while shown.
    void Update(float dt);
};
