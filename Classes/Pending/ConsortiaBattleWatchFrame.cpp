/*
 * Supplies the watch frame through GlobalFrame and answers battle calls with fixed values, as the
 * event handlers keep no state.
 */
#include "UI/Guild/ConsortiaBattleWatchFrame.h"

#include "UIKit/FrameManager.h"

ConsortiaBattleWatchFrame* ConsortiaBattleWatchFrame::m_pThis = nullptr;

ConsortiaBattleWatchFrame* ConsortiaBattleWatchFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void ConsortiaBattleWatchFrame::SetDamageStar(int percent, int stars) {}

// Yields Prepare whatever SetDamageStar, HeroDead or a result message passed in before.
E_BattleStatus ConsortiaBattleWatchFrame::GetStatus() const {
    return E_BattleStatus::Prepare;
}

void ConsortiaBattleWatchFrame::HeroDead(int) {}

void ConsortiaBattleWatchFrame::Update(float) {}

// Returns 0 and leaves both int targets unwritten, so a caller must set them before reading them.
int ConsortiaBattleWatchFrame::SendSoldier(int*, int*) {
    return 0;
}

void ConsortiaBattleWatchFrame::RespConsortiaBattleResult(const MSG_RESP_CONSORTIA_BATTLE_RESULT&) {}
