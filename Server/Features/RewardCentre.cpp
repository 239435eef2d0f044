// What the reward centre pays: the daily login calendar, and the rewards of the cash-reward table, some earned by
// buying gems and some by what the player reports having done outside the game (rating it, linking the account).
// Also the regional edition's awards for time spent online, one after the other.
#include <algorithm>
#include <utility>
#include <cstdint>
#include <map>

#include "Net/Messages/BuildingBases.h"
#include "Net/Messages/Task.h"
#include "Server/Feature.h"
#include "Server/Features/Bag.h"
#include "Server/Features/City.h"
#include "Server/Features/Vip.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

// Earned bits fill the low half of a 32-bit word and claimed bits the high half: kind 3 uses bit 3
// once earned and bit 19 once claimed.
constexpr int kClaimedBitsFrom = 16;  // a reward's claimed bit follows its earned bit by this many
constexpr int kCycleDays = 30;
// The count travels to the game as a uint8_t, so it stops here instead of wrapping to 0.
constexpr int kMostLoginDays = 255;
constexpr uint8_t kFirstPurchase = 2;
constexpr uint8_t kFirstTopUpTier = 9, kLastTopUpTier = 14;
// What the client may report done by itself: things that happen outside the game.
constexpr uint8_t kReportedKinds[] = {0, 1, 3, 4, 5, 6, 7, 8, 15, 16};

enum class Status : uint8_t { NotEarned = 0, Earned = 1, Claimed = 2 };

// The two days start at -1, which no real day equals, so the first login counts and the first
// claim is open. Both maps serve as sets: only the presence of a kind is read, not its value.
struct RewardCentre {
    int loginDays = 0;
    int64_t lastLoginDay = -1;  // days since 1970
    int64_t claimedDay = -1;
    std::map<int, int> reported;  // kinds the client reported done
    std::map<int, int> claimed;   // kinds claimed
    SAVED_AS("reward_centre", loginDays, lastLoginDay, claimedDay, reported, claimed)
};

// Whole days by integer division, so the day turns at the same moment for every account, whatever
// hour the player logged in.
int64_t today(const Account& account) {
    return account.now() / kSecondsPerDay;
}

const RewardCentre& centreOf(const Account& account) {
    return account.state<RewardCentre>();
}

bool claimedToday(const Account& account) {
    return centreOf(account).claimedDay == today(account);
}

// ---- The login calendar

void countLogin(Account& account) {
    // Both a login and a new day lead here, and the second call on one day must not count again.
    // Days missed in between neither add to the count nor reset it.
    if (centreOf(account).lastLoginDay == today(account)) return;
    RewardCentre& centre = account.state<RewardCentre>();
    centre.lastLoginDay = today(account);
    centre.loginDays = std::min(centre.loginDays + 1, kMostLoginDays);
}

// The reward of a login day, as the calendar shows it: past the table's end the last cycle's days repeat.
const Row* dailyReward(const Account& account, int day) {
    const Row& table = account.world().table("Daily.xml");
    const int count = static_cast<int>(table.rows.size());
    int id = day;
    // With 60 rows, day 65 gives 60 + 5 - 30 = row 35, and day 61 gives row 31. A multiple of 30,
    // such as day 90, takes the last row, 60, as does a day past the end of a table while still
    // below 30.
    if (day > count) id = day >= kCycleDays && day % kCycleDays != 0 ? count + day % kCycleDays - kCycleDays : count;
    return table.find("ID", id);
}

void sendCalendar(Account& account) {
    account.send(MSG_RESP_GAINDAILYAWARD{.loginDays = static_cast<uint8_t>(centreOf(account).loginDays),
                                         .claimedToday = static_cast<uint8_t>(claimedToday(account) ? 1 : 0)});
}

// Answers 0 when the city has no such building, which claimDay takes as a reason not to pay.
int highestLevelOf(const Account& account, int baseId) {
    int highest = 0;
    for (const Building& building : std::views::values(buildingsOf(account)))
        if (building.baseId == baseId) highest = std::max(highest, building.level);
    return highest;
}

