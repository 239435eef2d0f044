/*
 * Checks, orders and reports the use and sale of items. CheckUseItemValid and _checkUse name the
 * first reason an item can't be used, and AlertUseItemError turns that reason into a toast or a
 * window. The batch checks work out how many items to use or sell before a balance is full, with
 * kStores describing each capped balance. Before a use is ordered, the room left in the store is
 * noted, so that StoredByUse can later tell how much was really stored. Uses that would waste gold
 * or crystal are put to the player first.
 */
#include <algorithm>

#include "App/Format.h"
#include "App/GameState.h"
#include "Data/Lookup.h"
#include "Data/Records/Item.h"
#include "Data/Records/SandTable.h"
#include "Data/StaticDB_ST.h"
#include "Model/CItemMgr.h"
#include "Model/Player.h"
#include "Net/NetCenter/Item.h"
#include "SandTable/PuzzlePlayer.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UI/Shop/ItemInfoAlertFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/HeroSlotOffers.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kCannotSellIntoFull{34568};
constexpr uint8_t kUsedInBulk = 1;  // "shop_unsing_limit"
// Given as the first value of StoredByUse's result.
constexpr int kGainGold = 1;        // the result's gain kinds
constexpr int kGainCrystal = 2;

// Using one of these sets the refresh marks in ConfirmUseFromAlert and brings the screen back.
constexpr int kTalentRollItems[] = {51, 91};
// These are used from a screen that wants to come back: attempts, cool-downs and hero slots.
constexpr int kScreenItems[] = {49, 52, 53, 55, 56, 57, 67, 92};

// A balance that items can fill only so far.
struct Store {
    ItemEffect effect;
    // Empty for a balance that nothing is sold for; a sale's lookup by currency then can't match
    // it.
    std::optional<SaleCurrency> currency;
    ItemUseError whenFull;
    // Read by CheckBatchSoldItem alone, for its toast, so a store without a currency needs no real
    // name.
    TextId name;
    // May return 0 or less when the balance is at or above its cap, so callers test for that or
    // clamp it.
    int64_t (*room)(const Player&);
};

// clang-format off
const std::array<Store, 6> kStores{{
    {ItemEffect::Money, SaleCurrency::Money, ItemUseError::MoneyFull, 1643,
     [](const Player& player) { return int64_t{player.GetMaxMoney()} - player.GetMoney(); }},
    {ItemEffect::Crystal, SaleCurrency::Crystal, ItemUseError::CrystalFull, 1642,
     [](const Player& player) { return int64_t{player.GetMaxCrystal()} - player.GetCrystal(); }},
    {ItemEffect::Honor, SaleCurrency::Honor, ItemUseError::HonorFull, 23,
     [](const Player& player) { return int64_t{kMostHonor} - player.GetHonorPoint(); }},
    {ItemEffect::MeritWealth, std::nullopt, ItemUseError::MeritWealthFull, 0,
     [](const Player& player) { return int64_t{kMostMeritWealth} - player.GetMeritWealth(); }},
    {ItemEffect::BlueEssence, SaleCurrency::BlueEssence, ItemUseError::BlueEssenceFull, 34345,
     [](const Player& player) { return int64_t{kMostBlueEssence} - player.GetBlueEssence(); }},
    {ItemEffect::RedEssence, SaleCurrency::RedEssence, ItemUseError::RedEssenceFull, 34357,
     [](const Player& player) { return int64_t{kMostRedEssence} - player.GetRedEssence(); }},
}};

// Errors answered with a plain toast. The ones that open a window or come from packs are dealt
// with in AlertUseItemError.
const std::map<ItemUseError, TextId> kErrorToasts{
    {ItemUseError::BagAtLargest, 42058},    {ItemUseError::MoneyFull, 34239},
    {ItemUseError::CrystalFull, 34239},     {ItemUseError::MeritWealthFull, 34239},
    {ItemUseError::BlueEssenceFull, 34239}, {ItemUseError::RedEssenceFull, 34239},
    {ItemUseError::HonorFull, 42089},       {ItemUseError::StaminaFull, 34354},
    {ItemUseError::SandTableAtTop, 34148},  {ItemUseError::SandTableClosed, 34369},
};
// clang-format on

