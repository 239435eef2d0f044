// Guides the player through the first arena fight; while it is shown the fight's clock stands still.
#pragma once

#include "UIKit/FormBase.h"

class GuideFrameRacingBattle : public FormBase {
public:
    static GuideFrameRacingBattle* Instance();
    static GuideFrameRacingBattle* m_pThis;
};
