/*
 * Obtains the site frame through GlobalFrame.
 */
#include "UI/Hero/HeroSiteFrame.h"

#include "UIKit/FrameManager.h"

HeroSiteFrame* HeroSiteFrame::m_pThis = nullptr;

HeroSiteFrame* HeroSiteFrame::Instance() {
    return GlobalFrame(m_pThis);
}

// Opens by Show(); the building is not kept for Refresh().
void HeroSiteFrame::Show(Building* site) {
    Show();
}

void HeroSiteFrame::Refresh() {}
