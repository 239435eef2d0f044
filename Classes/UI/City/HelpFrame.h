// The help centre.
#pragma once

#include "UIKit/FormBase.h"

class HelpFrame : public FormBase {
public:
    static HelpFrame* Instance();
    static HelpFrame* m_pThis;

    // Opens on a tab of `E_HelpFrameTab`.
    void ShowTab(int tab);
};
