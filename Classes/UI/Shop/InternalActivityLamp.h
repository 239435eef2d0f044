// The lamp-wish activity.
#pragma once

#include "UIKit/FormBase.h"

class InternalActivityLamp : public FormBase {
public:
    static InternalActivityLamp* Instance();
    static InternalActivityLamp* m_pThis;
    void Update(float dt);
};
