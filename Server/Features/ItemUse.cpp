// Using, opening and selling what lies in the bag. An item whose effect cannot be had now stays there.
#include <algorithm>

#include "Net/Messages/Item.h"
#include "Net/Messages/ItemRules.h"
#include "Server/Feature.h"
#include "Server/Features/Bag.h"
#include "Server/Features/City.h"
#include "Server/Features/HeroBooks.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Role.h"
#include "Server/Features/Talents.h"

namespace server {
namespace {

// Turns held items into their effect, their contents or their sale price, and changes the player's
// name for a rename item. For a use request, each named stack goes through consume, which first
// finds out whether the stack holds contents: those are unpacked, while other items have their
// effect applied. The stack leaves the bag as the last step, after the gain has succeeded, so a
// refusal leaves it where it was. Refusals are noted and the client is told the true count again.
// The three maps translate the item tables' own codes into wallet currencies.
const std::map<ItemEffect, Currency> kUseCurrencies{
    {ItemEffect::HeroClips, Currency::HeroClip},
    {ItemEffect::Honor, Currency::Honor},
    {ItemEffect::Money, Currency::Money},
    {ItemEffect::Crystal, Currency::Crystal},
    {ItemEffect::MeritWealth, Currency::MeritWealth},
    {ItemEffect::Credit, Currency::Credit},
    {ItemEffect::SteelClips, Currency::SteelClip},
    {ItemEffect::BlueEssence, Currency::BlueEssence},
    {ItemEffect::RedEssence, Currency::RedEssence},
};

// Also decides what can be sold: an item whose SellType is not listed here is refused.
const std::map<SaleCurrency, Currency> kSaleCurrencies{
    {SaleCurrency::Money, Currency::Money},           {SaleCurrency::Crystal, Currency::Crystal},
    {SaleCurrency::Honor, Currency::Honor},           {SaleCurrency::HeroClips, Currency::HeroClip},
    {SaleCurrency::RedEssence, Currency::RedEssence}, {SaleCurrency::BlueEssence, Currency::BlueEssence},
};

// A gift line whose kind is neither listed here nor an item or a hero adds nothing to the pack.
const std::map<GiftContent, Currency> kGiftCurrencies{
    {GiftContent::Money, Currency::Money},
    {GiftContent::Crystal, Currency::Crystal},
    {GiftContent::Honor, Currency::Honor},
    {GiftContent::HeroClips, Currency::HeroClip},
    {GiftContent::MeritWealth, Currency::MeritWealth},
    {GiftContent::BlueEssence, Currency::BlueEssence},
    {GiftContent::RedEssence, Currency::RedEssence},
};

// The four currencies named here have fixed ceilings; the others are limited by the account's
// storage.
int capacityOf(const Account& account, Currency currency) {
    switch (currency) {
        case Currency::Honor: return kMostHonor;
        case Currency::MeritWealth: return kMostMeritWealth;
        case Currency::BlueEssence: return kMostBlueEssence;
        case Currency::RedEssence: return kMostRedEssence;
        default: return storageCapacity(account, currency);
    }
}

// False when none of it fits.
bool gain(Account& account, Currency currency, int64_t amount) {
    // A partial fit counts as success, so a caller then takes the full stack even if the store had
    // room for just a part of its worth.
    return earn(account, currency, amount, capacityOf(account, currency)) > 0;
}

// Null unless that many are held.
const Row* heldItem(const Account& account, ItemInfo items) {
    // A count of 0 is refused too, so code that gets a row may rely on at least one piece being
    // asked for and held.
    return items.count > 0 && items.count <= itemCount(account, items.itemId) ? itemRow(account, items.itemId)
                                                                              : nullptr;
}

// ---- Packs and hero cards

struct Contents {
    Items items;
    // One entry per hero, so the same id repeats when several are given.
    std::vector<int> heroes;
    std::vector<ResInfo> resources;
};

Contents contentsOfPacks(const Row& gift, int packs) {
    Contents contents;
    for (const Row& line : gift.rows) {
        const GiftContent kind{line.number("GiftType")};
        // Num is per pack: 3 packs with Num 2 give 6, which for a hero line means six entries of
        // that hero.
        const int amount = packs * line.number("Num");
        // Added up rather than assigned, as two lines of a pack may name the same item.
        if (kind == GiftContent::Item) contents.items[line.number("ItemId")] += amount;
        if (kind == GiftContent::Hero) contents.heroes.insert(contents.heroes.end(), amount, line.number("HeroId"));
        if (kGiftCurrencies.contains(kind))
            contents.resources.push_back({.kind = static_cast<int16_t>(kind), .amount = amount});
    }
    return contents;
}

// Empty for an item that holds nothing, which sends consume on to applyEffect. The gift table is
// asked first; a hero card is recognised by both its row in the match table and its item type.
std::optional<Contents> contentsOf(const Account& account, const Row& item, int count) {
    if (const Row* gift = account.world().table("ZTgift.xml").find("GiftId", item.number("GiftId")))
        return contentsOfPacks(*gift, count);
    const Row* cards = account.world().table("HeroMatchProps.xml").level(1);
    const Row* card = cards ? cards->find("PropsId", item.number("Id")) : nullptr;
    if (!card || ItemEffect{item.number("ItemType")} != ItemEffect::HeroCard) return std::nullopt;
    // The round brackets matter: they make count copies of the hero id, where braces would make a
    // list of the two numbers.
    return Contents{.heroes = std::vector(count, card->number("Id"))};
}

// Gives the contents and sends the answer, or returns false with no heroes or resources given. It
// leaves the packs in the bag for the caller to take.
bool unpack(Account& account, ItemInfo packs, const Contents& contents) {
    // The packs are still held at this point, so the number left is worked out ahead: 5 held and 2
    // opened gives 3.
    MSG_RESP_GETITEM_GIFT answer{.packId = packs.itemId,
                                 .packsLeft = static_cast<uint16_t>(itemCount(account, packs.itemId) - packs.count)};
    // Limited by free slots and also by the size of the answer's array, which the loop below fills
    // without a check of its own.
    const int mostHeroes = std::min<int>(freeHeroSlots(account), std::size(answer.heroes));
    // giveItems comes last because it changes the bag; after it nothing more can refuse, so the
    // heroes and resources can follow without an undo.
    if (packs.count > kMostPacksAtOnce || std::ssize(contents.heroes) > mostHeroes ||
        !giveItems(account, contents.items))
        return false;

    std::vector<ItemInfo> items;
    for (const auto& [itemId, count] : contents.items)
        items.push_back({static_cast<uint16_t>(itemId), static_cast<uint16_t>(count)});
    for (const int baseId : contents.heroes)
        answer.heroes[answer.heroCount++] = entryOf(account, addHero(account, baseId));
    // The result is ignored on purpose of the flow: a full store does not stop the pack from
    // opening. The lookup with at() relies on contentsOfPacks having let through listed kinds
    // alone.
    for (const ResInfo& resource : contents.resources)
        gain(account, kGiftCurrencies.at(GiftContent{resource.kind}), resource.amount);
    answer.itemCount = FillEntries(answer.items, items);
    answer.resourceCount = FillEntries(answer.resources, contents.resources);
    account.send(answer);
    return true;
}

// ---- Requests

bool applyEffect(Account& account, const Row& item, int count, int target) {
    // False means that nothing was gained and the item must stay. The target matters to the talent
    // items alone, and those are used one at a time.
    const ItemEffect effect{item.number("ItemType")};
    if (effect == ItemEffect::TalentRefresh || effect == ItemEffect::LuckyTalent)
        return count == 1 && rollTalent(account, target, effect == ItemEffect::LuckyTalent);
    if (kUseCurrencies.contains(effect))
        return gain(account, kUseCurrencies.at(effect), int64_t{count} * item.number("Data"));
    // Falls through to here for the remaining effects. Hero slots are granted for the whole count
    // or not at all: with 2 left to buy, using 3 is refused.
    if (effect != ItemEffect::HeroSlot || count > lockedHeroSlots(account)) return false;
    unlockHeroSlots(account, count);
    return true;
}

bool consume(Account& account, ItemInfo items, ItemUseKind kind, int target) {
    const Row* item = heldItem(account, items);
    if (!item) return false;
    if (const std::optional<Contents> contents = contentsOf(account, *item, items.count)) {
        if (!unpack(account, items, *contents)) return false;
    } else {
        if (!applyEffect(account, *item, items.count, target)) return false;
        // The new balance first: the answer's "Use another" is offered only while the store has room.
        announceBalances(account);
        account.send(MSG_RESP_USE_ITEM_INFO{.used = items, .kind = kind});
    }
    // heldItem has already confirmed the count. A pack's own answer was sent by unpack, so the use
    // message above is for items without contents.
    return takeItem(account, items.itemId, items.count);
}

void use(Account& account, const MSG_REQUEST_USEITEM& request) {
    if (request.useKind == kUseExpBooks || request.useKind == kUseSkillBooks) return feedBooks(account, request);
    // Any kind other than a batch is answered as a single use, so an unexpected value does no more
    // than that.
    const ItemUseKind kind =
        request.useKind == static_cast<int>(ItemUseKind::Batch) ? ItemUseKind::Batch : ItemUseKind::One;
    const auto asked = Received(request, request.items, request.count);
    if (asked.empty()) {
        account.noteRefusal(MSG_RESP_ITEMINFO::kId, "no item named");
        return restateBag(account);
    }
    // Stops at the first refusal without undoing what came before: if the second of three stacks
    // is refused, the first stays used and the third is not tried.
    for (const ItemInfo& items : asked) {
        if (consume(account, items, kind, request.target)) continue;
        account.noteRefusal(MSG_RESP_UPDATE_ITEM::kId, "not held, no use now, or no room for what it holds");
        return restateItem(account, items.itemId);
    }
}

void sell(Account& account, const MSG_REQUEST_SELLITEM& request) {
    const ItemInfo items{request.itemId, request.count};
    const Row* item = heldItem(account, items);
    // An item that is not held gives end() here, which is why the condition below can read the
    // item's row after its first test.
    const auto currency = item ? kSaleCurrencies.find(SaleCurrency{item->number("SellType")}) : kSaleCurrencies.end();
    if (currency == kSaleCurrencies.end() ||
        !gain(account, currency->second, int64_t{items.count} * item->number("SellValue"))) {
        account.noteRefusal(MSG_RESP_UPDATE_ITEM::kId, "not held, not for sale, or no room for its price");
        return restateItem(account, items.itemId);
    }
    if (takeItem(account, items.itemId, items.count))
        account.send(MSG_RESP_USE_ITEM_INFO{.used = items, .kind = ItemUseKind::Sale});
}

// The item is taken after the name has been accepted, so a rejected name does not cost one. The
// answer carries the name that the account has now.
void changeName(Account& account, const MSG_REQUEST_CHANGENAME& request) {
    NameResult result =
        itemCount(account, kRenameItemId) > 0 ? giveName(account, request.name.view()) : NameResult::Refused;
    if (result == NameResult::Accepted && !takeItem(account, kRenameItemId)) result = NameResult::Refused;
    account.send(MSG_RESP_CHANGENAME{.userId = account.id(), .result = result, .name = nameOf(account)});
}

const auto kItemUse = Feature().handles(use).handles(sell).handles(changeName);

}  // namespace
}  // namespace server
