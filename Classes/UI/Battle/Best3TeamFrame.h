// Edits the best-of-three line-ups.
#pragma once

#include "UIKit/FormBase.h"

class Best3TeamFrame : public FormBase {
public:
    static Best3TeamFrame* Instance();
    static Best3TeamFrame* m_pThis;
};
