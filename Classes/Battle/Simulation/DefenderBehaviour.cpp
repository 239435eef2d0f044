// How the garrisons and the sited heroes of SceneBattleProcessor guard their ground, and idle when it is quiet.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "Battle/Simulation/AStarWalk.h"
#include "Battle/Simulation/SceneBattleProcessor.h"

namespace {

// Least time on m_clock between two path searches of a moving unit in DefenderRun; a standing one
// may search at once.
constexpr uint32_t kSearchInterval = 600;
constexpr int kHeroStrollMargin = 4;
constexpr int kHeroStrollOdds = 20;
constexpr int kHeroStrollAttempts = 3;

int rangeBetween(point a, point b) {
    return SceneBattlePolicy::getObjectRange(a, b);
}

// Defenders jump their own walls. The result lasts until the next search.
const std::vector<point>& findPath(point from, point goal, uint8_t range = 0) {
    AStarWalk::Instance()->startSearch(walkParam::Between(from, goal, range), false);
    return AStarWalk::Instance()->getPathList();
}

// Each offset is below the radius, with its sign drawn apart. Clamping keeps the cell off the
// outermost ring of the grid: from x = 2 an offset of -4 gives 1, not -2.
point randomCellAround(point origin, int radius) {
    const int dx = BattleRandom(radius);
    const int dy = BattleRandom(radius);
    const bool right = BattleRandom(2) == 1;
    const bool down = BattleRandom(2) == 1;
    const auto inside = [](int coordinate) { return std::clamp(coordinate, 1, kGridSize - 2); };
    return {inside(origin.x + (right ? dx : -dx)), inside(origin.y + (down ? dy : -dy))};
}

}  // namespace

bool SceneBattleProcessor::isIdle(const CBaseSoldier& unit) const {
    return unit.getAction() && !unit.IsMoving() && unit.HasCooledDown(m_clock);
}

// ---- Heroes

void SceneBattleProcessor::HeroAlert() {
    // Heroes without a site fight through GameObjectRun; the loop below takes those that have one.
    DefenderHeroRun();
    for (CBaseSoldier* hero : m_policy.GetHeroList(Camp::Defender))
        if (hero->HasHP() && hero->GetHeroSiteID() != 0) guardSite(*hero);
}

void SceneBattleProcessor::DefenderHeroRun() {
    for (CBaseSoldier* hero : m_policy.GetHeroList(Camp::Defender))
        if (hero->HasHP() && hero->GetHeroSiteID() == 0) GameObjectRun(*hero, Camp::Attacker);
}

void SceneBattleProcessor::guardSite(CBaseSoldier& hero) {
    const uint16_t siteId = hero.GetHeroSiteID();
    m_policy.BarrackAlert(siteId);
    m_spells.HeroCastSkill(hero, E_Battle_State::Ready, m_clock);
    if (const SoldierList& foes = m_policy.GetBarrackFoeman(siteId); !foes.empty()) {
        DefenderRun(hero, foes);
        // DefenderRun can leave the hero without a target, for instance when pursue finds no way;
        // if idle, the hero may then stroll.
        if (hero.target) return;
    } else if (hero.target) {
        events::recordPathDropped(hero);
        halt(hero, true);
        hero.target = nullptr;
    }
    if (const T_BarrackParameter* site = m_policy.GetGuardArea(siteId); site && isIdle(hero)) strollAround(hero, *site);
}

void SceneBattleProcessor::strollAround(CBaseSoldier& hero, const T_BarrackParameter& site) {
    const int radius = site.halfFootprint + kHeroStrollMargin;
    const point from = cellOf(hero);
    // A hero outside the radius always tries to return; inside it sets out only when the draw is
    // 0, one time in 20.
    if (rangeBetween(from, site.origin) <= radius && BattleRandom(kHeroStrollOdds) != 0) return;
    for (int attempt = 1;; ++attempt) {
        // Drawing the hero's own cell uses up an attempt too. Own cell, obstacle, free cell ends
        // in a walk at attempt 3; three own cells and then another cell give up at attempt 4. The
        // limit of kGridCells ends the loop when no other cell can come.
        const point goal = randomCellAround(site.origin, radius);
        // Far off the grid, every draw is pushed onto the same cell.
        if (goal == from && attempt < kGridCells) continue;
        if (attempt > kHeroStrollAttempts) return;
        if (AStarWalk::Instance()->isObstacle(goal.x, goal.y)) continue;

        const std::vector<point>& path = findPath(from, goal);
        if (path.empty()) return;
        // Halts only now, so that a failed search leaves the hero as it was.
        halt(hero);
        events::recordWalk(hero, path.front(), path.back());
        for (const point cell : path) headFor(hero, GetStage().GetMapPositionByCell(cell));
        return;
    }
}

// ---- Garrisons

void SceneBattleProcessor::BarrackAlert() {
    for (const auto& [barracksId, garrison] : m_policy.GetBarrack()) {
        if (garrison.empty()) continue;
        m_policy.BarrackAlert(barracksId);
        const SoldierList& foes = m_policy.GetBarrackFoeman(barracksId);
        if (foes.empty()) {
            SoldierBack(barracksId, garrison);
        } else {
            for (CBaseSoldier* soldier : garrison) DefenderRun(*soldier, foes);
        }
    }
}

