// Fallen heroes: how long they lie down, and raising them early for gems.
#include <cmath>
#include <optional>
#include <ranges>

#include "Net/Messages/Hero.h"
#include "Server/Feature.h"
#include "Server/Features/City.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

constexpr int kRevivalPrice = 10;  // gems
constexpr int kSlowRevivalLevel = 40;

// The hall's "Resurrection" takes its percentage off; without a finished hall a hero does not lie down at all, as
// the game counts it.
std::optional<float> revivalSeconds(const Account& account, const Hero& hero) {
    for (const Building& hall : std::views::values(buildingsOf(account))) {
        if (kindOf(account, hall) != BuildingKind::HeroHall) continue;
        const Row* hallLevel = levelRowOf(account, hall);
        if (!hallLevel) continue;
        const int level = heroLevel(account, hero);
        const auto whole = static_cast<float>(level * (level < kSlowRevivalLevel ? 10 : 15));
        return whole * (1 - static_cast<float>(hallLevel->number("Resurrection")) / 100);
    }
    return std::nullopt;
}

void revive(Account& account, const MSG_REQUEST_REVIVEHERO& request) {
    Hero* hero = changeHero(account, static_cast<int>(request.heroId));
    // Refused, the hero is restated as standing: no such hero lies fallen.
    if (!hero || hero->revivesAt <= account.now())
        return account.refuse(MSG_RESP_RELIVEHERO{.heroId = static_cast<int32_t>(request.heroId)},
                              "no such hero lies fallen");
    if (!spend(account, Currency::Credit, kRevivalPrice)) return restateBalance(account, Currency::Credit);
    hero->revivesAt = 0;
    account.send(MSG_RESP_RELIVEHERO{.heroId = hero->id});
}

const auto kRevival = Feature().handles(revive);

}  // namespace

void heroesFell(Account& account, const std::vector<int>& heroIds) {
    std::vector<int> fallen;
    for (const int heroId : heroIds) {
        Hero* hero = changeHero(account, heroId);
        const std::optional<float> seconds = hero ? revivalSeconds(account, *hero) : std::nullopt;
        if (!seconds || *seconds <= 0) continue;
        hero->revivesAt = account.now() + std::lround(*seconds);
        fallen.push_back(heroId);
    }
    sendHeroes(account, fallen);
}

}  // namespace server
