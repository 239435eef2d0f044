// Recruiting heroes: one free draw a day, the picks that the crystal shop's score pays for, draws for gems (one or
// three), for honour at a price that rises with each, and for rainbow stones. A draw that the player cannot pay, or
// whose heroes would not fit, is refused and answered with no hero. A player who recruits cards gets each drawn hero's
// card in the bag instead.
#include <functional>

#include "Server/Feature.h"
#include "Server/Features/Bag.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/ItemShops.h"
#include "Server/Features/Tasks.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

constexpr uint32_t kGemDraw = 0;
constexpr uint32_t kHonorDraw = 1;
constexpr uint32_t kFreeDraw = kFreeHeroDraw;
constexpr uint32_t kCrystalShopDraw = 3;
constexpr uint32_t kRainbowDraw = 4;
constexpr uint8_t kFreeDrawTaken = 5;
constexpr int kMostGemDraws = 3;
constexpr int kTopQuality = 2;

// Chances in percent of each quality (0 common, 1 rare, 2 legendary), by the kind of draw.
constexpr int kGemOdds[] = {55, 35, 10};
constexpr int kFreeOdds[] = {70, 25, 5};
constexpr int kHonorOdds[] = {85, 14, 1};
constexpr int kRainbowOdds[] = {0, 70, 30};

struct Recruits {
    Time lastFreeDraw = 0;
    int honorDraws = 0;
    SAVED_AS("recruits", lastFreeDraw, honorDraws)
};

// The free draw comes back at the daily reset's midnight (UTC), whatever the server's own time zone.
bool sameDay(Time a, Time b) {
    return a / kSecondsPerDay == b / kSecondsPerDay;
}

bool freeDrawLeft(const Account& account) {
    const Time last = account.state<Recruits>().lastFreeDraw;
    return last == 0 || !sameDay(last, account.now());
}

int globalValue(const Account& account, std::string_view key) {
    for (const Row& value : account.world().table("Global.xml").rows)
        if (value.text("Key") == key) return value.number("Value");
    return 0;
}

int honorPrice(const Account& account, int number) {
    const Row* row = account.world().table("HeroHonorLottery.xml").find("Number", number % 256);
    return row ? row->number("Honor") : -1;
}

// The first grade of each line that this kind of draw may give, by quality.
std::vector<std::vector<int>> drawable(const Account& account, bool forRainbow) {
    std::vector<std::vector<int>> byQuality(kTopQuality + 1);
    for (const Row& hero : account.world().table("Hero.xml").rows) {
        const bool offered = forRainbow ? hero.number("Rainbow") != 0 : hero.number("DiamondGet") != 0;
        const int quality = hero.number("Quality");
        if (!offered || hero.number("Star") != 1 || hero.number("Awake") != 0 || hero.number("UnFight") != 0) continue;
        if (quality >= 0 && quality <= kTopQuality) byQuality[quality].push_back(hero.number("Id"));
    }
    return byQuality;
}

int drawOne(Account& account, const std::vector<std::vector<int>>& byQuality, const int (&odds)[3], int atLeast) {
    int total = 0;
    for (int quality = atLeast; quality <= kTopQuality; ++quality)
        total += byQuality[quality].empty() ? 0 : odds[quality];
    if (total <= 0) return 0;
    int roll = account.world().random(1, total);
    for (int quality = atLeast; quality <= kTopQuality; ++quality) {
        if (byQuality[quality].empty()) continue;
        if ((roll -= odds[quality]) <= 0) {
            const std::vector<int>& lines = byQuality[quality];
            return lines[account.world().random(0, static_cast<int>(lines.size()) - 1)];
        }
    }
    return 0;
}

// Answers name the draw otherwise: 1 one for gems (or a pick), 2 three for gems, 3 honour, 5 the free one, 7 rainbow.
uint8_t answerKind(uint32_t kind, int count) {
    switch (kind) {
        case kGemDraw: return count == 1 ? 1 : 2;
        case kHonorDraw: return 3;
        case kFreeDraw: return kFreeDrawTaken;
        case kRainbowDraw: return 7;
        default: return 1;
    }
}

void answer(Account& account, uint8_t drawKind, const std::vector<int>& heroIds) {
    std::vector<MSG_RESP_HEROINFO_TEMP> entries;
    for (const int id : heroIds)
        if (const Hero* hero = changeHero(account, id)) entries.push_back(entryOf(account, *hero));
    MSG_RESP_CREATEHERO message{.drawKind = drawKind};
    message.count = FillEntries(message.heroes, entries);
    account.send(message);
}

// With no hero, under a kind that does not count as the free draw taken.
void refuse(Account& account, uint32_t kind, int count) {
    account.noteRefusal(MSG_RESP_CREATEHERO::kId, "the draw is unknown, cannot be paid, or finds no room for heroes");
    answer(account, kind == kFreeDraw ? 1 : answerKind(kind, count), {});
}

// The hero card of a line: the item that becomes that hero when it is used.
int cardOf(const Account& account, int baseId) {
    const Row* cards = account.world().table("HeroMatchProps.xml").level(1);
    const Row* card = cards ? cards->find("Id", baseId) : nullptr;
    return card ? card->number("PropsId") : 0;
}

