/*
 * Instance() reaches the frame through its static pointer; DownImg() downloads nothing.
 */
#include "UIKit/AppPromotionFrame.h"

#include "UIKit/FrameManager.h"

AppPromotionFrame* AppPromotionFrame::m_pThis = nullptr;

AppPromotionFrame* AppPromotionFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void AppPromotionFrame::DownImg() {}
