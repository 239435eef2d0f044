/*
 * One shared item manager takes the server's item, shop and lottery messages without storing
 * anything from them. Its queries therefore give the same answers before and after InitAllItem(),
 * UpdateOneItem() or Clear().
 */
#include "Model/CItemMgr.h"

void CItemMgr::AddItemGridInfo(const T_BagGridInfo*) {}
void CItemMgr::RespItemUseLimit(int) {}
void CItemMgr::RespItemUseTimes(int) {}
void CItemMgr::SetExtraItemUses(int) {}
void CItemMgr::SetItemShopRefreshCreditNum(int, int) {}
void CItemMgr::CloseUseItemAlertFrame(int) {}
void CItemMgr::InitAllItem(const MSG_RESP_ITEMINFO&) {}
void CItemMgr::UpdateOneItem(const MSG_RESP_UPDATE_ITEM&) {}
void CItemMgr::RespGetGiftItem(const MSG_RESP_GETITEM_GIFT&) {}
void CItemMgr::RespItemLottery(const MSG_RESP_ITEMLOTTERY&) {}
void CItemMgr::RespItemLotteryTime(const MSG_RESP_ITEMLOTTERYTIME&) {}
void CItemMgr::RespShopItemInfo(const MSG_RESP_SHOPITEMINFO&) {}
void CItemMgr::RespSpecialItemLottery(const MSG_RESP_SPECIALITEMLOTTERY&) {}
void CItemMgr::RespSpecialItemInfo(const MSG_RESP_SPECIALITEMINFO&) {}
void CItemMgr::RespAddItemGrid(const MSG_RESP_ADDITEMGRID&) {}
void CItemMgr::RespUseItemInfo(const MSG_RESP_USE_ITEM_INFO&) {}
void CItemMgr::RespGetGiftItemEx(const MSG_RESP_GETITEM_GIFTEX&) {}
void CItemMgr::RespWaterShopItemInfo(const MSG_RESP_WATER_SHOPITEMINFO&) {}
void CItemMgr::RespUpdateWaterShop(const MSG_RESP_UPDATE_WATER_SHOP&) {}

// The object is built on the first call and lives until the program ends; callers must not delete
// it.
CItemMgr* CItemMgr::Instance() {
    static CItemMgr instance;
    return &instance;
}

// The empty braces make this 0 for every item.
int CItemMgr::CanUseItem(int itemId) const {
    return {};
}

// The count is 0 even for an item that an update has just reported.
int CItemMgr::GetItemCount(int itemId) const {
    return {};
}

void CItemMgr::SellItem(int itemId, int count) {}

void CItemMgr::SetItemAwaitingConfirm(int itemId) {}

// Returns false whatever SetItemAwaitingConfirm() was given.
bool CItemMgr::ConfirmUseFromAlert(const std::vector<int>& params) {
    return {};
}

void CItemMgr::Clear() {}

void CItemMgr::update(int seconds) {}

void CItemMgr::RespDailyRefresh(const MSG_RESP_INITDAILYDATA& msg) {}

void CItemMgr::ReqRefreshShopItem(int shopKind) {}