// Draws `count` lines for the draw and takes its price; an empty list when the draw is unknown, cannot be paid, or
// gives nothing. `fits` tells whether the drawn lines have room, before anything is paid.
std::vector<int> draw(Account& account, uint32_t kind, int count,
                      const std::function<bool(const std::vector<int>&)>& fits) {
    const bool single = count == 1;
    const bool known =
        (kind == kGemDraw && count >= 1 && count <= kMostGemDraws) ||
        ((kind == kHonorDraw || kind == kFreeDraw || kind == kCrystalShopDraw || kind == kRainbowDraw) && single);
    if (!known) return {};

    const bool rainbow = kind == kRainbowDraw;
    const auto byQuality = drawable(account, rainbow);
    const int(&odds)[3] = kind == kGemDraw     ? kGemOdds
                          : kind == kHonorDraw ? kHonorOdds
                          : rainbow            ? kRainbowOdds
                                               : kFreeOdds;
    std::vector<int> baseIds;
    for (int index = 0; index < count; ++index) {
        // Three for gems bring at least one rare hero.
        const bool lastOfThree =
            count == kMostGemDraws && index == count - 1 && std::ranges::none_of(baseIds, [&](int id) {
                const Row* row = account.world().table("Hero.xml").find("Id", id);
                return row && row->number("Quality") > 0;
            });
        const int baseId = drawOne(account, byQuality, odds, lastOfThree ? 1 : 0);
        if (baseId == 0) return {};
        baseIds.push_back(baseId);
    }
    if (!fits(baseIds)) return {};

    Recruits& recruits = account.state<Recruits>();
    switch (kind) {
        case kFreeDraw:
            if (!freeDrawLeft(account)) return {};
            recruits.lastFreeDraw = account.now();
            break;
        case kCrystalShopDraw:
            if (!takeCrystalShopPick(account)) return {};
            break;
        case kGemDraw:
            if (!spend(account, Currency::Credit,
                       int64_t{count} * account.world().table("Hero.xml").number("NeedCash")))
                return {};
            break;
        case kHonorDraw: {
            const int price = honorPrice(account, recruits.honorDraws + 1);
            if (price < 0 || !spend(account, Currency::Honor, price)) return {};
            ++recruits.honorDraws;
            break;
        }
        case kRainbowDraw: {
            const int stones = globalValue(account, "hero_rainbow");
            if (stones <= 0 || !spend(account, Currency::RainbowStone, stones)) return {};
            break;
        }
        default: return {};
    }
    return baseIds;
}

void recruit(Account& account, const MSG_REQUEST_CREATEHERO& request) {
    const int count = request.count;
    const uint32_t kind = request.drawKind;
    if (freeHeroSlots(account) < count) return refuse(account, kind, count);
    const std::vector<int> baseIds = draw(account, kind, count, [](const std::vector<int>&) { return true; });
    if (baseIds.empty()) return refuse(account, kind, count);
    std::vector<int> drawn;
    for (const int baseId : baseIds) drawn.push_back(addHero(account, baseId).id);
    countDeed(account, Feat::HeroesRecruited, static_cast<int64_t>(drawn.size()));
    answer(account, answerKind(kind, count), drawn);
}

// The same draws, for a player who recruits hero cards into the bag instead of heroes.
void recruitCards(Account& account, const MSG_REQUEST_CREATEHEROEX& request) {
    Items cards;
    bool given = false;
    uint8_t result = MSG_RESP_CREATEHEROEX::kRefused;
    const std::vector<int> baseIds = draw(account, request.drawKind, request.count, [&](const std::vector<int>& drawn) {
        cards.clear();
        for (const int baseId : drawn) {
            const int card = cardOf(account, baseId);
            if (card == 0) return false;
            ++cards[card];
        }
        // Given ahead of the price, so that a full bag costs nothing; taken back below if the price is not paid.
        given = giveItems(account, cards);
        if (!given) result = MSG_RESP_CREATEHEROEX::kBagFull;
        return given;
    });
    if (baseIds.empty()) {
        if (given)
            for (const auto& [card, count] : cards) (void)takeItem(account, card, count);
        return account.refuse(MSG_RESP_CREATEHEROEX{.result = result},
                              "the draw is unknown, cannot be paid, or finds no room");
    }
    countDeed(account, Feat::HeroesRecruited, static_cast<int64_t>(baseIds.size()));
    MSG_RESP_CREATEHEROEX answer{};
    std::vector<HeroCardEntry> entries;
    for (const int baseId : baseIds)
        entries.push_back(
            {.baseId = static_cast<uint16_t>(baseId), .itemId = static_cast<uint16_t>(cardOf(account, baseId))});
    answer.count = FillEntries(answer.cards, entries);
    account.send(answer);
}

void describe(const Account& owner, MSG_DBSERVER_ROLEINFO& role) {
    role.lastFreeRecruitTime = owner.state<Recruits>().lastFreeDraw;
    role.recruitHonor = owner.state<Recruits>().honorDraws;
}

const auto kRecruiting = Feature().handles(recruit).handles(recruitCards).onRoleInfo(describe);

}  // namespace
}  // namespace server
