/*
 * Hands out the shared frame through GlobalFrame; a use-item reply passed to it is dropped.
 */
#include "UI/Shop/ItemInfoAlertFrame.h"

#include "UIKit/FrameManager.h"

ItemInfoAlertFrame* ItemInfoAlertFrame::m_pThis = nullptr;

ItemInfoAlertFrame* ItemInfoAlertFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void ItemInfoAlertFrame::RespUseItemInfo(const MSG_RESP_USE_ITEM_INFO& msg) {}
