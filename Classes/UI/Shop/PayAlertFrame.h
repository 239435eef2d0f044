// The confirmation through which every spend passes.
#pragma once

#include "UIKit/FormBase.h"

enum class E_PayAlertType { SandTableSnatchBattle = 38 };

class PayAlertFrame : public FormBase {
public:
    static PayAlertFrame* Instance();
    static PayAlertFrame* m_pThis;

    bool IsShowing(E_PayAlertType action) const;
};
