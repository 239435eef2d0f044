#include "Server/Features/Power.h"

#include <ranges>

#include "Server/Feature.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

struct Power {
    std::map<PowerSource, int> shares;
    SAVED_AS("power", shares)
};

// Heroes grow through many features (books, feeding, promotion, talents, recruiting and battles), so their share is
// summed again after every change rather than by each of them.
void recountHeroes(Account& account) {
    int power = 0;
    for (const Hero& hero : std::views::values(heroesOf(account))) power += heroPower(account, hero);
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
