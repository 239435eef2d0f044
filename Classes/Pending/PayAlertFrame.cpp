#include "UI/Shop/PayAlertFrame.h"

#include "UIKit/FrameManager.h"

PayAlertFrame* PayAlertFrame::m_pThis = nullptr;

PayAlertFrame* PayAlertFrame::Instance() {
    return GlobalFrame(m_pThis);
}

bool PayAlertFrame::IsShowing(E_PayAlertType action) const {
    return {};
}

void PayAlertFrame::DoPay(E_PayInfoType kind, int amount, E_PayAlertType action, const std::vector<int>& params,
                          FormBase* owner, bool mutex, bool shade) {}
