// The guild screen.
#pragma once

#include "UIKit/FormBase.h"

class MyConsortiaFrame : public FormBase {
public:
    static MyConsortiaFrame* Instance();
    void Rename();
    void Update(float dt);
    void DoCreateConsortia();
    void DoEditConsortia();
};

extern MyConsortiaFrame* g_pMyConsortiaFrame;
