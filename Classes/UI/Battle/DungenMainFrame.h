// The map of the dungeons.
#pragma once

#include "UIKit/FormBase.h"

class DungenMainFrame : public FormBase {
public:
    static DungenMainFrame* Instance();
    static DungenMainFrame* m_pThis;
    void Update(float dt);
};
