// The team defence's own building kinds, each with a level of its own that the player raises apart from the city's,
// one kind at a time: the mode's table prices each level in gold, crystal and honour, the building's own next level
// gives the time it takes, and gems finish it at once. Layouts brought into rooms stand at these levels.
#include "Server/Features/TeamDefendBuildings.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "Net/Messages/Role.h"
#include "Net/Messages/TeamDefend.h"
#include "Server/Feature.h"
#include "Server/Features/Gems.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

constexpr int kBuildingKinds = 2;  // the group of "TeamDefend.xml" that holds the mode's buildings
constexpr uint8_t kRefused = 1;

// The kind being raised and its end time belong together: upgrade sets both and finish clears
// both, so at most one raise runs at a time.
struct TeamDefendLevels {
    std::map<int, int> levels;  // by base id; a kind not here stands at level 1
    int upgrading = 0;          // the base id of the kind being raised, 0 for none
    std::optional<Time> doneAt;
    SAVED_AS("teamDefendLevels", levels, upgrading, doneAt)
};

// Null both when the table has no such group and when the group has no such id, so one check in
// upgrade covers both.
const Row* kindOf(World& world, int baseId) {
    for (const Row& group : world.table("TeamDefend.xml").rows)
        if (group.number("KindID") == kBuildingKinds) return group.find("Id", baseId);
    return nullptr;
}

// The price of the level, in the mode's table's order of gold, crystal and honour.
std::optional<std::vector<Price>> priceOf(const Row& kind, int level) {
    static constexpr Currency kCurrencies[] = {Currency::Money, Currency::Crystal, Currency::Honor};
    for (const Row& row : kind.rows) {
        if (row.number("Lv") != level) continue;
        std::vector<Price> price;
        // Each need is a pair of currency number and amount: {3, 50} becomes 50 Honor. Shorter
        // entries and other currency numbers are passed over, so a row without a usable need gives
        // an empty price, which costs nothing.
        for (const std::vector<int>& need : row.numberGroups("Need"))
            if (need.size() >= 2 && need[0] >= 1 && need[0] <= 3)
                price.push_back({kCurrencies[need[0] - 1], need[1]});
        return price;
    }
    // No row for the level, as opposed to an empty price, means that the kind cannot be raised to
    // it.
    return std::nullopt;
}

// Looks at every part before upgrade spends the first one, so that a player short of one currency
// does not lose another.
bool affords(const Account& account, const std::vector<Price>& price) {
    return std::ranges::all_of(price, [&](const Price& part) { return balance(account, part.currency) >= part.amount; });
}

// The level is the one being raised to, not the present one. A missing building or level row, or a
// negative time, gives 0, which finishes the raise within the same request.
Time upgradeSeconds(World& world, int baseId, int level) {
    const Row* building = world.table("Building.xml").find("Id", baseId);
    const Row* next = building ? building->level(level) : nullptr;
    return next ? std::max(next->number("Upgrade_Time"), 0) : 0;
}

// Ends the raise and returns the level reached. Callers must make sure that a raise is running, or
// base id 0 would gain a level. A kind without an entry is first put in at 1, so its first raise
// stores 2.
int finish(Account& account) {
    TeamDefendLevels& state = account.state<TeamDefendLevels>();
    const int baseId = std::exchange(state.upgrading, 0);
    state.doneAt.reset();
    return ++state.levels.try_emplace(baseId, 1).first->second;
}

void finishWhenDue(Account& account) {
    const TeamDefendLevels& state = std::as_const(account).state<TeamDefendLevels>();
    if (state.upgrading == 0 || !state.doneAt || *state.doneAt > account.now()) return;
    // Copied because finish sets the state's own field to 0.
    const int baseId = state.upgrading;
    const int level = finish(account);
    account.send(MSG_RESP_TEAMDEFENDBUILDINGLEVELUPCOMPLETE{.baseId = static_cast<uint8_t>(baseId),
                                                            .level = static_cast<uint8_t>(level)});
}

