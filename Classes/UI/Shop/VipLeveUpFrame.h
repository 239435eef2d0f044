// Congratulates the player on a new VIP level.
#pragma once

#include "UIKit/FormBase.h"

class VipLeveUpFrame : public FormBase {
public:
    static VipLeveUpFrame* Instance();
    static VipLeveUpFrame* m_pThis;
};
