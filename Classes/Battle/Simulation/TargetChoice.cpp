// The searches of SceneBattlePolicy.
#include <cmath>
#include <functional>

#include "Battle/Simulation/AStarWalk.h"
#include "Battle/Simulation/BaseObjectArea.h"
#include "Battle/Simulation/CBaseSoldier.h"
#include "Battle/Simulation/SceneBattlePolicy.h"
#include "Battle/Simulation/SceneStage.h"
#include "Data/Records/Building.h"

namespace {

// The result is cut, not rounded: dx 2 and dy 2 give 8 under the root and a range of 2. The
// products are 64 bits wide, so large map distances do not overflow.
int lengthOf(int dx, int dy) {
    const auto square = static_cast<float>(int64_t{dx} * dx + int64_t{dy} * dy);
    return static_cast<int>(std::sqrt(static_cast<double>(square)));
}

// Without a maximum there is nothing to divide by, and the share is 0, as for a unit that has no
// HP left. The cast keeps the fraction: 30 of 120 HP give 0.25.
double shareOfHp(const CBaseObject& unit) {
    return unit.GetMaxHP() > 0 ? static_cast<double>(unit.GetCurrHP()) / unit.GetMaxHP() : 0;
}

bool canBeHit(const CBaseObject& unit, uint8_t layers) {
    return unit.HasHP() && (unit.moveLayer & layers) != 0;
}

bool reachesGround(const T_PolicyParameter& request) {
    return (request.layers & layer::kGround) != 0;
}

bool anyBuilding(const CBaseObject&) {
    return true;
}

// Measures from an asker: a building from whichever of its cells is nearest to the candidate.
class Viewpoint {
public:
    Viewpoint(const SceneStage& stage, const CBaseObject& asker)
        : m_stage(stage), m_asker(asker), m_cell(stage.GetNodeCellPostion(asker)) {}

    // For a building that asks, this also moves m_cell to its cell nearest to the unit, which is
    // why the method is not const. A unit that asks keeps its own cell throughout.
    int rangeToUnit(const CBaseObject& unit) {
        const point cell = m_stage.GetNodeCellPostion(unit);
        if (m_asker.IsBuilding()) m_cell = BaseObjectArea::GetNodeCell(cell, m_asker);
        return SceneBattlePolicy::getObjectRange(m_cell, cell);
    }

    // A building that asks measures from the cell that the last unit left it with.
    int rangeToBuilding(const CBaseObject& building) const {
        return SceneBattlePolicy::getObjectRange(m_cell, BaseObjectArea::GetNodeCell(m_cell, building));
    }

private:
    const SceneStage& m_stage;
    const CBaseObject& m_asker;
    point m_cell;
};

}  // namespace

T_PolicyParameter T_PolicyParameter::For(const CBaseObject& unit, TargetKind kind) {
    return {&unit, unit.targetLayers, kind, unit.minRange, unit.maxRange};
}

int SceneBattlePolicy::getObjectRange(point a, point b) {
    return lengthOf(a.x - b.x, a.y - b.y);
}

int SceneBattlePolicy::getObjectRange(engine::Point a, engine::Point b) {
    return lengthOf(static_cast<int>(a.x - b.x), static_cast<int>(a.y - b.y));
}

bool SceneBattlePolicy::SortOrderByHPScale(const CBaseObject* a, const CBaseObject* b) {
    return shareOfHp(*a) < shareOfHp(*b);
}

// The zone is a square with both ends included: a trap at x 10 with a node width of 2 and a reach
// of 1 covers x 9 to 13, and y has to pass the same test.
bool SceneBattlePolicy::GetTrapDetonate(const CBaseObject& trap, point cell) {
    const int reach = trap.levelRow->Defense_Range2;
    const auto covers = [&](int origin, uint8_t at) {
        return at >= origin - reach && at <= origin + reach + trap.GetNodeWidth();
    };
    return covers(trap.GetPosX(), static_cast<uint8_t>(cell.x)) && covers(trap.GetPosY(), static_cast<uint8_t>(cell.y));
}

// The HP test matters for walls picked by cell, since search hands back whatever the stage holds
// there without a look at its HP.
CBaseObject* SceneBattlePolicy::GetAttackNode(Camp camp, const T_PolicyParameter& request, const point* cell) const {
    CBaseObject* found = search(camp, request, cell);
    return found && found->HasHP() ? found : nullptr;
}

CBaseObject* SceneBattlePolicy::search(Camp camp, const T_PolicyParameter& request, const point* cell) const {
    const srt_BattleSort& foes = side(camp);
    int best = kFarthest;
    switch (request.kind) {
        case TargetKind::Anything: return nearestOfAll(foes, request);
        case TargetKind::Soldiers: return getBaseSoldier(request, foes.soldiers, best);
        case TargetKind::Heroes: return getBaseSoldier(request, foes.heroes, best);
        case TargetKind::Resources:
            return nearestBuilding(request, foes.buildings, best, std::mem_fn(&CBaseObject::HoldsResources));
        case TargetKind::Defences:
            return nearestBuilding(request, foes.buildings, best,
                                   [](const CBaseObject& unit) { return unit.fighterKind == FighterKind::Defence; });
        case TargetKind::Walls:
        case TargetKind::AnyWall:
            // Without a cell the nearest wall is looked for. With one, range plays no part, only
            // whether the asker can hit the ground.
            if (!cell) return nearestBuilding(request, foes.walls, best, anyBuilding);
            return reachesGround(request) ? m_stage->GetNodeByCell(*cell) : nullptr;
        case TargetKind::Buildings: return nearestBuilding(request, foes.buildings, best, anyBuilding);
        case TargetKind::Flyers: {
            // The copy swaps the layers for air alone, so soldiers that are only on the ground
            // drop out. Heroes are not searched.
            T_PolicyParameter upwards = request;
            upwards.layers = layer::kAir;
            return getBaseSoldier(upwards, foes.soldiers, best);
        }
        case TargetKind::Weakest: return weakest(foes, request);
        case TargetKind::Random: return getRandObject(foes, request);
        default: return nullptr;
    }
}

