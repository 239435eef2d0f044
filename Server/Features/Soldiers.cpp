/*
 * Keeps each account's soldiers: trained in barracks for crystal, housed there by kind, and raised
 * in level one upgrade at a time. A request handler checks first, then takes payment, then changes
 * the saved Army state, and a refused request is answered by restating that state. Training runs
 * on a stored completion time per barracks, which the time hook catches up on and which
 * resumeTraining sets whenever none is running. So whatever frees room, adds an order or removes
 * the front one must call resumeTraining afterwards. The functions outside the unnamed namespace
 * let other features read, take, return and show soldiers.
 */
#include "Server/Features/Soldiers.h"

#include <algorithm>

#include "Net/Messages/Soldier.h"
#include "Server/Feature.h"
#include "Server/Features/City.h"
#include "Server/Features/Gems.h"
#include "Server/Features/Research.h"
#include "Server/Features/Tasks.h"

namespace server {
namespace {

constexpr int kFirstSoldierId = 1;
constexpr int kFirstSoldiers = 5;

// Soldiers of one kind waiting in one barracks. Train merges a repeated kind into its existing
// order, so a queue holds at most one order per kind, and a count that reaches 0 removes the
// order.
struct Order {
    int soldierId = 0;
    int count = 0;
    // Shrinks with each soldier trained or cancelled, so it covers just those still queued.
    int paid = 0;  // crystal, for all of them
    SAVED_FIELDS(soldierId, count, paid)
};

// A set nextDoneAt implies a non-empty queue and belongs to the front order; finishDueSoldiers
// relies on this when it reads queue.front().
struct Barracks {
    std::map<int, int> housed;  // by soldier id
    std::vector<Order> queue;
    std::optional<Time> nextDoneAt;  // none while the queue is empty or waits for room
    SAVED_FIELDS(housed, queue, nextDoneAt)
};

// Saved under the name "army". A barracks gets an entry when something first changes it, so a
// building without one counts as empty.
struct Army {
    std::map<int, Barracks> barracks;  // by building id
    Research research;
    bool mustered = false;  // has been given its first soldiers
    SAVED_AS("army", barracks, research, mustered)
};

// ---- The tables

const Row& soldierTable(const Account& account) {
    return account.world().table("Soldier.xml");
}

// Null for an unknown kind, or past its top level.
const Row* levelRow(const Account& account, int soldierId, int levelsAhead = 0) {
    const Row* kind = soldierTable(account).find("Id", soldierId);
    return kind ? kind->level(soldierLevel(account, soldierId) + levelsAhead) : nullptr;
}

// Answers 0 for an unknown kind, which would fit anywhere; train refuses such kinds before it
// compares space.
int spaceOf(const Account& account, int soldierId) {
    const Row* kind = soldierTable(account).find("Id", soldierId);
    return kind ? kind->number("Space") : 0;
}

// Each NeedLvl group reads as soldier id, then the lowest level it must have: a group of 3 and 2
// asks for soldier 3 at level 2 or above. Groups with fewer than two numbers ask for nothing, and
// an unknown kind counts as locked.
bool isUnlocked(const Account& account, int soldierId) {
    const Row* kind = soldierTable(account).find("Id", soldierId);
    return kind && std::ranges::all_of(kind->numberGroups("NeedLvl"), [&](const std::vector<int>& need) {
               return need.size() < 2 || soldierLevel(account, need[0]) >= need[1];
           });
}

// Null unless it is a finished barracks.
const Row* barracksRow(const Account& account, int buildingId) {
    const Building* building = findBuilding(account, buildingId);
    return building && kindOf(account, *building) == BuildingKind::Barracks ? levelRowOf(account, *building) : nullptr;
}

// ---- One barracks

const Barracks& barracksOf(const Account& account, int buildingId) {
    // Shared by all lookups that find nothing, so that reading an unknown building adds no entry
    // to the saved map.
    static const Barracks kEmpty;
    const auto& all = account.state<Army>().barracks;
    const auto found = all.find(buildingId);
    return found == all.end() ? kEmpty : found->second;
}

// Creates the entry when it is missing, so callers establish that the building exists before they
// call it.
Barracks& changeBarracks(Account& account, int buildingId) {
    return account.state<Army>().barracks[buildingId];
}

// Zero for anything but a finished barracks, which leaves no room for orders there.
int capacityOf(const Account& account, int buildingId) {
    const Row* row = barracksRow(account, buildingId);
    return row ? row->number("Soldiers_Total_Number") : 0;
}

// Can be negative, since returnSoldiers adds without looking at the room; training then waits
// until enough soldiers have left.
int freeSpace(const Account& account, int buildingId) {
    int space = capacityOf(account, buildingId);
    for (const auto& [soldierId, count] : barracksOf(account, buildingId).housed)
        space -= count * spaceOf(account, soldierId);
    return space;
}

// Counted apart from the housed soldiers. Train holds this sum against the full capacity, not the
// free space, so a full barracks still accepts orders, which wait for room.
int queuedSpace(const Account& account, int buildingId) {
    int space = 0;
    for (const Order& order : barracksOf(account, buildingId).queue)
        space += order.count * spaceOf(account, order.soldierId);
    return space;
}

// Uses the soldier's present level and the barracks' present level, so an upgrade of either
// affects soldiers started later, while a nextDoneAt already set stays as it is.
int secondsEach(const Account& account, int buildingId, int soldierId) {
    const Row* barracks = barracksRow(account, buildingId);
    const Row* soldier = levelRow(account, soldierId);
    return barracks && soldier ? TrainingSeconds(soldier->number("BuildTime"), barracks->number("Shorten_Time")) : 0;
}

std::vector<SoldierQueueEntry> queueOf(const Account& account, int buildingId) {
    const Barracks& barracks = barracksOf(account, buildingId);
    std::vector<SoldierQueueEntry> entries;
    for (const Order& order : barracks.queue) {
        const int each = secondsEach(account, buildingId, order.soldierId);
        // Only the front order has a soldier in progress, so just its first soldier counts with
        // the time left. With 30 seconds each, 3 soldiers and 10 seconds to go, the entry says 10
        // + 60 = 70; while it waits for room it says 90.
        const int first =
            entries.empty() && barracks.nextDoneAt ? static_cast<int>(*barracks.nextDoneAt - account.now()) : each;
        entries.push_back({static_cast<uint16_t>(order.soldierId), static_cast<uint16_t>(order.count),
                           first + each * (order.count - 1)});
    }
    return entries;
}

// Starts on the next soldier, if there is one and room for it.
void resumeTraining(Account& account, int buildingId, Time from) {
    Barracks& barracks = changeBarracks(account, buildingId);
    // A running soldier keeps its time, which makes it harmless to call this after any change.
    // Only the front order is tried: if it doesn't fit, smaller soldiers behind it wait too.
    if (barracks.nextDoneAt || barracks.queue.empty()) return;
    const int soldierId = barracks.queue.front().soldierId;
    if (spaceOf(account, soldierId) <= freeSpace(account, buildingId))
        barracks.nextDoneAt = from + secondsEach(account, buildingId, soldierId);
}

// Answers what had been paid for it.
int takeOneOff(Barracks& barracks, std::vector<Order>::iterator order) {
    // Integer division leaves the remainder with the order, so the last soldier takes what is left
    // and the shares add up to the price. For 10 crystal and 3 soldiers they are 3, 3 and 4.
    const int share = order->paid / order->count;
    order->paid -= share;
    if (--order->count > 0) return share;
    // The time belonged to the front order, so it goes with it, and the caller must resume
    // training for the next. This precedes the erase, which invalidates the iterator. While the
    // order still has soldiers, the running time carries on for the next of them.
    if (order == barracks.queue.begin()) barracks.nextDoneAt.reset();
    barracks.queue.erase(order);
    return share;
}

// Catches up on all the soldiers finished since the last call, and stops when the next is not due,
// the queue is empty or room runs out.
void finishDueSoldiers(Account& account, int buildingId) {
    while (const std::optional<Time> doneAt = barracksOf(account, buildingId).nextDoneAt) {
        if (*doneAt > account.now()) return;
        Barracks& barracks = changeBarracks(account, buildingId);
        // Copied first, because takeOneOff may erase the order it came from.
        const int soldierId = barracks.queue.front().soldierId;
        takeOneOff(barracks, barracks.queue.begin());
        ++barracks.housed[soldierId];
        // Needed even after takeOneOff, which keeps the time when the order has soldiers left;
        // resumeTraining would then return at once and the loop would house them all on the same
        // time.
        barracks.nextDoneAt.reset();
        countDeed(account, Feat::SoldiersTrained);
        account.send(MSG_RESP_SOLDIERCOMPLETE{.buildingId = buildingId, .soldierId = soldierId});
        // Continues from the completion time, not from now, so no time is lost between calls. At
        // 30 seconds each, due at 100 and called at 170, soldiers finish at 100, 130 and 160, and
        // the next is due at 190.
        resumeTraining(account, buildingId, *doneAt);
    }
}

// ---- Training

void sendQueue(Account& account, int buildingId) {
    MSG_RESP_BUILDSOLDIERINFO message{.buildingId = buildingId};
    message.count = FillEntries(message.queue, queueOf(account, buildingId));
    account.send(message);
}

// A refused order restates the building's queue and what it houses, the named kind included, so that the barracks
// screen shows the truth again. A building that is no barracks has neither.
void refuseOrder(Account& account, int buildingId, int soldierId, std::string_view reason) {
    account.noteRefusal(MSG_RESP_BUILDSOLDIERINFO::kId, reason);
    sendQueue(account, buildingId);
    std::vector<SoldierCount> housed;
    if (barracksRow(account, buildingId)) {
        for (const auto& [kind, count] : barracksOf(account, buildingId).housed)
            housed.push_back({static_cast<uint16_t>(kind), static_cast<uint16_t>(count)});
        // Kinds with none left have no entry in housed, so the named kind is added with an
        // explicit 0.
        if (soldierTable(account).find("Id", soldierId) && !barracksOf(account, buildingId).housed.contains(soldierId))
            housed.push_back({static_cast<uint16_t>(soldierId), 0});
    }
    MSG_RESP_SOLDIERINFO answer{.buildingId = static_cast<uint16_t>(buildingId), .userId = account.id()};
    answer.count = FillEntries(answer.soldiers, housed);
    account.send(answer);
}

// All checks come before pay, so a refused order costs nothing and creates no barracks entry.
void train(Account& account, const MSG_REQUEST_CREATESOLDIER& request) {
    const int buildingId = request.buildingId;
    const int soldierId = request.soldierId;
    const Row* level = levelRow(account, soldierId);
    if (!level || request.count == 0 || !isUnlocked(account, soldierId) || !barracksRow(account, buildingId))
        return refuseOrder(account, buildingId, soldierId, "no such soldier, none to train, or no such barracks");
    if (queuedSpace(account, buildingId) + request.count * spaceOf(account, soldierId) >
        capacityOf(account, buildingId))
        return refuseOrder(account, buildingId, soldierId, "the barracks has no room for the order");
    const int price = request.count * level->number("BuildCrystal");
    if (!pay(account, {Currency::Crystal, price}, request.useGems != 0))
        return restateBalance(account, Currency::Crystal);

    std::vector<Order>& queue = changeBarracks(account, buildingId).queue;
    const auto found = std::ranges::find(queue, soldierId, &Order::soldierId);
    Order& order = found == queue.end() ? queue.emplace_back(Order{soldierId}) : *found;
    order.count += request.count;
    // The whole price is recorded in crystal, however pay covered it, and cancelTraining gives
    // back shares of it in crystal.
    order.paid += price;
    resumeTraining(account, buildingId, account.now());
    // Covers the newly ordered soldiers alone, not those already queued.
    const int seconds = request.count * secondsEach(account, buildingId, soldierId);
    account.send(MSG_RESP_CREATESOLDIER{
        .buildingId = buildingId, .soldierId = soldierId, .seconds = seconds, .count = request.count});
}

// Takes one soldier off the order and refunds its share. The first search reads through
// barracksOf, so a refused request leaves the saved state as it was; the second gets an iterator
// that takeOneOff can change.
void cancelTraining(Account& account, const MSG_REQUEST_CANCELSOLDIER& request) {
    const auto& queue = barracksOf(account, request.buildingId).queue;
    if (!barracksRow(account, request.buildingId) ||
        std::ranges::find(queue, int{request.soldierId}, &Order::soldierId) == queue.end())
        return refuseOrder(account, request.buildingId, request.soldierId, "no such soldier in the queue");
    Barracks& barracks = changeBarracks(account, request.buildingId);
    const auto order = std::ranges::find(barracks.queue, int{request.soldierId}, &Order::soldierId);
    store(account, Currency::Crystal, takeOneOff(barracks, order));
    // If the front order is gone, the next one starts now; it may also be a smaller kind that fits
    // where the cancelled one was waiting.
    resumeTraining(account, request.buildingId, account.now());
    account.send(MSG_RESP_CANCELSOLDIER{.buildingId = request.buildingId, .soldierId = request.soldierId});
}

void speedUpTraining(Account& account, const MSG_REQUEST_SPEEDSOLDIER& request) {
    const int buildingId = request.buildingId;
    const std::vector<SoldierQueueEntry> queue = queueOf(account, buildingId);
    // The whole queue is housed at once, so here it must fit the free space, not just the total
    // capacity as in train.
    if (queue.empty() || queuedSpace(account, buildingId) > freeSpace(account, buildingId))
        return refuseOrder(account, buildingId, 0, "no queue, or no room to house it");
    Time seconds = 0;
    for (const SoldierQueueEntry& entry : queue) seconds += entry.seconds;
    if (!spend(account, Currency::Credit, gemsForTraining(seconds))) return restateBalance(account, Currency::Credit);

    Barracks& barracks = changeBarracks(account, buildingId);
    std::vector<SoldierCount> finished;
    // The exchange empties the saved queue while the loop walks the old one.
    for (const Order& order : std::exchange(barracks.queue, {})) {
        barracks.housed[order.soldierId] += order.count;
        finished.push_back({static_cast<uint16_t>(order.soldierId), static_cast<uint16_t>(order.count)});
    }
    // With the queue empty, a time left standing would make finishDueSoldiers read the front of an
    // empty queue.
    barracks.nextDoneAt.reset();
    MSG_RESP_SOLDIERINFO answer{.buildingId = static_cast<uint16_t>(buildingId),
                                .mode = MSG_RESP_SOLDIERINFO::Mode::Finished,
                                .userId = account.id()};
    answer.count = FillEntries(answer.soldiers, finished);
    account.send(answer);
}

// Removes one soldier without a refund. The room it leaves may start a waiting order, through
// takeSoldiers.
void dismiss(Account& account, const MSG_REQUEST_DELETESOLDIER& request) {
    if (!takeSoldiers(account, request.buildingId, request.soldierId, 1))
        return refuseOrder(account, request.buildingId, request.soldierId, "no such soldier housed");
    account.send(MSG_RESP_DELETESOLDIER{.buildingId = request.buildingId, .soldierId = request.soldierId});
}

void answerQueue(Account& account, const MSG_REQUEST_BUILDSOLDIERINFO& request) {
    sendQueue(account, request.buildingId);
}

// A larger barracks may have room for the soldier that waited.
void resumeInGrownBarracks(Account& account, const Building& building) {
    if (kindOf(account, building) == BuildingKind::Barracks) resumeTraining(account, building.id, account.now());
}

// ---- Upgrades

void sendLevels(Account& receiver, const Account& owner);

// A refused upgrade restates the levels and what is being upgraded.
void refuseUpgrade(Account& account, std::string_view reason) {
    account.noteRefusal(MSG_RESP_SOLDIERLEVEL::kId, reason);
    sendLevels(account, account);
}

// Shared by the upgrade that comes due and the one sped up with gems; callers make sure that one
// is running.
void finishUpgrade(Account& account) {
    account.send(MSG_RESP_UPGRADESOLDIERCOMPLETE{.soldierId = account.state<Army>().research.finish()});
}

// The game has asked the player about any gems that make up the price.
void upgrade(Account& account, const MSG_REQUEST_UPGRADESOLDIER& request) {
    const int soldierId = request.soldierId;
    Research& research = account.state<Army>().research;
    if (research.isRunning() || highestLevel(account, BuildingKind::Training) == 0)
        return refuseUpgrade(account, "an upgrade runs, or no training building");
    // Asking for the row one level ahead refuses both an unknown kind and one at its top level.
    if (!isUnlocked(account, soldierId) || !levelRow(account, soldierId, 1))
        return refuseUpgrade(account, "no such soldier, locked, or at its top level");
    // Price and time stand in the row of the level being left: going from 2 to 3 uses row 2.
    const Row& level = *levelRow(account, soldierId);
    if (!pay(account, {Currency::Money, level.number("UpgradeMoney")}, true))
        return restateBalance(account, Currency::Money);
    research.start(soldierId, account.now() + level.number("UpgradeTime"));
    account.send(MSG_RESP_UPGRADESOLDIER{.soldierId = static_cast<uint16_t>(soldierId),
                                         .seconds = research.secondsLeft(account.now())});
}

void speedUpUpgrade(Account& account, const MSG_REQUEST_SPEEDUPGRADESOLDIER&) {
    const Research& research = account.state<Army>().research;
    if (!research.isRunning()) return refuseUpgrade(account, "no upgrade runs");
    if (!spend(account, Currency::Credit, gemsForTime(research.secondsLeft(account.now()))))
        return restateBalance(account, Currency::Credit);
    finishUpgrade(account);
}

// ---- Time and login

void finishWhatIsDue(Account& account) {
    const Army& army = std::as_const(account).state<Army>();
    // The loop walks the map that finishDueSoldiers changes; that works because it looks up keys
    // already present and so inserts none.
    for (const int buildingId : std::views::keys(army.barracks)) finishDueSoldiers(account, buildingId);
    if (army.research.isDue(account.now())) finishUpgrade(account);
}

// Not done on creation, when the barracks may not stand yet.
void musterFirstSoldiers(Account& account) {
    // Sets the flag and reads its old value in one step, so that later logins give nothing.
    if (std::exchange(account.state<Army>().mustered, true)) return;
    for (const int buildingId : std::views::keys(buildingsOf(account))) {
        if (!barracksRow(account, buildingId)) continue;
        changeBarracks(account, buildingId).housed[kFirstSoldierId] += kFirstSoldiers;
        return;
    }
}

// Receiver and owner are separate so that one account can be shown another's levels; the times are
// reckoned by the owner's clock.
void sendLevels(Account& receiver, const Account& owner) {
    const Research& research = owner.state<Army>().research;
    std::vector<SoldierLevelEntry> levels;
    for (const Row& kind : soldierTable(owner).rows) {
        const int soldierId = kind.number("Id");
        // The message counts levels from 0, so level 1 is sent as 0.
        levels.push_back({static_cast<uint16_t>(soldierId), static_cast<uint8_t>(research.levelOf(soldierId) - 1)});
    }
    MSG_RESP_SOLDIERLEVEL message{.userId = owner.id(),
                                  .upgradeSeconds = research.secondsLeft(owner.now()),
                                  .upgradingId = static_cast<int16_t>(research.upgrading)};
    message.count = FillEntries(message.levels, levels);
    receiver.send(message);
}

// The last message starts a step of the game's loading, so there is always one.
void sendHoused(Account& receiver, const Account& owner) {
    // Collected before sending, because the last one must be marked and which one that is shows
    // only at the end.
    std::vector<MSG_RESP_SOLDIERINFO> messages;
    for (const auto& [buildingId, barracks] : owner.state<Army>().barracks) {
        std::vector<SoldierCount> housed;
        for (const auto& [soldierId, count] : barracks.housed)
            housed.push_back({static_cast<uint16_t>(soldierId), static_cast<uint16_t>(count)});
        messages.push_back({.buildingId = static_cast<uint16_t>(buildingId), .userId = owner.id()});
        messages.back().count = FillEntries(messages.back().soldiers, housed);
    }
    if (messages.empty()) messages.push_back({.userId = owner.id()});
    messages.back().isLast = true;
    for (const MSG_RESP_SOLDIERINFO& message : messages) receiver.send(message);
}

void sendOwnArmy(Account& account) {
    // Comes first so that the soldiers given here are in the lists sent next.
    musterFirstSoldiers(account);
    sendSoldiers(account, account);
    for (const auto& [buildingId, barracks] : account.state<Army>().barracks) {
        if (!barracks.queue.empty()) sendQueue(account, buildingId);
    }
}

// Both constants exist for their initializers, which register the callback and the handlers during
// static initialization.
const auto kListening = onBuildingCompleted(resumeInGrownBarracks);
const auto kSoldiers = Feature()
                           .handles(train)
                           .handles(cancelTraining)
                           .handles(speedUpTraining)
                           .handles(dismiss)
                           .handles(answerQueue)
                           .handles(upgrade)
                           .handles(speedUpUpgrade)
                           .onTime(finishWhatIsDue)
                           .onLogin(LoginStep::Soldiers, sendOwnArmy);

}  // namespace

int soldierLevel(const Account& account, int soldierId) {
    return account.state<Army>().research.levelOf(soldierId);
}

int housedSoldiers(const Account& account, int buildingId, int soldierId) {
    const auto& housed = barracksOf(account, buildingId).housed;
    const auto found = housed.find(soldierId);
    return found == housed.end() ? 0 : found->second;
}

// All or nothing: asking for 6 of 5 housed soldiers takes none and answers false, as does a count
// of 0 or less.
bool takeSoldiers(Account& account, int buildingId, int soldierId, int count) {
    if (count <= 0 || count > housedSoldiers(account, buildingId, soldierId)) return false;
    auto& housed = changeBarracks(account, buildingId).housed;
    // Dropping the entry at 0 keeps housed free of empty kinds, so sendHoused doesn't list them.
    if ((housed[soldierId] -= count) == 0) housed.erase(soldierId);
    resumeTraining(account, buildingId, account.now());
    return true;
}

// Does not check for room, so soldiers coming back may overfill the barracks. If the building no
// longer exists, they are dropped rather than stored under an id without a building. Training
// needs no resuming, as this only takes up room.
void returnSoldiers(Account& account, int buildingId, int soldierId, int count) {
    if (count > 0 && buildingsOf(account).contains(buildingId)) changeBarracks(account, buildingId).housed[soldierId] += count;
}

void sendSoldiers(Account& receiver, const Account& owner) {
    // Levels go first, because the last message of sendHoused moves the game's loading on.
    sendLevels(receiver, owner);
    sendHoused(receiver, owner);
}

}  // namespace server
