// What other features may put in a player's mailbox.
#pragma once

#include <array>
#include <string>

#include "Server/Account.h"

namespace server {

// A gift of crystal, gold, honour, hero clips and gems, in that order, for the player to claim.
void mailResources(Account& account, const std::string& comment, const std::array<int, 5>& amounts);

// A raid on the player's own city, by the city named.
struct Raided {
    int64_t attacker = 0;
    std::string attackerName;
    uint8_t result = 0;  // the destruction, as a raid's result counts it
    int money = 0;       // what the player lost
    int crystal = 0;
    Time at = 0;
};
void fileRaidReport(Account& account, const Raided& raid);

}  // namespace server
