/*
 * Returns the preview frame through GlobalFrame and its static slot; UpdatePage leaves the page as
 * it was for any reward list.
 */
#include "UI/Guild/FortifiedRewardPreviewFrame.h"

#include "UIKit/FrameManager.h"

FortifiedRewardPreviewFrame* FortifiedRewardPreviewFrame::m_pThis = nullptr;

FortifiedRewardPreviewFrame* FortifiedRewardPreviewFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void FortifiedRewardPreviewFrame::UpdatePage(const MSG_RESP_TERRIROTY_REWARD_LIST&) {}
