// How the attackers of SceneBattleProcessor, and the defending heroes that have no site, find their targets.
#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "Battle/Simulation/AStarWalk.h"
#include "Battle/Simulation/BaseObjectArea.h"
#include "Battle/Simulation/SceneBattleProcessor.h"

namespace {

// Battle clock time between path decisions of a unit on the move. One that stands still does not
// wait for it.
constexpr uint32_t kSearchInterval = 800;
// Of 1000 hit points, a wall at 31 is given up by AttackerNone and one at 29 is kept.
constexpr double kNearlyBroken = 0.03;

int rangeBetween(point a, point b) {
    return SceneBattlePolicy::getObjectRange(a, b);
}

bool isWide(const CBaseObject& unit) {
    return unit.GetNodeWidth() > 1;
}

// True when there was one to drop.
bool dropFallenTargets(CBaseObject& unit) {
    // Both questions are answered before DropTargets runs, so the result tells how things stood
    // before any pointer changed.
    const bool hatedFell = unit.hatredTarget && !unit.hatredTarget->HasHP();
    const bool targetFell = unit.target && !unit.target->HasHP();
    if (hatedFell) unit.DropTargets();
    if (targetFell) unit.target = nullptr;
    return hatedFell || targetFell;
}

}  // namespace

// Tells the unit and its scene node but not the recorder; flyTowards and AttackerWalk record the
// new path themselves afterwards.
void SceneBattleProcessor::halt(CBaseObject& unit, bool inPlace) {
    unit.ClearPath();
    events::halts(unit, inPlace);
}

void SceneBattleProcessor::headFor(CBaseSoldier& unit, engine::Point position) {
    const point place = WholePoint(position);
    unit.AddMovePoint(place.x, place.y);
    events::headsFor(unit, place);
}

void SceneBattleProcessor::AttackerAI() {
    // Both lists can draw from the battle's random stream, so swapping them could change the
    // outcome of the same seed.
    AttackerRun(m_policy.GetHumanList(Camp::Attacker));
    AttackerRun(m_policy.GetHeroList(Camp::Attacker));
}

void SceneBattleProcessor::AttackerRun(const SoldierList& units) {
    for (CBaseSoldier* unit : units) GameObjectRun(*unit, Camp::Defender);
}

void SceneBattleProcessor::GameObjectRun(CBaseSoldier& unit, Camp foes) {
    // Comes before the getAction check, so a unit that cannot act still lets go of a fallen
    // target.
    if (dropFallenTargets(unit)) events::recordPathDropped(unit);
    if (!unit.getAction() || !unit.IsLoaded(m_clock)) return;
    m_spells.HeroCastSkill(unit, E_Battle_State::Ready, m_clock);
    if (!unit.target) chooseTarget(unit, foes);
    if (!unit.target) return;

    const point from = cellOf(unit);
    // A wide target keeps the cell stored when it was chosen, so the goal does not jump with each
    // step. A one-cell target is looked up afresh, as it may have moved.
    const point goal = isWide(*unit.target) ? unit.attackCell : cellOf(*unit.target);
    if (rangeBetween(from, goal) <= unit.maxRange) {
        // Within reach but still cooling down: the step ends here and no path is sought.
        if (!unit.HasCooledDown(m_clock)) return;
        unit.lastAttack = m_clock;
        DealAttackDamage(unit, *unit.target, goal);
    } else if (m_clock - unit.lastPath >= kSearchInterval || !unit.IsMoving()) {
        unit.lastPath = m_clock;
        if (unit.moveLayer == layer::kAir) {
            flyTowards(unit, from, goal);
        } else if (!keepsToPath(unit, goal)) {
            marchTowards(unit, from, goal, foes);
        }
    }
}

void SceneBattleProcessor::AttackerTargetTo(CBaseSoldier& unit) {
    chooseTarget(unit, Camp::Defender);
    if (const CBaseObject* target = unit.target) {
        // For a wide target other than a wall this draws the cell anew, replacing the one from
        // chooseTarget and taking further numbers from the stream.
        GetAttackCell(cellOf(unit), unit);
        const engine::Point place =
            isWide(*target) ? GetStage().GetMapPositionByCell(target->GetPos()) : target->getPosition();
        unit.SetSelfDir(place.x, place.y);
    } else {
        unit.facing = 0;
    }
    events::stands(unit);
    events::recordTarget(unit);
}

// The preferred kind counts only within reach, unless it is the second kind too.
void SceneBattleProcessor::chooseTarget(CBaseSoldier& unit, Camp foes) {
    const auto lookFor = [&](TargetKind kind) {
        unit.target = m_policy.GetAttackNode(foes, T_PolicyParameter::For(unit, kind));
    };
    const point from = cellOf(unit);
    unit.hatredTarget = nullptr;
    lookFor(unit.preferredKind);
    // Without a target the check stops early and draws nothing. Otherwise GetAttackCell may use
    // random numbers, so adding or removing a call shifts later draws. The second search
    // overwrites an unreachable first choice even if it finds nothing itself.
    if (unit.preferredKind != unit.secondKind &&
        (!unit.target || !unit.IsInRange(rangeBetween(from, GetAttackCell(from, unit)))))
        lookFor(unit.secondKind);
    if (!unit.target && unit.secondKind != TargetKind::Anything) lookFor(TargetKind::Anything);
    GetAttackCell(from, unit);
}

