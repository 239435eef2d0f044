#include "UI/Shop/GiftShopFrame.h"

#include "UIKit/FrameManager.h"

GiftShopFrame* GiftShopFrame::m_pThis = nullptr;

GiftShopFrame* GiftShopFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void GiftShopFrame::Update(float dt) {}
