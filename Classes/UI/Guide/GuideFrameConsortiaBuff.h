// Tells a new member what the guild's buffs are for.
#pragma once

#include "UI/Guide/FeatureGuide.h"

class GuideFrameConsortiaBuff : public FeatureGuide {
public:
    static GuideFrameConsortiaBuff* Instance();
    static GuideFrameConsortiaBuff* m_pThis;
    GuideFrameConsortiaBuff();

    bool CheckBegin() override;

protected:
    void _doStep() override;
};