point SceneBattleProcessor::GetAttackCell(point from, CBaseSoldier& unit) {
    const CBaseObject* target = unit.target;
    if (!target) return kNoCell;
    if (!isWide(*target)) return cellOf(*target);
    // Only wide targets set attackCell; for the others the returned cell is all there is. Walls
    // take the nearest cell without a draw.
    return unit.attackCell = target->IsWall() ? BaseObjectArea::GetNodeCell(from, *target)
                                              : BaseObjectArea::GetNodePos(from, *target);
}

// Straight to where the goal comes into range. Only attackers round that offset down.
void SceneBattleProcessor::flyTowards(CBaseSoldier& unit, point from, point goal) {
    const int dx = goal.x - from.x;
    const int dy = goal.y - from.y;
    const double distance = std::ceil(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
    // This distance is the straight line rounded up, not getObjectRange. Leaving here also keeps a
    // distance of zero out of the division, given a maxRange that is not negative.
    if (distance <= unit.maxRange) return;
    const auto shortOf = [&](int coordinate, int difference) {
        const double offset = unit.maxRange * difference / distance;
        // From (10,10) to (13,14) the distance is 5. With a maxRange of 2 the offsets are 1.2 and
        // 1.6: an attacker heads for (12,13), any other unit for (11,12), because there the cast
        // cuts the difference instead.
        return static_cast<int>(coordinate - (unit.camp == Camp::Attacker ? std::trunc(offset) : offset));
    };
    halt(unit);
    // Fetched once, so that unit, scene node and recorder share the same place.
    const engine::Point place = GetStage().GetRandomPositionByCell({shortOf(goal.x, dx), shortOf(goal.y, dy)});
    headFor(unit, place);
    events::recordFlight(unit, WholePoint(place));
}

// Whether the unit's path still ends within reach of the goal; then it walks on.
bool SceneBattleProcessor::keepsToPath(CBaseSoldier& unit, point goal) {
    const point end = unit.GetMoveTargetCellId();
    if (end.x <= 0 || rangeBetween(GetStage().GetCellPosition(end), goal) > unit.maxRange) return false;
    if (!unit.IsMoving()) {
        unit.ResumeMove();
        events::resumes(unit);
    }
    return true;
}

// A wall in the way becomes the target; a unit that finds no way at all turns on the nearest wall.
void SceneBattleProcessor::marchTowards(CBaseSoldier& unit, point from, point goal, Camp foes) {
    const T_PolicyParameter anyWall = T_PolicyParameter::For(unit, TargetKind::AnyWall);
    point wall = kNoCell;
    const bool walks = AttackerWalk(unit, walkParam::Between(from, goal, unit.maxRange, true), &wall);
    if (wall.x > 0) {
        // The old target is kept as hatredTarget while the wall is attacked. The aim is measured
        // from where the walk will end, or from the present cell if the wall is right ahead.
        unit.hatredTarget = std::exchange(unit.target, m_policy.GetAttackNode(foes, anyWall, &wall));
        GetAttackCell(walks ? GetStage().GetCellPosition(unit.GetMoveTargetCellId()) : from, unit);
    } else if (!walks && !unit.IsMoving()) {
        unit.hatredTarget = std::exchange(unit.target, m_policy.GetAttackNode(foes, anyWall));
        const point wallCell = GetAttackCell(from, unit);
        // A wall already within maxRange needs no walk; the next step can strike it.
        if (unit.target && rangeBetween(from, wallCell) > unit.maxRange)
            AttackerWalk(unit, walkParam::Between(from, wallCell, unit.maxRange, true), &wall);
    }
}

// Sends the unit as far as the first wall; true when it has anywhere to go.
bool SceneBattleProcessor::AttackerWalk(CBaseSoldier& unit, const walkParam& request, point* wall) {
    AStarWalk& finder = *AStarWalk::Instance();
    finder.startSearch(request, true);
    const std::vector<point>& path = finder.getPathList();
    // The unit is not halted in this case, so a path it already has stays in force.
    if (path.empty()) return false;

    halt(unit);
    // A negative cell in the path marks a wall. With (5,5), (6,5), (-1,-1), (8,5) the unit gets
    // two move points, (6,5) is recorded as the end and the caller receives the wall. If the
    // marker comes first, the result is false although a wall is reported.
    const auto jump = std::ranges::find_if(path, [](point cell) { return cell.x < 0 || cell.y < 0; });
    for (const point cell : std::span(path.begin(), jump)) headFor(unit, GetStage().GetMapPositionByCell(cell));
    if (jump != path.end()) *wall = finder.getFirstWall();
    const bool walks = jump != path.begin();
    events::recordWalk(unit, {request.startX, request.startY}, walks ? *std::prev(jump) : events::kNowhere);
    return walks;
}

// A breach may have opened a better way, for all but the wall breakers and those who are nearly through.
void SceneBattleProcessor::AttackerNone() {
    for (const SoldierList* units : {&m_policy.GetHumanList(Camp::Attacker), &m_policy.GetHeroList(Camp::Attacker)}) {
        for (CBaseSoldier* unit : *units) {
            const CBaseObject* target = unit->target;
            // Clearing the target is enough: GameObjectRun chooses again in the unit's next step.
            if (unit->HasHP() && target && target->IsWall() && unit->secondKind != TargetKind::Walls &&
                target->GetCurrHP() > target->GetMaxHP() * kNearlyBroken)
                unit->target = nullptr;
        }
    }
}
