// The lists, the guard areas, the bound heroes and the way out of the fight. Target choice is in TargetChoice.cpp.
#include "Battle/Simulation/SceneBattlePolicy.h"

#include <algorithm>
#include <utility>

#include "Battle/Simulation/Region.h"
#include "Data/Lookup.h"
#include "Data/Records/HeroGrowth.h"

namespace {

// Keeps the working lists of both camps as plain pointers and takes units through their stay in a
// battle. The Add methods enter them, the scans and counts read them, and departure has two
// stages: FreeBattleSort marks and queues a unit, then DealDeletedObject takes it off the lists
// and, much later, has the region destroy it. Guard areas, alerts and tower bindings are kept
// beside the lists, by id. SetCurrRegion must come before BarrackAlert, BuildingBindHero and
// DealDeletedObject, which use the region or its stage, and BattleBegin before the units of a new
// battle are added.
constexpr int kStepsBeforeDestruction = 501;

CBaseSoldier* findHero(const SoldierList& heroes, int heroId) {
    const auto found = std::ranges::find(heroes, heroId, &CBaseObject::unitId);
    return found != heroes.end() ? *found : nullptr;
}

void forgetTarget(const auto& units, const CBaseObject* forgotten) {
    for (CBaseObject* unit : units) {
        if (!forgotten || unit->target == forgotten) unit->target = nullptr;
        if (!forgotten || unit->hatredTarget == forgotten) unit->hatredTarget = nullptr;
    }
}

// Levels add up: rows with Defense_Attack 5 and 10 give 15. The second kind and the buffer id
// cannot be summed, so the last row with a nonzero value wins and a zero leaves the earlier one.
void addBindLevel(SceneBattlePolicy::_BindHeroLevelInfo_& sum, const T_BuildingBindHeroLevelInfo& row) {
    sum.shells = static_cast<int8_t>(sum.shells + row.Shells_Number);
    sum.extraTargets += row.AOE_Number;
    sum.hp += row.Defense_Hp;
    sum.rangeCells += row.Defense_Range;
    sum.damageToHeroes += row.Harm_Heroes;
    sum.mark += row.Defense_Attack2;
    sum.splashCells += row.AOE_Range;
    sum.salvoChance += row.Fired_2Shots;
    sum.attack += row.Defense_Attack;
    sum.attackSpeed += row.Defense_Attack_Speed;
    if (row.Attack_Favorite != 0) sum.secondKind = static_cast<TargetKind>(row.Attack_Favorite);
    if (row.SkillId != 0) sum.bufferId = row.SkillId;
}

}  // namespace

void SceneBattlePolicy::SetCurrRegion(Region* region) {
    m_region = region;
    m_stage = &region->GetStage();
}

// Drops pointers only and destroys nothing; units still waiting in m_left will get no
// TruncateBattleVar from here. The battle power survives, and only BattleCompleted zeroes it.
void SceneBattlePolicy::BattleBegin() {
    for (srt_BattleSort& camp : m_camps) camp.clear();
    m_traps.clear();
    m_guardAreas.clear();
    m_alerts.clear();
    m_bindings.clear();
    m_leaving.clear();
    m_left.clear();
}

void SceneBattlePolicy::BattleCompleted() {
    BattleBegin();
    m_battlePower = {};
}

// ---- Lists

void SceneBattlePolicy::AddBattleSoldier(Camp camp, CBaseSoldier& soldier) {
    side(camp).soldiers.push_back(&soldier);
    // Barracks id 0 means no garrison. Any other soldier stands in two lists, and takeOffLists has
    // to clear both.
    if (const uint16_t barracks = soldier.GetBaseBarrackID()) side(camp).garrisons[barracks].push_back(&soldier);
}

void SceneBattlePolicy::AddBattleHero(Camp camp, CBaseSoldier& hero) {
    side(camp).heroes.push_back(&hero);
    // Such a hero counts as a building in GetBuildingNum, so with no building left and one of
    // these listed the number is 1 and the camp is not razed.
    if (camp == Camp::Defender && hero.presetHp) ++side(camp).presetHeroes;
}

void SceneBattlePolicy::AddBattleBuilding(Camp camp, CBaseBuilding& building) {
    side(camp).buildings.push_back(&building);
}

void SceneBattlePolicy::AddBattleWall(Camp camp, CBaseBuilding& wall) {
    side(camp).walls.push_back(&wall);
}

