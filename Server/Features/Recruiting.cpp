// Recruiting heroes: one free draw a day, the picks that the crystal shop's score pays for, draws for gems (one or
// three), for honour at a price that rises with each, and for rainbow stones. A draw that the player cannot pay, or
// whose heroes would not fit, is refused and answered with no hero.
#include <ctime>

#include "Server/Feature.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/ItemShops.h"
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

bool sameDay(Time a, Time b) {
    const std::time_t first = a;
    const std::time_t second = b;
    std::tm one{};
    std::tm two{};
    localtime_r(&first, &one);
    localtime_r(&second, &two);
    return one.tm_year == two.tm_year && one.tm_yday == two.tm_yday;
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
    for (int quality = atLeast; quality <= kTopQuality; ++quality) total += byQuality[quality].empty() ? 0 : odds[quality];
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
    answer(account, kind == kFreeDraw ? 1 : answerKind(kind, count), {});
}

void recruit(Account& account, const MSG_REQUEST_CREATEHERO& request) {
    const int count = request.count;
    const uint32_t kind = request.drawKind;
    const bool single = count == 1;
    const bool known = (kind == kGemDraw && count >= 1 && count <= kMostGemDraws) ||
                       ((kind == kHonorDraw || kind == kFreeDraw || kind == kCrystalShopDraw || kind == kRainbowDraw) && single);
    if (!known || freeHeroSlots(account) < count) return refuse(account, kind, count);

    const bool rainbow = kind == kRainbowDraw;
    const auto byQuality = drawable(account, rainbow);
    const int(&odds)[3] = kind == kGemDraw ? kGemOdds : kind == kHonorDraw ? kHonorOdds : rainbow ? kRainbowOdds : kFreeOdds;
    std::vector<int> baseIds;
    for (int index = 0; index < count; ++index) {
        // Three for gems bring at least one rare hero.
        const bool lastOfThree = count == kMostGemDraws && index == count - 1 &&
                                 std::ranges::none_of(baseIds, [&](int id) {
                                     const Row* row = account.world().table("Hero.xml").find("Id", id);
                                     return row && row->number("Quality") > 0;
                                 });
        const int baseId = drawOne(account, byQuality, odds, lastOfThree ? 1 : 0);
        if (baseId == 0) return refuse(account, kind, count);
        baseIds.push_back(baseId);
    }

    Recruits& recruits = account.state<Recruits>();
    uint8_t answeredKind = answerKind(kind, count);
    switch (kind) {
        case kFreeDraw:
            if (!freeDrawLeft(account)) return answer(account, answeredKind, {});
            recruits.lastFreeDraw = account.now();
            break;
        case kCrystalShopDraw:
            if (!takeCrystalShopPick(account)) return answer(account, answeredKind, {});
            break;
        case kGemDraw:
            if (!spend(account, Currency::Credit, int64_t{count} * account.world().table("Hero.xml").number("NeedCash")))
                return answer(account, answeredKind, {});
            break;
        case kHonorDraw: {
            const int price = honorPrice(account, recruits.honorDraws + 1);
            if (price < 0 || !spend(account, Currency::Honor, price)) return answer(account, answeredKind, {});
            ++recruits.honorDraws;
            break;
        }
        case kRainbowDraw: {
            const int stones = globalValue(account, "hero_rainbow");
            if (stones <= 0 || !spend(account, Currency::RainbowStone, stones)) return answer(account, answeredKind, {});
            break;
        }
        default: return answer(account, answeredKind, {});
    }
    std::vector<int> drawn;
    for (const int baseId : baseIds) drawn.push_back(addHero(account, baseId).id);
    answer(account, answeredKind, drawn);
}

void describe(const Account& owner, MSG_DBSERVER_ROLEINFO& role) {
    role.lastFreeRecruitTime = owner.state<Recruits>().lastFreeDraw;
    role.recruitHonor = owner.state<Recruits>().honorDraws;
}

const auto kRecruiting = Feature().handles(recruit).onRoleInfo(describe);

}  // namespace
}  // namespace server
