// The guild boss.
#pragma once

#include "UIKit/FormBase.h"

class ConsortiaBossFrame : public FormBase {
public:
    static ConsortiaBossFrame* Instance();
    static ConsortiaBossFrame* m_pThis;
    void Update(float dt);
    // The count-down until the boss may be fought again.
    void StartEnterTime();
};
