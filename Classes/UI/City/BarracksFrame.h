// Orders soldiers from a barracks.
#pragma once

#include "UIKit/FormBase.h"

class BarracksFrame : public FormBase {
public:
    static BarracksFrame* Instance();
};

extern BarracksFrame* g_pBarracksFrame;