void upgrade(Account& account, const MSG_REQUEST_TEAMDEFENDBUILDINGLEVELUP& request) {
    // A raise that is already due ends first, so it neither blocks this request nor leaves the
    // next level counted from the old one.
    finishWhenDue(account);
    TeamDefendLevels& state = account.state<TeamDefendLevels>();
    const Row* kind = kindOf(account.world(), request.baseId);
    // A kind never raised stands at 1, so its first raise looks for the row with "Lv" 2.
    const int next = teamDefendLevel(account, request.baseId) + 1;
    const std::optional<std::vector<Price>> price = kind ? priceOf(*kind, next) : std::nullopt;
    const auto refuse = [&](std::string_view reason) {
        account.refuse(MSG_RESP_TEAMDEFENDBUILDINGLEVELUP{.result = kRefused, .baseId = request.baseId}, reason);
    };
    if (state.upgrading != 0) return refuse("another kind is being raised");
    if (!price) return refuse("no such kind, or it stands at its last level");
    if (!affords(account, *price)) {
        for (const Price& part : *price) restateBalance(account, part.currency);
        return refuse("the player cannot pay for the level");
    }
    for (const Price& part : *price)
        if (!spend(account, part.currency, part.amount)) return refuse("the player cannot pay for the level");
    const Time seconds = upgradeSeconds(account.world(), request.baseId, next);
    state.upgrading = request.baseId;
    state.doneAt = account.now() + seconds;
    account.send(MSG_RESP_TEAMDEFENDBUILDINGLEVELUP{.baseId = request.baseId, .seconds = static_cast<uint32_t>(seconds)});
    // With a time of 0 the end equals now, which counts as due, so the completion follows the
    // answer that the raise began.
    finishWhenDue(account);
}

void speedUp(Account& account, const MSG_REQUEST_TEAMDEFENDBUILDINGLEVELUPSPEEDUP&) {
    finishWhenDue(account);
    const TeamDefendLevels& state = account.state<TeamDefendLevels>();
    const int baseId = state.upgrading;
    if (baseId == 0 || !state.doneAt)
        return account.refuse(MSG_RESP_TEAMDEFENDBUILDINGLEVELUPSPEEDUP{.result = kRefused}, "no kind is being raised");
    // Whatever was due has just been finished, so the time left is above 0: an end at 1000 with
    // the clock at 940 is priced for 60 seconds.
    if (!spend(account, Currency::Credit, gemsForTime(*state.doneAt - account.now())))
        return account.refuse(MSG_RESP_TEAMDEFENDBUILDINGLEVELUPSPEEDUP{.result = kRefused}, "too few gems");
    const int level = finish(account);
    account.send(MSG_RESP_TEAMDEFENDBUILDINGLEVELUPSPEEDUP{.baseId = static_cast<uint8_t>(baseId),
                                                           .level = static_cast<uint8_t>(level)});
}

void describe(Account& account, MSG_DBSERVER_ROLEINFO& role) {
    const TeamDefendLevels& state = account.state<TeamDefendLevels>();
    size_t next = 0;
    // Kinds at level 1 are left out, as that is also the level of a kind without an entry. The
    // rest go in by ascending base id until the message's array is full.
    for (const auto& [baseId, level] : state.levels)
        if (level > 1 && next < std::size(role.teamDefendLevels))
            role.teamDefendLevels[next++] = {.baseId = static_cast<uint8_t>(baseId), .level = static_cast<uint8_t>(level)};
    if (state.upgrading != 0 && state.doneAt) {
        role.teamDefendUpgrading = static_cast<uint8_t>(state.upgrading);
        // A raise past its end but not yet finished shows 0 seconds, never a negative time.
        role.teamDefendUpgradeSeconds = static_cast<int32_t>(std::max<Time>(*state.doneAt - account.now(), 0));
    }
}

const auto kTeamDefendBuildings =
    Feature().handles(upgrade).handles(speedUp).onTime(finishWhenDue).onRoleInfo(describe);

}  // namespace

// Adds no entry for an unknown kind, and a stored level below 1 reads as 1. A raise under way does
// not count until finish has run.
int teamDefendLevel(const Account& account, int baseId) {
    const std::map<int, int>& levels = account.state<TeamDefendLevels>().levels;
    const auto found = levels.find(baseId);
    return found == levels.end() ? 1 : std::max(found->second, 1);
}

}  // namespace server
