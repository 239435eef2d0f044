// The city as a whole: how it starts, what it is asked, and how it travels to a client.
#include <algorithm>
#include <stdexcept>

#include "Net/Messages/Building.h"
#include "Net/Messages/Role.h"
#include "Server/Feature.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Power.h"

namespace server {

using namespace city;

namespace {

// The factor leaves room for SubTypes 0 to 99 in each Type, so that no two pairs share a
// BuildingKind value.
constexpr int kKindsPerClass = 100;
constexpr int kFirstBuilders = 2;
// Ids travel to the client as uint16_t, so a larger one would be cut off by the casts below and
// name another building.
constexpr int kLargestId = UINT16_MAX;

// Hooks are registered while namespace-scope constants of other sources are initialised, in an
// order that C++ leaves open between sources. A static inside the function is built on first use,
// so it exists however early a registration comes.
std::vector<CompletionHook>& completionHooks() {
    static std::vector<CompletionHook> hooks;
    return hooks;
}

bool holdsHero(BuildingKind kind) {
    return kind == BuildingKind::HeroSite || kind == BuildingKind::Totem;
}

// The starting buildings enter at level 1 with no job, so they occupy no builder and no completion
// hook runs for them. Power is therefore counted here, once all the rows are in.
void foundCity(Account& account) {
    for (const Row& row : account.world().table("StartingCity.xml").rows) {
        addBuilding(account, {.baseId = row.number("Id"), .level = 1, .x = row.number("X"), .y = row.number("Y")});
    }
    recountPower(account);
}

// The balances fill the storages in the order of their ids, as they do in the game.
std::vector<BuildingEntry> entriesOf(const Account& owner) {
    std::map<BuildingKind, int> unstored{{BuildingKind::MoneyStorage, balance(owner, Currency::Money)},
                                         {BuildingKind::CrystalStorage, balance(owner, Currency::Crystal)}};
    // The `stored` field means a hero id, a share of the balance or a mine's produce, depending on
    // the kind. Each call for a storage takes its share out of `unstored`, so this must run once
    // per building and in id order. With 1500 money and two storages for 1000 each, the first
    // shows 1000 and the second 500.
    const auto contentOf = [&](const Building& building) {
        const BuildingKind kind = kindOf(owner, building);
        if (holdsHero(kind)) return building.heroId;
        const Row* level = levelRowOf(owner, building);
        // A storage that is still a building site has no level row and must not take a share. The
        // check for the kind also keeps `unstored[kind]` from inserting new entries.
        if (!level || !unstored.contains(kind)) return produceOf(owner, building);
        const int share = std::min(unstored[kind], level->number("Resources_Stored"));
        unstored[kind] -= share;
        return share;
    };

    std::vector<BuildingEntry> entries;
    for (const auto& [id, building] : buildingsOf(owner)) {
        // Without a job `value_or` yields the present time, so the difference is 0. A building
        // site has level 0 and goes out with level index -1, which is why that field is signed.
        entries.push_back({.jobSeconds = static_cast<int32_t>(building.doneAt.value_or(owner.now()) - owner.now()),
                           .stored = contentOf(building),
                           .x = static_cast<uint16_t>(building.x),
                           .y = static_cast<uint16_t>(building.y),
                           .buildingId = static_cast<uint16_t>(id),
                           .baseId = static_cast<uint8_t>(building.baseId),
                           .levelIndex = static_cast<int8_t>(building.level - 1)});
    }
    return entries;
}

void sendBuildings(Account& receiver, const Account& owner) {
    const std::vector<BuildingEntry> entries = entriesOf(owner);
    std::span<const BuildingEntry> unsent = entries;
    // The loop body runs before the test, so even an owner without buildings produces one empty
    // page marked as the last.
    do {
        MSG_RESP_BUILDINFO page{.userId = owner.id()};
        page.count = FillEntries(page.buildings, unsent);
        unsent = unsent.subspan(page.count);
        page.isLast = unsent.empty();
        receiver.send(page);
    } while (!unsent.empty());
}

void sendSigns(Account& receiver, const Account& owner) {
    std::vector<MSG_DECORATIONS> signs;
    for (const auto& [id, building] : buildingsOf(owner)) {
        if (!building.text.empty()) signs.push_back({static_cast<uint16_t>(id), building.text});
    }
    MSG_RESP_DECORATIONS message{.userId = owner.id()};
    message.count = FillEntries(message.signs, signs);
    receiver.send(message);
}

void sendOwnCity(Account& account) {
    sendCity(account, account);
}

void describe(const Account& owner, MSG_DBSERVER_ROLEINFO& role) {
    role.buildQueueMax = static_cast<uint8_t>(builderCount(owner));
    // A shield that has run out gives a negative difference, which would become a huge number of
    // seconds in the unsigned field without the lower bound of 0.
    role.protectionSeconds = static_cast<uint32_t>(std::max<Time>(owner.state<City>().protectedUntil - owner.now(), 0));
    role.shopStatus = owner.state<City>().giftPacksBought;
}

const auto kCity = Feature().onCreate(foundCity).onLogin(LoginStep::Buildings, sendOwnCity).onRoleInfo(describe);

}  // namespace

// ---- For the city's own sources

const Row* city::findKindRow(const Account& account, int baseId) {
    return account.world().table("Building.xml").find("Id", baseId);
}

// For base ids of buildings that already stand, where a missing row means broken data. An id that
// comes from a request goes through findKindRow first, since this would throw on it.
const Row& city::kindRow(const Account& account, int baseId) {
    const Row* row = findKindRow(account, baseId);
    if (!row) throw std::runtime_error("the building table lacks the kind " + std::to_string(baseId));
    return *row;
}

BuildingClass city::classOf(const Account& account, const Building& building) {
    return static_cast<BuildingClass>(kindRow(account, building.baseId).number("Type"));
}

// Null for an unknown id. The pointer leads into the map itself: it survives the adding or erasing
// of other buildings, but not the erasing of its own.
Building* city::changeBuilding(Account& account, int id) {
    auto& buildings = account.state<City>().buildings;
    const auto found = buildings.find(id);
    return found == buildings.end() ? nullptr : &found->second;
}

// A freed id rests as long as it can: the game keeps a cleared obstacle for a moment.
Building& city::addBuilding(Account& account, Building building) {
    City& city = account.state<City>();
    do {
        // Counts 1 to 65535 and then starts at 1 again, so 0 is never given out. Ids still in use
        // are skipped; the loop relies on at least one being free.
        city.lastId = city.lastId % kLargestId + 1;
    } while (city.buildings.contains(city.lastId));
    building.id = city.lastId;
    building.producedUntil = account.now();
    return city.buildings[building.id] = building;
}

int city::builderCount(const Account& account) {
    return kFirstBuilders + account.state<City>().buildersBought;
}

// The sum is taken afresh instead of adjusted, so upgrades, conversions and removals all need the
// same call. Building sites have no level row and add nothing.
void city::recountPower(Account& account) {
    int power = 0;
    for (const auto& [id, building] : buildingsOf(account)) {
        if (const Row* level = levelRowOf(account, building)) power += level->number("Fighting_Power");
    }
    setPower(account, PowerSource::Buildings, power);
}

// Power comes first so that the hooks already find the new value. The caller must have changed the
// building and told the client before this.
void city::announceCompletion(Account& account, const Building& building) {
    recountPower(account);
    for (const CompletionHook& hook : completionHooks()) hook(account, building);
}

void city::refusePurchase(Account& account) {
    account.noteRefusal(MSG_RESP_UPDATEMONEY::kId, "the purchase cannot be made or paid");
    for (const Currency currency : {Currency::Money, Currency::Crystal, Currency::Credit}) {
        restateBalance(account, currency);
    }
}

// ---- For other features

const std::map<int, Building>& buildingsOf(const Account& account) {
    return account.state<City>().buildings;
}

const Building* findBuilding(const Account& account, int id) {
    const auto& buildings = buildingsOf(account);
    const auto found = buildings.find(id);
    return found == buildings.end() ? nullptr : &found->second;
}

BuildingKind kindOf(const Account& account, const Building& building) {
    const Row& row = kindRow(account, building.baseId);
    // Type 1 with SubType 4 gives 104, which is a Wall. A pair without an enumerator is cast all
    // the same and equals none of the named kinds.
    return static_cast<BuildingKind>(row.number("Type") * kKindsPerClass + row.number("SubType"));
}

const Row* levelRowOf(const Account& account, const Building& building) {
    return kindRow(account, building.baseId).level(building.level);
}

int highestLevel(const Account& account, BuildingKind kind) {
    int highest = 0;
    for (const auto& [id, building] : buildingsOf(account)) {
        // A building under upgrade counts with the level it still has; a building site has level 0
        // and cannot raise the result.
        if (kindOf(account, building) == kind) highest = std::max(highest, building.level);
    }
    return highest;
}

int totalOf(const Account& account, BuildingKind kind, std::string_view attribute) {
    int total = 0;
    for (const auto& [id, building] : buildingsOf(account)) {
        if (kindOf(account, building) != kind) continue;
        if (const Row* level = levelRowOf(account, building)) total += level->number(attribute);
    }
    return total;
}

// Without a finished storage the capacity for money or crystal is 0.
int storageCapacity(const Account& account, Currency currency) {
    if (currency == Currency::Money) return totalOf(account, BuildingKind::MoneyStorage, "Resources_Stored");
    if (currency == Currency::Crystal) return totalOf(account, BuildingKind::CrystalStorage, "Resources_Stored");
    return kLargestBalance;
}

int store(Account& account, Currency currency, int64_t amount) {
    return earn(account, currency, amount, storageCapacity(account, currency));
}

bool stationHero(Account& account, int buildingId, int heroId) {
    Building* post = changeBuilding(account, buildingId);
    if (!post || post->level == 0 || !holdsHero(kindOf(account, *post))) return false;
    // The former post is cleared before the new one is filled; the other way round, this loop
    // would also empty the new post. When `heroId` is kNoHero the loop changes nothing, and the
    // line after it vacates the post.
    for (auto& [id, building] : account.state<City>().buildings) {
        if (building.heroId == heroId) building.heroId = Building::kNoHero;
    }
    post->heroId = heroId;
    return true;
}

std::vector<BuildingEntry> buildingEntriesOf(const Account& owner) {
    return entriesOf(owner);
}

bool isProtected(const Account& account) {
    return account.state<City>().protectedUntil > account.now();
}

void endProtection(Account& account) {
    // isProtected asks for a time strictly later than now, so setting it to now ends the shield at
    // once.
    if (isProtected(account)) account.state<City>().protectedUntil = account.now();
}

void sendCity(Account& receiver, const Account& owner) {
    sendBuildings(receiver, owner);
    sendSigns(receiver, owner);
}

// The constant result lets a registration initialise a namespace-scope constant, which runs it at
// program start.
bool onBuildingCompleted(CompletionHook hook) {
    completionHooks().push_back(std::move(hook));
    return true;
}

}  // namespace server
