/*
 * Gets the help frame from GlobalFrame; ShowTab ignores the tab number.
 */
#include "UI/City/HelpFrame.h"

#include "UIKit/FrameManager.h"

HelpFrame* HelpFrame::m_pThis = nullptr;

HelpFrame* HelpFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void HelpFrame::ShowTab(int) {}
