/*
 * Provides the shared shop frame; its request and response hooks return at once, so a lottery call
 * sends nothing and no reply redraws the screen.
 */
#include "UI/Shop/ItemShopFrame.h"

#include "UIKit/FrameManager.h"

ItemShopFrame* ItemShopFrame::m_pThis = nullptr;

ItemShopFrame* ItemShopFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void ItemShopFrame::Update() {}

void ItemShopFrame::ReqSepcialLotteryItem() {}

void ItemShopFrame::RespItemLottery() {}

void ItemShopFrame::RespShopItem() {}

void ItemShopFrame::RespSpecialItem() {}

void ItemShopFrame::UpdatePlayCrystalScore() {}

void ItemShopFrame::UpdatePlayCrystalShop() {}
