// The bag, item use, item shops and lotteries.
#pragma once

#include "Net/Messages/Fwd.h"

#include <vector>

struct T_BagGridInfo;

class CItemMgr {
public:
    static CItemMgr* Instance();

    // Called for each bag-slot record as the item table loads. The database keeps the record.
    void AddItemGridInfo(const T_BagGridInfo* step);

    void RespItemUseLimit(int limit);
    void RespItemUseTimes(int times);
    void SetExtraItemUses(int count);
    void SetItemShopRefreshCreditNum(int shopKind, int count);
    void CloseUseItemAlertFrame(int itemId);
    void InitAllItem(const MSG_RESP_ITEMINFO& msg);
    void UpdateOneItem(const MSG_RESP_UPDATE_ITEM& msg);
    void RespGetGiftItem(const MSG_RESP_GETITEM_GIFT& msg);
    void RespItemLottery(const MSG_RESP_ITEMLOTTERY& msg);
    void RespItemLotteryTime(const MSG_RESP_ITEMLOTTERYTIME& msg);
    void RespShopItemInfo(const MSG_RESP_SHOPITEMINFO& msg);
    void RespSpecialItemLottery(const MSG_RESP_SPECIALITEMLOTTERY& msg);
    void RespSpecialItemInfo(const MSG_RESP_SPECIALITEMINFO& msg);
    void RespAddItemGrid(const MSG_RESP_ADDITEMGRID& msg);
    void RespUseItemInfo(const MSG_RESP_USE_ITEM_INFO& msg);
    void RespGetGiftItemEx(const MSG_RESP_GETITEM_GIFTEX& msg);
    void RespWaterShopItemInfo(const MSG_RESP_WATER_SHOPITEMINFO& msg);
    void RespUpdateWaterShop(const MSG_RESP_UPDATE_WATER_SHOP& msg);
    int CanUseItem(int itemId) const;
    int GetItemCount(int itemId) const;
    void SellItem(int itemId, int count);
    void SetItemAwaitingConfirm(int itemId);
    bool ConfirmUseFromAlert(const std::vector<int>& params);
    void Clear();
    void update(int seconds);
    void RespDailyRefresh(const MSG_RESP_INITDAILYDATA& msg);
    void ReqRefreshShopItem(int shopKind);
};
