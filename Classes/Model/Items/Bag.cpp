/*
 * Holds the bag as one count per item id and answers whether there is room for more. Gains go
 * through AddOneItem, which works out a total, to _updateOneItem, which caps and stores it and can
 * refresh the open screens. An item id takes one slot however many are held, so room is checked in
 * two ways: stack size for items already held, free slots for new ones. The room checks return
 * true when the gain is blocked, and most blocked cases have by then shown a toast or a purchase
 * offer. Hero cards are matched to heroes through a table read on first use.
 */
#include <tinyxml.h>

#include <algorithm>
#include <ranges>

#include "App/Format.h"
#include "Data/Lookup.h"
#include "Data/Records/Building.h"
#include "Data/Records/Item.h"
#include "Data/StaticDB.h"
#include "Data/TableRegistry.h"
#include "Data/TableRow.h"
#include "Model/CItemMgr.h"
#include "Model/Player.h"
#include "UI/Battle/DefensiveBattleFrame.h"
#include "UI/City/BagFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Hero/HeroHandleFrame.h"
#include "UI/Hero/HeroSelectFrame.h"
#include "UI/Hero/HeroTalentRefreshFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UI/Shop/RewardTaskFrame.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kNeedsItemHouse{34377};
constexpr TextId kBagAtLargest{42058};
constexpr TextId kStackFull{42064};

// Works from the id alone, for items in the bag. Groups without a case here match nothing unless
// the type is All, whereas the record overload below lets unlisted types match everything.
bool IsOfLogicType(uint16_t itemId, enumITEM_LOGICTYPE type) {
    switch (type) {
        case enumITEM_LOGICTYPE::ExpBooks: return itemId >= 1 && itemId <= 3;
        case enumITEM_LOGICTYPE::SkillBooks: return itemId >= 4 && itemId <= 6;
        default: return type == enumITEM_LOGICTYPE::All;
    }
}

bool IsOfLogicType(const T_ItemInfo& item, enumITEM_LOGICTYPE type) {
    switch (type) {
        case enumITEM_LOGICTYPE::ExpBooks: return ItemEffect{item.ItemType} == ItemEffect::HeroExp;
        case enumITEM_LOGICTYPE::SkillBooks:
            return ItemEffect{item.ItemType} == ItemEffect::SkillExp || item.TypeId == kItemKindHeroCard;
        case enumITEM_LOGICTYPE::Packs: return item.TypeId == kItemKindPack;
        default: return true;
    }
}

// Screens that are not on show are skipped, but the GameFrame bubble tip is updated on each call.
void TellScreens() {
    if (IsShown(HeroSelectFrame::m_pThis)) HeroSelectFrame::m_pThis->RefreshBookNum();
    if (IsShown(HeroHandleFrame::m_pThis)) HeroHandleFrame::m_pThis->RefreshBookNum();
    if (IsShown(BagFrame::m_pThis)) BagFrame::m_pThis->newShow();
    if (IsShown(HeroTalentRefreshFrame::m_pThis)) HeroTalentRefreshFrame::m_pThis->UpdateRefreshBtn();
    if (IsShown(RewardTaskFrame::m_pThis)) RewardTaskFrame::m_pThis->RefreshAllMatter();
    if (IsShown(DefensiveBattleFrame::s_pThis)) DefensiveBattleFrame::s_pThis->UpdateAddTimeBtn();
    GameFrame::Instance()->UpdateHeroMapBubbleTip();
}

}  // namespace

CItemMgr* CItemMgr::m_pThis = nullptr;

CItemMgr* CItemMgr::Instance() {
    if (!m_pThis) m_pThis = new CItemMgr;
    return m_pThis;
}

// Slot prices, daily limits and loaded tables are left as they are. Of the shops, the item shop
// alone is emptied.
void CItemMgr::Clear() {
    m_bag.clear();
    m_newItems.clear();
    m_unlockedSlots = 0;
    m_awaitingConfirm = 0;
    m_lotterySeconds = m_specialSeconds = kUnknown;
    m_shops[PROPS_SHOP_TYPE::Item] = {};
}

// The message serves as a signal and its content is not read.
void CItemMgr::RespDailyRefresh(const MSG_RESP_INITDAILYDATA&) {
    for (T_ItemLimitInfo& limit : std::views::values(m_limits)) limit.usedToday = 0;
    for (Shop& shop : std::views::values(m_shops)) shop.refreshCost = 0;
}

// ---- Contents

const T_ItemInfo* CItemMgr::GetItemDBInfo(uint16_t itemId) {
    return StaticDB::Instance()->GetItemDBInfo(itemId);
}

