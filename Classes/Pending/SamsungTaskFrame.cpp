/*
 * Reaches the frame through GlobalFrame and m_pThis; task, icon and refresh calls leave no trace.
 */
#include "UI/Shop/SamsungTaskFrame.h"

#include "UIKit/FrameManager.h"

SamsungTaskFrame* SamsungTaskFrame::m_pThis = nullptr;

SamsungTaskFrame* SamsungTaskFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void SamsungTaskFrame::TaskCompleted() {}

void SamsungTaskFrame::CheckIcoShow() {}

void SamsungTaskFrame::Refresh() {}
