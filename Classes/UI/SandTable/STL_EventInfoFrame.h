// An event field of the sand table: the treasure it holds and the key that opens it.
#pragma once

#include "UIKit/FormBase.h"

class D_Control;
class SandTableField;

class STL_EventInfoFrame : public FormBase {
public:
    static STL_EventInfoFrame* Instance();
    static STL_EventInfoFrame* m_pThis;

    STL_EventInfoFrame();

    using FormBase::Show;
    // Shows the field only while its event stands.
    void Show(SandTableField* field);
    bool onBackMenuClick() override;

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

private:
    bool _checkEventDataValid() const;
    void _clickEvt(D_Control* sender);

    SandTableField* m_field = nullptr;
};
