/*
 * Returns the shared frame through GlobalFrame; its Refresh redraws nothing.
 */
#include "UI/Shop/RegressionFrame.h"

#include "UIKit/FrameManager.h"

RegressionFrame* RegressionFrame::m_pThis = nullptr;

RegressionFrame* RegressionFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void RegressionFrame::Refresh() {}
