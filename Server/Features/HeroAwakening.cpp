// Awakening: a hero at its last star becomes the stronger kind of its awake record, at level 1. It costs an item, red
// essence and heroes of its character; hero clips or the character's cards may stand in for missing heroes, and the
// experience beyond the record's level comes back as books.
#include <algorithm>
#include <set>

#include "Server/Feature.h"
#include "Server/Features/Bag.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {


const Row* kindOf(const Account& account, int baseId) {
    return account.world().table("Hero.xml").find("Id", baseId);
}

// An unknown kind gives 0, the same value costOf uses when the record names no character.
int markOf(const Account& account, int baseId) {
    const Row* kind = kindOf(account, baseId);
    return kind ? kind->number("Mark") : 0;
}

// The hero kind of a card item, or 0.
int cardHero(const Account& account, int itemId) {
    // The card rows lie under level 1 of the table, and the search goes by item id to find the
    // hero kind.
    const Row* cards = account.world().table("HeroMatchProps.xml").level(1);
    const Row* card = cards ? cards->find("PropsId", itemId) : nullptr;
    return card ? card->number("Id") : 0;
}

// The whole price of one awakening, worked out by costOf before anything is taken, so that holds
// can check it and awaken can then collect it.
struct Cost {
    int itemId = 0;
    int itemCount = 0;
    int redEssence = 0;
    int heroClips = 0;
    int cardId = 0;
    int cardCount = 0;
    std::vector<int> heroes;
    Items refund;
};

// The experience above the record's level, as books of `ExpBackBase` each, rounded up.
Items refundOf(const Account& account, const Row& awakening, const Hero& hero) {
    const Row& file = account.world().table("HeroAwake.xml");
    const int base = file.number("ExpBackBase");
    // The threshold is the Exp of the level just before LevelNeed. Without such a row it is 0, and
    // all of the hero's experience counts towards the refund.
    const Row* last = account.world().table("HeroLevels.xml").level(awakening.number("LevelNeed") - 1);
    const int threshold = last ? last->number("Exp") : 0;
    if (base <= 0 || hero.exp <= threshold) return {};
    // Adding base - 1 rounds the division up: with a base of 100, a threshold of 1000 and 1250
    // experience, (250 + 99) / 100 gives 3 books. The test above keeps the base from being 0 here.
    return {{file.number("ExpBackItem"), (hero.exp - threshold + base - 1) / base}};
}

std::optional<Cost> costOf(const Account& account, const MSG_REQUEST_HERO_AWAKE& request, const Hero& hero,
                           const Row& awakening) {
    const std::vector<int> item = awakening.numbers("ItemNeed");
    const std::vector<int> heroNeed = awakening.numbers("HeroNeed");
    const std::vector<int> other = awakening.numbers("OtherNeed");
    // HeroNeed holds the character's mark and then the number of heroes, so "7,3" asks for three
    // of mark 7. Without a second number one hero is needed.
    const int mark = heroNeed.empty() ? 0 : heroNeed[0];
    const int needed = heroNeed.size() > 1 ? heroNeed[1] : 1;
    // Each hero replaced by clips costs HeroChipInstead of them: 2 replaced at 50 each make 100
    // clips.
    Cost cost{.itemId = item.empty() ? 0 : item[0],
              .itemCount = item.size() > 1 ? item[1] : 0,
              .redEssence = other.size() > 1 ? other[1] : 0,
              .heroClips = request.clipCount * awakening.number("HeroChipInstead"),
              .cardId = request.cardCount > 0 ? request.cardItemId : 0,
              .cardCount = request.cardCount,
              .refund = refundOf(account, awakening, hero)};
    // The count must fit the array before the span below is built from it.
    if (request.materialCount > std::size(request.materialIds)) return std::nullopt;
    std::set<int> seen;
    for (const uint8_t id : std::span(request.materialIds, request.materialCount)) {
        const auto material = heroesOf(account).find(id);
        // The awakening hero may not be its own material: awaken removes the materials and then
        // still writes to that hero.
        if (id == hero.id || !seen.insert(id).second || material == heroesOf(account).end() ||
            markOf(account, material->second.baseId) != mark || heroInUse(account, id))
            return std::nullopt;
        cost.heroes.push_back(id);
    }
    if (cost.cardCount > 0 && markOf(account, cardHero(account, cost.cardId)) != mark) return std::nullopt;
    // Clips, cards and heroes each fill places, and the sum must match exactly. For 3 needed, one
    // of each passes, while a fourth is refused rather than wasted.
    const int selected = request.clipCount + cost.cardCount + std::ssize(cost.heroes);
    if (selected != needed || heroLevel(account, hero) < awakening.number("LevelNeed")) return std::nullopt;
    return cost;
}

bool holds(const Account& account, const Cost& cost) {
    // When the card is also the record's item, both demands fall on one stack. With 2 needed as
    // the item and 1 as a card, 3 must be held, although two separate checks would pass with 2.
    const bool sameItem = cost.cardCount > 0 && cost.cardId == cost.itemId;
    return itemCount(account, cost.itemId) >= cost.itemCount + (sameItem ? cost.cardCount : 0) &&
           (cost.cardCount == 0 || itemCount(account, cost.cardId) >= cost.cardCount) &&
           balance(account, Currency::HeroClip) >= cost.heroClips &&
           balance(account, Currency::RedEssence) >= cost.redEssence;
}

void refuse(Account& account, const MSG_REQUEST_HERO_AWAKE& request) {
    account.refuse(MSG_RESP_HERO_AWAKE{.result = MSG_RESP_HERO_AWAKE::kRefused, .heroId = request.heroId},
                   "the hero cannot awake, or its price is not held");
}

void awaken(Account& account, const MSG_REQUEST_HERO_AWAKE& request) {
    Hero* hero = changeHero(account, request.heroId);
    const Row* awakening = hero ? account.world().table("HeroAwake.xml").find("Id", hero->baseId) : nullptr;
    // The next kind must exist before anything is charged, because the hero is turned into it at
    // the end.
    if (!awakening || !kindOf(account, awakening->number("NextId"))) return refuse(account, request);
    const std::optional<Cost> cost = costOf(account, request, *hero, *awakening);
    // The refund goes in first: a bag without room for it refuses the whole awakening.
    if (!cost || !holds(account, *cost) || !giveItems(account, cost->refund)) return refuse(account, request);
    // Zero counts skip takeItem, as a record may name no item and a request may use no cards.
    if (!spend(account, {{Currency::RedEssence, cost->redEssence}, {Currency::HeroClip, cost->heroClips}}) ||
        (cost->itemCount > 0 && !takeItem(account, cost->itemId, cost->itemCount)) ||
        (cost->cardCount > 0 && !takeItem(account, cost->cardId, cost->cardCount)))
        return refuse(account, request);
    // The heroes go only after every payment has succeeded, so a refusal above costs none of them.
    for (const int id : cost->heroes) removeHero(account, id);
    hero->baseId = awakening->number("NextId");
    hero->exp = 0;
    MSG_RESP_HERO_AWAKE reply{.result = MSG_RESP_HERO_AWAKE::kAwoken, .heroId = request.heroId};
    reply.consumedCount = FillEntries(reply.consumedIds, cost->heroes);
    account.send(reply);
}

const auto kHeroAwakening = Feature().handles(awaken);

}  // namespace
}  // namespace server
