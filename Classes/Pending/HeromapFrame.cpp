/*
 * Gets the frame from GlobalFrame with a static slot; the handbook reply isn't read.
 */
#include "UI/Hero/HeromapFrame.h"

#include "UIKit/FrameManager.h"

HeromapFrame* HeromapFrame::m_pThis = nullptr;

HeromapFrame* HeromapFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void HeromapFrame::RespHeroHandbookInfo(const MSG_RESP_HEROHANDBOOK_INFO& msg) {}
