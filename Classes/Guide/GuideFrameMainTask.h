// Introduces the regional edition's main tasks.
#pragma once

#include "UI/Guide/FeatureGuide.h"

// One shared feature guide that overrides when it may begin and what its steps do.
class GuideFrameMainTask : public FeatureGuide {
public:
    static GuideFrameMainTask* Instance();
    static GuideFrameMainTask* m_pThis;
    GuideFrameMainTask();

    bool CheckBegin() override;

protected:
    void _doStep() override;
};
