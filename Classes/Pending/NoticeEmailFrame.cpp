/*
 * Returns the shared frame by passing its static pointer to GlobalFrame.
 */
#include "UI/Shop/NoticeEmailFrame.h"

#include "UIKit/FrameManager.h"

NoticeEmailFrame* NoticeEmailFrame::m_pThis = nullptr;

NoticeEmailFrame* NoticeEmailFrame::Instance() {
    return GlobalFrame(m_pThis);
}
