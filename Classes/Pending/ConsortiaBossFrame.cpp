/*
 * Looks the boss frame up through GlobalFrame with a static slot that starts null. Info messages,
 * the info request and the timer calls leave the frame unchanged.
 */
#include "UI/Guild/ConsortiaBossFrame.h"

#include "UIKit/FrameManager.h"

ConsortiaBossFrame* ConsortiaBossFrame::m_pThis = nullptr;

ConsortiaBossFrame* ConsortiaBossFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void ConsortiaBossFrame::Update(float dt) {}

void ConsortiaBossFrame::StartEnterTime() {}

void ConsortiaBossFrame::InitConsortiaBossInfo(const MSG_RESP_CONSORTIABOSSINFO&) {}
void ConsortiaBossFrame::UpdateBossSelfInfo(const MSG_RESP_CONSORTIABOSSINFO_SELF&) {}
void ConsortiaBossFrame::DoRequestConsortiaBossInfo() {}
