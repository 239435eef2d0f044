/*
 * Holds the objects of one battle, the obstacle grid and the levels that bound heroes give to
 * towers. The record maps own the objects, while m_buildings, m_soldiers, m_heroes and
 * m_stage.walls only point into them. The Create methods make a record with a new primary id, and
 * the Push methods fill it and, apart from PushHeroBindBuild, can add it to a list. InitRegionInfo
 * has to come first, since its first call allocates the grid and clears everything. A unit leaves
 * by DeleteObject first and DeleteManagerObject after, or the lists would point at a destroyed
 * record.
 */
#include "Battle/Simulation/Region.h"

#include <algorithm>

#include "Battle/Simulation/AStarWalk.h"
#include "Battle/Simulation/HeroOutfit.h"
#include "Data/Lookup.h"
#include "Data/Records/Building.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Soldier.h"
#include "Data/StaticDB.h"
#include "Engine/Log.h"
#include "Net/Messages/Building.h"
#include "Net/Messages/Dungeon.h"

namespace {

constexpr int kFacings = 8;
// Each value lies one above a limit of AStarWalk, so a lone wall counts as a wall and a lone
// building of another kind as blocked.
constexpr uint8_t kWallCell = AStarWalk::kMaxFreeCell + 1;
constexpr uint8_t kBlockedCell = AStarWalk::kMaxWallCell + 1;

// Map units a second, as hundredths of a unit a step.
uint16_t stepSpeed(int speed) {
    // This is the unit that CBaseSoldier::Run reads: at 10 steps a second, a speed of 25 would
    // give 250, or 2.5 units a step. The division drops the remainder.
    return static_cast<uint16_t>(speed * 100 / kStepsPerSecond);
}

uint8_t randomFacing() {
    return static_cast<uint8_t>(BattleRandom(kFacings));
}

bool isHeroSite(const CBaseBuilding* building) {
    return building && building->Is(FighterKind::Building, subtype::kHeroSite);
}

void takeGait(CBaseSoldier& hero, const T_HeroInfo& row) {
    hero.SetMoveSpeed(stepSpeed(row.Move_Speed));
    hero.moveLayer = row.Move_Type;
}

void addBindExp(Region::BindLevels& levels, uint8_t bindKind, uint8_t quality, uint32_t exp) {
    auto entry = std::ranges::find(levels, quality, &BuildingBindHeroExpLevel::heroKind);
    // One entry gathers all heroes of a quality: 100 and then 150 make 250.
    if (entry == levels.end()) entry = levels.emplace(levels.end());
    entry->SetExp(bindKind, quality, entry->exp + exp);
}

template <class Records>
void destroy(Records& records, typename Records::key_type key, const CBaseObject& unit) {
    // The key is passed by value, since erasing destroys the unit it may come from. The address is
    // compared so that another object stored under the same key survives.
    if (const auto found = records.find(key); found != records.end() && &found->second == &unit) records.erase(found);
}

}  // namespace

void Region::InitRegionInfo(int areaId) {
    // Only the first call clears; a later change of area keeps the objects and the grid until
    // ClearRegionInfo.
    if (m_grid.empty()) {
        m_grid.resize(kGridCells);
        ClearRegionInfo();
    }
    if (areaId == m_areaId) return;
    m_areaId = static_cast<uint8_t>(areaId);
    const CBaseAreaInfo* area = SceneMap::Instance()->GetAreaInfo(areaId);
    if (!area) engine::reportMissing("battle area", std::to_string(areaId));
    SetAreaInfo(area);
}

void Region::ClearRegionInfo() {
    m_buildings.clear();
    m_soldiers.clear();
    m_heroes.clear();
    ClearBaseObject();
    m_bindLevels.clear();
    m_stage.walls.clear();
    // SetObstacleInfo adds to what a cell holds, so the grid must start again from 0.
    std::ranges::fill(m_grid, 0);
}

void Region::ClearBaseObject() {
    m_buildingRecords.clear();
    m_soldierRecords.clear();
    m_defenderHeroes.clear();
    m_lastPrimaryId = kIdBeforeFirst;
    m_attackerHeroPower = 0;
    m_attackerHeroLevels = 0;
}

// ---- Buildings

