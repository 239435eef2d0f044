/*
 * Opens gift packs, several at a time if asked. A pack's contents come from a table read on first
 * use, and _checkMultiOpen tests them against hero slots, stack sizes and bag slots. BatchOpenGift
 * runs that check, asks the player if gold or crystal would be lost, and then sends the request.
 * The answers come back through the two RespGetGiftItem methods, which store the gains and open
 * the reward screen.
 */
#include <tinyxml.h>

#include <algorithm>
#include <bit>

#include "Data/Lookup.h"
#include "Data/Records/Item.h"
#include "Data/TableRegistry.h"
#include "Data/TableRow.h"
#include "Model/CItemMgr.h"
#include "Model/Player.h"
#include "Net/NetCenter/Item.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

// Results missing here, such as NoPacks and NotInBulk, make ShowMultOpenErrorTip do nothing.
const std::map<ERROR_MULT_OPENGIFT, TextId> kErrorToasts{
    {ERROR_MULT_OPENGIFT::HeroSlotsFull, 34617},
    {ERROR_MULT_OPENGIFT::BagFull, 34616},
    {ERROR_MULT_OPENGIFT::StackFull, 34624},
    {ERROR_MULT_OPENGIFT::BagAtLargest, 42058},
};

std::map<uint16_t, T_GiftInfo> LoadGifts() {
    std::map<uint16_t, T_GiftInfo> gifts;
    const XmlDocumentPtr document = OpenDataFile("zt_data/ZTgift.xml");
    for (const TableRow& row : TableRow(document.get()).rows()) {
        // Rows with Whether at 0 are not loaded, so _giftOf returns null for their packs.
        if (row.number("Whether") == 0) continue;
        // The assignment replaces the whole entry, so a repeated GiftId starts again with an empty
        // line list.
        T_GiftInfo& gift = gifts[row["GiftId"]] = {row["Unchanged"], row["Change"], row["Herospace"]};
        for (const TableRow& line : row.rows())
            gift.lines.push_back({GiftContent{line.number("GiftType")}, line["ItemId"], line["Num"]});
    }
    return gifts;
}

}  // namespace

// Null unless the item is a pack that can be opened in bulk.
const T_GiftInfo* CItemMgr::_giftOf(uint16_t itemId) {
    const T_ItemInfo* item = GetItemDBInfo(itemId);
    if (!item || item->GiftId == 0) return nullptr;
    // The table is loaded by the first item that has a GiftId, and tried again later if it came
    // back empty.
    if (m_gifts.empty()) m_gifts = LoadGifts();
    const T_GiftInfo* gift = Find(m_gifts, item->GiftId);
    return gift && !gift->lines.empty() ? gift : nullptr;
}

bool CItemMgr::IsBatchOpenGift(uint16_t itemId) {
    return GetItemNumByID(itemId) > 0 && _giftOf(itemId);
}

// Returns the first obstacle found. Hero slots come first, then stacks, then bag slots, so a lower
// one is reported only once those above it pass.
ERROR_MULT_OPENGIFT CItemMgr::_checkMultiOpen(uint16_t itemId, int count) {
    using enum ERROR_MULT_OPENGIFT;
    if (count == 0) return NoPacks;
    const T_GiftInfo* gift = _giftOf(itemId);
    if (!gift) return NotInBulk;
    if (GetMainPlayer()->GetEmptyHeroGridNum() < count * gift->Herospace) return HeroSlotsFull;
    int newKinds = 0;
    for (const T_GiftInfo::Line& line : gift->lines) {
        const T_ItemInfo* item = GetItemDBInfo(line.itemId);
        // Assumes that each pack yields this line. The product is taken in 64 bits so that a large
        // count can't overflow it.
        if (item && GetItemNumByID(line.itemId) + int64_t{count} * line.number > item->StackNum) return StackFull;
        if (line.kind == GiftContent::Item) ++newKinds;
        if (GetItemByID(line.itemId)) --newKinds;
    }
    // Slots needed are the smaller of the kinds not yet held and the most kinds the packs can
    // yield. With Unchanged 2, Change 1 and 5 packs the yield is 2 + 1 * 4 = 6; with 4 new kinds,
    // 4 free slots are enough.
    if (GetEmptyItemGridNum() >= std::min(newKinds, gift->Unchanged + gift->Change * (count - 1))) return None;
    return CanUnlockItemGrid() ? BagFull : BagAtLargest;
}

