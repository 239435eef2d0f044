// The clip shop: heroes bought with the hero-clip currency at the price of their exchange group, one or many at once,
// as heroes or, for a player who takes hero cards, as cards in the bag. What the player cannot pay, or has no room
// for, is refused whole and costs nothing.
#include <algorithm>

#include "Net/Messages/Hero.h"
#include "Server/Feature.h"
#include "Server/Features/Bag.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

using Exchange = MSG_RESP_EXCHANGEHEROCHIPEX;
constexpr int kMostAtOnce = std::size(MSG_RESP_EXCHANGEHEROCHIPEX2{}.heroes);

// 0 for a hero that no exchange group offers.
int64_t priceOf(const Account& account, int baseId) {
    for (const Row& group : account.world().table("ExchangeChip.xml").rows)
        if (const Row* offer = group.find("ID", baseId)) return offer->number("HeroChipNum");
    return 0;
}

int cardOf(const Account& account, int baseId) {
    const Row* cards = account.world().table("HeroMatchProps.xml").level(1);
    const Row* card = cards ? cards->find("Id", baseId) : nullptr;
    return card ? card->number("PropsId") : 0;
}

void answerCards(Account& account, Exchange::Result result, int baseId) {
    const Exchange answer{.result = result, .baseId = static_cast<uint16_t>(baseId)};
    if (result == Exchange::kBagFull) return account.refuse(answer, "the bag is full");
    if (result != Exchange::kExchanged) return account.refuse(answer, "no such card, or too few clips");
    account.send(answer);
}

// The cards go in ahead of the price, so that a full bag costs nothing; they come out again if it is not paid.
void sellCards(Account& account, int baseId, int count) {
    const int64_t price = priceOf(account, baseId);
    const int card = cardOf(account, baseId);
    if (price <= 0 || card == 0 || count < 1) return answerCards(account, Exchange::kRefused, baseId);
    if (!giveItems(account, {{card, count}})) return answerCards(account, Exchange::kBagFull, baseId);
    if (!spend(account, Currency::HeroClip, price * count)) {
        (void)takeItem(account, card, count);
        return answerCards(account, Exchange::kRefused, baseId);
    }
    announceItems(account);
    answerCards(account, Exchange::kExchanged, baseId);
}

// The new heroes, or none when the order is refused.
std::vector<Hero*> sellHeroes(Account& account, int baseId, int count) {
    const int64_t price = priceOf(account, baseId);
    if (price <= 0 || count < 1 || count > kMostAtOnce || count > freeHeroSlots(account) ||
        !spend(account, Currency::HeroClip, price * count))
        return {};
    std::vector<Hero*> bought;
    for (int index = 0; index < count; ++index) bought.push_back(&addHero(account, baseId));
    return bought;
}

ExchangedHero entryOf(const Hero& hero) {
    return {.heroId = hero.id,
            .baseId = static_cast<uint16_t>(hero.baseId),
            .talentId = static_cast<uint16_t>(hero.talentId)};
}

void buyOne(Account& account, const MSG_REQUEST_EXCHANGEHEROCHIP& request) {
    const std::vector<Hero*> bought = sellHeroes(account, request.kind, 1);
    if (bought.empty()) return answerCards(account, Exchange::kRefused, request.kind);
    const ExchangedHero entry = entryOf(*bought.front());
    account.send(MSG_RESP_EXCHANGEHEROCHIP{.heroId = entry.heroId, .baseId = entry.baseId, .talentId = entry.talentId});
}

void buyOneCard(Account& account, const MSG_REQUEST_EXCHANGEHEROCHIPEX& request) {
    sellCards(account, request.kind, 1);
}

void buyMany(Account& account, const MSG_REQUEST_BATCHEXCHANGEHEROCHIP& request) {
    if (request.asCards != 0) return sellCards(account, request.kind, request.count);
    const std::vector<Hero*> bought = sellHeroes(account, request.kind, request.count);
    if (bought.empty()) return answerCards(account, Exchange::kRefused, request.kind);
    std::vector<ExchangedHero> entries;
    for (const Hero* hero : bought) entries.push_back(entryOf(*hero));
    MSG_RESP_EXCHANGEHEROCHIPEX2 answer{};
    answer.count = FillEntries(answer.heroes, entries);
    account.send(answer);
}

const auto kClipShop = Feature().handles(buyOne).handles(buyOneCard).handles(buyMany);

}  // namespace
}  // namespace server
