/*
 * Keeps a count for each item id in saved state, with one slot taken by each kind held. Giving and
 * taking check the whole request before setCount writes, so a refusal leaves the bag as it was.
 * Each write also notes the id in a transient set, which the hook after a change turns into one
 * message per item, with the count held at that moment.
 */
#include "Server/Features/Bag.h"

#include <algorithm>
#include <set>

#include "Net/Messages/Item.h"
#include "Net/Messages/ItemRules.h"
#include "Server/Feature.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

// The group with this TypeId prices slots instead of describing items, so itemRow passes over it.
constexpr int kSlotStepGroup = 99;

struct Bag {
    Items items;
    int unlockedSlots = 0;
    SAVED_AS("bag", items, unlockedSlots)
};

struct UnannouncedItems {
    std::set<int> itemIds;
};

const Row& itemTable(const Account& account) {
    return account.world().table("ZTitem.xml");
}

// Each has the slots that it reaches as "Name"; the first is free.
const Row& slotSteps(const Account& account) {
    // Without a step group in the table, lookups find nothing here: the free slots count as 0 and
    // no purchase goes through.
    static const Row kNone;
    const Row* steps = itemTable(account).find("TypeId", kSlotStepGroup);
    return steps ? *steps : kNone;
}

int slotCount(const Account& account) {
    const Row* free = slotSteps(account).find("CostCash", 0);
    return (free ? free->number("Name") : 0) + account.state<Bag>().unlockedSlots;
}

// A count of 0 erases the entry, because giveItems takes the map's size as the slots in use. The
// id is noted all the same, so the client hears of the 0.
void setCount(Account& account, int itemId, int count) {
    Items& items = account.state<Bag>().items;
    items[itemId] = count;
    if (count == 0) items.erase(itemId);
    account.transient<UnannouncedItems>().itemIds.insert(itemId);
}

ItemInfo entryOf(const Account& account, int itemId) {
    return {static_cast<uint16_t>(itemId), static_cast<uint16_t>(itemCount(account, itemId))};
}

// The step is looked up by the total it would reach, so steps are bought in order; past the last
// one the request goes unanswered.
void buySlots(Account& account, const MSG_REQUEST_ADDITEMGRID&) {
    const Row* step = slotSteps(account).find("Name", slotCount(account) + kBagSlotsPerPurchase);
    if (!step) return;
    if (!spend(account, Currency::Credit, step->number("CostCash"))) return restateBalance(account, Currency::Credit);
    const int unlocked = account.state<Bag>().unlockedSlots += kBagSlotsPerPurchase;
    account.send(MSG_RESP_ADDITEMGRID{.unlockedSlots = static_cast<uint8_t>(unlocked)});
}

void announceChanges(Account& account) {
    // The set is emptied as it is read, so after announceItems the later hook does not repeat the
    // same items.
    for (const int itemId : std::exchange(account.transient<UnannouncedItems>().itemIds, {})) {
        account.send(MSG_RESP_UPDATE_ITEM{.item = entryOf(account, itemId)});
    }
}

void sendBag(Account& account) {
    account.transient<UnannouncedItems>() = {};
    std::vector<ItemInfo> entries;
    for (const int itemId : std::views::keys(account.state<Bag>().items)) entries.push_back(entryOf(account, itemId));
    MSG_RESP_ITEMINFO message{};
    message.count = FillEntries(message.items, entries);
    account.send(message);
}

void describe(const Account& owner, MSG_DBSERVER_ROLEINFO& role) {
    role.unlockedBagSlots = static_cast<uint8_t>(owner.state<Bag>().unlockedSlots);
}

const auto kBag =
    Feature().handles(buySlots).onLogin(LoginStep::Late, sendBag).onRoleInfo(describe).afterChange(announceChanges);

}  // namespace

const Row* itemRow(const Account& account, int itemId) {
    for (const Row& group : itemTable(account).rows) {
        if (group.number("TypeId") == kSlotStepGroup) continue;
        if (const Row* item = group.find("Id", itemId)) return item;
    }
    return nullptr;
}

int itemCount(const Account& account, int itemId) {
    const Items& items = account.state<Bag>().items;
    const auto found = items.find(itemId);
    return found == items.end() ? 0 : found->second;
}

bool giveItems(Account& account, const Items& items) {
    int freeSlots = slotCount(account) - static_cast<int>(account.state<Bag>().items.size());
    for (const auto& [itemId, count] : items) {
        const Row* item = itemRow(account, itemId);
        const int held = itemCount(account, itemId);
        // Compared by subtraction, so a huge count cannot overflow: with a stack of 99 and 3 held,
        // 96 passes and 97 is refused.
        if (!item || count <= 0 || count > item->number("StackNum") - held) return false;
        // Only a kind not yet held uses a slot: with one free, the first new kind leaves 0 and the
        // second is refused.
        if (held == 0 && --freeSlots < 0) return false;
    }
    for (const auto& [itemId, count] : items) setCount(account, itemId, itemCount(account, itemId) + count);
    return true;
}

void restateItem(Account& account, int itemId) {
    account.state<Bag>();  // counts as a change, so that the announcement runs
    account.transient<UnannouncedItems>().itemIds.insert(itemId);
}

void restateBag(Account& account) {
    sendBag(account);
}

void announceItems(Account& account) {
    announceChanges(account);
}

bool takeItem(Account& account, int itemId, int count) {
    const int held = itemCount(account, itemId);
    // A negative count would otherwise add items.
    if (count <= 0 || count > held) return false;
    setCount(account, itemId, held - count);
    return true;
}

}  // namespace server