int CItemMgr::CheckBatchOpenGift(uint16_t itemId) {
    const int count = std::min<int>(GetItemNumByID(itemId), kMostPacksAtOnce);
    // A single pack is not a batch and gives kNo. If the capped count doesn't fit, no smaller
    // count is tried.
    return count > 1 && _checkMultiOpen(itemId, count) == ERROR_MULT_OPENGIFT::None ? count : kNo;
}

// Returns the gold and the crystal that would not fit, in that order. With room for 300 gold, 5
// packs of 100 give 500, so 200 is past the store.
std::pair<int64_t, int64_t> CItemMgr::PackGoodsPastStores(uint16_t itemId, int count) {
    const T_GiftInfo* gift = _giftOf(itemId);
    if (!gift) return {0, 0};
    int64_t gold = 0, crystal = 0;
    for (const T_GiftInfo::Line& line : gift->lines) {
        if (line.kind == GiftContent::Money) gold += int64_t{count} * line.number;
        if (line.kind == GiftContent::Crystal) crystal += int64_t{count} * line.number;
    }
    const Player& player = *GetMainPlayer();
    // A balance already above its maximum counts as no room, not as negative room.
    const int64_t goldRoom = std::max<int64_t>(0, int64_t{player.GetMaxMoney()} - player.GetMoney());
    const int64_t crystalRoom = std::max<int64_t>(0, int64_t{player.GetMaxCrystal()} - player.GetCrystal());
    return {std::max<int64_t>(0, gold - goldRoom), std::max<int64_t>(0, crystal - crystalRoom)};
}

// Obstacles stop the order outright, while lost gold or crystal only raises a question. A caller
// passes pastStoresAccepted as true to skip that question; the other checks still run.
void CItemMgr::BatchOpenGift(uint16_t itemId, uint16_t count, bool pastStoresAccepted) {
    if (!IsBatchOpenGift(itemId)) return;
    if (const auto error = _checkMultiOpen(itemId, count); error != ERROR_MULT_OPENGIFT::None)
        return ShowMultOpenErrorTip(error);
    if (const auto [gold, crystal] = PackGoodsPastStores(itemId, count);
        !pastStoresAccepted && (gold > 0 || crystal > 0)) {
        // The alert takes its parameters as int, so the 64-bit amounts are capped before the cast.
        const std::vector<int> params{itemId, count, static_cast<int>(std::min<int64_t>(gold, INT32_MAX)),
                                      static_cast<int>(std::min<int64_t>(crystal, INT32_MAX))};
        // The window it was opened from stays beneath the question.
        return AlertFrame::Instance()->Show(E_AlertType::OpenPacksPastStores, params, nullptr, false);
    }
    const ItemInfo packs[] = {{itemId, count}};
    // Comes before the request, while the balances are still those from before the opening.
    GetRewardFrame::NoteStoreRoom(itemId);
    RequestUseItem(1, static_cast<int>(ItemUseKind::OpenPacks), packs);
}

void CItemMgr::ShowMultOpenErrorTip(ERROR_MULT_OPENGIFT error) {
    if (const TextId* toast = Find(kErrorToasts, error)) Toast(*toast);
}

void CItemMgr::RespGetGiftItem(const MSG_RESP_GETITEM_GIFT& msg) const {
    // Heroes join the player's list before the reward screen opens. Item gains are not added here.
    for (const MSG_RESP_HEROINFO_TEMP& hero : Received(msg, msg.heroes, msg.heroCount))
        GetMainPlayer()->SetHeroListData(hero);
    GetRewardFrame::Instance()->GoShowItem(msg);
}

void CItemMgr::RespGetGiftItemEx(const MSG_RESP_GETITEM_GIFTEX& msg) {
    // Items are added without notifying, so the screens are not refreshed for each gain.
    for (const ItemInfo& gain : Received(msg, msg.items, msg.itemCount)) AddOneItem(gain, false);
    // bit_cast compiles only if both messages have the same size and can be copied bytewise, so a
    // change to one layout has to be matched in the other.
    RespGetGiftItem(std::bit_cast<MSG_RESP_GETITEM_GIFT>(msg));
}
