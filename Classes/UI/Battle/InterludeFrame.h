// The clouds that cover the way into a battle.
#pragma once

#include "UIKit/BaseFrame.h"

class InterludeFrame : public BaseFrame {
public:
    static InterludeFrame* Instance();

    void Update(float dt);
    void PlayEnd();

    bool CheckIsBack() const;
};

extern InterludeFrame* g_pInterludeFrame;
