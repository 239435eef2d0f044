#include "UI/Shop/PayAlertFrame.h"

#include "UIKit/FrameManager.h"

PayAlertFrame* PayAlertFrame::m_pThis = nullptr;

PayAlertFrame* PayAlertFrame::Instance() {
    return GlobalFrame(m_pThis);
}

bool PayAlertFrame::IsShowing(E_PayAlertType action) const {
    return {};
}
