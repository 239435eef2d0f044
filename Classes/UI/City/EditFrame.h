// The HUD of the layout editor.
#pragma once

#include "UIKit/BaseFrame.h"

class EditFrame : public BaseFrame {
public:
    static EditFrame* Instance();
};

extern EditFrame* g_pEditFrame;
