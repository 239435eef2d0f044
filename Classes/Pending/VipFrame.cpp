/*
 * Reaches the frame through GlobalFrame and m_pThis; Refresh() changes nothing.
 */
#include "UI/Shop/VipFrame.h"

#include "UIKit/FrameManager.h"

VipFrame* VipFrame::m_pThis = nullptr;

VipFrame* VipFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void VipFrame::Refresh() {}
