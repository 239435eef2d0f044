// The refill packs on offer, what the player has bought of them, and the web gift bag once it is granted.
#include "Model/Player/Refill.h"

#include <algorithm>
#include <memory>

#include "App/Globals.h"
#include "App/TimeUtil.h"
#include "Data/Records/Web.h"
#include "Data/StaticDB.h"
#include "Model/Player.h"
#include "Net/Messages/Shop.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UI/Shop/GiftBagFrame.h"
#include "UI/Shop/GiftShopFrame.h"

namespace {

constexpr uint16_t kGemsItem = 3001;

void RefreshGiftShop(bool newGroup) {
    if (GiftShopFrame::m_pThis) GiftShopFrame::m_pThis->Refresh(newGroup);
}

}  // namespace

const T_RefillpacksGroup& Player::GetRefillpacksGroup() const {
    return m_refill->group;
}

uint16_t Player::GetRefillpacksGroupID() const {
    return m_refill->group.groupId;
}

// Returns the seconds until the next packs arrive, negative once the time has passed. Read open
// first: without an arrival time the number means nothing.
int64_t Player::GetRefillpacksArriveTime(bool& open) const {
    const T_RefillpacksGroup& group = m_refill->group;
    open = group.arriveTime > 0;
    // The stored time runs ahead by hourOffset, so those hours come off: a time 10000 seconds
    // ahead of the server's clock with an offset of 1 leaves 6400.
    return int64_t{group.arriveTime} - GetServerTimeLong() - int64_t{group.hourOffset} * kSecondsPerHour;
}

int64_t Player::GetRefillpacksActivityEndTime() const {
    const T_RefillpacksGroup& group = m_refill->group;
    return int64_t{group.endTime} - GetServerTimeLong() - int64_t{group.hourOffset} * kSecondsPerHour;
}

// A pack that was never bought has no entry and counts as 0.
int Player::GetBuyRefillpacks(unsigned int packId) const {
    const auto found = m_refill->bought.find(packId);
    return found == m_refill->bought.end() ? 0 : found->second;
}

void Player::Server_RespRefillpacksConfig(const MSG_RESP_REFILL_CONFIG& msg) {
    T_RefillpacksGroup& group = m_refill->group;
    // The old group is wiped first, so none of its packs survive into the new one.
    group = {};
    group.groupId = static_cast<uint16_t>(msg.groupId);
    group.endTime = msg.endTime;
    group.arriveTime = msg.arriveTime;
    group.notArriving = msg.arriveTime < 1;
    group.hourOffset = msg.hourOffset;
    for (const RefillPackRecord& record : Received(msg, msg.packs, msg.count)) {
        T_RefillpacksRecord pack{.value = record.nameTextId,
                                 .limit = static_cast<uint16_t>(record.limit),
                                 .order = static_cast<uint16_t>(record.order),
                                 .packId = static_cast<uint32_t>(record.packId),
                                 .gems = record.worth,
                                 .cents = record.cents};
        // The gems go in before the other items, which keeps them at the head of the list.
        pack.items.push_back({kGemsItem, static_cast<uint16_t>(record.gems)});
        for (const RefillPackItem& item : record.items) {
            // The record has a fixed number of item slots; one with a zero id or count is unused.
            if (item.itemId != 0 && item.count != 0)
                pack.items.push_back({static_cast<uint16_t>(item.itemId), static_cast<uint16_t>(item.count)});
        }
        // A pack id that appears twice keeps the later record.
        group.packs[pack.packId] = std::move(pack);
    }
    // The packs that were due have come: the shop may ask again when the next ones are.
    if (GiftShopFrame::m_pThis) GiftShopFrame::m_pThis->SetReqestInfo(false);
}

