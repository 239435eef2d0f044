// The arena ladder.
#pragma once

#include "UIKit/FormBase.h"

class RacingFrame : public FormBase {
public:
    static RacingFrame* Instance();
    void RefreshEnemy();
    void ReSetHonorPoint();
};

extern RacingFrame* g_pRacingFrame;
