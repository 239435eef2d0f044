// Where buildings stand: moving one, moving a row of walls, and the layout editor's whole arrangement.
#include <algorithm>

#include "Net/Messages/Building.h"
#include "Server/Feature.h"
#include "Server/Features/City/CityState.h"

namespace server::city {
namespace {

// The home map's grid of 84 x 84 cells, less the edges that the game keeps clear.
constexpr int kFirstCell = 2;
constexpr int kEndCell = 83;

// A building's outer footprint, road included.
struct Plot {
    int x;
    int y;
    int width;

    bool isInCity() const { return std::min(x, y) >= kFirstCell && std::max(x, y) + width <= kEndCell; }
    bool overlaps(const Plot& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.width && other.y < y + width;
    }
};

Plot plotOf(const Account& account, const Building& building) {
    const Row& kind = kindRow(account, building.baseId);
    const int road = kind.number("Lattice2");
    return {building.x - road, building.y - road, kind.number("Lattice1") + 2 * road};
}

bool isMovable(const Account& account, const Building& building) {
    return classOf(account, building) != BuildingClass::Obstacle;
}

void sendPlace(Account& account, const Building& building) {
    account.send(MSG_RESP_BUILDMOVE{
        .buildingId = building.id, .x = static_cast<uint16_t>(building.x), .y = static_cast<uint16_t>(building.y)});
}

Building* otherPieceUnder(Account& account, const Building& wall) {
    if (kindOf(account, wall) != BuildingKind::Wall) return nullptr;
    for (auto& [id, other] : account.state<City>().buildings) {
        if (id != wall.id && other.baseId == wall.baseId && other.x == wall.x && other.y == wall.y) return &other;
    }
    return nullptr;
}

// The answer is where the building stands afterwards, whether or not it moved.
void move(Account& account, const MSG_REQUEST_MOVEBUILD& request) {
    Building* building = changeBuilding(account, request.buildingId);
    if (!building)
        return account.refuse(MSG_RESP_BUILDMOVE{.buildingId = MSG_RESP_BUILDMOVE::kNoBuilding}, "no such building");
    Building moved = *building;
    moved.x = request.x;
    moved.y = request.y;

    // A row of walls arrives piece by piece, so one may land on another that has yet to leave. They change places.
    if (Building* displaced = otherPieceUnder(account, moved)) {
        std::swap(displaced->x, building->x);
        std::swap(displaced->y, building->y);
        sendPlace(account, *displaced);
    } else if (isMovable(account, moved) && standsFree(account, moved)) {
        *building = moved;
    }
    sendPlace(account, *building);
}

bool isSound(const Account& account, const std::map<int, Building>& buildings) {
    std::vector<Plot> taken;
    for (const auto& [id, building] : buildings) {
        const Plot plot = plotOf(account, building);
        const auto isInTheWay = [&](const Plot& other) { return plot.overlaps(other); };
        if (!plot.isInCity() || std::ranges::any_of(taken, isInTheWay)) return false;
        taken.push_back(plot);
    }
    return true;
}

// The pages of an arrangement that have arrived so far, by building id.
struct Arrangement {
    std::map<int, BuildingPosEntry> places;
    bool placesOneTwice = false;
};

bool adopt(Account& account, const Arrangement& arrangement) {
    if (arrangement.placesOneTwice) return false;
    std::map<int, Building> buildings = buildingsOf(account);
    for (const auto& [id, place] : arrangement.places) {
        const auto found = buildings.find(id);
        if (found == buildings.end() || !isMovable(account, found->second)) return false;
        found->second.x = place.x;
        found->second.y = place.y;
    }
    if (!isSound(account, buildings)) return false;
    account.state<City>().buildings = std::move(buildings);
    return true;
}

void rearrange(Account& account, const MSG_REQUEST_CHANGEBUILDINGPOS& request) {
    Arrangement& arrangement = account.transient<Arrangement>();
    if (request.part <= 1) arrangement = {};
    for (const BuildingPosEntry& place : Received(request, request.entries, request.count)) {
        arrangement.placesOneTwice |= !arrangement.places.emplace(place.buildingId, place).second;
    }
    if (request.part < request.partCount) return;
    const bool adopted = adopt(account, std::exchange(arrangement, {}));
    account.send(MSG_RESP_CHANGEBUILDINGPOS{.result = adopted ? MSG_RESP_CHANGEBUILDINGPOS::kAccepted : MSG_RESP_CHANGEBUILDINGPOS::kRefused});
}

const auto kGround = Feature().handles(move).handles(rearrange);

}  // namespace

bool standsFree(const Account& account, const Building& building) {
    const Plot plot = plotOf(account, building);
    return plot.isInCity() &&
           std::ranges::none_of(std::views::values(buildingsOf(account)), [&](const Building& other) {
               return other.id != building.id && plot.overlaps(plotOf(account, other));
           });
}

}  // namespace server::city
