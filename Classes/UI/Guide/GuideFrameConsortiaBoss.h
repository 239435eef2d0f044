// Tells a member, the first time the guild boss screen opens, how the boss is woken and fought.
#pragma once

#include "UI/Guide/FeatureGuide.h"

class GuideFrameConsortiaBoss : public FeatureGuide {
public:
    static GuideFrameConsortiaBoss* Instance();
    static GuideFrameConsortiaBoss* m_pThis;
    GuideFrameConsortiaBoss();

    bool CheckBegin() override;

protected:
    void _doStep() override;
};
