/*
 * Reaches the frame through GlobalFrame and m_pThis, with nothing to advance in Update().
 */
#include "UI/SandTable/SandTableMonsterBattleFrame.h"

#include "UIKit/FrameManager.h"

SandTableMonsterBattleFrame* SandTableMonsterBattleFrame::m_pThis = nullptr;

SandTableMonsterBattleFrame* SandTableMonsterBattleFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void SandTableMonsterBattleFrame::Update(float) {}

// Both report calls drop the result they receive, so nothing is kept for later.
void SandTableMonsterBattleFrame::ShowBattleReport(const MSG_RESP_SAND_TABLE_BATTLE_RESULT&) {}
void SandTableMonsterBattleFrame::ShowBattleSnatchReport(const MSG_RESP_SAND_TABLE_BATTLE_RESULT&) {}
