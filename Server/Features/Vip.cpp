/*
 * Keeps one saved total of the gems bought and works the level out from it on each call, so no
 * stored level can fall out of step. The day's uses are saved as a count per privilege and set
 * against the allowance in the level's row. A new day clears the counts and leaves the total.
 */
#include "Server/Features/Vip.h"

#include <algorithm>

#include "Net/Messages/Role.h"
#include "Net/Messages/Shop.h"
#include "Server/Feature.h"
#include "Server/Features/Activities.h"

namespace server {
namespace {

struct Vip {
    int64_t gemsBought = 0;
    std::map<VipPrivilege, int> usedToday;
    SAVED_AS("vip", gemsBought, usedToday)
};

uint16_t usesLeft(const Account& account, VipPrivilege privilege) {
    const int level = vipLevel(account);
    const auto& used = account.state<Vip>().usedToday;
    for (const Row& row : account.world().table("vip.xml").rows) {
        if (row.number("id") != level || VipPrivilege{row.number("type")} != privilege) continue;
        // An allowance of 3 with 1 used leaves 2. The floor at 0 matters when the count exceeds
        // the allowance, since a negative number would wrap in the unsigned result.
        return static_cast<uint16_t>(
            std::max(row.number("param2") - (used.contains(privilege) ? used.at(privilege) : 0), 0));
    }
    return 0;
}

uint32_t totalCharged(const Account& account) {
    // The saved total is 64 bits wide and goes on counting past the cap.
    return static_cast<uint32_t>(std::min<int64_t>(account.state<Vip>().gemsBought, INT32_MAX));
}

void renewPrivileges(Account& account) {
    account.state<Vip>().usedToday.clear();
}

void describe(const Account& owner, MSG_DBSERVER_ROLEINFO& role) {
    role.totalCharged = totalCharged(owner);
    role.vipRobTimes = usesLeft(owner, VipPrivilege::QuickRaid);
    role.vipSandTimes = usesLeft(owner, VipPrivilege::QuickSandTableBattle);
}

const auto kVip = Feature().onNewDay(renewPrivileges).onRoleInfo(describe);

}  // namespace

int vipLevel(const Account& account) {
    int level = 0;
    for (const Row& row : account.world().table("vip_lv.xml").rows) {
        // The last row reached wins, so the table must list its thresholds in ascending order.
        // With rows at 100 and 500, a total of 300 gives the first row's id.
        if (account.state<Vip>().gemsBought >= row.number("gems")) level = row.number("id");
    }
    return level;
}

void countPurchase(Account& account, int gems) {
    account.state<Vip>().gemsBought += gems;
    countGemsForActivities(account, gems);
    account.send(MSG_RESP_UPDATETOTAL_CHARGE_CREDIT{.total = totalCharged(account)});
}

int privilegeLimit(const Account& account, VipPrivilege privilege) {
    const int level = vipLevel(account);
    for (const Row& row : account.world().table("vip.xml").rows) {
        if (row.number("id") == level && VipPrivilege{row.number("type")} == privilege) return row.number("param1");
    }
    return 0;
}

bool usePrivilege(Account& account, VipPrivilege privilege) {
    // Checked before the count goes up, so a refused use costs nothing.
    if (usesLeft(account, privilege) == 0) return false;
    ++account.state<Vip>().usedToday[privilege];
    return true;
}

int64_t gemsEverBought(const Account& account) {
    return account.state<Vip>().gemsBought;
}

}  // namespace server
