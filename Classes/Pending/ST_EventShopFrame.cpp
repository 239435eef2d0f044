/*
 * Accepts any slot in BuyItem() without effect; Refresh() and Update() leave the frame from
 * Instance() unchanged.
 */
#include "UI/SandTable/ST_EventShopFrame.h"

#include "UIKit/FrameManager.h"

ST_EventShopFrame* ST_EventShopFrame::m_pThis = nullptr;

ST_EventShopFrame* ST_EventShopFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void ST_EventShopFrame::BuyItem(int slot) {}

void ST_EventShopFrame::Update(float) {}

void ST_EventShopFrame::Refresh() {}
