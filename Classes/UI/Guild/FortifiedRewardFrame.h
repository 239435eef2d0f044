// The rewards of the territory war.
#pragma once

#include "UIKit/FormBase.h"

class FortifiedRewardFrame : public FormBase {
public:
    static FortifiedRewardFrame* Instance();
    static FortifiedRewardFrame* m_pThis;
    void Update();
};
