// The battle's working lists, and every choice of a target. Lists keep the order of entry, and every scan follows it.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <utility>

#include "Battle/Simulation/BattleTypes.h"
#include "Engine/Geometry.h"

class CBaseBuilding;
class Region;
class SceneStage;
struct T_BuildInfo;

// A request for a target.
struct T_PolicyParameter {
    // With the unit's own layers and ranges.
    static T_PolicyParameter For(const CBaseObject& unit, TargetKind kind);

    const CBaseObject* asker = nullptr;
    uint8_t layers = 0;
    TargetKind kind = TargetKind::Anything;
    uint8_t minRange = 0;
    uint8_t maxRange = 0;
    uint8_t categories = 0;  // for Anything and Random
};

// The ground that the soldiers of a barracks, or the hero of a site, defend.
struct T_BarrackParameter {
    point centre() const { return {origin.x + halfFootprint, origin.y + halfFootprint}; }

    point origin;
    uint8_t reach = 0;
    uint8_t halfFootprint = 0;
    uint8_t halfBase = 0;
    const T_BuildInfo* row = nullptr;
};

// One camp.
struct srt_BattleSort {
    void clear() { *this = {}; }

    std::map<uint16_t, SoldierList> garrisons;  // by barracks
    SoldierList soldiers;
    SoldierList heroes;
    UnitList buildings;
    UnitList walls;
    uint8_t presetHeroes = 0;
};

class SceneBattlePolicy {
public:
    // What the heroes bound to a tower lend it. Unless named otherwise, in percent.
    struct _BindHeroLevelInfo_ {
        CBaseObject* markedUnit = nullptr;
        int8_t shells = 0;  // of a salvo
        int32_t extraTargets = 0;
        TargetKind secondKind = TargetKind::Anything;
        int32_t hp = 0;
        int32_t rangeCells = 0;
        int32_t damageToHeroes = 0;
        int32_t mark = 0;  // more damage taken by the tower's target
        int32_t splashCells = 0;
        int32_t salvoChance = 0;
        int32_t attack = 0;
        int32_t attackSpeed = 0;
        int32_t bufferId = 0;
    };

    static constexpr int kFarthest = 99999;

    // The distance between two cells, or two map positions, rounded down.
    static int getObjectRange(point a, point b);
    static int getObjectRange(engine::Point a, engine::Point b);
    static bool SortOrderByHPScale(const CBaseObject* a, const CBaseObject* b);
    static bool GetTrapDetonate(const CBaseObject& trap, point cell);

    void SetCurrRegion(Region* region);
    void BattleBegin();
    void BattleCompleted();
    void SetBattlePower(Camp camp, uint32_t power) { m_battlePower[static_cast<size_t>(camp)] = power; }
    uint32_t GetBattlePower(Camp camp) const { return m_battlePower[static_cast<size_t>(camp)]; }

    // ---- Lists

    void AddBattleSoldier(Camp camp, CBaseSoldier& soldier);
    void AddBattleHero(Camp camp, CBaseSoldier& hero);
    void AddBattleBuilding(Camp camp, CBaseBuilding& building);
    void AddBattleWall(Camp camp, CBaseBuilding& wall);
    void AddTrapObject(CBaseBuilding& trap) { m_traps.push_back(&trap); }
    void DelTrapObject(const CBaseBuilding& trap) { std::erase(m_traps, &trap); }

    const SoldierList& GetHumanList(Camp camp) const { return side(camp).soldiers; }
    const SoldierList& GetHeroList(Camp camp) const { return side(camp).heroes; }
    const UnitList& GetFortification(Camp camp) const { return side(camp).buildings; }
    const UnitList& GetWallList(Camp camp) const { return side(camp).walls; }
    const std::vector<CBaseBuilding*>& GetTrapObject() const { return m_traps; }
    int GetTrapObjectNum() const { return static_cast<int>(m_traps.size()); }
    const std::map<uint16_t, SoldierList>& GetBarrack() const { return side(Camp::Defender).garrisons; }
    // The camp's first building, or null.
    CBaseObject* GetBuilding(Camp camp) const;
    // A defending boss counts as one.
    int GetBuildingNum(Camp camp) const;
    // 1 while a soldier or a hero of the camp lives, else 0.
    int GetObjectNum(Camp camp) const;
    // Null once it has fallen.
    CBaseSoldier* GetBattleHero(Camp camp, int heroId) const;
    CBaseSoldier* GetBattleBossHero(int heroId) const;