ItemEffect EffectOf(const T_ItemInfo* item) {
    // An unknown item gives None, which lets callers test the effect without checking the record
    // for null first.
    return item ? ItemEffect{item->ItemType} : ItemEffect::None;
}

// The sand table must have been opened once before either item works. Experience is stopped by the
// top level, stamina by the MaxSP of the current level.
ItemUseError CheckSandTableItem(ItemEffect effect) {
    const PuzzlePlayer* table = GetPuzzlePlayer();
    if (!table->WasEverOpened()) return ItemUseError::SandTableClosed;
    const StaticDB_ST* rules = StaticDB_ST::Instance();
    if (effect == ItemEffect::SandTableExp)
        return table->GetLevel() >= rules->GetMaxLevel() ? ItemUseError::SandTableAtTop : ItemUseError::None;
    const T_STL_LevelExp* level = rules->GetSTLvlInfo(table->GetLevel());
    if (!level) return ItemUseError::UnknownSandTableLevel;
    return table->GetSP() >= level->MaxSP ? ItemUseError::StaminaFull : ItemUseError::None;
}

ItemUseError CheckRoomFor(ItemEffect effect) {
    if (IsOneOf(effect, ItemEffect::SandTableExp, ItemEffect::SandTableStamina)) return CheckSandTableItem(effect);
    // Effects without a store have no cap here, so they pass.
    const Store* store = FindBy(kStores, effect, &Store::effect);
    return store && store->room(*GetMainPlayer()) <= 0 ? store->whenFull : ItemUseError::None;
}

// The last of them may overflow.
int ItemsToFill(int64_t room, int each, int held) {
    // Rounds up, so the balance is filled completely: room 250 at 100 each gives (250 + 99) / 100
    // = 3, and the third item is partly wasted. With 2 held the result is 2. No room or a zero
    // amount gives kNo, which also avoids dividing by 0.
    return room > 0 && each > 0 ? static_cast<int>(std::min<int64_t>((room + each - 1) / each, held)) : CItemMgr::kNo;
}

}  // namespace

// ---- Daily limits

bool CItemMgr::IsItemUseUnLimit(uint16_t itemId) const {
    // Items without an entry have no daily limit.
    const T_ItemLimitInfo* limit = Find(m_limits, itemId);
    return !limit || limit->usedToday < limit->perDay;
}

uint16_t CItemMgr::CanUseItem(uint16_t itemId) const {
    // Serves both as a count and as a yes or no: 0 covers none held as well as none left to use
    // today.
    return IsItemUseUnLimit(itemId) ? GetItemNumByID(itemId) : 0;
}

void CItemMgr::SetItemUseLimit(uint16_t itemId, bool used) {
    // True adds one use and false sets the count back to 0. Items without a limit are left alone.
    if (T_ItemLimitInfo* limit = Find(m_limits, itemId)) limit->usedToday = used ? limit->usedToday + 1 : 0;
}

void CItemMgr::RespItemUseLimit(uint8_t flags) {
    // Just the lowest bit matters, so this item's count becomes 0 or 1.
    m_limits[kBountyRefreshItem].usedToday = flags & 1;
}

void CItemMgr::RespItemUseTimes(uint8_t times) {
    // The received number overwrites the count that SetItemUseLimit kept.
    m_limits[kBountyCooldownItem].usedToday = times;
}

// ---- Checks

bool CItemMgr::IsItemResourceFull(uint16_t itemId) {
    using enum ItemEffect;
    const ItemEffect effect = EffectOf(GetItemDBInfo(itemId));
    // Covers four of the capped balances. The essences and the sand table also have limits in
    // CheckRoomFor but give false here.
    return IsOneOf(effect, Honor, Money, Crystal, MeritWealth) && CheckRoomFor(effect) != ItemUseError::None;
}

