/*
 * Supplies the gift shop frame through GlobalFrame. Back, close-click and closing steps go to
 * FormBase, while initialisation, refresh, purchase and item-info handlers have no effect.
 */
#include "UI/Shop/GiftShopFrame.h"

#include "Pending/Placeholder.h"
#include "UIKit/FrameManager.h"

GiftShopFrame* GiftShopFrame::m_pThis = nullptr;

GiftShopFrame* GiftShopFrame::Instance() {
    return GlobalFrame(m_pThis);
}

GiftShopFrame::GiftShopFrame() = default;
// No count ranks above another, so a sort using this operator treats all elements as equivalent.
bool T_GIFTCOUNT::operator>(const T_GIFTCOUNT&) const {
    return {};
}
void GiftShopFrame::Update(float) {}
void GiftShopFrame::Refresh(bool) {}
void GiftShopFrame::SetReqestInfo(bool) {}
bool GiftShopFrame::onBackMenuClick() {
    return FormBase::onBackMenuClick();
}
// Gives 0 for any argument.
int GiftShopFrame::_checkBuyGift(int) const {
    return {};
}
TextId GiftShopFrame::_getOpenErrorTip(int) {
    return {};
}
void GiftShopFrame::_initUI() {}
void GiftShopFrame::_initData() {}
void GiftShopFrame::_setText() {}
// The sender is passed on; the qualifier keeps the call from recursing into this method.
void GiftShopFrame::_closeClickEvt(D_Control* sender) {
    FormBase::_closeClickEvt(sender);
}
void GiftShopFrame::_doClose() {
    FormBase::_doClose();
}
void GiftShopFrame::_buyGiftEvt(D_Control*) {}
void GiftShopFrame::_showItemInfoEvt(D_Control*) {}
