/*
 * Reaches the frame through the global g_pVisitFrame; RefreshTipBtn() changes nothing.
 */
#include "UI/Social/VisitFrame.h"

#include "UIKit/FrameManager.h"

VisitFrame* g_pVisitFrame = nullptr;

VisitFrame* VisitFrame::Instance() {
    return GlobalFrame(g_pVisitFrame);
}

void VisitFrame::RefreshTipBtn() {}
