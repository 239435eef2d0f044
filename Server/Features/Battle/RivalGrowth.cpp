// The rival cities grow on the server's clock, a step every `rivalGrowSeconds`: one raises a building, its keep once
// every other building has caught up with it, or trains a few more soldiers, so that the rival a player raided on the
// first day stands stronger a few days later. The steps throw the world's second's dice, never a request's.
#include "Server/Features/Battle/RivalGrowth.h"

#include <algorithm>
#include <vector>

#include "Server/Feature.h"

namespace server {
namespace {

constexpr int kCentreSubType = 1;
constexpr int kWallSubType = 4;
constexpr int kOrdinary = 0, kDefence = 1, kTrap = 4;  // the kinds of building that grow
constexpr int kSoldiersTrained = 2;                    // at one step
constexpr int kMostSoldiersTrained = 30;               // over a rival's whole life
constexpr int kPowerPerLevel = 25;                     // for each level that a building reaches
constexpr int kPowerPerCentreLevel = 100;
constexpr int kPowerPerSoldier = 10;
constexpr int kBuildingChances = 3;  // against one chance of training soldiers

struct RivalGrowth {
    std::map<int, RivalGains> byRival;  // by the rival's number
    SAVED_AS("rivalGrowth", byRival)
};

// A building of the rival's row that may grow: its number among the buildings, its levels, and whether it is the keep.
struct Grower {
    int number = 0;
    int level = 0;
    int most = 0;
    bool centre = false;
};

std::vector<Grower> growersOf(World& world, const Row& rival, const RivalGains& gains) {
    std::vector<Grower> growers;
    int number = 0;
    for (const Row& building : rival.rows) {
        if (building.name != "Building") continue;
        ++number;
        const Row* kind = world.table("Building.xml").find("Id", building.number("Id"));
        if (!kind) continue;
        const int type = kind->number("Type"), subType = kind->number("SubType");
        if ((type != kOrdinary && type != kDefence && type != kTrap) || (type == kDefence && subType == kWallSubType))
            continue;
        int most = 0;
        while (kind->level(most + 1)) ++most;
        growers.push_back({.number = number,
                           .level = grownLevel(gains, number, building.number("Level")),
                           .most = most,
                           .centre = type == kOrdinary && subType == kCentreSubType});
    }
    return growers;
}

// One step: a building below the keep's level, else the keep, goes up a level; or the barracks trains soldiers.
void grow(World& world, const Row& rival, RivalGains& gains) {
    const std::vector<Grower> growers = growersOf(world, rival, gains);
    const auto centre = std::ranges::find_if(growers, &Grower::centre);
    const int centreLevel = centre != growers.end() ? centre->level : 1;
    std::vector<Grower> behind;
    for (const Grower& grower : growers)
        if (!grower.centre && grower.level < std::min(grower.most, centreLevel)) behind.push_back(grower);
    if (behind.empty() && centre != growers.end() && centre->level < centre->most) behind.push_back(*centre);

    const bool trains = gains.soldiers < kMostSoldiersTrained;
    if (behind.empty() && !trains) return;
    if (!behind.empty() && (!trains || world.random(0, kBuildingChances) > 0)) {
        const Grower& chosen = behind[static_cast<size_t>(world.random(0, static_cast<int>(behind.size()) - 1))];
        ++gains.levels[chosen.number];
        gains.power += (chosen.centre ? kPowerPerCentreLevel : kPowerPerLevel) * (chosen.level + 1);
        return;
    }
    gains.soldiers += kSoldiersTrained;
    gains.power += kPowerPerSoldier * kSoldiersTrained;
}

void growRivals(World& world) {
    const Time every = world.options().rivalGrowSeconds;
    if (every <= 0) return;
    for (const Row& rival : world.table("Rivals.xml").rows) {
        const int number = rival.number("Id");
        const RivalGains& seen = rivalGains(world, number);
        if (seen.lookedAt != 0 && seen.lookedAt + every > world.now()) continue;
        RivalGains& gains = world.state<RivalGrowth>().byRival[number];
        // A world grows its rivals from the moment it first runs, not from the start of the clock.
        if (gains.lookedAt == 0) gains.lookedAt = world.now();
        for (; gains.lookedAt + every <= world.now(); gains.lookedAt += every) grow(world, rival, gains);
    }
}

}  // namespace

const RivalGains& rivalGains(World& world, int number) {
    static const RivalGains kNone;
    const auto& byRival = std::as_const(world).state<RivalGrowth>().byRival;
    const auto found = byRival.find(number);
    return found != byRival.end() ? found->second : kNone;
}

int grownLevel(const RivalGains& gains, int buildingNumber, int tableLevel) {
    const auto found = gains.levels.find(buildingNumber);
    return tableLevel + (found != gains.levels.end() ? found->second : 0);
}

const auto kRivalGrowth = Feature().onWorldTime(growRivals);

}  // namespace server
