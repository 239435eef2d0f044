// The VIP level, which follows the gems ever bought, and its daily quick battles.
#pragma once

#include "Server/Account.h"

namespace server {

enum class VipPrivilege { QuickRaid = 1, QuickSandTableBattle = 2 };

int vipLevel(const Account& account);
int64_t gemsEverBought(const Account& account);

// Counts bought gems towards the level and tells the client. The caller pays them out.
void countPurchase(Account& account, int gems);

// The first figure of the level's row for the privilege, which bounds where it may be used; 0 without one.
int privilegeLimit(const Account& account, VipPrivilege privilege);

// False when today's are used up.
[[nodiscard]] bool usePrivilege(Account& account, VipPrivilege privilege);

}  // namespace server
