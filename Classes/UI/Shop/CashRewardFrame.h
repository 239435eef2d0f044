// The reward centre.
#pragma once

#include "UIKit/FormBase.h"

class CashRewardFrame : public FormBase {
public:
    static CashRewardFrame* Instance();
    static CashRewardFrame* m_pThis;
    void Update();
    void Refresh();
    void RefreshPage2();
};
