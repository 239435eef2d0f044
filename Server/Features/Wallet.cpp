/*
 * Keeps the balances in a saved map, where a currency without an entry counts as 0. Earning and
 * spending both write through setBalance, which also marks the currency in a separate set of
 * unannounced ones. The hook that runs after a change sends the marked balances and empties the
 * set. At login the set is dropped instead.
 */
#include "Server/Features/Wallet.h"

#include <algorithm>
#include <map>
#include <set>

#include "Server/Feature.h"

namespace server {
namespace {

constexpr Price kStartingFunds[] = {{Currency::Money, 2000}, {Currency::Crystal, 1000}, {Currency::Credit, 500}};

struct Wallet {
    std::map<Currency, int> balances;
    SAVED_AS("wallet", balances)
};

struct Unannounced {
    std::set<Currency> currencies;
};

void giveStartingFunds(Account& account) {
    for (const auto& [currency, amount] : kStartingFunds) earn(account, currency, amount);
}

void announceChanges(Account& account) {
    // The exchange empties the set as it is read, so a currency goes out once with its balance at
    // that moment: 100 to 80 to 90 within one request sends just 90.
    for (const Currency currency : std::exchange(account.transient<Unannounced>().currencies, {})) {
        account.send(MSG_RESP_UPDATEMONEY{.kind = currency, .value = balance(account, currency)});
    }
}

// The role record of the login carries every balance.
void forgetChanges(Account& account) {
    account.transient<Unannounced>() = {};
}

void describe(Account& owner, MSG_DBSERVER_ROLEINFO& role) {
    role.money = balance(owner, Currency::Money);
    role.honor = balance(owner, Currency::Honor);
    role.crystal = balance(owner, Currency::Crystal);
    role.credit = balance(owner, Currency::Credit);
    role.battlePower = balance(owner, Currency::BattlePower);
    role.heroClips = balance(owner, Currency::HeroClip);
    role.guildMoney = balance(owner, Currency::GuildMoney);
    role.meritWealth = balance(owner, Currency::MeritWealth);
    role.blueEssence = balance(owner, Currency::BlueEssence);
    role.consumptionScore = balance(owner, Currency::ConsumptionScore);
    role.redEssence = balance(owner, Currency::RedEssence);
    role.guildPoints = balance(owner, Currency::GuildPoints);
    role.steelClips = balance(owner, Currency::SteelClip);
    role.equipClips = balance(owner, Currency::EquipClip);
    role.currentBattlePower = balance(owner, Currency::CurrentBattlePower);
    role.rainbowStone = balance(owner, Currency::RainbowStone);
}

const auto kWallet = Feature()
                         .onCreate(giveStartingFunds)
                         .onLogin(LoginStep::Late, forgetChanges)
                         .onRoleInfo(describe)
                         .afterChange(announceChanges);

}  // namespace

int balance(const Account& account, Currency currency) {
    const auto& balances = account.state<Wallet>().balances;
    const auto found = balances.find(currency);
    return found == balances.end() ? 0 : found->second;
}

void setBalance(Account& account, Currency currency, int amount) {
    // Returns before the writable state is touched, so an equal amount neither counts as a change
    // nor gets announced.
    if (amount == balance(account, currency)) return;
    account.state<Wallet>().balances[currency] = amount;
    account.transient<Unannounced>().currencies.insert(currency);
}

void announceBalances(Account& account) {
    announceChanges(account);
}

void restateBalance(Account& account, Currency currency) {
    account.state<Wallet>();  // counts as a change, so that the announcement runs
    account.transient<Unannounced>().currencies.insert(currency);
}

int earn(Account& account, Currency currency, int64_t amount, int capacity) {
    const int held = balance(account, currency);
    // With 90 held, a capacity of 100 and 25 offered, the room is 10 and 10 is gained. A balance
    // already above the capacity has no room but loses nothing, and a negative amount gains 0.
    const int64_t room = std::max<int64_t>(int64_t{capacity} - held, 0);
    const auto gained = static_cast<int>(std::clamp<int64_t>(amount, 0, room));
    setBalance(account, currency, held + gained);
    return gained;
}

bool spend(Account& account, Currency currency, int64_t amount) {
    return spend(account, {{currency, amount}});
}

bool spend(Account& account, std::initializer_list<Price> prices) {
    // Marked before the checks, so that a refusal is announced too.
    for (const Price& price : prices) restateBalance(account, price.currency);
    std::map<Currency, int> remaining;
    for (const auto& [currency, amount] : prices) {
        // The balance is read at a currency's first price, and later prices in it draw on what is
        // left. With 100 held, prices of 60 and 50 leave 40 after the first and are refused at the
        // second.
        int& left = remaining.try_emplace(currency, balance(account, currency)).first->second;
        // Passing this check also means that the amount fits the int cast below.
        if (amount < 0 || amount > left) return false;
        left -= static_cast<int>(amount);
    }
    // Nothing is written until every price has passed, so a refusal leaves all balances as they
    // were.
    for (const auto& [currency, left] : remaining) setBalance(account, currency, left);
    return true;
}

}  // namespace server
