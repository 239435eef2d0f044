/*
 * Instance() reaches the frame through its static pointer. Ranking, reward and opponent messages
 * are accepted without being read, so null pointers do no harm here.
 */
#include "UI/Battle/Best3RacingFrame.h"

#include "UIKit/FrameManager.h"

Best3RacingFrame* Best3RacingFrame::m_pThis = nullptr;

Best3RacingFrame* Best3RacingFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void Best3RacingFrame::Update(float) {}

void Best3RacingFrame::AppendItem(const MSG_RESP_BEST3_RANKING*) {}

void Best3RacingFrame::NotifyGetReward() {}

void Best3RacingFrame::RefreshOpponent() {}

void Best3RacingFrame::RefreshOpponentLineup(const MSG_RESP_BEST3_OPPONENT_LINEUP*) {}

void Best3RacingFrame::UpdateAddTimeBtn() {}
