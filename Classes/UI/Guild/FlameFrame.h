// The torch war.
#pragma once

#include "UIKit/FormBase.h"

class FlameFrame : public FormBase {
public:
    static FlameFrame* Instance();
    static FlameFrame* m_pThis;
    using FormBase::Show;
    void Show(int tab);
};