void Player::Server_RespRefillpacksInfo(const MSG_RESP_REFILL_PACKS_INFO& msg) {
    // Must be worked out before the next line overwrites the stored id. The stored id starts at 0,
    // so the first group of a session, say 7, counts as new; group 0 never does.
    const bool newGroup = msg.groupId > 0 && msg.groupId != m_refill->boughtGroupId;
    m_refill->boughtGroupId = static_cast<uint16_t>(msg.groupId);
    // The message carries the full tally, so packs missing from it return to zero purchases.
    m_refill->bought.clear();
    for (const RefillPackBought& pack : Received(msg, msg.packs)) {
        if (pack.times != 0) m_refill->bought[static_cast<uint32_t>(pack.packId)] = static_cast<uint16_t>(pack.times);
    }
    RefreshGiftShop(newGroup);
}

void Player::Server_RespRefillpacksBuyInfo(const MSG_RESP_UPDATE_PACKS_BUYTIMES& msg) {
    // An answer for another group is dropped, since its count would be filed among the current
    // group's packs.
    if (msg.groupId != m_refill->boughtGroupId) return;
    // The message holds the total so far, not an increment, so a repeated answer does no harm.
    m_refill->bought[msg.packId] = msg.times;
    RefreshGiftShop(false);
    const auto pack = m_refill->group.packs.find(msg.packId);
    // The shop it was bought in comes back after the reveal, to buy another; the thanks waits until it closes.
    GiftShopFrame* shop = IsShown(GiftShopFrame::m_pThis) ? GiftShopFrame::m_pThis : nullptr;
    // The contents come from the group's configuration; for a pack not found there the purchase is
    // counted but nothing is revealed.
    if (pack != m_refill->group.packs.end())
        GetRewardFrame::Instance()->GoShowItems(pack->second.items, GetRewardShowType::Plain, shop);
}

// The grant of a bag that the store took off the offers reveals what it held, as a crate's contents are revealed;
// the thanks that follows counts only its gems.
void Player::Server_RespDoGetGift(const MSG_BRASK_DO_GETGIFT_REQ& msg) {
    if (msg.userId != GetUserId() || msg.granted != 1) return;
    const int bagId = static_cast<int>(msg.giftBagId);
    // A bag still on offer has its contents noted now, and the offer is closed. One already off
    // the offers relies on an earlier NoteGiftBagBought; the lookup below serves both cases.
    if (const std::unique_ptr<T_GiftBagInfo> offered = StaticDB::Instance()->GetGiftBagInfoById(bagId)) {
        NoteGiftBagBought(*offered);
        if (GiftBagFrame::m_pThis) GiftBagFrame::m_pThis->Refresh();
        g_bGiftBagData.open = false;
        GameFrame::Instance()->ReflashGiftBag();
    }
    const auto bought = m_refill->giftBagsBought.find(bagId);
    if (bought == m_refill->giftBagsBought.end()) return;
    // Contents are taken out and the entry erased before the reveal, so a second grant of a bag no
    // longer on offer stops at the lookup above.
    const std::vector<ItemInfo> brought = std::move(bought->second);
    m_refill->giftBagsBought.erase(bought);
    // A bag that held a single thing gets no reveal.
    if (brought.size() > 1) GetRewardFrame::Instance()->GoShowItems(brought, GetRewardShowType::Plain, nullptr);
}

// Records what the bag holds under its id, starting afresh each time so that noting the same bag
// twice does not double its contents.
void Player::NoteGiftBagBought(const T_GiftBagInfo& bag) {
    std::vector<ItemInfo>& brought = m_refill->giftBagsBought[bag.Id];
    brought.clear();
    constexpr int kMostOfOne = UINT16_MAX;
    // Amounts are stored in 16 bits and stop at the maximum: 70000 gems are noted as 65535 rather
    // than wrapping round to 4464.
    if (bag.Product.Points > 0)
        brought.push_back({kGemsItem, static_cast<uint16_t>(std::min(bag.Product.Points, kMostOfOne))});
    for (const T_GiftBagItem& item : bag.Items) {
        // An id too large for 16 bits is skipped, not capped, because narrowing would name another
        // item: 65537 would become 1.
        if (item.Kind == T_GiftBagItem::kItem && item.Id > 0 && item.Id <= kMostOfOne && item.Count > 0)
            brought.push_back(
                {static_cast<uint16_t>(item.Id), static_cast<uint16_t>(std::min(item.Count, kMostOfOne))});
    }
}
