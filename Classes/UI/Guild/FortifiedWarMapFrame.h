// The territory map.
#pragma once

#include "UIKit/FormBase.h"

class FortifiedWarMapFrame : public FormBase {
public:
    static FortifiedWarMapFrame* Instance();
    static FortifiedWarMapFrame* m_pThis;
    void Update(float dt);
    // Opens on the running war, or on the last one.
    void ShowMap();
    void ShowHistoryMap();
};
