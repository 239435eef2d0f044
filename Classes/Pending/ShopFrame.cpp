/*
 * Reaches the frame through m_pThis; no building counts as related to the shop.
 */
#include "UI/Shop/ShopFrame.h"

#include "UIKit/FrameManager.h"

ShopFrame* ShopFrame::m_pThis = nullptr;

ShopFrame* ShopFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void ShopFrame::LoadConfig() {}

void ShopFrame::RefreshCashShop() {}

// The tab is not used: Show(2) and Show(0) both end in the overload without arguments.
void ShopFrame::Show(int tab) {
    Show();
}

void ShopFrame::RefreshBuildNum(bool recount) {}

void ShopFrame::UpdatePlayerInfoData(E_UpdatePlayerType changed, bool animate) {}

bool ShopFrame::IsRelatedBuilding(int baseId) const {
    return {};
}
