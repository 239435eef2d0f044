// What the torch war has paid out.
#pragma once

#include "UIKit/FormBase.h"

struct MSG_RESP_FLAME_REWARD;

class FlameRewardFrame : public FormBase {
public:
    static FlameRewardFrame* Instance();
    static FlameRewardFrame* m_pThis;
    using FormBase::Show;
    void Show(const MSG_RESP_FLAME_REWARD* msg);
};
