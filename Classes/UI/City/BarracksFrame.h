// Orders soldiers from a barracks.
#pragma once

#include "UIKit/FormBase.h"

class BarracksFrame : public FormBase {
public:
    static BarracksFrame* Instance();
    using FormBase::Show;
    void Show(int buildingId);
    void Refresh(bool rebuild);
    void Update(float dt);
};

extern BarracksFrame* g_pBarracksFrame;
