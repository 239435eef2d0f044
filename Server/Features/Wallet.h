// The player's balances. The client hears of each change after the answers of the same request, as the new total,
// so it ends up right whether or not it has done the sum itself.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>

#include "Net/Messages/Role.h"
#include "Server/Account.h"

namespace server {

constexpr int kLargestBalance = std::numeric_limits<int32_t>::max();

struct Price {
    Currency currency;
    int64_t amount;
};

int balance(const Account& account, Currency currency);
void setBalance(Account& account, Currency currency, int amount);

// Tells the client a balance even if it has not changed: it may have counted on a spend that was refused.
void restateBalance(Account& account, Currency currency);
// Sends the balances changed since they were last sent, now rather than after the answers; for a change made after
// the answers, where the announcement may have passed.
void announceBalances(Account& account);

// Adds what fits under `capacity` and answers how much that was.
int earn(Account& account, Currency currency, int64_t amount, int capacity = kLargestBalance);

// All or nothing. A negative price is refused. Either way the client hears the balances.
[[nodiscard]] bool spend(Account& account, Currency currency, int64_t amount);
[[nodiscard]] bool spend(Account& account, std::initializer_list<Price> prices);

}  // namespace server
