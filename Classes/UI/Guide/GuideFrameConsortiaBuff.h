// Tells a new member what the guild's buffs are for.
#pragma once

#include "Guide/IGuideFrame.h"

class GuideFrameConsortiaBuff : public IGuideFrame {
public:
    static GuideFrameConsortiaBuff* Instance();
};
