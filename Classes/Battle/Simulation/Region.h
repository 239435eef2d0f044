// Owns everything that takes part in a battle, in the order of its entry, and the obstacle grid.
#pragma once

#include <map>
#include <optional>

#include "Battle/Simulation/CBaseBuilding.h"
#include "Battle/Simulation/CBaseSoldier.h"
#include "Battle/Simulation/SceneStage.h"
#include "Model/Objects/Building.h"
#include "Net/Messages/Fwd.h"

struct EctypeBuilding;

class Region {
public:
    using BindLevels = std::vector<BuildingBindHeroExpLevel>;

    // Chooses the map. Units that are already registered stay.
    void InitRegionInfo(int areaId);
    void SetAreaInfo(const CBaseAreaInfo* area) { m_stage.SetAreaInfo(area); }
    void ClearRegionInfo();
    void BattleCompleted() { ClearRegionInfo(); }
    const SceneStage& GetStage() const { return m_stage; }

    // ---- Entry. The game object may be null.

    CBaseBuilding* CreateBaseBuilding(int buildingId);
    CBaseBuilding* PushDefenderBuilding(CBaseBuilding* building, const EctypeBuilding* record, GameObject* object);
    // Null once the primary ids have run out.
    CBaseSoldier* PushSoldier(uint16_t buildingId, uint16_t soldierId, uint8_t level, GameObject* object);
    // Null when the hero's site is a building of another kind.
    CBaseSoldier* PushAttackerHero(const ZT_Hero_Data& data, GameObject* object);
    CBaseSoldier* PushDefenderHero(const ZT_Hero_Data& data, GameObject* object);
    // A hero that stays inside its tower or totem.
    CBaseSoldier* PushHeroBindBuild(const ZT_Hero_Data& data, GameObject* object);

    // ---- Look-up

    CBaseBuilding* GetBaseBuilding(int buildingId);
    uint16_t GetDefenderHeroPrimaryID(int heroUniqueId) const;
    // Defenders only.
    CBaseSoldier* GetBaseHero(int heroUniqueId);
    const std::vector<CBaseBuilding*>& GetBuildingList() const { return m_buildings; }
    const SoldierList& GetSoldiersList() const { return m_soldiers; }
    const SoldierList& GetHeroList() const { return m_heroes; }
    // Null before the first map is chosen.
    const uint8_t* GetObstacle() const { return m_grid.empty() ? nullptr : m_grid.data(); }
    // The cell value under a map position; -1 outside.
    int GetObstacleInfo(uint16_t x, uint16_t y) const;

    void SetAttackerHeroBattlePower(uint32_t power) { m_attackerHeroPower = power; }
    uint32_t GetAttackerHeroBattlePower() const { return m_attackerHeroPower; }
    void SetAttackerHeroLevel(int levels) { m_attackerHeroLevels = levels; }
    int GetAttackerHeroLevel() const { return m_attackerHeroLevels; }

    // ---- Heroes bound to towers

    void Server_RespBuildingBindHero(const MSG_RESP_BUILDINGBINDHERO& msg);
    void AddBuildingBindHeroLevel(const MSG_RESP_ECTYPE_BUILDING_PLUS& msg);
    const BindLevels* GetBuildingBindHeroLevelInfo(int buildingId) const;

    // ---- The battle

    // One step of every soldier, then of every hero.
    void Walk();
    // A cell on the grid's edge where a wave arrives, and one beside it for each of its units.
    static point GetRandPos();
    static point GetRandPos2(point edge);

    // Frees a building's cells.
    void RemoveBuilding(CBaseBuilding& building) { SetObstacleInfo(building, false); }
    // Takes the unit off its list.
    void DeleteObject(const CBaseObject& unit);
    // Destroys the unit.
    void DeleteManagerObject(const CBaseObject& unit);

private:
    static constexpr uint16_t kIdBeforeFirst = 50;

    CBaseSoldier* CreateBaseSoldier();
    CBaseSoldier& CreateBaseHero(int heroUniqueId, Camp camp);
    void AddSoldierInfo(CBaseSoldier& soldier);
    void AddHeroInfo(CBaseSoldier& hero);
    void AddBuildingInfo(CBaseBuilding& building);
    void SetObstacleInfo(CBaseBuilding& building, bool add);
    void ClearBaseObject();
    std::optional<uint8_t> bindKindOf(int buildingId);

    SceneStage m_stage;
    uint32_t m_attackerHeroPower = 0;
    int m_attackerHeroLevels = 0;
    std::vector<uint8_t> m_grid;
    std::vector<CBaseBuilding*> m_buildings;
    SoldierList m_soldiers;
    SoldierList m_heroes;
    std::map<int, BindLevels> m_bindLevels;  // by building id
    uint16_t m_lastPrimaryId = kIdBeforeFirst;
    uint8_t m_areaId = 0;
    std::map<int, CBaseBuilding> m_buildingRecords;     // by building id
    std::map<uint16_t, CBaseSoldier> m_soldierRecords;  // soldiers and heroes, by primary id
    std::map<int, uint16_t> m_defenderHeroes;           // unique id -> primary id
};
