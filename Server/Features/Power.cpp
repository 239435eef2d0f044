#include "Server/Features/Power.h"

#include <ranges>

#include "Server/Feature.h"
#include "Server/Features/Guide.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

struct Power {
    std::map<PowerSource, int> shares;
    SAVED_AS("power", shares)
};

// What a hero's power was last counted from, so that only a hero who changed is counted again.
struct CountedHero {
    int baseId = 0;
    int exp = 0;
    int skillExp = 0;
    int talentId = 0;
    int power = 0;

    bool isOf(const Hero& hero) const {
        return baseId == hero.baseId && exp == hero.exp && skillExp == hero.skillExp && talentId == hero.talentId;
    }
};

struct CountedHeroes {
    std::map<int, CountedHero> byId;
};

// The hall's guide shows the hero that every account begins with as the player's first recruit. Until that guide is
// over, or the first guides are skipped, the hero counts for nothing, so that the power grows when the player meets
// the hero rather than before.
constexpr int kGuidesFirstRecruit = 211;
constexpr int32_t kHallGuideBit = 0x4;
constexpr int32_t kFirstGuidesBit = 0x400;  // the first guides skipped or walked

bool keptBackByTheGuide(const Account& account, const Hero& hero) {
    if (hero.baseId != kGuidesFirstRecruit) return false;
    const int32_t guides = guideBitsOf(account).guides;
    return (guides & (kHallGuideBit | kFirstGuidesBit)) == 0;
}

// Heroes grow through many features (books, feeding, promotion, talents, recruiting and battles), so their share is
// summed again after every change rather than by each of them.
void recountHeroes(Account& account) {
    auto& counted = account.transient<CountedHeroes>().byId;
    const std::map<int, Hero>& heroes = heroesOf(account);
    std::erase_if(counted, [&](const auto& entry) { return !heroes.contains(entry.first); });
    int power = 0;
    for (const Hero& hero : std::views::values(heroes)) {
        if (keptBackByTheGuide(account, hero)) continue;
        CountedHero& entry = counted[hero.id];
        if (!entry.isOf(hero)) entry = {hero.baseId, hero.exp, hero.skillExp, hero.talentId, heroPower(account, hero)};
        power += entry.power;
    }
    const auto& shares = std::as_const(account).state<Power>().shares;
    const auto held = shares.find(PowerSource::Heroes);
    if (held != shares.end() && held->second == power) return;
    setPower(account, PowerSource::Heroes, power);
    announceBalances(account);
}

const auto kPower = Feature().afterChange(recountHeroes);

}  // namespace

void setPower(Account& account, PowerSource source, int power) {
    auto& shares = account.state<Power>().shares;
    shares[source] = power;
    int total = 0;
    for (const auto& [from, share] : shares) total += share;
    setBalance(account, Currency::BattlePower, total);
    setBalance(account, Currency::CurrentBattlePower, total);
}

}  // namespace server
