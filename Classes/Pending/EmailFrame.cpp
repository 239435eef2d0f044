/*
 * Finds the frame through GlobalFrame and a global pointer; its updates do no work.
 */
#include "UI/Social/EmailFrame.h"

#include "UIKit/FrameManager.h"

EmailFrame* g_pEmailFrame = nullptr;

EmailFrame* EmailFrame::Instance() {
    return GlobalFrame(g_pEmailFrame);
}

void EmailFrame::Update(float dt) {}

void EmailFrame::ReflashGoodsEmailCount() {}
