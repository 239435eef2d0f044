// Takes the place of the main task card once every main task is done and claimed: a word, and it is gone. It has no
// bit, so nothing stores that it was seen.
#pragma once

#include "UI/Guide/FeatureGuide.h"

class GuideFrameMainTaskCompleted : public FeatureGuide {
public:
    static GuideFrameMainTaskCompleted* Instance();
    static GuideFrameMainTaskCompleted* m_pThis;
    GuideFrameMainTaskCompleted();

    bool CheckBegin() override { return false; }
    void Close(bool animate = true) override;

protected:
    void _doStep() override;
};
