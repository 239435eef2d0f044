// The editor of the guild's recruitment line, which the world sees with a join button.
#pragma once

#include "UIKit/FormBase.h"

class InviteFrame : public FormBase {
public:
    static InviteFrame* Instance();
    static InviteFrame* m_pThis;

    InviteFrame();

    using FormBase::Show;
    // Shows `owner` again on leaving.
    void Show(FormBase* owner);

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _closeClickEvt(D_Control* sender) override;
    void _clickEvt();

    FormBase* m_owner = nullptr;
};
