/*
 * Provides the shared frame through GlobalFrame; Refresh leaves it as it was.
 */
#include "UI/Shop/MainTaskFrame.h"

#include "UIKit/FrameManager.h"

MainTaskFrame* MainTaskFrame::m_pThis = nullptr;

MainTaskFrame* MainTaskFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void MainTaskFrame::Refresh() {}
