// The gift for a first purchase.
#pragma once

#include "UIKit/FormBase.h"

class FirstTopupFrame : public FormBase {
public:
    static FirstTopupFrame* Instance();
};

extern FirstTopupFrame* g_pFirstTopupFrame;
