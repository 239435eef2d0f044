// A siege far larger than any in the game: 200 attackers against 100 buildings and 250 walls.
#include "Bench/Report.h"
#include "Support/Battleground.h"

namespace {

constexpr int kAttackers = 200;
constexpr int kBuildings = 100;
constexpr int kWalls = 250;
constexpr int kWall = 9;
constexpr int kBarracks = 3;
constexpr int kCityLevel = 7;
constexpr int kTroopLevel = 4;
constexpr int kRounds = 5;
constexpr int kLongestBattle = 180 * kStepsPerSecond;

// Rows of mines, stores, towers and barracks, inside one ring of walls and cut up by further lines of them.
void buildCity(Battleground& ground) {
    constexpr int kKinds[] = {4, 6, 8, 5, 7, 17, 4, 18, 5, 6, 19, 7, kBarracks};
    constexpr int kAcross = 10;
    for (int index = 0; index < kBuildings; ++index) {
        const int kind = kKinds[index % std::size(kKinds)];
        const CBaseBuilding& building =
            ground.build(kind, {13 + index % kAcross * 6, 13 + index / kAcross * 6}, kCityLevel, 1000);
        for (int guard = 0; kind == kBarracks && guard < 5; ++guard)
            ground.battle.PushSoldier(building.unitId, 1 + guard % 2, kTroopLevel, nullptr);
    }
    ground.wallIn(kWall, {9, 9}, {73, 73}, kCityLevel);
    const auto walls = [&] { return std::ssize(ground.battle.GetRegion().GetBuildingList()) - kBuildings; };
    for (int x = 23; walls() < kWalls; x += 12)
        for (int y = 11; y < 73 && walls() < kWalls; y += 2) ground.build(kWall, {x, y}, kCityLevel);
}

// All at once, from all four sides.
void dropArmy(Battleground& ground) {
    constexpr int kKinds[] = {1, 2, 1, 2, 11, 12, 13, 14, 15, 16};
    for (int index = 0; index < kAttackers; ++index) {
        const int along = 8 + index / 4 * 68 / (kAttackers / 4);
        const point sides[] = {{3, along}, {80, along}, {along, 3}, {along, 80}};
        ground.drop(kKinds[index / 4 % std::size(kKinds)], sides[index % 4], kTroopLevel);
    }
}

// The time of each step, until the city or the army is gone.
std::vector<double> fight() {
    Battleground ground(2024, true);
    buildCity(ground);
    ground.start();
    dropArmy(ground);
    std::vector<double> steps;
    while (!ground.hasEnded() && ground.battle.GameObjectNum(Camp::Attacker) != 0 && steps.size() < kLongestBattle)
        steps.push_back(MillisecondsOf([&] { ground.battle.Run(); }));
    return steps;
}

}  // namespace

int main() {
    LoadShippedTables();
    // Every round is the same battle, so a step's best time is its cost without the machine's other work.
    std::vector<double> steps = fight();
    for (int round = 1; round < kRounds; ++round)
        std::ranges::transform(steps, fight(), steps.begin(), [](double a, double b) { return std::min(a, b); });

    double total = 0;
    for (const double step : steps) total += step;
    const double battleSeconds = static_cast<double>(steps.size()) / kStepsPerSecond;
    Report report;
    report.atLeast("battle.length", battleSeconds, "s", 30);
    report.atLeast("battle.speed", battleSeconds * 1000 / total, "x", 200);
    report.atMost("battle.slowest_step", Percentile(steps, 1), "ms", 5);
    return report.exitCode();
}
