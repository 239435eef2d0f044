// Exchanges hero clips.
#pragma once

#include "UIKit/FormBase.h"

class HeroClipFrame : public FormBase {
public:
    static HeroClipFrame* Instance();

    void UpdateHeroClip();
    void RespHeroClipExchange(uint16_t baseId);
};

extern HeroClipFrame* g_pHeroClipFrame;
