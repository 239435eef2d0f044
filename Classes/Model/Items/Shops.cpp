/*
 * Keeps the offers of the item, Best3 and crystal shops and the state of the item lotteries.
 * Server answers replace the stored lists and then tell the shop screen, which may not exist yet.
 * Prices and limits come from a table of their own for Best3 and from the item records for the
 * other two. A countdown driven by update asks for a new special lottery list when the old one
 * runs out. Lottery results close the shop screen before the reward screen opens.
 */
#include <tinyxml.h>

#include <algorithm>

#include "Data/Lookup.h"
#include "Data/Records/Item.h"
#include "Data/StaticDB.h"
#include "Data/TableRegistry.h"
#include "Data/TableRow.h"
#include "Model/CItemMgr.h"
#include "Net/NetCenter/Item.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UI/Shop/ItemShopFrame.h"

namespace {

// Null until the player has opened it; it fills itself then.
ItemShopFrame* ShopScreen() {
    return ItemShopFrame::m_pThis;
}

// ShopScreen is read again at each use, here and in the callers, so no pointer is kept across the
// Close.
void MakeWayForRewards() {
    if (IsShown(ShopScreen())) ShopScreen()->Close();
}

template <class Entry, class Source>
void Replace(std::vector<Entry>& list, std::span<const Source> received) {
    // Replaces the old entries entirely, so pointers from GetShopItems' elements or
    // GetShopItemByIndex must not be kept past the next answer.
    list.assign(received.begin(), received.end());
}

}  // namespace

// ---- Shops

std::vector<ShopItem>* CItemMgr::GetShopItems(PROPS_SHOP_TYPE shop) {
    // Null means the shop has no entry yet, which differs from a known shop with an empty list.
    Shop* known = Find(m_shops, shop);
    return known ? &known->offers : nullptr;
}

// Matches the slot number stored in the offer, not its position in the list. Null if the shop or
// the slot is unknown.
ShopItem* CItemMgr::GetShopItemByIndex(PROPS_SHOP_TYPE shop, uint16_t slot) {
    std::vector<ShopItem>* offers = GetShopItems(shop);
    return offers ? FindBy(*offers, slot, &ShopItem::slot) : nullptr;
}

void CItemMgr::_loadBest3Terms() {
    // Every use of the Best3 terms or limit flag must go through here first. The table is read
    // once, or again if it gave no terms.
    if (!m_best3Terms.empty()) return;
    const XmlDocumentPtr document = OpenDataFile("zt_data/ItemShop.xml");
    const TableRow shop = TableRow(document.get()).firstRow("ScoreShop");
    if (shop.exists()) m_best3Limited = shop.number("Limit") != 0;
    for (const TableRow& row : shop.rows())
        m_best3Terms[row["Id"]] = {std::max<uint8_t>(row["Number"], 1), row["Value"]};
}

// Empty when the shop doesn't sell on terms known for this item. Best3 is settled first and needs
// no item record.
std::optional<T_Goods_Info> CItemMgr::GetGoodsDBInfo(PROPS_SHOP_TYPE shop, uint16_t itemId) {
    if (shop == PROPS_SHOP_TYPE::Best3) {
        _loadBest3Terms();
        const T_Goods_Info* terms = Find(m_best3Terms, itemId);
        return terms ? std::optional(*terms) : std::nullopt;
    }
    const T_ItemInfo* item = GetItemDBInfo(itemId);
    if (item && shop == PROPS_SHOP_TYPE::Item)
        return T_Goods_Info{static_cast<uint8_t>(item->ShopNum), item->ShopValue};
    if (item && shop == PROPS_SHOP_TYPE::Crystal)
        return T_Goods_Info{static_cast<uint8_t>(item->WaterShopNum), item->WaterShopValue};
    return std::nullopt;
}

bool CItemMgr::IsShopPropsNumLimit(PROPS_SHOP_TYPE shop) {
    if (shop != PROPS_SHOP_TYPE::Best3) return true;
    // The limit flag is set while the terms load, so it can't be read before this call.
    _loadBest3Terms();
    return m_best3Limited;
}

int CItemMgr::GetRefreshCreditNum(PROPS_SHOP_TYPE shop) const {
    const Shop* known = Find(m_shops, shop);
    return known ? known->refreshCost : 0;
}

void CItemMgr::SetItemShopRefreshCreditNum(PROPS_SHOP_TYPE shop, uint16_t cost) {
    // Costs for the crystal shop are dropped. Writing with [] creates the entry if the shop was
    // not known.
    if (shop == PROPS_SHOP_TYPE::Item || shop == PROPS_SHOP_TYPE::Best3) m_shops[shop].refreshCost = cost;
}

