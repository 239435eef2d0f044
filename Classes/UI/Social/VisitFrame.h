// The HUD of a visit to another city.
#pragma once

#include "UIKit/BaseFrame.h"

class VisitFrame : public BaseFrame {
public:
    static VisitFrame* Instance();
    void RefreshTipBtn();
};

extern VisitFrame* g_pVisitFrame;
