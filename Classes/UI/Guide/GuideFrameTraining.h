// Walks a new player through the first soldier upgrade in the drill yard.
#pragma once

#include "UI/Guide/FeatureGuide.h"

class GuideFrameTraining : public FeatureGuide {
public:
    static GuideFrameTraining* Instance();
    static GuideFrameTraining* m_pThis;
    GuideFrameTraining();

    bool CheckBegin() override;
    void CheckStep() override;

protected:
    void _doStep() override;
    bool _startsItself() const override { return false; }
};
