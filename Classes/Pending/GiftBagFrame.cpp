/*
 * Gets the frame from GlobalFrame with a static slot; Update does no work.
 */
#include "UI/Shop/GiftBagFrame.h"

#include "UIKit/FrameManager.h"

GiftBagFrame* GiftBagFrame::m_pThis = nullptr;

GiftBagFrame* GiftBagFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void GiftBagFrame::Update(float dt) {}
