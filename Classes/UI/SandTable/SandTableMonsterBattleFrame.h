// The HUD of a sand-table battle.
#pragma once

#include "Net/Messages/Fwd.h"
#include "UIKit/BaseFrame.h"

class SandTableMonsterBattleFrame : public BaseFrame {
public:
    static SandTableMonsterBattleFrame* Instance();
    static SandTableMonsterBattleFrame* m_pThis;
    // The end of a battle, and of a snatch, with its report.
    void ShowBattleReport(const MSG_RESP_SAND_TABLE_BATTLE_RESULT& result);
    void ShowBattleSnatchReport(const MSG_RESP_SAND_TABLE_BATTLE_RESULT& result);
    // Once a second while shown.
    void Update(float dt);
};
