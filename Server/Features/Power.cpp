#include "Server/Features/Power.h"

#include "Server/Features/Wallet.h"

namespace server {
namespace {

struct Power {
    std::map<PowerSource, int> shares;
    SAVED_AS("power", shares)
};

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
