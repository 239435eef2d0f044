/*
 * Reaches the frame through g_pSettingFrame, a global pointer instead of a static member.
 */
#include "UI/City/SettingFrame.h"

#include "UIKit/FrameManager.h"

SettingFrame* g_pSettingFrame = nullptr;

SettingFrame* SettingFrame::Instance() {
    return GlobalFrame(g_pSettingFrame);
}

void SettingFrame::DoAccountBind() {}