CBaseBuilding* Region::CreateBaseBuilding(int buildingId) {
    // A known id gives the same record again, with a new primary id. Pointers to records are kept
    // in lists, so the map must not move its elements.
    CBaseBuilding& building = m_buildingRecords[buildingId];
    building.SetPrimaryID(++m_lastPrimaryId);
    return &building;
}

CBaseBuilding* Region::GetBaseBuilding(int buildingId) {
    const auto found = m_buildingRecords.find(buildingId);
    return found != m_buildingRecords.end() ? &found->second : nullptr;
}

CBaseBuilding* Region::PushDefenderBuilding(CBaseBuilding* building, const EctypeBuilding* record, GameObject* object) {
    if (!building || !record) return nullptr;
    // A building that is sent twice is replaced.
    if (std::erase(m_buildings, building) != 0) RemoveBuilding(*building);
    building->storedValue = record->stored;
    building->setPosition(record->x, record->y);
    building->staticId = record->baseId;
    building->level = static_cast<uint8_t>(record->levelIndex + 1);
    building->unitId = record->buildingId;
    building->SetGameObject(object);
    AddBuildingInfo(*building);
    return building;
}

void Region::AddBuildingInfo(CBaseBuilding& building) {
    building.SetBuildingInfo(StaticDB::Instance()->GetBuildInfo(building.staticId));
    building.levelRow = StaticDB::Instance()->GetBuildLvlInfo(building.staticId, building.level);
    // Without a level row the building stays out of the list and the grid, though its record
    // remains.
    if (!building.levelRow) return;
    building.SetRatings(*building.levelRow);
    SetObstacleInfo(building, true);
    m_buildings.push_back(&building);
}

// Overlapping footprints add up, modulo 256.
void Region::SetObstacleInfo(CBaseBuilding& building, bool add) {
    if (building.GetType() == FighterKind::Trap) return;
    const bool isWall = building.Is(FighterKind::Defence, subtype::kWall);
    const int value = isWall ? kWallCell : kBlockedCell;
    const point origin = building.GetPos();
    const int width = building.GetNodeWidth();
    for (int row = 0; row < width; ++row) {
        for (int column = 0; column < width; ++column) {
            const int index = CellIndex(origin.x + column, origin.y + row);
            if (index < 0 || index >= std::ssize(m_grid)) continue;
            // Adding and subtracting the same value lets overlaps be undone: a cell shared by a
            // wall and a tower holds both values, and taking the tower away leaves kWallCell. The
            // origin and width must therefore be the same at both calls.
            m_grid[index] = static_cast<uint8_t>(m_grid[index] + (add ? value : -value));
            if (isWall && add) m_stage.walls[index] = &building;
            if (isWall && !add) m_stage.walls.erase(index);
        }
    }
}

// x and y are a place on the map, not a cell. -1 stands for a place beyond the grid or a grid that
// is not allocated yet.
int Region::GetObstacleInfo(uint16_t x, uint16_t y) const {
    const point cell = m_stage.GetCellPosition({x, y});
    if (m_grid.empty() || cell.x < 0 || cell.x >= kGridSize || cell.y >= kGridSize) return -1;
    return m_grid[CellIndex(cell.x, cell.y)];
}

// ---- Soldiers

CBaseSoldier* Region::CreateBaseSoldier() {
    // One counter numbers buildings, soldiers and heroes. Another increment at the top would wrap
    // to 0, so no soldier is made.
    if (m_lastPrimaryId == UINT16_MAX) return nullptr;
    CBaseSoldier& soldier = m_soldierRecords[++m_lastPrimaryId];
    soldier.SetPrimaryID(m_lastPrimaryId);
    return &soldier;
}

CBaseSoldier* Region::PushSoldier(uint16_t buildingId, uint16_t soldierId, uint8_t level, GameObject* object) {
    CBaseSoldier* soldier = CreateBaseSoldier();
    if (!soldier) return nullptr;
    if (const CBaseBuilding* barracks = GetBaseBuilding(buildingId)) {
        const engine::Point place = m_stage.GetRandomPositionByNode(*barracks);
        soldier->setPosition(place.x, place.y);
    }
    soldier->facing = randomFacing();
    soldier->staticId = soldierId;
    soldier->level = level;
    soldier->unitId = soldier->GetPrimaryID();
    soldier->SetGameObject(object);
    soldier->SetBaseBarrackID(buildingId);
    AddSoldierInfo(*soldier);
    return soldier;
}