bool CItemMgr::CheckItemHaveHero(uint16_t itemId) {
    using enum ItemEffect;
    return IsOneOf(EffectOf(GetItemDBInfo(itemId)), HeroCard, HeroCard104, HeroCard106, HeroCard107);
}

ItemUseError CItemMgr::CheckUseItemValid(uint16_t itemId) {
    return GetItemNumByID(itemId) == 0 ? ItemUseError::NotHeld : _checkUse(itemId, true);
}

// Runs from the daily limit to the room in the store and stops at the first failure. It doesn't
// check that the item is held, which CheckUseItemValid does beforehand. With countHeroSlots false,
// the hero slot test for hero cards is left out.
ItemUseError CItemMgr::_checkUse(uint16_t itemId, bool countHeroSlots) {
    using enum ItemUseError;
    if (!IsItemUseUnLimit(itemId)) return UsedUpToday;
    const T_ItemInfo* item = GetItemDBInfo(itemId);
    if (!item) return UnknownItem;
    const ItemEffect effect = EffectOf(item);
    if (_giftOf(itemId)) {
        // Relies on None being 0, so any other pack result counts as an error. Adding PackErrors
        // shifts it into the ItemUseError range, and AlertUseItemError subtracts the same value to
        // get it back.
        if (const auto error = static_cast<int>(_checkMultiOpen(itemId, 1)))
            return ItemUseError{static_cast<int>(PackErrors) + error};
    } else if (IsOneOf(item->TypeId, kItemKindPack, kItemKindRune) || effect == ItemEffect::NeedsBagSlot) {
        // These yield something whose slot can't be worked out from a gift table, so one free slot
        // is required.
        if (GetEmptyItemGridNum() == 0) return CanUnlockItemGrid() ? BagFull : BagAtLargest;
    }
    const Player* player = GetMainPlayer();
    if (countHeroSlots && CheckItemHaveHero(itemId) && player->GetEmptyHeroGridNum() == 0)
        return player->CanUnlockHeroGrid() ? HeroSlotsFull : HeroSlotsAtMost;
    // A slot item is pointless once no more hero slots can be unlocked.
    if (effect == ItemEffect::HeroSlot && !player->CanUnlockHeroGrid()) return HeroSlotsAtMost;
    return CheckRoomFor(effect);
}

void CItemMgr::AlertUseItemError(ItemUseError error, FormBase* owner) const {
    // Toasts come first; the switch sees just the errors that have none.
    if (const TextId* toast = Find(kErrorToasts, error)) return Toast(*toast);
    switch (error) {
        case ItemUseError::BagFull: return ReqUnLockItemGrid(owner);
        case ItemUseError::HeroSlotsFull: return FunctionHelp::WantToDo(FHELP_TYPE::UnlockHeroGrid, owner);
        case ItemUseError::HeroSlotsAtMost:
            return AlertFrame::Instance()->Show(E_AlertType::GoToHeroes, std::vector<int>{}, owner);
        default:
            // Undoes the shift made in _checkUse. A result without a toast of its own shows
            // nothing.
            return ShowMultOpenErrorTip(
                ERROR_MULT_OPENGIFT{static_cast<int>(error) - static_cast<int>(ItemUseError::PackErrors)});
    }
}