    // ---- Target choice

    // Searches `camp`. For walls, `cell` asks for the wall that stands there.
    CBaseObject* GetAttackNode(Camp camp, const T_PolicyParameter& request, const point* cell = nullptr) const;
    // The nearest of `units` that is nearer than `best`; but the scan ends at the first one within the max range.
    CBaseObject* getBaseSoldier(const T_PolicyParameter& request, const SoldierList& units, int& best) const;
    // The camp's units forget this target; with null, whatever their targets are.
    void ClearTargetObject(Camp camp, const CBaseObject* unit);

    // ---- Guard areas

    void AddAlertBarrack(const CBaseBuilding& building, uint8_t range);
    const T_BarrackParameter* GetGuardArea(uint16_t buildingId) const;
    // Notes the attackers inside the area.
    void BarrackAlert(uint16_t buildingId);
    const SoldierList& GetBarrackFoeman(uint16_t buildingId) { return m_alerts[buildingId]; }
    void ClearAlertFoeman();

    // ---- Heroes bound to towers

    void BuildingBindHero(const CBaseObject& tower, int buildingId);
    _BindHeroLevelInfo_& GetBuildingBindHero(const CBaseObject& tower);
    // Moves the tower's mark to its present target, or lifts it.
    void BuildingCastBuffer(const CBaseObject& tower, bool destroyed);

    // ---- Leaving the fight

    // A fallen attacker stays in the lists, where a spell may raise it, unless its loss was already counted.
    void deleteINode(CBaseObject& unit);
    void FreeBattleSort(CBaseObject& unit);
    // Takes all of the camp's soldiers and heroes out.
    void ClearBattleVar(Camp camp);
    // Takes the leaving units off the lists, and destroys those that left long ago. True when a wall has left.
    bool DealDeletedObject(int tick);
    // Told of each unit just before it is destroyed.
    void SetDestroyHandler(std::function<void(const CBaseObject&)> handler) { m_onDestroy = std::move(handler); }

private:
    struct Departed {
        CBaseObject* unit;
        int tick;
    };

    srt_BattleSort& side(Camp camp) { return m_camps[static_cast<size_t>(camp)]; }
    const srt_BattleSort& side(Camp camp) const { return m_camps[static_cast<size_t>(camp)]; }

    CBaseObject* search(Camp camp, const T_PolicyParameter& request, const point* cell) const;
    CBaseObject* nearestOfAll(const srt_BattleSort& camp, const T_PolicyParameter& request) const;
    template <class Wanted>
    CBaseObject* nearestBuilding(const T_PolicyParameter& request, const UnitList& buildings, int& best,
                                 Wanted wanted) const;
    CBaseObject* weakest(const srt_BattleSort& camp, const T_PolicyParameter& request) const;
    CBaseObject* getRandObject(const srt_BattleSort& camp, const T_PolicyParameter& request) const;
    bool takeOffLists(CBaseObject& unit);
    void TruncateBattleVar(const CBaseObject& unit);

    Region* m_region = nullptr;
    const SceneStage* m_stage = nullptr;
    std::array<uint32_t, 2> m_battlePower{};
    std::array<srt_BattleSort, 2> m_camps;
    std::vector<CBaseBuilding*> m_traps;
    std::map<uint16_t, T_BarrackParameter> m_guardAreas;
    std::map<uint16_t, SoldierList> m_alerts;
    std::map<uint16_t, _BindHeroLevelInfo_> m_bindings;  // by the tower's primary id
    UnitList m_leaving;
    std::deque<Departed> m_left;
    std::function<void(const CBaseObject&)> m_onDestroy;
};
