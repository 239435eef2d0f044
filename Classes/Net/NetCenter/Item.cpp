/*
 * Sends the requests for the bag, the item shops and the lotteries, and routes their answers to
 * the model. Nearly everything that arrives goes to CItemMgr; one kind of lottery goes to the
 * player instead. Changes to the bag are also reported to GetRewardFrame, after the item manager
 * has taken them in. The handlers are reached through kRows, published as kItemAnswers.
 */
#include "Net/NetCenter/Item.h"

#include "Model/CItemMgr.h"
#include "Model/Player.h"
#include "Net/HandlerTable.h"
#include "Net/Messages/Item.h"
#include "Net/NetCenter/Request.h"
#include "UI/Shop/GetRewardFrame.h"

// An empty list is still sent here, whereas RequestUseItem drops it.
void RequestUseConsumeItem(uint32_t target, std::span<const ItemInfo> items) {
    MSG_REQUEST_USECONSUMEITEM request{.target = target};
    // The count is the result of FillEntries, not items.size(), so it follows what that function
    // reports for the message's array.
    request.count = FillEntries(request.items, items);
    SendRequest(request);
}

void RequestUseItem(int target, int useKind, std::span<const ItemInfo> items) {
    // With no items nothing is sent, so the caller must not wait for an answer.
    if (items.empty()) return;
    MSG_REQUEST_USEITEM request{.target = target, .useKind = useKind};
    request.count = FillEntries(request.items, items);
    SendRequest(request);
}

void RequestSellItem(uint16_t itemId, uint16_t count) {
    SendRequest(MSG_REQUEST_SELLITEM{.itemId = itemId, .count = count});
}

void RequestItemLottery(int kind) {
    SendRequest(MSG_REQUEST_ITEMLOTTERY{.kind = kind});
}

void RequestItemLotteryTime() {
    SendRequest(MSG_REQUEST_ITEMLOTTERYTIME{});
}

void RequestRefreshShopItem() {
    SendRequest(MSG_REQUEST_REFRESHSHOPITEM{});
}

void RequestBuyShopItem(uint16_t slot) {
    SendRequest(MSG_REQUEST_BUYSHOPITEM{.slot = slot});
}

void RequestSpecialItemInfo() {
    SendRequest(MSG_REQUEST_SPECIALITEMINFO{.userId = OwnUserId()});
}

void RequestAddItemGrid() {
    SendRequest(MSG_REQUEST_ADDITEMGRID{});
}

// This shop and the crystal shop share one message and differ only in its shop field. The slot is
// sent as one byte and must stay below 256: slot 256 would go out as 0.
void RequestBuyBest3ShopItem(uint16_t slot, uint16_t count) {
    SendRequest(MSG_REQUEST_BUYSCORESHOPITEM{.shop = kBest3Shop, .slot = static_cast<uint8_t>(slot), .count = count});
}

void RequestBuyCrystalShopItem(uint16_t slot, uint16_t count) {
    SendRequest(MSG_REQUEST_BUYSCORESHOPITEM{.shop = kCrystalShop, .slot = static_cast<uint8_t>(slot), .count = count});
}

void RequestWaterShopItem() {
    SendRequest(MSG_REQUEST_WATERSHOPITEM{});
}

// ---- Answers

namespace {

void RespInitAllItem(const MSG_RESP_ITEMINFO& msg) {
    CItemMgr::Instance()->InitAllItem(msg);
    // Passes 0 where a single update passes its item id, as this message covers the whole bag. The
    // call comes after InitAllItem, so the manager has handled the new contents by then.
    GetRewardFrame::PackCountTold(0);
}

void RespUpateOneItem(const MSG_RESP_UPDATE_ITEM& msg) {
    CItemMgr::Instance()->UpdateOneItem(msg);
    GetRewardFrame::PackCountTold(msg.item.itemId);
}

void RespGetItemGift(const MSG_RESP_GETITEM_GIFT& msg) {
    CItemMgr::Instance()->RespGetGiftItem(msg);
}

void RespItemLottery(const MSG_RESP_ITEMLOTTERY& msg) {
    // The kind in the answer decides who handles it: rune draws go to the player, all other kinds
    // to the item manager.
    if (msg.kind == kRuneLotteryKind) {
        GetMainPlayer()->Server_RespItemLottery(msg);
    } else {
        CItemMgr::Instance()->RespItemLottery(msg);
    }
}

void RespItemLotteryTime(const MSG_RESP_ITEMLOTTERYTIME& msg) {
    CItemMgr::Instance()->RespItemLotteryTime(msg);
}

void RespShopItemInfo(const MSG_RESP_SHOPITEMINFO& msg) {
    CItemMgr::Instance()->RespShopItemInfo(msg);
}

void RespSpecialItemLottery(const MSG_RESP_SPECIALITEMLOTTERY& msg) {
    CItemMgr::Instance()->RespSpecialItemLottery(msg);
}

void RespSpecialItemInfo(const MSG_RESP_SPECIALITEMINFO& msg) {
    CItemMgr::Instance()->RespSpecialItemInfo(msg);
}

void RespAddItemGrid(const MSG_RESP_ADDITEMGRID& msg) {
    CItemMgr::Instance()->RespAddItemGrid(msg);
}

void RespUseItemInfo(const MSG_RESP_USE_ITEM_INFO& msg) {
    CItemMgr::Instance()->RespUseItemInfo(msg);
}

void RespGetItemGiftEx(const MSG_RESP_GETITEM_GIFTEX& msg) {
    CItemMgr::Instance()->RespGetGiftItemEx(msg);
}

void RespWaterShopItemInfo(const MSG_RESP_WATER_SHOPITEMINFO& msg) {
    CItemMgr::Instance()->RespWaterShopItemInfo(msg);
}

void RespUpdateWaterShop(const MSG_RESP_UPDATE_WATER_SHOP& msg) {
    CItemMgr::Instance()->RespUpdateWaterShop(msg);
}

// The message type of a row comes with its handler, so the order of the rows need not follow that
// of the requests.
constexpr MsgHandlerEntry kRows[] = {
    Row<RespInitAllItem>(),     Row<RespUpateOneItem>(), Row<RespGetItemGift>(),        Row<RespItemLottery>(),
    Row<RespItemLotteryTime>(), Row<RespShopItemInfo>(), Row<RespSpecialItemLottery>(), Row<RespSpecialItemInfo>(),
    Row<RespAddItemGrid>(),     Row<RespUseItemInfo>(),  Row<RespGetItemGiftEx>(),      Row<RespWaterShopItemInfo>(),
    Row<RespUpdateWaterShop>(),
};

}  // namespace

const HandlerRows kItemAnswers = kRows;
