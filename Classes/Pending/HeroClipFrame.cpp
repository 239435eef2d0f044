/*
 * Fetches the frame through GlobalFrame and a global pointer; the exchange reply ignores its id.
 */
#include "UI/Hero/HeroClipFrame.h"

#include "UIKit/FrameManager.h"

HeroClipFrame* g_pHeroClipFrame = nullptr;

HeroClipFrame* HeroClipFrame::Instance() {
    return GlobalFrame(g_pHeroClipFrame);
}

void HeroClipFrame::UpdateHeroClip() {}

void HeroClipFrame::RespHeroClipExchange(uint16_t baseId) {}