void Region::AddSoldierInfo(CBaseSoldier& soldier) {
    StaticDB& db = *StaticDB::Instance();
    soldier.SetType(E_GameObjectType::Soldier);
    // Unlike a building, a soldier without table rows still joins the list, with the values it
    // has.
    if (const T_SoldierInfo* row = db.GetSoldierInfo(soldier.staticId)) {
        soldier.SetMoveSpeed(stepSpeed(row->Move_Speed));
        soldier.moveLayer = row->Move_Type;
    }
    if (const T_SoldierLvlInfo* row = db.GetSoldierLvlInfo(static_cast<uint8_t>(soldier.staticId), soldier.level))
        soldier.SetRatings(*row);
    m_soldiers.push_back(&soldier);
}

// ---- Heroes

CBaseSoldier& Region::CreateBaseHero(int heroUniqueId, Camp camp) {
    CBaseSoldier& hero = m_soldierRecords[++m_lastPrimaryId];
    // Only defenders are entered here, so GetBaseHero does not find attackers. A second defender
    // with the same unique id takes over the entry, while the first record remains.
    if (camp == Camp::Defender) m_defenderHeroes[heroUniqueId] = m_lastPrimaryId;
    hero.camp = camp;
    hero.SetPrimaryID(m_lastPrimaryId);
    return hero;
}

uint16_t Region::GetDefenderHeroPrimaryID(int heroUniqueId) const {
    return ValueOr(m_defenderHeroes, heroUniqueId, 0);
}

CBaseSoldier* Region::GetBaseHero(int heroUniqueId) {
    const auto found = m_soldierRecords.find(GetDefenderHeroPrimaryID(heroUniqueId));
    return found != m_soldierRecords.end() ? &found->second : nullptr;
}

CBaseSoldier* Region::PushAttackerHero(const ZT_Hero_Data& data, GameObject* object) {
    CBaseSoldier& hero = CreateBaseHero(data.uniqueId, Camp::Attacker);
    // There are three cases: an unknown building leaves the hero without a site, a hero site is
    // taken, and any other building turns the hero away before it joins m_heroes.
    if (const CBaseBuilding* site = data.siteBuilding != 0 ? GetBaseBuilding(data.siteBuilding) : nullptr) {
        if (!isHeroSite(site)) return nullptr;
        hero.SetHeroSiteID(data.siteBuilding);
    }
    hero.SetIdentity(data);
    hero.facing = randomFacing();
    hero.SetGameObject(object);
    // Must precede Posy, which compares the natural skill set here with the talent's.
    AddHeroInfo(hero);
    outfit::Posy(hero, data);
    return &hero;
}

CBaseSoldier* Region::PushDefenderHero(const ZT_Hero_Data& data, GameObject* object) {
    CBaseSoldier& hero = CreateBaseHero(data.uniqueId, Camp::Defender);
    hero.SetIdentity(data);
    if (const CBaseBuilding* site = GetBaseBuilding(data.siteBuilding); isHeroSite(site)) {
        hero.SetHeroSiteID(data.siteBuilding);
        const engine::Point place = m_stage.GetRandomPositionByNode(*site);
        hero.setPosition(place.x, place.y);
        hero.facing = randomFacing();
    }
    hero.SetGameObject(object);
    AddHeroInfo(hero);
    outfit::Posy(hero, data);
    return &hero;
}

CBaseSoldier* Region::PushHeroBindBuild(const ZT_Hero_Data& data, GameObject* object) {
    CBaseSoldier& hero = CreateBaseHero(data.uniqueId, Camp::Defender);
    hero.SetHeroSiteID(data.siteBuilding);
    hero.SetIdentity(data);
    hero.SetGameObject(object);
    // This hero takes only its gait and stays out of m_heroes, so Walk does not move it.
    // GetBaseHero can still find it for the tower bindings.
    if (const T_HeroInfo* row = StaticDB::Instance()->GetHeroInfo(hero.staticId)) takeGait(hero, *row);
    return &hero;
}

void Region::AddHeroInfo(CBaseSoldier& hero) {
    if (const T_HeroInfo* row = StaticDB::Instance()->GetHeroInfo(hero.staticId)) {
        takeGait(hero, *row);
        hero.SetNaturalSkillID(row->Natural);
        hero.SetRatings(*row);
    }
    m_heroes.push_back(&hero);
}

