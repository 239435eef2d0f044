// The territory war's boss.
#pragma once

#include "UIKit/FormBase.h"

class FortifiedBossFrame : public FormBase {
public:
    static FortifiedBossFrame* Instance();
    static FortifiedBossFrame* m_pThis;
    void Update(float dt);
    // Redraws the boss's hit points while shown.
    void UpdateBossHP();
};
