/*
 * Looks the viewer up through GlobalFrame; Reflash changes nothing.
 */
#include "UI/Hero/HeroViewerFrame.h"

#include "UIKit/FrameManager.h"

HeroViewerFrame* HeroViewerFrame::m_pThis = nullptr;

HeroViewerFrame* HeroViewerFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void HeroViewerFrame::Reflash() {}