int CItemMgr::GetCrystalShopPickHeroCount() const {
    const int scoreForOne = StaticDB::Instance()->GetGlobalValue("watershop_maxscore");
    // Whole heroes only: a score of 250 at 100 each gives 2. The test on scoreForOne also keeps a
    // missing setting of 0 from being a divisor.
    return m_crystalShopScore > 0 && scoreForOne > 0 ? m_crystalShopScore / scoreForOne : 0;
}

// Only the item shop's offers can be changed.
void CItemMgr::ReqRefreshShopItem(PROPS_SHOP_TYPE shop) const {
    if (shop == PROPS_SHOP_TYPE::Item) RequestRefreshShopItem();
}

void CItemMgr::ReqBuyShopItem(PROPS_SHOP_TYPE shop, uint16_t slot, uint16_t count) const {
    switch (shop) {
        // The item shop sells a whole offer by its slot, so count is not sent for it.
        case PROPS_SHOP_TYPE::Item: return RequestBuyShopItem(slot);
        case PROPS_SHOP_TYPE::Best3: return RequestBuyBest3ShopItem(slot, count);
        case PROPS_SHOP_TYPE::Crystal: return RequestBuyCrystalShopItem(slot, count);
    }
}

// One message fills two shops, but the refresh cost in it belongs to the item shop.
void CItemMgr::RespShopItemInfo(const MSG_RESP_SHOPITEMINFO& msg) {
    Replace(m_shops[PROPS_SHOP_TYPE::Item].offers, Received(msg, msg.offers, msg.offerCount));
    Replace(m_shops[PROPS_SHOP_TYPE::Best3].offers, Received(msg, msg.best3Offers, msg.best3OfferCount));
    SetItemShopRefreshCreditNum(PROPS_SHOP_TYPE::Item, msg.refreshCost);
    if (IsShown(ShopScreen())) ShopScreen()->RespShopItem();
}

void CItemMgr::RespWaterShopItemInfo(const MSG_RESP_WATER_SHOPITEMINFO& msg) {
    m_crystalShopScore = msg.score;
    Replace(m_shops[PROPS_SHOP_TYPE::Crystal].offers, Received(msg, msg.offers, msg.count));
    // Unlike the item shop's answer, this one reaches a screen that exists but is hidden.
    if (ShopScreen()) ShopScreen()->UpdatePlayCrystalShop();
}

void CItemMgr::RespUpdateWaterShop(const MSG_RESP_UPDATE_WATER_SHOP& msg) {
    // Updates the score and leaves the offers as they were.
    m_crystalShopScore = msg.score;
    if (ShopScreen()) ShopScreen()->UpdatePlayCrystalScore();
}

// ---- Lotteries

void CItemMgr::update(int seconds) {
    // Only positive times are counted down, and 0 is the floor: 5 seconds left with 8 elapsed
    // gives 0, not -3.
    if (m_lotterySeconds > 0) m_lotterySeconds = std::max<int64_t>(m_lotterySeconds - seconds, 0);
    if (m_specialSeconds > 0) {
        m_specialSeconds = std::max<int64_t>(m_specialSeconds - seconds, 0);
        // The request goes out once, on the step that reaches 0. After that the outer test fails
        // until RespSpecialItemInfo sets a new time.
        if (m_specialSeconds == 0) ReqSepcialLotteryItem();
    }
    if (IsShown(ShopScreen())) ShopScreen()->Update();
}

void CItemMgr::ReqSepcialLotteryItem() const {
    // Goes to the server whether or not the shop is on show; the screen is told just when it is.
    RequestSpecialItemInfo();
    if (IsShown(ShopScreen())) ShopScreen()->ReqSepcialLotteryItem();
}

void CItemMgr::RespItemLottery(const MSG_RESP_ITEMLOTTERY& msg) const {
    // Closes the shop before the rewards appear. The screen still gets its update afterwards, even
    // though it is hidden.
    MakeWayForRewards();
    if (ShopScreen()) ShopScreen()->RespItemLottery();
    GetRewardFrame::Instance()->GoShowItemLottery(msg);
}

void CItemMgr::RespSpecialItemLottery(const MSG_RESP_SPECIALITEMLOTTERY& msg) const {
    MakeWayForRewards();
    // A prize missing from the stored list means that list is out of date, so a fresh one is
    // requested.
    if (std::ranges::count(m_specialItems, uint16_t{msg.item.itemId}) == 0) ReqSepcialLotteryItem();
    GetRewardFrame::Instance()->GoShowSepcialItemLottery(msg);
}

void CItemMgr::RespSpecialItemInfo(const MSG_RESP_SPECIALITEMINFO& msg) {
    Replace(m_specialItems, Received(msg, msg.itemIds, msg.count));
    // Restarts the countdown that update runs.
    m_specialSeconds = msg.seconds;
    if (ShopScreen()) ShopScreen()->RespSpecialItem();
}
