// One of three fixed explanations, in a pop-up that returns to the form that opened it.
#pragma once

#include "UIKit/FormBase.h"

enum class E_InfoType { Honour = 1, Protection = 2, Plain = 3 };

class InfoFrame : public FormBase {
public:
    static InfoFrame* Instance();
    static InfoFrame* m_pThis;

    InfoFrame();

    using FormBase::Show;
    void Show(E_InfoType kind, FormBase* owner);

private:
    void _initUI() override;
    void _initData() override;
    void _closeClickEvt(D_Control* sender) override;

    E_InfoType m_kind = E_InfoType::Plain;
    FormBase* m_owner = nullptr;
};
