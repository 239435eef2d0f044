// The mailbox.
#pragma once

#include "UIKit/FormBase.h"

class EmailFrame : public FormBase {
public:
    static EmailFrame* Instance();
    void Update(float dt);
    void ReflashGoodsEmailCount();
};

extern EmailFrame* g_pEmailFrame;
