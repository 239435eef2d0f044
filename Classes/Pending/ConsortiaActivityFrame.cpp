/*
 * Instance() reaches the frame through its static pointer, and boss information is not stored.
 */
#include "UI/Guild/ConsortiaActivityFrame.h"

#include "UIKit/FrameManager.h"

ConsortiaActivityFrame* ConsortiaActivityFrame::m_pThis = nullptr;

ConsortiaActivityFrame* ConsortiaActivityFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void ConsortiaActivityFrame::ReturnFortifiedFrame() {}

void ConsortiaActivityFrame::Reflash(int, bool) {}
void ConsortiaActivityFrame::InitConsortiaBossInfo(const MSG_RESP_CONSORTIABOSSINFO&) {}
void ConsortiaActivityFrame::Update(float) {}
// The activity is 0 whatever Reflash() was given.
int ConsortiaActivityFrame::GetActivity() const {
    return {};
}