void claimDay(Account& account, const MSG_REQUEST_GAINDAILYAWARD&) {
    const Row* reward = dailyReward(account, centreOf(account).loginDays);
    if (claimedToday(account) || !reward || highestLevelOf(account, kItemHouse) < 1) return sendCalendar(account);
    // The item goes first because it is the one payment here that can fail: if the bag takes
    // nothing, no honour or gems are paid and the day stays unclaimed for another try. A row
    // without an item skips this step.
    if (const int item = reward->number("ItemID"); item != 0 && !giveItems(account, {{item, std::max(1, reward->number("ItemNum"))}}))
        return sendCalendar(account);
    earn(account, Currency::Honor, reward->number("Honor"));
    earn(account, Currency::Credit, reward->number("Cash"));
    account.state<RewardCentre>().claimedDay = today(account);
    sendCalendar(account);
}

// ---- Cash rewards

Status statusOf(const Account& account, const Row& reward) {
    const int kind = reward.number("ID");
    const RewardCentre& centre = centreOf(account);
    // Claimed comes before earned, since purchases and reports stay on record after the claim and
    // would make the reward payable again.
    if (centre.claimed.contains(kind)) return Status::Claimed;
    const int64_t bought = gemsEverBought(account);
    // The top-up tiers compare the total ever bought, not one purchase: a tier whose Gem is 500 is
    // unearned at 499 and earned at 500, however many purchases that took. Kinds outside the
    // purchase ones rest on the player's report alone.
    const bool earned = kind == kFirstPurchase                               ? bought > 0
                        : kind >= kFirstTopUpTier && kind <= kLastTopUpTier ? bought >= reward.number("Gem")
                                                                             : centre.reported.contains(kind);
    return earned ? Status::Earned : Status::NotEarned;
}

uint32_t rewardBits(const Account& account) {
    uint32_t bits = 0;
    for (const Row& reward : account.world().table("CashReward.xml").rows) {
        const int kind = reward.number("ID");
        // Keeps the shifts within 32 bits and an earned bit out of the claimed half.
        if (kind < 0 || kind >= kClaimedBitsFrom) continue;
        const Status status = statusOf(account, reward);
        // Earned and claimed exclude each other: claiming kind 3 clears bit 3 and sets bit 19.
        if (status == Status::Earned) bits |= 1u << kind;
        if (status == Status::Claimed) bits |= 1u << (kind + kClaimedBitsFrom);
    }
    return bits;
}

// The game hears of a reward earned by what happened elsewhere, such as the first purchase, as it happens.
struct CashRewardsTold {
    uint32_t bits = 0;
    SAVED_AS("cash_rewards_told", bits)
};

// Records the bits as told without sending them. It serves where the game gets them another way,
// in the role info or in claimCash's own answer, so that tellCashRewards does not repeat them.
void noteCashRewards(Account& account) {
    account.state<CashRewardsTold>().bits = rewardBits(account);
}

void tellCashRewards(Account& account) {
    const uint32_t bits = rewardBits(account);
    // Runs after changes of every sort, so it must stay silent unless the bits differ from those
    // last told.
    if (std::as_const(account).state<CashRewardsTold>().bits == bits) return;
    account.state<CashRewardsTold>().bits = bits;
    account.send(MSG_RESP_GAINCASHAWARD{.rewardBits = static_cast<int32_t>(bits)});
}

// One request does two jobs: with claim 0 it reports a deed, otherwise it asks for the payment.
// Each path ends by sending the current bits, so a refusal shows as bits that have not moved.
void claimCash(Account& account, const MSG_REQUEST_GAINCASHAWARD& request) {
    const Row* reward = account.world().table("CashReward.xml").find("ID", request.kind);
    const auto send = [&] {
        noteCashRewards(account);
        account.send(MSG_RESP_GAINCASHAWARD{.rewardBits = static_cast<int32_t>(rewardBits(account))});
    };
    if (!reward) return send();
    if (request.claim == 0) {
        // Purchase kinds are not in the list, so a report of one changes nothing. Repeating a
        // report just sets the same key again.
        if (std::ranges::count(kReportedKinds, request.kind) > 0) account.state<RewardCentre>().reported[request.kind] = 1;
        return send();
    }
    if (statusOf(account, *reward) != Status::Earned) return send();
    if (const int item = reward->number("ItemId"); item != 0 && !giveItems(account, {{item, 1}})) return send();
    earn(account, Currency::Credit, reward->number("Cash"));
    // Must precede send, which works out the bits from this map.
    account.state<RewardCentre>().claimed[request.kind] = 1;
    send();
}