void SceneBattleProcessor::SoldierBack(uint16_t barracksId, const SoldierList& garrison) {
    const T_BarrackParameter* area = m_policy.GetGuardArea(barracksId);
    if (!area) return;
    // The larger the garrison, the more rarely each soldier strolls: a lone soldier at home sets
    // out 1 time in 35, each of ten 1 time in 80.
    const int strollOdds = 5 * static_cast<int>(garrison.size()) + 30;
    const point centre = area->centre();
    for (CBaseSoldier* soldier : garrison) {
        // Done before the idle check, so that busy soldiers forget their target too.
        if (std::exchange(soldier->target, nullptr)) events::recordPathDropped(*soldier);
        if (!isIdle(*soldier)) continue;
        const point from = cellOf(*soldier);
        const bool atHome =
            std::abs(from.x - centre.x) <= area->halfBase && std::abs(from.y - centre.y) <= area->halfBase;
        // A soldier outside the square around the centre skips the draw and heads back as soon as
        // it is idle.
        if (atHome && BattleRandom(strollOdds) != 0) continue;
        const point goal = SceneStage::GetRandomCellByNode(area->origin, area->row);
        if (goal.x >= 0 && goal.y >= 0 && goal != from) strollTo(*soldier, from, goal);
    }
}

// Where there is no way, the soldier goes straight there.
void SceneBattleProcessor::strollTo(CBaseSoldier& soldier, point from, point goal) {
    halt(soldier, true);
    if (soldier.moveLayer != layer::kAir) {
        if (const std::vector<point>& path = findPath(from, goal); !path.empty()) {
            events::recordWalk(soldier, from, path.back(), false);
            for (const point cell : path) headFor(soldier, GetStage().GetRandomPositionByCell(cell));
            return;
        }
    }
    // The place is drawn once, so that the movement and the recorded event use the same one.
    const engine::Point place = GetStage().GetRandomPositionByCell(goal);
    headFor(soldier, place);
    events::recordFlight(soldier, WholePoint(place), false);
}

// ---- Under attack

void SceneBattleProcessor::DefenderRun(CBaseSoldier& unit, const SoldierList& foes) {
    if (!unit.HasHP()) return;
    // Dead targets are let go before the checks for cooldown and jumping, so a unit that cannot
    // act yet does not hold on to them.
    if (unit.hatredTarget && !unit.hatredTarget->HasHP()) {
        unit.DropTargets();
        events::recordPathDropped(unit);
    }
    if (unit.target && !unit.target->HasHP()) unit.target = nullptr;
    if (!unit.getAction() || !unit.HasCooledDown(m_clock) || unit.IsJump()) return;

    int nearest = SceneBattlePolicy::kFarthest;
    if (!unit.target)
        unit.target = m_policy.getBaseSoldier(T_PolicyParameter::For(unit, TargetKind::Anything), foes, nearest);
    if (!unit.target) return;

    const point from = cellOf(unit);
    const point goal = cellOf(*unit.target);
    if (rangeBetween(from, goal) <= unit.maxRange) {
        unit.lastAttack = m_clock;
        DealAttackDamage(unit, *unit.target, goal);
        DealAttackerHatred(unit);
    } else if (m_clock - unit.lastPath >= kSearchInterval || !unit.IsMoving()) {
        // Set even if the old path is then kept. With lastPath at 1000 a moving unit comes here
        // again at 1600 at the earliest, a standing one on its next call.
        unit.lastPath = m_clock;
        if (unit.moveLayer == layer::kAir) {
            flyTowards(unit, from, goal);
        } else if (!keepsToPath(unit, goal)) {
            pursue(unit, from, goal);
        }
    }
}

void SceneBattleProcessor::pursue(CBaseSoldier& unit, point from, point goal) {
    const std::vector<point>& path = findPath(from, goal, unit.maxRange);
    if (path.empty()) {
        // Without a way the target is dropped, so the next call can choose again among the foes.
        unit.target = nullptr;
        return;
    }
    halt(unit, true);
    events::recordWalk(unit, from, path.back());
    for (const point cell : path) headFor(unit, GetStage().GetRandomPositionByCell(cell));
}

// An attacker that is busy with a wall or a harmless building turns on whoever hits it.
void SceneBattleProcessor::DealAttackerHatred(CBaseSoldier& defender) {
    CBaseObject* victim = defender.target;
    if (defender.camp != Camp::Defender || !defender.HasHP() || !victim || !victim->HasHP()) return;
    const CBaseObject* busyWith = victim->target;
    // Three kinds of victim are left alone: one without a target, one that already fights this
    // defender, and one that cannot hit it.
    if (!busyWith || busyWith == &defender || !victim->CanHit(defender)) return;

    // Such a target is given up at once. A victim busy with anything else keeps its target, and
    // the defender is only noted as hatredTarget.
    if (busyWith->IsWall() || (busyWith->fighterKind == FighterKind::Building && !busyWith->HoldsResources())) {
        victim->target = &defender;
        victim->attackCell = kNoCell;
        return;
    }
    const point cell = cellOf(*victim);
    const CBaseObject* hated = victim->hatredTarget;
    // Only a strictly nearer defender takes over: with the hated one 5 cells away, a defender at 3
    // replaces it and one at 5 does not.
    if (!hated || rangeBetween(cell, cellOf(*hated)) > rangeBetween(cell, cellOf(defender)))
        victim->hatredTarget = &defender;
}