const ItemInfo* CItemMgr::GetItemByID(uint16_t itemId) const {
    return Find(m_bag, itemId);
}

uint16_t CItemMgr::GetItemNumByID(uint16_t itemId) const {
    const ItemInfo* held = GetItemByID(itemId);
    return held ? held->count : 0;
}

std::vector<ItemInfo> CItemMgr::GetItemByTypeID(enumITEM_TYPEID group) const {
    std::vector<ItemInfo> items;
    for (const auto& [itemId, held] : m_bag) {
        // Held items without a database record are left out, since their group can't be known.
        if (const T_ItemInfo* item = GetItemDBInfo(itemId); item && item->TypeId == group) items.push_back(held);
    }
    return items;
}

std::vector<ItemInfo> CItemMgr::GetItemByLogicType(enumITEM_LOGICTYPE type) const {
    std::vector<ItemInfo> items;
    for (const auto& [itemId, held] : m_bag) {
        if (IsOfLogicType(itemId, type)) items.push_back(held);
    }
    return items;
}

std::vector<const T_ItemInfo*> CItemMgr::GetDBItemsByType(enumITEM_LOGICTYPE type) {
    std::vector<const T_ItemInfo*> items;
    for (const T_ItemInfo& item : std::views::values(StaticDB::Instance()->GetItems())) {
        if (IsOfLogicType(item, type)) items.push_back(&item);
    }
    return items;
}

// Replaces the whole bag with the received counts. It goes round _updateOneItem, so nothing is
// marked as new, capped or announced to screens.
void CItemMgr::InitAllItem(const MSG_RESP_ITEMINFO& msg) {
    m_bag.clear();
    for (const ItemInfo& item : Received(msg, msg.items, msg.count)) m_bag[uint16_t{item.itemId}] = item;
}

void CItemMgr::AddOneItem(ItemInfo gain, bool notify) {
    // The sum is made in int and capped before the cast, so it can't wrap: 65000 held plus 1000
    // gained gives 65535, not 464. The stack limit is applied afterwards by _updateOneItem.
    const int total = std::min<int>(GetItemNumByID(gain.itemId) + gain.count, UINT16_MAX);
    _updateOneItem({gain.itemId, static_cast<uint16_t>(total)}, notify);
}

// Takes the new total, not a change. A total of 0 removes the item along with its new mark.
void CItemMgr::_updateOneItem(ItemInfo item, bool notify) {
    const uint16_t itemId = item.itemId;
    if (const T_ItemInfo* info = GetItemDBInfo(itemId); info && item.count > info->StackNum)
        item.count = info->StackNum;
    if (item.count == 0) {
        m_bag.erase(itemId);
        m_newItems.erase(itemId);
    } else {
        // Has to run before the write below, because an item counts as new only if none was held
        // until now.
        if (GetItemNumByID(itemId) == 0) m_newItems.insert(itemId);
        m_bag[itemId] = item;
    }
    if (notify) TellScreens();
}

// ---- Slots

void CItemMgr::AddItemGridInfo(const T_BagGridInfo* step) {
    if (!step) return;
    // Name holds the number of slots a step reaches. Steps that cost nothing set the free slots,
    // and the last such step added wins.
    if (step->CostCash == 0) m_freeSlots = step->Name;
    m_mostSlots = std::max<int>(m_mostSlots, step->Name);
    m_slotPrices[step->Name] = step->CostCash;
}

int CItemMgr::GetEmptyItemGridNum() const {
    // Each map entry takes one slot. The floor of 0 covers a bag holding more kinds than it has
    // slots.
    return std::max(GetItemGridNum() - static_cast<int>(m_bag.size()), 0);
}

// Prices the next purchase and writes its size to slots; both are 0 when no larger step exists. A
// purchase may straddle two price steps. If a purchase were 5 slots, with 28 slots now and steps
// of 30 at 50 and 40 at 100, 2 slots cost 10 each and 3 cost 20 each: 80 for 5.
uint16_t CItemMgr::GetUnlockedItemGridCost(int& slots) const {
    slots = 0;
    // upper_bound finds the first step strictly beyond the current size, so a bag standing exactly
    // on a step is charged at the next one.
    auto step = m_slotPrices.upper_bound(GetItemGridNum());
    if (step == m_slotPrices.end()) return 0;
    slots = std::min(kBagSlotsPerPurchase, step->first - GetItemGridNum());
    int price = slots * (step->second / kBagSlotsPerPurchase);
    // Without a further step the purchase stays at the slots left in this one, which may be fewer
    // than a full purchase. If this step already covers a full purchase, the added part is 0.
    if (++step != m_slotPrices.end()) {
        price += (kBagSlotsPerPurchase - slots) * (step->second / kBagSlotsPerPurchase);
        slots = kBagSlotsPerPurchase;
    }
    return static_cast<uint16_t>(price);
}

