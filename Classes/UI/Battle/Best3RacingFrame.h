// The best-of-three ladder.
#pragma once

#include "UIKit/FormBase.h"

class Best3RacingFrame : public FormBase {
public:
    static Best3RacingFrame* Instance();
    static Best3RacingFrame* m_pThis;
};
