// The splash that is shown until the host's account layer is ready.
#pragma once

#include "UIKit/BaseFrame.h"

class OvkLoginFrame : public BaseFrame {
public:
    static OvkLoginFrame* Instance();
};

extern OvkLoginFrame* g_pOvkLoginFrame;
