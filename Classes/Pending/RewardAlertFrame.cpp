/*
 * Provides the shared frame; a consortia battle reward passed to ShowCBReward is not displayed.
 */
#include "UI/Shop/RewardAlertFrame.h"

#include "UIKit/FrameManager.h"

RewardAlertFrame* RewardAlertFrame::m_pThis = nullptr;

RewardAlertFrame* RewardAlertFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void RewardAlertFrame::ShowCBReward(const MSG_RESP_CONSORTIA_BATTLE_REWARD&) {}
