/*
 * Times the splash: Show notes the clock, and IsTimeToClose turns true once 2000 ms have passed,
 * but only while the splash is still showing.
 */
#include "UI/City/OvkLoginFrame.h"

#include "Engine/Clock.h"
#include "UIKit/FrameManager.h"

OvkLoginFrame* g_pOvkLoginFrame = nullptr;

OvkLoginFrame* OvkLoginFrame::Instance() {
    return GlobalFrame(g_pOvkLoginFrame);
}

OvkLoginFrame::OvkLoginFrame() : BaseFrame("ovklogin.xml") {}

void OvkLoginFrame::Show() {
    m_shownAtMs = engine::Clock::milliseconds();
    BaseFrame::Show();
}

bool OvkLoginFrame::IsTimeToClose() const {
    constexpr int64_t kShortestShowingMs = 2000;
    return IsShow() && engine::Clock::milliseconds() - m_shownAtMs >= kShortestShowingMs;
}
