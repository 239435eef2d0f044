// The loading screen.
#pragma once

#include "UIKit/BaseFrame.h"

class LoadFrame : public BaseFrame {
public:
    static LoadFrame* Instance();

    void SetProgressCur(int percent);
};

extern LoadFrame* g_pLoadFrame;
