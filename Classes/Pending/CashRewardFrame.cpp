/*
 * Instance() reaches the frame through its static pointer; updating and refreshing change nothing.
 */
#include "UI/Shop/CashRewardFrame.h"

#include "UIKit/FrameManager.h"

CashRewardFrame* CashRewardFrame::m_pThis = nullptr;

CashRewardFrame* CashRewardFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void CashRewardFrame::Update() {}

void CashRewardFrame::Refresh() {}

void CashRewardFrame::RefreshPage2() {}