// ---- Time online

struct OnlineTime {
    int stage = 0;             // the next award, from 0
    int64_t carried = 0;       // seconds online towards it in earlier sessions
    Time countingFrom = 0;     // of this session
    SAVED_AS("online_time", stage, carried, countingFrom)
};

// The saved seconds plus, while the player is online, the running session: 200 carried and 100 in
// this session make 300. Offline only the carried part counts, as stopCounting has already added
// the session. A clock set back counts as 0, and the cap comes before the narrowing to int.
int secondsOnline(const Account& account) {
    const OnlineTime& online = account.state<OnlineTime>();
    const int64_t session = account.isOnline() ? std::max<Time>(0, account.now() - online.countingFrom) : 0;
    return static_cast<int>(std::min<int64_t>(online.carried + session, kLargestBalance));
}

// Moves the start to the login, so the time spent away does not count; what earlier sessions
// carried stays.
void startCounting(Account& account) {
    account.state<OnlineTime>().countingFrom = account.now();
}

void stopCounting(Account& account) {
    OnlineTime& online = account.state<OnlineTime>();
    online.carried += std::max<Time>(0, account.now() - online.countingFrom);
    // Moving the start along keeps the same seconds from being added twice if this runs again.
    online.countingFrom = account.now();
}

void claimOnlineAward(Account& account, const MSG_REQUEST_GAINONLINEAWARD&) {
    const Row& awards = account.world().table("OnlineAward.xml");
    const int stage = account.state<OnlineTime>().stage;
    MSG_RESP_GAINONLINEAWARD answer{.result = MSG_RESP_GAINONLINEAWARD::kGranted, .stage = static_cast<uint8_t>(stage)};
    // The stage is a position in the table, not an ID. Once it reaches the number of rows there is
    // no award left.
    const Row* award = stage < std::ssize(awards.rows) ? &awards.rows[stage] : nullptr;
    if (!award) {
        answer.result = MSG_RESP_GAINONLINEAWARD::kGone;
    } else if (secondsOnline(account) < award->number("Time")) {
        answer.result = MSG_RESP_GAINONLINEAWARD::kTooEarly;
    } else {
        store(account, Currency::Money, award->number("Gold"));
        store(account, Currency::Crystal, award->number("Crystal"));
        earn(account, Currency::Honor, award->number("Honor"));
        earn(account, Currency::Credit, award->number("Cash"));
        earn(account, Currency::HeroClip, award->number("HeroChip"));
        OnlineTime& online = account.state<OnlineTime>();
        ++online.stage;
        // Time beyond the requirement is dropped: claiming a 600-second award after 700 seconds
        // starts the next one from 0, not 100.
        online.carried = 0;
        online.countingFrom = account.now();
        answer.stage = static_cast<uint8_t>(online.stage);
    }
    // Read after the reset, so a granted claim reports the count towards the next award, and an
    // early one the progress so far.
    answer.secondsCounted = static_cast<uint32_t>(secondsOnline(account));
    account.send(answer);
}

void describe(const Account& owner, MSG_DBSERVER_ROLEINFO& role) {
    role.onlineAwardStage = static_cast<uint8_t>(std::min(owner.state<OnlineTime>().stage, 255));
    role.onlineAwardState = 0;
    role.onlineSeconds = secondsOnline(owner);
    role.cashReward = rewardBits(owner);
    role.loginDays = static_cast<uint8_t>(centreOf(owner).loginDays);
    role.dailyAwardState = claimedToday(owner) ? 1 : 0;
}

// countLogin is also tied to the new day so that a player who stays online past the day's turn
// gets that day counted.
const auto kRewardCentre = Feature()
                               .handles(claimDay)
                               .handles(claimCash)
                               .handles(claimOnlineAward)
                               .onLogin(LoginStep::Early, countLogin)
                               .onLogin(LoginStep::Early, startCounting)
                               .onLogin(LoginStep::Early, noteCashRewards)
                               .afterChange(tellCashRewards)
                               .onLogout(stopCounting)
                               .onNewDay(countLogin)
                               .onRoleInfo(describe);

}  // namespace
}  // namespace server
