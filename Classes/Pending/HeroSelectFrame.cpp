/*
 * Gets the selection frame through GlobalFrame.
 */
#include "UI/Hero/HeroSelectFrame.h"

#include "UIKit/FrameManager.h"

HeroSelectFrame* HeroSelectFrame::m_pThis = nullptr;

HeroSelectFrame* HeroSelectFrame::Instance() {
    return GlobalFrame(m_pThis);
}

// Opens the frame the same way for every tab value.
void HeroSelectFrame::goShow(int tab) {
    Show();
}

void HeroSelectFrame::RefreshBookNum() {}
