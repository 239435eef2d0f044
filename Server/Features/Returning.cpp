// The returning player's gift: a player who comes back after some days away gets a gift once, whose amounts grow
// with the days away up to a largest multiplier. The server keeps when the player was last seen.
#include <algorithm>
#include <array>
#include <cstring>

#include "Net/Messages/Activity.h"
#include "Net/Messages/Role.h"
#include "Server/Feature.h"
#include "Server/Features/Bag.h"
#include "Server/Features/Presence.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

constexpr int kFirstDay = 3;  // days away at which the multiplier is 1
constexpr int kLargestMultiplier = 5;
constexpr int kGemsItem = 3001;

struct GiftItem {
    int itemId;
    int count;  // at a multiplier of 1
};

// Gold, crystal, honour, hero shards, a hero manual, and gems, which the bag does not hold.
constexpr std::array<GiftItem, 6> kGift{{{10, 2}, {12, 2}, {14, 1}, {15, 1}, {2, 1}, {kGemsItem, 20}}};

struct Returning {
    Time lastSeen = 0;  // as the player came or left; 0 before the first login
    int daysAway = 0;   // of the absence whose gift waits; 0 when none waits
    SAVED_AS("returning", lastSeen, daysAway)
};

int multiplierOf(int daysAway) {
    if (daysAway < kFirstDay) return 0;
    return std::min(kLargestMultiplier, daysAway - kFirstDay + 1);
}

void sendInfo(Account& account) {
    MSG_RESP_REGRESSIONINFO info{.firstRewardDay = kFirstDay, .rewardDays = kLargestMultiplier};
    std::array<int32_t, 12> slots{};
    for (size_t slot = 0; slot < kGift.size(); ++slot) {
        slots[slot] = kGift[slot].itemId;
        slots[slot + kGift.size()] = kGift[slot].count;
    }
    static_assert(sizeof(slots) == sizeof(info.rest));
    std::memcpy(info.rest, slots.data(), sizeof(slots));
    account.send(info);
}

// A longer absence than the one whose gift still waits replaces it; a shorter one leaves it.
void noteLogin(Account& account) {
    Returning& returning = account.state<Returning>();
    if (returning.lastSeen > 0) {
        const Time left = lastLeft(account, returning.lastSeen);
        const int away = static_cast<int>(std::clamp<Time>((account.now() - left) / kSecondsPerDay, 0, 9999));
        if (away >= kFirstDay) returning.daysAway = std::max(returning.daysAway, away);
    }
    returning.lastSeen = account.now();
    sendInfo(account);
}

void noteLogout(Account& account) {
    account.state<Returning>().lastSeen = account.now();
}

void askInfo(Account& account, const MSG_REQUEST_REGRESSIONINFO&) {
    sendInfo(account);
}

void claim(Account& account, const MSG_REQUEST_GETREGRESSIONREWARD&) {
    const int multiplier = multiplierOf(account.state<Returning>().daysAway);
    if (multiplier < 1)
        return account.refuse(MSG_RESP_GET_REGRESSION_REWARD{.result = MSG_RESP_GET_REGRESSION_REWARD::kRefused},
                              "no gift waits");
    Items items;
    int gems = 0;
    for (const GiftItem& item : kGift) {
        if (item.itemId == kGemsItem)
            gems += item.count * multiplier;
        else
            items[item.itemId] += item.count * multiplier;
    }
    if (!giveItems(account, items))
        return account.refuse(MSG_RESP_GET_REGRESSION_REWARD{.result = MSG_RESP_GET_REGRESSION_REWARD::kRefused},
                              "the bag is full");
    earn(account, Currency::Credit, gems);
    account.state<Returning>().daysAway = 0;
    MSG_RESP_GET_REGRESSION_REWARD answer{.result = MSG_RESP_GET_REGRESSION_REWARD::kGiven};
    for (size_t slot = 0; slot < kGift.size(); ++slot) {
        answer.itemIds[slot] = kGift[slot].itemId;
        answer.counts[slot] = kGift[slot].count * multiplier;
    }
    account.send(answer);
}

void describe(const Account& owner, MSG_DBSERVER_ROLEINFO& role) {
    role.daysAway = owner.state<Returning>().daysAway;
}

const auto kReturning = Feature()
                            .handles(askInfo)
                            .handles(claim)
                            .onLogin(LoginStep::Late, noteLogin)
                            .onLogout(noteLogout)
                            .onRoleInfo(describe);

}  // namespace
}  // namespace server
