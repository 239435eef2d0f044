/*
 * Does no more than reach the frame through GlobalFrame and m_pThis.
 */
#include "UI/Shop/VipLeveUpFrame.h"

#include "UIKit/FrameManager.h"

VipLeveUpFrame* VipLeveUpFrame::m_pThis = nullptr;

VipLeveUpFrame* VipLeveUpFrame::Instance() {
    return GlobalFrame(m_pThis);
}
