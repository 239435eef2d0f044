#include "Server/Features/HeroBooks.h"

#include <set>

#include "Net/Messages/Hero.h"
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
    if (!skill) return effect == ItemEffect::HeroExp ? item.number("Data") : 0;
    if (effect == ItemEffect::SkillExp) return item.number("Data");
    if (effect != ItemEffect::HeroCard) return 0;
    const Row* cards = account.world().table("HeroMatchProps.xml").level(1);
    const Row* card = cards ? cards->find("PropsId", item.number("Id")) : nullptr;
    const Row* hero = card ? kindOf(account, card->number("Id")) : nullptr;
    if (!hero) return 0;
    return hero->number("Mark") == reader.number("Mark") ? 2 * hero->number("Exp") : hero->number("Exp");
}

}  // namespace

void feedBooks(Account& account, const MSG_REQUEST_USEITEM& request) {
    const bool skill = request.useKind == kUseSkillBooks;
    Hero* hero = changeHero(account, request.target);
    const Row* reader = hero ? kindOf(account, hero->baseId) : nullptr;
    if (!reader || (skill && reader->number("UnFight") != 0)) return;
    int64_t gained = 0;
    std::set<int> seen;
    for (const ItemInfo& books : Received(request, request.items, request.count)) {
        const Row* item = itemRow(account, books.itemId);
        const int worth = item ? worthOf(account, *item, *reader, skill) : 0;
        if (worth <= 0 || books.count == 0 || !seen.insert(books.itemId).second ||
            itemCount(account, books.itemId) < books.count)
            return;
        gained += int64_t{worth} * books.count;
    }
    if (gained == 0 || gained > INT32_MAX) return;
    for (const ItemInfo& books : Received(request, request.items, request.count))
        if (!takeItem(account, books.itemId, books.count)) return;
    int& exp = skill ? hero->skillExp : hero->exp;
    exp = static_cast<int>(std::min<int64_t>(exp + gained, INT32_MAX));
    if (skill)
        return account.send(MSG_RESP_UPGRADE_HEROSKILLEXP{.heroId = hero->id, .skillExp = static_cast<uint32_t>(exp)});
    account.send(MSG_RESP_UPGRADE_HEROEXP{.heroId = hero->id, .exp = exp});
}

}  // namespace server