CBaseObject* SceneBattlePolicy::GetBuilding(Camp camp) const {
    return side(camp).buildings.empty() ? nullptr : side(camp).buildings.front();
}

int SceneBattlePolicy::GetBuildingNum(Camp camp) const {
    return static_cast<int>(side(camp).buildings.size()) + side(camp).presetHeroes;
}

int SceneBattlePolicy::GetObjectNum(Camp camp) const {
    // An empty camp gives 0, because all_of holds for an empty hero list and is negated.
    return std::ranges::any_of(side(camp).soldiers, &CBaseObject::HasHP) ||
           !std::ranges::all_of(side(camp).heroes, &CBaseObject::GetIsDead);
}

CBaseSoldier* SceneBattlePolicy::GetBattleHero(Camp camp, int heroId) const {
    CBaseSoldier* hero = findHero(side(camp).heroes, heroId);
    return hero && hero->HasHP() ? hero : nullptr;
}

CBaseSoldier* SceneBattlePolicy::GetBattleBossHero(int heroId) const {
    return findHero(side(Camp::Defender).heroes, heroId);
}

void SceneBattlePolicy::ClearTargetObject(Camp camp, const CBaseObject* unit) {
    forgetTarget(side(camp).soldiers, unit);
    forgetTarget(side(camp).heroes, unit);
    forgetTarget(side(camp).buildings, unit);
}

// ---- Guard areas

void SceneBattlePolicy::AddAlertBarrack(const CBaseBuilding& building, uint8_t range) {
    constexpr uint8_t kHalfWidthMask = 0x0F;
    // A footprint 6 wide with range 5 gives half 3 and reach 8, measured from the centre at origin
    // + 3.
    const int halfFootprint = building.GetNodeWidth() / 2;
    const T_BarrackParameter area{
        .origin = {static_cast<uint8_t>(building.GetPosX()), static_cast<uint8_t>(building.GetPosY())},
        .reach = static_cast<uint8_t>(halfFootprint + range),
        .halfFootprint = static_cast<uint8_t>(halfFootprint & kHalfWidthMask),
        .halfBase = static_cast<uint8_t>(building.GetBaseWidth() / 2 & kHalfWidthMask),
        .row = building.GetBuildingInfo()};
    // emplace keeps an area already noted for this id; a second call in the same battle changes
    // nothing.
    m_guardAreas.emplace(building.unitId, area);
}

const T_BarrackParameter* SceneBattlePolicy::GetGuardArea(uint16_t buildingId) const {
    return Find(m_guardAreas, buildingId);
}

void SceneBattlePolicy::BarrackAlert(uint16_t buildingId) {
    const T_BarrackParameter* area = GetGuardArea(buildingId);
    if (!area) return;
    // Foes are appended, soldiers before heroes, so ClearAlertFoeman must run between two alerts
    // or units would be listed twice.
    SoldierList& foes = m_alerts[buildingId];
    for (const SoldierList* units : {&GetHumanList(Camp::Attacker), &GetHeroList(Camp::Attacker)}) {
        for (CBaseSoldier* unit : *units)
            if (unit->HasHP() && getObjectRange(m_stage->GetNodeCellPostion(*unit), area->centre()) <= area->reach)
                foes.push_back(unit);
    }
}

void SceneBattlePolicy::ClearAlertFoeman() {
    // Empties the lists but keeps the map entries, so references from GetBarrackFoeman stay valid.
    for (auto& [building, foes] : m_alerts) foes.clear();
}

// ---- Heroes bound to towers

void SceneBattlePolicy::BuildingBindHero(const CBaseObject& tower, int buildingId) {
    const Region::BindLevels* levels = m_region->GetBuildingBindHeroLevelInfo(buildingId);
    if (!levels) return;
    // Starts from zero, so binding the same tower again does not add its levels twice.
    _BindHeroLevelInfo_& sum = GetBuildingBindHero(tower) = {};
    for (const BuildingBindHeroExpLevel& level : *levels)
        if (level.levelInfo) addBindLevel(sum, *level.levelInfo);
}

SceneBattlePolicy::_BindHeroLevelInfo_& SceneBattlePolicy::GetBuildingBindHero(const CBaseObject& tower) {
    // Creates an all-zero entry for a tower without heroes; its mark of 0 makes BuildingCastBuffer
    // return at once.
    return m_bindings[tower.GetPrimaryID()];
}

