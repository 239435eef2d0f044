// The builders' work: placing, upgrading, converting and removing buildings, and cancelling or hurrying those jobs.
#include <algorithm>
#include <set>

#include "Net/Messages/Building.h"
#include "Server/Feature.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Gems.h"
#include "Server/Features/Tasks.h"

namespace server::city {
namespace {

constexpr int kTerritoryBuilding = 119;  // raised through a guild, never bought
constexpr int kRefundPercent = 50;
constexpr int kMostGemsFound = 4;

// ---- Conditions

Price priceOf(const Row& level) {
    if (const int money = level.number("Upgrade_Gold")) return {Currency::Money, money};
    if (const int crystal = level.number("Upgrade_Crystal")) return {Currency::Crystal, crystal};
    return {Currency::Credit, level.number("Upgrade_Point")};
}

// The second number of the "id,number" entry for `baseId`.
std::optional<int> entryFor(const Row& level, std::string_view attribute, int baseId) {
    for (const std::vector<int>& entry : level.numberGroups(attribute)) {
        if (entry.size() >= 2 && entry[0] == baseId) return entry[1];
    }
    return std::nullopt;
}

// A converted tower still counts as the kind that was bought.
bool allowsAnother(const Account& account, int baseId) {
    int allowed = 0;
    int standing = 0;
    for (const auto& [id, building] : buildingsOf(account)) {
        const Row& kind = kindRow(account, building.baseId);
        standing += building.baseId == baseId || kind.number("DependBaseId") == baseId;
        if (const Row* level = kind.level(building.level)) {
            allowed += entryFor(*level, "Number_Of_Buildings", baseId).value_or(0);
        }
    }
    return standing < allowed;
}

// Each group is a base id and a level: "7,3" asks for at least one building with base id 7 at
// level 3 or higher. Groups of fewer than two numbers are ignored, and a row without conditions
// passes.
bool meetsConditions(const Account& account, const Row& level) {
    return std::ranges::all_of(level.numberGroups("Upgrade_Condition"), [&](const std::vector<int>& needed) {
        return needed.size() < 2 || std::ranges::any_of(buildingsOf(account), [&](const auto& entry) {
                   return entry.second.baseId == needed[0] && entry.second.level >= needed[1];
               });
    });
}

// The row of the next level, if work on it may begin.
const Row* nextLevel(const Account& account, const Building& building) {
    const Row* next = kindRow(account, building.baseId).level(building.level + 1);
    // A running job blocks a second one on the same building. At the highest level there is no
    // further row and the answer is null too. A site not yet added has level 0 and so gets the row
    // of level 1.
    return next && !building.doneAt && meetsConditions(account, *next) ? next : nullptr;
}

// ---- Jobs

// The buildings being worked on; the first is the first to finish.
std::vector<const Building*> runningJobs(const Account& account) {
    std::vector<const Building*> jobs;
    for (const auto& [id, building] : buildingsOf(account)) {
        if (building.doneAt) jobs.push_back(&building);
    }
    // Jobs that end at the same moment keep the order of their ids.
    std::ranges::stable_sort(jobs, {}, [](const Building* building) { return *building->doneAt; });
    return jobs;
}

int gemsToFinish(const Account& account, const Building& building) {
    return gemsForTime(*building.doneAt - account.now());
}

// Every pointer or reference to this building is dead afterwards, so callers go on with the id
// alone.
void demolish(Account& account, int id) {
    account.state<City>().buildings.erase(id);
    recountPower(account);
}

void raiseLevel(Account& account, Building& building, Time time) {
    // Production is booked at the present level, so this must come before the level rises;
    // otherwise the time already passed would be paid at the new rate.
    produceUntil(account, building, time);
    building.doneAt.reset();
    ++building.level;
}

// The building must exist and have a running job. Both the clock and a payment in gems end here,
// so the job may be due or still have time left.
void finishJob(Account& account, int id) {
    Building& building = *changeBuilding(account, id);
    if (classOf(account, building) == BuildingClass::Obstacle) {
        demolish(account, id);
        countDeed(account, Feat::ObstaclesCleared);
        const int gems = earn(account, Currency::Credit, account.world().random(1, kMostGemsFound));
        // The obstacle is already gone, so the answer uses `id` and not `building`. It reports
        // what `earn` returned, not the number drawn.
        return account.send(MSG_RESP_DELBUILDCOMPLETE{.buildingId = id, .gems = gems});
    }
    // A job due at 1000 but handled at 1500 books the old level up to 1000, and the time since
    // then counts at the new level. A job hurried at 1500 that was due at 2000 is booked only up
    // to 1500.
    raiseLevel(account, building, std::min(*building.doneAt, account.now()));
    account.send(MSG_RESP_BUILDCOMPLETE{.buildingId = id});
    announceCompletion(account, building);
}

void finishDueJobs(Account& account) {
    // runningJobs returns a separate list, so erasing a cleared obstacle from the map does not
    // disturb the loop. Each pointer is read before its own job is finished.
    for (const Building* building : runningJobs(account)) {
        if (*building->doneAt <= account.now()) finishJob(account, building->id);
    }
}

// Pays for the work of a level row and finds it a builder. When all are busy, gems finish the shortest job.
bool commission(Account& account, const Row& work, bool useGems) {
    const std::vector<const Building*> jobs = runningJobs(account);
    // Upgrades and obstacle removals draw on the same builders. Work that takes no time needs none
    // and goes ahead even when all are busy.
    const bool lacksBuilder = work.number("Upgrade_Time") > 0 && std::ssize(jobs) >= builderCount(account);
    if (!lacksBuilder) return pay(account, priceOf(work), useGems);
    // The price and the gems for the other job go into one payment, and that job is finished only
    // once it succeeds. A refusal thus leaves everything as it was.
    if (!useGems || !pay(account, priceOf(work), useGems, gemsToFinish(account, *jobs.front()))) return false;
    // This may erase an obstacle. Callers' pointers to the building they commission stay valid,
    // because they have checked that it has no job and it therefore cannot be in this list.
    finishJob(account, jobs.front()->id);
    return true;
}

// Work that takes no time is reported at its new level, and no completion follows.
void startLevel(Account& account, Building& building, const Row& level) {
    const int seconds = level.number("Upgrade_Time");
    building.doneAt = account.now() + seconds;
    // raiseLevel clears the end time that was just set, so such work never shows up among the
    // running jobs. The message below then carries the raised level: a new building goes out with
    // index 0, while one that takes time goes out with -1.
    if (seconds == 0) raiseLevel(account, building, account.now());
    account.send(MSG_RESP_CREATEBUILD{.baseId = static_cast<uint16_t>(building.baseId),
                                      .levelIndex = building.level - 1,
                                      .buildingId = building.id,
                                      .jobSeconds = seconds,
                                      .x = static_cast<uint16_t>(building.x),
                                      .y = static_cast<uint16_t>(building.y)});
    if (seconds == 0) announceCompletion(account, building);
}

// ---- Requests

void place(Account& account, const Building& site, bool useGems) {
    // The order of the checks matters: the base id comes from the client, and standsFree would
    // throw on one that the table lacks. The site still has id 0, which addBuilding never gives
    // out, so standsFree compares it with every building.
    const bool isOnOffer =
        site.baseId != kTerritoryBuilding && findKindRow(account, site.baseId) && allowsAnother(account, site.baseId);
    const Row* level = isOnOffer && standsFree(account, site) ? nextLevel(account, site) : nullptr;
    if (!level || !commission(account, *level, useGems)) return refusePurchase(account);
    // The site joins the city only after payment, so a refused purchase leaves nothing to undo.
    startLevel(account, addBuilding(account, site), *level);
}

void build(Account& account, const MSG_REQUEST_CREATEBUILDING& request) {
    const bool useGems = request.useGems != 0;
    if (request.buildingId == kNewBuilding) {
        return place(account, {.baseId = request.baseId, .x = request.x, .y = request.y}, useGems);
    }
    Building* building = changeBuilding(account, request.buildingId);
    const Row* level = building ? nextLevel(account, *building) : nullptr;
    if (!level || !commission(account, *level, useGems)) return refusePurchase(account);
    startLevel(account, *building, *level);
}

// Pieces that cannot rise yet are left out. The game has asked about gems before it sends this.
void upgradeWalls(Account& account, const MSG_REQUEST_UPGRADEWALL& request) {
    std::set<uint16_t> wallIds;
    Price total{Currency::Money, 0};
    for (const uint16_t id : Received(request, request.wallIds, request.count)) {
        const Building* wall = findBuilding(account, id);
        const Row* level = wall && kindOf(account, *wall) == BuildingKind::Wall ? nextLevel(account, *wall) : nullptr;
        // A repeated id fails to insert and is not charged again. Only walls that passed nextLevel
        // are collected, so the lookups below always find them.
        if (level && wallIds.insert(id).second) total.amount += priceOf(*level).amount;
    }
    // One payment covers the whole row: either all the collected walls rise or none does.
    if (wallIds.empty() || !pay(account, total, true)) return refusePurchase(account);

    // Walls rise at once, without a job or a builder. All are raised and reported before the first
    // completion is announced, so hooks see the finished row.
    for (const int id : wallIds) raiseLevel(account, *changeBuilding(account, id), account.now());
    MSG_RESP_UPGRADEWALL answer{};
    answer.count = FillEntries(answer.wallIds, wallIds);
    account.send(answer);
    for (const int id : wallIds) announceCompletion(account, *findBuilding(account, id));
}

void convert(Account& account, const MSG_REQUEST_CHANGEBUILDING& request) {
    Building* tower = changeBuilding(account, request.buildingId);
    const Row* present = tower && !tower->doneAt ? levelRowOf(account, *tower) : nullptr;
    // The present level's entry names both the target and its level: with "12,3" a request for
    // base id 12 makes the tower that kind at level 3. A busy tower, a building site or a target
    // that is not listed ends in a refusal.
    const std::optional<int> level =
        present ? entryFor(*present, "Building_Evolution", request.newBaseId) : std::nullopt;
    const Row* target = level ? kindRow(account, request.newBaseId).level(*level) : nullptr;
    if (!target || !pay(account, {Currency::Money, target->number("Upgrade_Gold")}, true))
        return refusePurchase(account);

    // Only the kind and level change; the id and place remain, and no builder is needed.
    tower->baseId = request.newBaseId;
    tower->level = *level;
    account.send(MSG_RESP_CHANGEBUILDING{
        .buildingId = tower->id, .baseId = static_cast<uint16_t>(tower->baseId), .levelIndex = tower->level - 1});
    announceCompletion(account, *tower);
}

// Decorations and traps go at once and for nothing; an obstacle takes a builder and its price.
void removeBuilding(Account& account, const MSG_REQUEST_DELBUILDING& request) {
    Building* building = changeBuilding(account, request.buildingId);
    if (!building || building->doneAt) return refusePurchase(account);

    const BuildingClass buildingClass = classOf(account, *building);
    int seconds = 0;
    if (buildingClass == BuildingClass::Obstacle) {
        // An obstacle's price and time stand in the row of its present level, not of the next one
        // as with upgrades.
        const Row* work = levelRowOf(account, *building);
        if (!work || !commission(account, *work, request.useGems != 0)) return refusePurchase(account);
        seconds = work->number("Upgrade_Time");
        // Set only after `commission`, which would otherwise count this removal among the jobs
        // that keep the builders busy.
        building->doneAt = account.now() + seconds;
    } else if (buildingClass != BuildingClass::Decoration && buildingClass != BuildingClass::Trap) {
        return refusePurchase(account);
    }
    if (seconds == 0) demolish(account, request.buildingId);
    account.send(MSG_RESP_DELETEBUILDING{.buildingId = request.buildingId, .jobSeconds = seconds});
}

void cancel(Account& account, const MSG_REQUEST_CANCELBUILD& request) {
    Building* building = changeBuilding(account, request.buildingId);
    const bool isBusy = building && building->doneAt;
    account.send(MSG_RESP_CANCELBUILD{.buildingId = request.buildingId, .result = isBusy ? MSG_RESP_CANCELBUILD::kCancelled : MSG_RESP_CANCELBUILD::kRefused});
    if (!isBusy) return;

    // This must pick the row that was paid for. An upgrade from level 3 was charged by row 4,
    // while an obstacle was charged by the row of its own level.
    const int paidLevel = building->level + (classOf(account, *building) == BuildingClass::Obstacle ? 0 : 1);
    if (const Row* work = kindRow(account, building->baseId).level(paidLevel)) {
        const Price paid = priceOf(*work);
        // The division drops fractions, so 75 gives back 37. For money and crystal, whatever the
        // storages have no room for is not refunded.
        store(account, paid.currency, paid.amount * kRefundPercent / 100);
    }
    building->doneAt.reset();
    // A building that never reached level 1 disappears with its job; one being upgraded stays at
    // its old level.
    if (building->level == 0) demolish(account, building->id);
}

void hurry(Account& account, const MSG_REQUEST_SPEEDBUILD& request) {
    const Building* building = findBuilding(account, request.buildingId);
    // The spending stands last, so nothing is charged when the building is unknown or idle.
    if (!building || !building->doneAt || !spend(account, Currency::Credit, gemsToFinish(account, *building))) {
        return refusePurchase(account);
    }
    finishJob(account, building->id);
}

// The running jobs end through the time handler, which finishes those that are due; the requests
// themselves only start, cancel or hurry them.
const auto kConstruction = Feature()
                               .handles(build)
                               .handles(upgradeWalls)
                               .handles(convert)
                               .handles(removeBuilding)
                               .handles(cancel)
                               .handles(hurry)
                               .onTime(finishDueJobs);

}  // namespace
}  // namespace server::city