// Returns how many can go in one order, or kNo. Data is the amount a single item gives, so an item
// with 0 there can't be used in bulk.
int CItemMgr::CheckBatchUseItem(uint16_t itemId) const {
    const T_ItemInfo* item = GetItemDBInfo(itemId);
    const int held = GetItemNumByID(itemId);
    if (held == 0 || !item || item->Data == 0 || item->shop_unsing_limit != kUsedInBulk) return kNo;
    using enum ItemEffect;
    const ItemEffect effect = EffectOf(item);
    // These fill no capped balance, so the whole stack can be used.
    if (IsOneOf(effect, HeroClips, Credit, Plain8, SteelClips, Plain11, Plain12)) return held;
    if (const Store* store = FindBy(kStores, effect, &Store::effect))
        return ItemsToFill(store->room(*GetMainPlayer()), item->Data, held);
    if (effect != SandTableExp || CheckSandTableItem(effect) != ItemUseError::None) return kNo;
    const StaticDB_ST* rules = StaticDB_ST::Instance();
    // Room runs up to the experience of the top level, not of the next one, so a batch may pass
    // several levels.
    return ItemsToFill(int64_t{rules->GetSTLExpByLvl(rules->GetMaxLevel())} - GetPuzzlePlayer()->GetExp(), item->Data,
                       held);
}

// Works like CheckBatchUseItem but from the sale value, and finds the store by the currency paid.
int CItemMgr::CheckBatchSoldItem(uint16_t itemId, bool tellWhenFull) const {
    const T_ItemInfo* item = GetItemDBInfo(itemId);
    const int held = GetItemNumByID(itemId);
    if (held == 0 || !item || item->SellValue == 0) return kNo;
    const SaleCurrency currency{item->SellType};
    // Hero clips have no cap, so all of them can be sold.
    if (currency == SaleCurrency::HeroClips) return held;
    const Store* store = FindBy(kStores, std::optional(currency), &Store::currency);
    if (!store) return kNo;
    const int64_t room = store->room(*GetMainPlayer());
    // The toast is optional, so a caller can ask for the number without disturbing the player.
    if (room <= 0 && tellWhenFull) Toast(kCannotSellIntoFull, GetTextInfo(store->name));
    return ItemsToFill(room, item->SellValue, held);
}

// ---- Orders

void CItemMgr::UseOneItem(int target, uint16_t itemId) {
    const ItemInfo one[] = {{itemId, 1}};
    // Packs take their own path, with its checks, question and request, so nothing below runs for
    // them.
    if (IsBatchOpenGift(itemId)) return BatchOpenGift(itemId, 1);
    // Must come before the request: once the answer has changed the balance, the room before the
    // use can no longer be read.
    _noteRoomAtUse(itemId);
    RequestUseItem(target, static_cast<int>(ItemUseKind::One), one);
}

// The amount that would be wasted, for gold and crystal items. Three items of 1000 with room for
// 2500 give 3000 - 2500 = 500.
int64_t CItemMgr::GoodsPastStore(uint16_t itemId, int count) {
    const T_ItemInfo* item = GetItemDBInfo(itemId);
    const ItemEffect effect = EffectOf(item);
    // Also turns away unknown items, whose effect is None, so item is not null below. Both effects
    // have a row in kStores, so store isn't null either.
    if (!IsOneOf(effect, ItemEffect::Money, ItemEffect::Crystal)) return 0;
    const Store* store = FindBy(kStores, effect, &Store::effect);
    return std::max<int64_t>(0, int64_t{count} * item->Data - std::max<int64_t>(0, store->room(*GetMainPlayer())));
}

// Gives the kind and the amount that went into the store, or nothing for other effects. Three
// items of 1000 with a noted room of 2500 give 2500.
std::optional<std::pair<int, int64_t>> CItemMgr::StoredByUse(uint16_t itemId, int used) const {
    const T_ItemInfo* item = GetItemDBInfo(itemId);
    const ItemEffect effect = EffectOf(item);
    if (!IsOneOf(effect, ItemEffect::Money, ItemEffect::Crystal)) return std::nullopt;
    const int kind = effect == ItemEffect::Money ? kGainGold : kGainCrystal;
    const int64_t gain = int64_t{used} * item->Data;
    // The noted room counts only if it belongs to this item; otherwise the full gain is reported.
    return std::pair{kind, m_roomAtUse.first == itemId ? std::min(gain, m_roomAtUse.second) : gain};
}

