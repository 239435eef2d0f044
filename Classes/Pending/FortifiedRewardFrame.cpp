/*
 * Looks up the reward frame through GlobalFrame; Update takes no time step and changes nothing.
 */
#include "UI/Guild/FortifiedRewardFrame.h"

#include "UIKit/FrameManager.h"

FortifiedRewardFrame* FortifiedRewardFrame::m_pThis = nullptr;

FortifiedRewardFrame* FortifiedRewardFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void FortifiedRewardFrame::Update() {}
