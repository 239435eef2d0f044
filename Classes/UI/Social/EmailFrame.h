// The mailbox.
#pragma once

#include "UIKit/FormBase.h"

class EmailFrame : public FormBase {
public:
    static EmailFrame* Instance();
};

extern EmailFrame* g_pEmailFrame;