void CItemMgr::ReqUnLockItemGrid(FormBase* owner) const {
    if (!CanUnlockItemGrid()) return Toast(kBagAtLargest);
    int slots = 0;
    const int price = GetUnlockedItemGridCost(slots);
    PayAlertFrame::DoPay(E_PayInfoType::Credit, price, E_PayAlertType::AddItemGrid, {slots}, owner);
}

void CItemMgr::RespAddItemGrid(const MSG_RESP_ADDITEMGRID& msg) {
    // The message carries the total unlocked so far, so it is stored rather than added.
    m_unlockedSlots = msg.unlockedSlots;
    if (IsShown(BagFrame::m_pThis)) BagFrame::m_pThis->goShow(true);
}

// ---- Room for a gain

bool CItemMgr::CheckBagGridIsFull(int slotsNeeded, FormBase* owner) const {
    // A missing or level 0 item house blocks any gain, whatever room the bag has.
    const Building* house = GetMainPlayer()->GetBuildingByBaseId(kItemHouse);
    if (!house || house->GetLvl() == 0) {
        Toast(kNeedsItemHouse);
        return true;
    }
    if (GetEmptyItemGridNum() >= slotsNeeded) return false;
    ReqUnLockItemGrid(owner);
    return true;
}

// Tells the player when it does.
bool CItemMgr::_overflowsStack(uint16_t itemId, int gain) const {
    // An item without a record counts as overflowing, but no toast is shown because there is no
    // name to put in it.
    const T_ItemInfo* item = GetItemDBInfo(itemId);
    if (item && GetItemNumByID(itemId) + gain <= item->StackNum) return false;
    if (item) Toast(kStackFull, GetTextInfo(item->NameId));
    return true;
}

bool CItemMgr::CheckItemIsFull(uint16_t itemId, int gain, FormBase* owner) const {
    // A held item needs stack room and no new slot; one not held needs a single free slot.
    return GetItemByID(itemId) ? _overflowsStack(itemId, gain) : CheckBagGridIsFull(1, owner);
}

// A positive baseId checks that hero's card. Otherwise the card is not known yet, so the check
// covers the whole card table.
bool CItemMgr::CheckHeroPropsIsFull(int baseId, int gain, FormBase* owner) {
    if (baseId > 0) {
        const uint16_t itemId = GetHeroPropMatchItemID(static_cast<uint16_t>(baseId));
        return itemId == 0 || CheckItemIsFull(itemId, gain, owner);
    }
    int notHeld = 0;
    for (const uint16_t itemId : std::views::values(_heroProps())) {
        if (!GetItemByID(itemId)) {
            ++notHeld;
        } else if (_overflowsStack(itemId, gain)) {
            // All of the gain could land on one card, so each held card must have room for the
            // full amount.
            return true;
        }
    }
    // New slots are bounded by both numbers: a gain of 10 with 3 cards not held needs at most 3
    // slots, and a gain of 1 needs at most 1.
    return CheckBagGridIsFull(std::min(gain, notHeld), owner);
}

// ---- Hero cards

const std::map<uint16_t, uint16_t>& CItemMgr::_heroProps() {
    // Read once and kept. If the table gave no rows, the next call reads it again.
    if (!m_heroProps.empty()) return m_heroProps;
    const XmlDocumentPtr document = OpenDataFile("zt_data/HeroMatchProps.xml");
    for (const TableRow& row : TableRow(document.get()).firstRow().rows())
        m_heroProps.try_emplace(row.number("Id"), row.number("PropsId"));
    return m_heroProps;
}

uint16_t CItemMgr::GetHeroPropMatchItemID(uint16_t baseId) {
    const uint16_t* itemId = Find(_heroProps(), baseId);
    // 0 stands for a hero without a card, which CheckHeroPropsIsFull treats as blocked.
    return itemId ? *itemId : 0;
}

const T_HeroInfo* CItemMgr::GetItemMatchHeroDBInfo(uint16_t itemId) {
    // Several heroes may share a card; walking the map backwards picks the one with the highest
    // base id.
    for (const auto& [baseId, card] : std::views::reverse(_heroProps())) {
        if (card == itemId) return StaticDB::Instance()->GetHeroInfo(baseId);
    }
    return nullptr;
}
