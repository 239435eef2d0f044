// Exchanges hero clips.
#pragma once

#include "UIKit/FormBase.h"

class HeroClipFrame : public FormBase {
public:
    static HeroClipFrame* Instance();

    void UpdateHeroClip();
};

extern HeroClipFrame* g_pHeroClipFrame;
