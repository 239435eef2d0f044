/*
 * Turns items from the bag into experience or skill experience for one hero. feedBooks first goes
 * through the whole request, pricing each entry with worthOf and adding up the gain, and takes
 * items only in a second pass once every entry has passed. Both outcomes end by telling the client
 * the state as it now stands, so a refusal corrects what the screen shows.
 */
#include "Server/Features/HeroBooks.h"

#include <set>

#include "Net/Messages/Hero.h"
#include "Net/Messages/Item.h"
#include "Net/Messages/ItemRules.h"
#include "Server/Features/Bag.h"
#include "Server/Features/Heroes.h"
#include "Server/World.h"

namespace server {
namespace {

const Row* kindOf(const Account& account, int baseId) {
    return account.world().table("Hero.xml").find("Id", baseId);
}

// What one of the item is worth to the hero's experience (or skill), or 0 when it does not feed it.
int worthOf(const Account& account, const Row& item, const Row& reader, bool skill) {
    const ItemEffect effect{item.number("ItemType")};
    // Plain experience comes from experience books alone; cards count only towards skill.
    if (!skill) return effect == ItemEffect::HeroExp ? item.number("Data") : 0;
    if (effect == ItemEffect::SkillExp) return item.number("Data");
    if (effect != ItemEffect::HeroCard) return 0;
    const Row* cards = account.world().table("HeroMatchProps.xml").level(1);
    const Row* card = cards ? cards->find("PropsId", item.number("Id")) : nullptr;
    const Row* hero = card ? kindOf(account, card->number("Id")) : nullptr;
    if (!hero) return 0;
    // A card of the reader's own character counts double: an Exp of 50 gives 100 to that character
    // and 50 to another.
    return hero->number("Mark") == reader.number("Mark") ? 2 * hero->number("Exp") : hero->number("Exp");
}

void sendExp(Account& account, const Hero& hero, bool skill) {
    if (skill)
        return account.send(
            MSG_RESP_UPGRADE_HEROSKILLEXP{.heroId = hero.id, .skillExp = static_cast<uint32_t>(hero.skillExp)});
    account.send(MSG_RESP_UPGRADE_HEROEXP{.heroId = hero.id, .exp = hero.exp});
}

// A refusal restates the hero's experience as it stands, or the bag where there is no such reader.
void refuse(Account& account, const Hero* hero, bool skill, std::string_view reason) {
    if (!hero) {
        account.noteRefusal(MSG_RESP_ITEMINFO::kId, reason);
        return restateBag(account);
    }
    account.noteRefusal(skill ? MSG_RESP_UPGRADE_HEROSKILLEXP::kId : MSG_RESP_UPGRADE_HEROEXP::kId, reason);
    sendExp(account, *hero, skill);
}

}  // namespace

void feedBooks(Account& account, const MSG_REQUEST_USEITEM& request) {
    const bool skill = request.useKind == kUseSkillBooks;
    Hero* hero = changeHero(account, request.target);
    const Row* reader = hero ? kindOf(account, hero->baseId) : nullptr;
    // A hero whose kind has no row is passed on as null, so the answer restates the bag instead of
    // the hero.
    if (!reader || (skill && reader->number("UnFight") != 0))
        return refuse(account, reader ? hero : nullptr, skill, "no such hero, or one that learns no skills");
    // The sum is 64 bits wide because worth times count can pass the 32-bit range: 50000 * 50000
    // is 2500000000.
    int64_t gained = 0;
    std::set<int> seen;
    for (const ItemInfo& books : Received(request, request.items, request.count)) {
        const Row* item = itemRow(account, books.itemId);
        const int worth = item ? worthOf(account, *item, *reader, skill) : 0;
        // Naming an item twice is refused because each entry is checked against the full stack:
        // two entries of 5 would both pass with only 5 held.
        if (worth <= 0 || books.count == 0 || !seen.insert(books.itemId).second ||
            itemCount(account, books.itemId) < books.count)
            return refuse(account, hero, skill, "books not held, named twice, or of no worth to the hero");
        gained += int64_t{worth} * books.count;
    }
    // Each accepted entry adds at least 1, so a gain of 0 means the request named no books.
    if (gained == 0 || gained > INT32_MAX) return refuse(account, hero, skill, "no books, or too much at once");
    for (const ItemInfo& books : Received(request, request.items, request.count))
        if (!takeItem(account, books.itemId, books.count)) return refuse(account, hero, skill, "books not held");
    int& exp = skill ? hero->skillExp : hero->exp;
    // The total stops at INT32_MAX instead of overflowing the hero's int field.
    exp = static_cast<int>(std::min<int64_t>(exp + gained, INT32_MAX));
    sendExp(account, *hero, skill);
}

}  // namespace server
