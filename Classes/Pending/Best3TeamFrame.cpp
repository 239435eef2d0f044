/*
 * Show() drops tab, owner and number and calls the plain Show(); Refresh() changes nothing.
 */
#include "UI/Battle/Best3TeamFrame.h"

#include "UIKit/FrameManager.h"

Best3TeamFrame* Best3TeamFrame::m_pThis = nullptr;

Best3TeamFrame* Best3TeamFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void Best3TeamFrame::Show(E_Best3TeamFrameTab, FormBase*, long long) {
    Show();
}

void Best3TeamFrame::Refresh() {}
