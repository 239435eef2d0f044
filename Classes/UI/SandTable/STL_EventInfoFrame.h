// An event field of the sand table: what the event gives and the key that opens it.
#pragma once

#include "UIKit/FormBase.h"

class SandTableField;

class STL_EventInfoFrame : public FormBase {
public:
    static STL_EventInfoFrame* Instance();
    static STL_EventInfoFrame* m_pThis;

    using FormBase::Show;
    void Show(SandTableField* field);
};