// ---- Heroes bound to towers

std::optional<uint8_t> Region::bindKindOf(int buildingId) {
    const CBaseBuilding* tower = GetBaseBuilding(buildingId);
    switch (tower ? tower->GetSubType() : 0) {
        case subtype::kArrowTower: return 0;
        case subtype::kCannonTower: return 1;
        case subtype::kMagicTower: return 2;
        default: return std::nullopt;
    }
}

void Region::Server_RespBuildingBindHero(const MSG_RESP_BUILDINGBINDHERO& msg) {
    StaticDB& db = *StaticDB::Instance();
    for (const MSG_BUILDINGBINDHERO& binding : Received(msg, msg.towers, msg.count)) {
        const std::optional<uint8_t> bindKind = bindKindOf(binding.buildingId);
        if (!bindKind) continue;
        // Starts from empty, so a repeated message replaces the experience instead of adding to
        // it.
        BindLevels& levels = m_bindLevels[binding.buildingId] = {};
        for (const uint8_t heroId : binding.heroes()) {
            const CBaseSoldier* hero = GetBaseHero(heroId);
            if (const T_HeroInfo* row = hero ? db.GetHeroInfo(hero->staticId) : nullptr)
                addBindExp(levels, *bindKind, row->Quality,
                           db.GetHeroBindBuildingExp(hero->GetSkillLevel(), hero->level));
        }
    }
}

void Region::AddBuildingBindHeroLevel(const MSG_RESP_ECTYPE_BUILDING_PLUS& msg) {
    for (const EctypeBuildingPlus& binding : Received(msg, msg.entries, msg.count)) {
        const std::optional<uint8_t> bindKind = bindKindOf(binding.buildingId);
        if (!bindKind) continue;
        BindLevels& levels = m_bindLevels[binding.buildingId] = {};
        // The index is the quality, and 0 means no entry: levels 0, 3, 0 give one entry, quality 1
        // at level 3.
        for (uint8_t quality = 0; quality < std::size(binding.levels); ++quality)
            if (binding.levels[quality] != 0)
                levels.emplace_back().SetLevel(*bindKind, quality, binding.levels[quality]);
    }
}

const Region::BindLevels* Region::GetBuildingBindHeroLevelInfo(int buildingId) const {
    return Find(m_bindLevels, buildingId);
}

// ---- The battle

void Region::Walk() {
    for (CBaseSoldier* soldier : m_soldiers) soldier->Run();
    for (CBaseSoldier* hero : m_heroes) hero->Run();
}

point Region::GetRandPos() {
    const bool alongY = BattleRandom(2) != 0;
    const int depth = BattleRandom(4);
    // A draw of 0 or 1 picks one of the two lines at the near edge, 2 or 3 the last line at the
    // far one.
    const int edge = depth <= 1 ? depth : kGridSize - 1;
    const int along = BattleRandom(kGridSize);
    return alongY ? point(edge, along) : point(along, edge);
}

point Region::GetRandPos2(point edge) {
    constexpr int kScatter = 2;
    // Finds the coordinate that runs along the edge: (1, 20) has x at the edge, so y moves to
    // somewhere from 18 to 22. In a corner it is y that moves.
    int16_t& along = edge.x > 1 && edge.x < kGridSize - 2 ? edge.x : edge.y;
    along = static_cast<int16_t>(std::clamp(along + BattleRandom(2 * kScatter + 1) - kScatter, 0, kGridSize - 1));
    return edge;
}

// Leaves the record alive, so pointers to the unit stay valid until DeleteManagerObject.
void Region::DeleteObject(const CBaseObject& unit) {
    if (unit.IsBuilding()) std::erase(m_buildings, &unit);
    if (unit.IsSoldier()) std::erase(m_soldiers, &unit);
    if (unit.IsHero()) std::erase(m_heroes, &unit);
}

void Region::DeleteManagerObject(const CBaseObject& unit) {
    if (unit.IsBuilding()) {
        // The wall cells point at the building, so they go before it. The grid is not changed
        // here; SetObstacleInfo does that.
        std::erase_if(m_stage.walls, [&](const auto& cell) { return cell.second == &unit; });
        destroy(m_buildingRecords, unit.unitId, unit);
    } else {
        destroy(m_soldierRecords, unit.GetPrimaryID(), unit);
    }
}
