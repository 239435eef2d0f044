// What the torch war has paid out: honour, hero clips and credits, after a claim.
#pragma once

#include "UIKit/FormBase.h"

struct MSG_RESP_FLAME_REWARD;

class FlameRewardFrame : public FormBase {
public:
    static FlameRewardFrame* Instance();
    static FlameRewardFrame* m_pThis;

    FlameRewardFrame();

    using FormBase::Show;
    void Show(const MSG_RESP_FLAME_REWARD* msg);

private:
    void _initUI() override;
    void _setText() override;
    void _okClick();
};
