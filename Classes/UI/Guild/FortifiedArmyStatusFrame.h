// The armies of the territory war.
#pragma once

#include "UIKit/FormBase.h"

class FortifiedArmyStatusFrame : public FormBase {
public:
    static FortifiedArmyStatusFrame* Instance();
    static FortifiedArmyStatusFrame* m_pThis;
    void Update(float dt);
};
