// The vocabulary of the battle simulation. The numbers are those of the tables, the server and the replay files.
#pragma once

#include <cstdint>
#include <vector>

class CBaseObject;
class CBaseSoldier;

enum class E_Game_Camp_State : uint8_t { Defender = 0, Attacker = 1 };
using Camp = E_Game_Camp_State;

constexpr Camp getEnemyCamp(Camp camp) {
    return camp == Camp::Attacker ? Camp::Defender : Camp::Attacker;
}

// The moments at which a skill may fire: its "Condition".
enum class E_Battle_State : uint8_t { Active = 0, Entered = 2, Dying = 3, Attacking = 4, Hit = 5, Ready = 6 };

enum class E_GameAttack_State : uint8_t { Dodged = 0, Hit = 1, Critical = 2 };

// What a unit fights as. For a building this is its "Type".
enum class FighterKind : int8_t {
    PlayerSpell = -5,
    Hero = -4,
    Soldier = -3,
    Unset = -1,
    Building = 0,
    Defence = 1,
    Trap = 4,
};

// A building's "SubType", which counts apart within each "Type".
namespace subtype {
constexpr uint8_t kTownHall = 1, kBarracks = 3, kMoneyMine = 4, kCrystalMine = 5, kMoneyStore = 6, kCrystalStore = 7,
                  kHeroSite = 10;
constexpr uint8_t kArrowTower = 2, kMagicTower = 3, kWall = 4, kCannonTower = 5;
constexpr uint8_t kBomb = 1, kSnare = 2, kTotem = 6;
}  // namespace subtype

// What a unit or a skill looks for: its "Attack_Favorite".
enum class TargetKind : uint8_t {
    Anything = 0,
    Soldiers = 1,
    Heroes = 2,
    Resources = 3,
    Defences = 4,
    Walls = 5,
    Buildings = 6,
    Flyers = 7,
    CurrentTarget = 10,
    Weakest = 11,
    Random = 12,
    AnyWall = 255,
};

// Where a unit moves; as a bit set, what a blow can reach.
namespace layer {
constexpr uint8_t kGround = 1, kAir = 2;
constexpr uint8_t kLeft = 255;  // the unit has left the fight
}  // namespace layer

// The bits of a "GameObjectType".
namespace category {
constexpr uint8_t kSoldiers = 0x01, kBuildings = 0x02, kHeroes = 0x04, kWalls = 0x08;
constexpr uint8_t kDeadHeroes = 0x40, kDeadSoldiers = 0x80;

// An empty set stands for all that lives.
constexpr bool includes(uint8_t categories, uint8_t wanted) {
    return categories == 0 || (categories & wanted) != 0;
}
}  // namespace category

// A grid cell, or a map position in whole units.
struct point {
    int16_t x = 0;
    int16_t y = 0;

    constexpr point() = default;
    constexpr point(int px, int py) : x(static_cast<int16_t>(px)), y(static_cast<int16_t>(py)) {}
    constexpr point operator-() const { return {-x, -y}; }
    constexpr bool operator==(const point&) const = default;
};

constexpr point kNoCell{-1, -1};

constexpr int kGridSize = 84;
constexpr int kGridCells = kGridSize * kGridSize;

constexpr int CellIndex(int x, int y) {
    return y * kGridSize + x;
}

// Added before a product is cut to a whole number. They are part of the results, on which the server must agree.
constexpr double kDoubleEpsilon = 0x1p-52;
constexpr double kFloatEpsilon = 0x1p-23;

constexpr int kStepsPerSecond = 30;
constexpr int kStepsPerTurn = 6;       // units decide and strike only on every sixth step
constexpr int kStepsPerPackage = 150;  // of the replay
constexpr uint16_t kLastStep = 0xFFFF;
constexpr uint32_t kSeedStride = 33;

// Three steps take exactly 100 ms.
constexpr uint32_t StepMilliseconds(uint16_t step) {
    return step % 3 == 0 ? 34 : 33;
}

using UnitList = std::vector<CBaseObject*>;
using SoldierList = std::vector<CBaseSoldier*>;