void SceneBattlePolicy::BuildingCastBuffer(const CBaseObject& tower, bool destroyed) {
    _BindHeroLevelInfo_& binding = GetBuildingBindHero(tower);
    // An unchanged target must not be marked again, or the extra damage would pile up. Destruction
    // passes this test even then, since the mark has to be lifted.
    if (binding.mark == 0 || (!destroyed && tower.target == binding.markedUnit)) return;
    // The old target is relieved before the new one is marked: with mark 20, a change from A to B
    // sends -20 to A and then 20 to B.
    if (CBaseObject* marked = std::exchange(binding.markedUnit, nullptr))
        marked->ModifyLessenDamage(-binding.mark, false);
    if (destroyed || !tower.target || !tower.target->HasHP()) return;
    binding.markedUnit = tower.target;
    binding.markedUnit->ModifyLessenDamage(binding.mark, true);
}

// ---- Leaving the fight

void SceneBattlePolicy::deleteINode(CBaseObject& unit) {
    unit.DropTargets();
    if (unit.camp == Camp::Defender || unit.fighterKind >= FighterKind::Building || unit.spell.lossCounted)
        FreeBattleSort(unit);
}

void SceneBattlePolicy::FreeBattleSort(CBaseObject& unit) {
    unit.DropTargets();
    // The layer doubles as the "already queued" flag, so a unit enters m_leaving once however
    // often this is called. The lists stay untouched here, which lets callers go on iterating over
    // them.
    if (std::exchange(unit.moveLayer, layer::kLeft) != layer::kLeft) m_leaving.push_back(&unit);
}

void SceneBattlePolicy::ClearBattleVar(Camp camp) {
    ClearTargetObject(getEnemyCamp(camp), nullptr);
    for (CBaseSoldier* soldier : side(camp).soldiers) FreeBattleSort(*soldier);
    for (CBaseSoldier* hero : side(camp).heroes) FreeBattleSort(*hero);
    // Resets the whole record, with buildings, walls and the preset count, so takeOffLists finds
    // nothing of the queued units later.
    side(camp).clear();
}

bool SceneBattlePolicy::DealDeletedObject(int tick) {
    bool wallLeft = false;
    for (CBaseObject* unit : m_leaving) {
        // The compound assignment calls takeOffLists for every unit; a short-circuiting || would
        // skip those after the first wall.
        wallLeft |= takeOffLists(*unit);
        m_region->DeleteObject(*unit);
        m_left.push_back({unit, tick});
    }
    m_leaving.clear();
    // Entries are in order of tick, so looking at the front is enough. A unit that left at tick
    // 100 goes at the first call with tick 601 or later; until then, pointers to it remain usable.
    for (; !m_left.empty() && tick - m_left.front().tick >= kStepsBeforeDestruction; m_left.pop_front())
        TruncateBattleVar(*m_left.front().unit);
    return wallLeft;
}

// True for a wall.
bool SceneBattlePolicy::takeOffLists(CBaseObject& unit) {
    srt_BattleSort& camp = side(unit.camp);
    if (unit.IsHero()) {
        // The count falls only if the hero was really on the list, so one cleared out earlier by
        // ClearBattleVar cannot lower the count of the next wave. The test for > 0 keeps the
        // unsigned count from wrapping for attackers, who never raise it.
        if (std::erase(camp.heroes, &unit) != 0 && unit.presetHp && camp.presetHeroes > 0) --camp.presetHeroes;
        return false;
    }
    if (unit.IsSoldier()) {
        std::erase(camp.soldiers, &unit);
        const auto garrison = camp.garrisons.find(static_cast<CBaseSoldier&>(unit).GetBaseBarrackID());
        if (garrison != camp.garrisons.end()) std::erase(garrison->second, &unit);
        return false;
    }
    return std::erase(camp.buildings, &unit) == 0 && std::erase(camp.walls, &unit) != 0;
}

// Most references to a unit lapse by themselves long before this; not so those to one that left alive.
void SceneBattlePolicy::TruncateBattleVar(const CBaseObject& unit) {
    ClearTargetObject(Camp::Defender, &unit);
    ClearTargetObject(Camp::Attacker, &unit);
    // Traps belong to no camp's lists, so ClearTargetObject does not reach their targets.
    forgetTarget(m_traps, &unit);
    std::erase(m_traps, &unit);
    for (auto& [tower, binding] : m_bindings)
        if (binding.markedUnit == &unit) binding.markedUnit = nullptr;
    // The handler comes before the region's deletion because it is given the unit itself.
    if (m_onDestroy) m_onDestroy(unit);
    m_region->DeleteManagerObject(unit);
}
