// Mines fill by the clock, also during an upgrade, and are emptied into the storages.
#include <algorithm>

#include "Net/Messages/Building.h"
#include "Server/Feature.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Tasks.h"

namespace server::city {
namespace {

// Empty for a building that is no mine, which is how both collecting and producing leave other
// buildings alone.
std::optional<Currency> yieldOf(const Account& account, const Building& building) {
    const BuildingKind kind = kindOf(account, building);
    if (kind == BuildingKind::MoneyMine) return Currency::Money;
    if (kind == BuildingKind::CrystalMine) return Currency::Crystal;
    return std::nullopt;
}

void collect(Account& account, const MSG_REQUEST_GAINRESBUILDING& request) {
    Building* mine = changeBuilding(account, request.buildingId);
    const std::optional<Currency> currency = mine ? yieldOf(account, *mine) : std::nullopt;
    // Refused, the building is restated as holding nothing to collect.
    if (!currency) {
        return account.refuse(MSG_RESP_GAINRESBUILDING{.buildingId = request.buildingId, .stored = 0}, "no such mine");
    }
    // The saved stock is brought up to now first, since produceOf only advances a copy; otherwise
    // the subtraction below could take more than the saved stock holds.
    produceUntil(account, *mine, account.now());
    const int gained = store(account, *currency, produceOf(account, *mine));
    // Only what the storage took is deducted, so the rest, with any fraction of a unit, stays in
    // the mine.
    mine->produce -= gained * kSecondsPerHour;
    if (gained > 0) countDeed(account, Feat::MinesCollected);
    account.send(MSG_RESP_GAINRESBUILDING{.buildingId = mine->id, .stored = produceOf(account, *mine)});
}

const auto kProduction = Feature().handles(collect);

}  // namespace

void produceUntil(const Account& account, Building& building, Time time) {
    if (time <= building.producedUntil) return;
    // The clock moves on before the checks below, so time spent without a level row is not made up
    // later.
    const Time seconds = time - std::exchange(building.producedUntil, time);
    const Row* level = levelRowOf(account, building);
    if (!level || !yieldOf(account, building)) return;
    // The stock is kept multiplied by the seconds of an hour, so short steps lose nothing: at 1200
    // an hour, 90 seconds add 108000, which produceOf tells as 30.
    building.produce = std::min(building.produce + seconds * level->number("Resource_Productivity"),
                                level->number("Resources_Stored") * kSecondsPerHour);
}

int produceOf(const Account& account, Building building) {
    produceUntil(account, building, account.now());
    return static_cast<int>(building.produce / kSecondsPerHour);
}

}  // namespace server::city
