// Explains honour: how it is earned and what it buys.
#pragma once

#include "UIKit/FormBase.h"

class HonorInfoFrame : public FormBase {
public:
    static HonorInfoFrame* Instance();
    static HonorInfoFrame* m_pThis;

    HonorInfoFrame();

    using FormBase::Show;
    // Shows `owner` again on closing, when there is one.
    void Show(FormBase* owner);

private:
    void _initUI() override;
    void _setText() override;
    void _closeClickEvt(D_Control* sender) override;

    FormBase* m_owner = nullptr;
};