void CItemMgr::_noteRoomAtUse(uint16_t itemId) const {
    const Store* store = FindBy(kStores, EffectOf(GetItemDBInfo(itemId)), &Store::effect);
    // Holds one item at a time, so the next use overwrites it. Effects without a store note 0.
    m_roomAtUse = {itemId, store ? std::max<int64_t>(0, store->room(*GetMainPlayer())) : 0};
}

// True means the question is on screen and the caller must stop without ordering anything.
bool CItemMgr::AskBeforeFillingPastStore(uint16_t itemId, int count, ItemUseKind kind, int target) {
    const int64_t lost = GoodsPastStore(itemId, count);
    if (lost <= 0) return false;
    // This order of five differs from the one ConfirmUseFromAlert reads, which has the count
    // fourth and the kind fifth.
    const std::vector<int> params{itemId, count, static_cast<int>(std::min<int64_t>(lost, INT32_MAX)),
                                  static_cast<int>(kind), target};
    // The window it was used from stays beneath the question.
    AlertFrame::Instance()->Show(E_AlertType::UseItemPastStore, params, nullptr, false);
    return true;
}

void CItemMgr::BatchUseItem(uint16_t itemId, uint16_t count, ItemUseKind kind, bool pastStoreAccepted) const {
    // Only the Batch kind asks here. The count is also passed as the target, as in the request
    // below.
    if (!pastStoreAccepted && kind == ItemUseKind::Batch && AskBeforeFillingPastStore(itemId, count, kind, count))
        return;
    const ItemInfo items[] = {{itemId, count}};
    _noteRoomAtUse(itemId);
    RequestUseItem(count, static_cast<int>(kind), items);
}

void CItemMgr::SellItem(uint16_t itemId, uint16_t count) const {
    RequestSellItem(itemId, count);
}

void CItemMgr::RespUseItemInfo(const MSG_RESP_USE_ITEM_INFO& msg) const {
    // New hero slots announce themselves.
    if (msg.kind != ItemUseKind::One || msg.used.itemId != kHeroSlotItem)
        ItemInfoAlertFrame::Instance()->RespUseItemInfo(msg);
}

// Carries out a use the player has agreed to. The result says whether the screen it came from
// should be shown again; with too few parameters nothing is used and the answer is true.
bool CItemMgr::ConfirmUseFromAlert(const std::vector<int>& params) {
    constexpr size_t kBatchParams = 5;
    if (params.size() < 2) return true;
    const auto itemId = static_cast<uint16_t>(params[1]);
    const bool rollsTalent = std::ranges::count(kTalentRollItems, itemId) > 0;
    // The marks are set before the order goes out, so they are in place when the answer arrives.
    if (rollsTalent) {
        HeroFrame::Instance()->SetRefreshTalentMark();
        GetMainPlayer()->SetRefreshHeroTalent(false);
    }
    // The number of parameters tells the two forms apart: five mean a batch with count and kind at
    // the end, fewer mean one item on the target in params[0].
    if (params.size() == kBatchParams) {
        BatchUseItem(itemId, static_cast<uint16_t>(params[3]), static_cast<ItemUseKind>(params[4]));
    } else {
        UseOneItem(params[0], itemId);
    }
    // Counted right away, without waiting for the server, so that CanUseItem takes this use into
    // account at once.
    SetItemUseLimit(itemId, true);
    m_awaitingConfirm = 0;
    return rollsTalent || std::ranges::count(kScreenItems, itemId) > 0;
}

// Returns false when the question on screen concerns a different item, which is then left open. An
// itemId of 0 closes it whatever the item.
bool CItemMgr::CloseUseItemAlertFrame(uint16_t itemId) {
    if (m_awaitingConfirm == 0) return true;
    if (AlertFrame* alert = AlertFrame::m_pThis; alert && alert->IsShowing(E_AlertType::UseItem)) {
        if (itemId != 0 && itemId != m_awaitingConfirm) return false;
        alert->Close();
    }
    // Also reached when the alert is gone or shows something else, so a leftover mark is cleared.
    m_awaitingConfirm = 0;
    return true;
}
