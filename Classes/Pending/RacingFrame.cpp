/*
 * Provides the shared racing frame; refresh, replay, timer and count calls leave it unchanged.
 */
#include "UI/Battle/RacingFrame.h"

#include "UIKit/FrameManager.h"

RacingFrame* g_pRacingFrame = nullptr;

RacingFrame* RacingFrame::Instance() {
    return GlobalFrame(g_pRacingFrame);
}

void RacingFrame::RefreshEnemy() {}

void RacingFrame::ReSetHonorPoint() {}

// The output struct keeps what the caller put in it, so it must be initialised before the call.
void RacingFrame::GetRacingEnemyInfo(RacingEnemyInfo3& opponent) const {}

void RacingFrame::ReplayBack(int) {}
// The pointer is not read, so null is accepted.
void RacingFrame::Show(const MSG_RESP_RACINGINFO3*) {}
void RacingFrame::UpdateRacingNum(const MSG_RESP_ADDRACINGNUM&) {}
void RacingFrame::SetRacingRewardTime(int) {}
void RacingFrame::Update(float) {}
