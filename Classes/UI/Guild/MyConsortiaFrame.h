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
    // Redraws what a change touches, by a code that the guild's answers give.
    void Reflash(int what);
};

extern MyConsortiaFrame* g_pMyConsortiaFrame;
