// The confirmation through which every spend passes.
#pragma once

#include <vector>

#include "UI/Shop/PayAlertType.h"
#include "UIKit/FormBase.h"

class PayAlertFrame : public FormBase {
public:
    static PayAlertFrame* Instance();
    static PayAlertFrame* m_pThis;

    bool IsShowing(E_PayAlertType action) const;
    static void DoPay(E_PayInfoType kind, int amount, E_PayAlertType action, const std::vector<int>& params = {},
                      FormBase* owner = nullptr, bool mutex = true, bool shade = true);
};
