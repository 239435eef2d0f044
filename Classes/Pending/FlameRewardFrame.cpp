/*
 * Resolves the frame through GlobalFrame; Show takes the reward message without reading it.
 */
#include "UI/Guild/FlameRewardFrame.h"

#include "UIKit/FrameManager.h"

FlameRewardFrame* FlameRewardFrame::m_pThis = nullptr;

FlameRewardFrame* FlameRewardFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void FlameRewardFrame::Show(const MSG_RESP_FLAME_REWARD*) {}