// The three searches share best, so a later group wins only when it is strictly nearer. A soldier
// at 5 keeps its place against a hero at 5 and loses it to a building at 3.
CBaseObject* SceneBattlePolicy::nearestOfAll(const srt_BattleSort& camp, const T_PolicyParameter& request) const {
    int best = kFarthest;
    CBaseObject* found = nullptr;
    const auto consider = [&](CBaseObject* nearer) { found = nearer ? nearer : found; };
    if (category::includes(request.categories, category::kSoldiers))
        consider(getBaseSoldier(request, camp.soldiers, best));
    if (category::includes(request.categories, category::kHeroes)) consider(getBaseSoldier(request, camp.heroes, best));
    if (category::includes(request.categories, category::kBuildings))
        consider(nearestBuilding(request, camp.buildings, best, anyBuilding));
    return found;
}

// Stops at the first unit within maxRange, not the nearest of them: with a maxRange of 4, ranges
// of 9, 3 and 1 in list order give the unit at 3. When none is in reach, the nearest one beyond it
// is returned, so a caller that wants to strike at once has to check the range itself. A best
// passed in from an earlier search can leave the result null although units were found.
CBaseObject* SceneBattlePolicy::getBaseSoldier(const T_PolicyParameter& request, const SoldierList& units,
                                               int& best) const {
    Viewpoint view(*m_stage, *request.asker);
    CBaseObject* found = nullptr;
    for (CBaseSoldier* unit : units) {
        if (!canBeHit(*unit, request.layers)) continue;
        const int range = view.rangeToUnit(*unit);
        if (range < request.minRange) continue;
        if (range < best) {
            best = range;
            found = unit;
        }
        if (range <= request.maxRange) break;
    }
    return found;
}

// Keeps getBaseSoldier's rule of stopping at the first one in reach, but minRange plays no part
// and the asker's cell stays fixed. An asker that cannot hit the ground gets null.
template <class Wanted>
CBaseObject* SceneBattlePolicy::nearestBuilding(const T_PolicyParameter& request, const UnitList& buildings, int& best,
                                                Wanted wanted) const {
    if (!reachesGround(request)) return nullptr;
    const Viewpoint view(*m_stage, *request.asker);
    CBaseObject* found = nullptr;
    for (CBaseObject* building : buildings) {
        if (!building->HasHP() || !wanted(*building)) continue;
        const int range = view.rangeToBuilding(*building);
        if (range < best) {
            best = range;
            found = building;
        }
        if (range <= request.maxRange) break;
    }
    return found;
}

// Shares are compared in whole ten-thousandths, so 1 HP of 3 counts as 3333. Equal shares leave
// the earlier unit in place, soldiers before heroes, and units beyond maxRange do not count at
// all.
CBaseObject* SceneBattlePolicy::weakest(const srt_BattleSort& camp, const T_PolicyParameter& request) const {
    Viewpoint view(*m_stage, *request.asker);
    int lowest = kFarthest;
    CBaseObject* found = nullptr;
    for (const SoldierList* units : {&camp.soldiers, &camp.heroes}) {
        for (CBaseSoldier* unit : *units) {
            if (!canBeHit(*unit, request.layers) || view.rangeToUnit(*unit) > request.maxRange) continue;
            const int share = static_cast<int>(shareOfHp(*unit) * 10000);
            if (share >= lowest) continue;
            lowest = share;
            found = unit;
        }
    }
    return found;
}

// Unlike the nearest searches, this one goes through the lists to the end and keeps what lies
// between minRange and maxRange, both included.
CBaseObject* SceneBattlePolicy::getRandObject(const srt_BattleSort& camp, const T_PolicyParameter& request) const {
    Viewpoint view(*m_stage, *request.asker);
    UnitList candidates;
    const auto inRange = [&](int range) { return range >= request.minRange && range <= request.maxRange; };
    const auto gather = [&](uint8_t wanted, const SoldierList& units) {
        if (!category::includes(request.categories, wanted)) return;
        for (CBaseSoldier* unit : units)
            if (canBeHit(*unit, request.layers) && inRange(view.rangeToUnit(*unit))) candidates.push_back(unit);
    };
    gather(category::kSoldiers, camp.soldiers);
    gather(category::kHeroes, camp.heroes);
    if (reachesGround(request) && category::includes(request.categories, category::kBuildings)) {
        for (CBaseObject* building : camp.buildings)
            if (building->HasHP() && inRange(view.rangeToBuilding(*building))) candidates.push_back(building);
    }
    // No number is drawn when nothing qualifies. What an index stands for depends on the order of
    // gathering: soldiers, heroes, buildings.
    return candidates.empty() ? nullptr : candidates[BattleRandom(static_cast<int>(candidates.size()))];
}
