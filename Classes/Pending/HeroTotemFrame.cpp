/*
 * Finds the totem frame through GlobalFrame.
 */
#include "UI/Hero/HeroTotemFrame.h"

#include "UIKit/FrameManager.h"

HeroTotemFrame* HeroTotemFrame::m_pThis = nullptr;

HeroTotemFrame* HeroTotemFrame::Instance() {
    return GlobalFrame(m_pThis);
}

// Opens by Show() without storing the building, which Refresh takes as its own argument.
void HeroTotemFrame::Show(Building* totem) {
    Show();
}

void HeroTotemFrame::Refresh(Building* totem) {}
