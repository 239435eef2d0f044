// The activities that run inside the game.
#pragma once

#include "UIKit/FormBase.h"

class InternalActivityFrame : public FormBase {
public:
    static InternalActivityFrame* Instance();
    static InternalActivityFrame* m_pThis;
    void Update(float dt);
};
