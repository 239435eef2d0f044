// The card of the current main task.
#pragma once

#include "UIKit/FormBase.h"

class MainTaskFrame : public FormBase {
public:
    static MainTaskFrame* Instance();
    static MainTaskFrame* m_pThis;
    void Refresh();
};
