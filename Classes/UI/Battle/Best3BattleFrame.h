// The HUD of a best-of-three fight.
#pragma once

#include "Net/Messages/Fwd.h"
#include "UIKit/BaseFrame.h"

class Best3BattleFrame : public BaseFrame {
public:
    static Best3BattleFrame* Instance();
    static Best3BattleFrame* m_pThis;
    // Once a second while shown.
    void Update(float dt);
    // A round was fought: shows its result and sets up the next one.
    void ShowBattleRoundReport(const MSG_RESP_BEST3_BATTLE_ROUND* msg);
    // Before the player model counts the score gained.
    void ShowBattleReport(const MSG_RESP_BEST3_BATTLE_RESULT* msg);
};
