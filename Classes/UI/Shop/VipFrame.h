// The VIP levels and their privileges.
#pragma once

#include "UIKit/FormBase.h"

class VipFrame : public FormBase {
public:
    static VipFrame* Instance();
    static VipFrame* m_pThis;
    void Refresh();
};
