// Walks a new player through the first soldier upgrade in the drill yard.
#pragma once

#include "Guide/IGuideFrame.h"

class GuideFrameTraining : public IGuideFrame {
public:
    static GuideFrameTraining* Instance();
};
