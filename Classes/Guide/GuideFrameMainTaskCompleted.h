// Takes the place of the main task card once every main task is done and claimed.
#pragma once

#include "Guide/IGuideFrame.h"

class GuideFrameMainTaskCompleted : public IGuideFrame {
public:
    static GuideFrameMainTaskCompleted* Instance();
    static GuideFrameMainTaskCompleted* m_pThis;

    void Show();
};
