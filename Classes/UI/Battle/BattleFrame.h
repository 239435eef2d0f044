// The HUD of attacks, dungeons and replays.
#pragma once

#include "UIKit/BaseFrame.h"

class BattleFrame : public BaseFrame {
public:
    static BattleFrame* Instance();
    // The "end battle" alert has closed: shows the result of a finished battle, and otherwise resets the opponent,
    // the villagers and the recorder and goes home.
    void EndBattleFromAlert();
};

extern BattleFrame* g_pBattleFrame;
