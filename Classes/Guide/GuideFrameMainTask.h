// Introduces the regional edition's main tasks.
#pragma once

#include "Guide/IGuideFrame.h"

class GuideFrameMainTask : public IGuideFrame {
public:
    static GuideFrameMainTask* Instance();
    static GuideFrameMainTask* m_pThis;
};
