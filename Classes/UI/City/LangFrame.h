// A picker of the sixteen languages, which marks the current one. Nothing opens it in this edition.
#pragma once

#include "UIKit/BaseFrame.h"

class D_Control;

class LangFrame : public BaseFrame {
public:
    static LangFrame* Instance();
    static LangFrame* m_pThis;

    LangFrame();

private:
    void _initUI() override;
    void _initData() override;
    void _markCurrent();
    void _langClick(D_Control* sender);
    void _closeClick();
};
