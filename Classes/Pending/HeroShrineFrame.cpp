/*
 * Reaches the shrine frame through GlobalFrame and a static slot; activating a power and the
 * update calls alter nothing.
 */
#include "UI/Hero/HeroShrineFrame.h"

#include "UIKit/FrameManager.h"

HeroShrineFrame* HeroShrineFrame::m_pThis = nullptr;

HeroShrineFrame* HeroShrineFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void HeroShrineFrame::ActiveHeroPower() {}

void HeroShrineFrame::ShowMain() {}

void HeroShrineFrame::UpdateShrine() {}

void HeroShrineFrame::UpdateHeros() {}
