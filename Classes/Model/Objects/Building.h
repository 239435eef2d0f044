// A building of some city: its level, its running job, and what it holds.
#pragma once

#include "Data/RecordsFwd.h"
#include "Model/Objects/GameObject.h"

// The table's "Type".
enum class BuildingClass { Ordinary = 0, Defence = 1, Decoration = 2, Obstacle = 3, Trap = 4, Unknown = -1 };

// The table's "Type" times 100 plus its "SubType".
enum class BuildingKind {
    CityCenter = 1,
    HeroHall = 2,
    Barracks = 3,
    MoneyMine = 4,
    CrystalMine = 5,
    MoneyStorage = 6,
    CrystalStorage = 7,
    Arena = 8,
    PropsHouse = 9,
    HeroSite = 10,
    Training = 11,
    GuildHouse = 13,
    CrystalShop = 14,
    EquipmentHouse = 15,
    ArrowTower = 102,
    MagicTower = 103,
    Wall = 104,
    CannonTower = 105,
    SmallSign = 206,
    LargeSign = 207,
    Totem = 406,
    Unknown = -1,
};

BuildingKind KindOf(const T_BuildInfo* info);

class Building : public GameObject {
public:
    static constexpr int kNoHero = -1;

    Building() : GameObject(E_GameObjectType::Building) {}

    void SetBaseID(uint16_t baseId) override;
    // From 1; 0 until its construction is finished.
    void SetLvl(uint8_t level);
    uint8_t GetLvl() const { return m_level; }
    const T_BuildInfo* GetBuildInfo() const { return m_info; }
    // Null at level 0.
    const T_BuildLvlInfo* GetLvlInfo() const { return m_levelInfo; }

    BuildingClass GetClass() const;
    BuildingKind GetKind() const { return KindOf(m_info); }
    bool Is(BuildingKind kind) const { return GetKind() == kind; }
    bool IsMine() const { return Is(BuildingKind::MoneyMine) || Is(BuildingKind::CrystalMine); }
    bool IsSign() const { return Is(BuildingKind::SmallSign) || Is(BuildingKind::LargeSign); }
    bool HoldsHero() const { return Is(BuildingKind::HeroSite) || Is(BuildingKind::Totem); }
    bool TakesBoundHeroes() const;
    bool IsMovable() const { return GetClass() != BuildingClass::Obstacle; }

    // ---- The job: construction, upgrade, removal or, with a negative time, repair

    // A job of 0 seconds leaves the building idle.
    void StartJob(int seconds);
    bool IsIdle() const { return m_idle; }
    float GetSpareTime() const { return m_spareTime; }
    // A job is running and has time left: it can be sped up.
    bool IsWorking() const { return !m_idle && m_spareTime > 0; }
    unsigned GetSpareTotalTime() const;

    // ---- What it holds: a resource, or for a hero site or totem the id of its hero

    // Also starts the production afresh.
    void SetStored(int amount);
    int GetStored() const { return static_cast<int>(m_stored); }
    int GetCapacity() const;
    bool IsCollectable() const { return m_collectable; }

    void Update(float dt);

private:
    void countDown(float dt);
    void produce(float dt);

    const T_BuildInfo* m_info = nullptr;
    const T_BuildLvlInfo* m_levelInfo = nullptr;
    float m_spareTime = 0;
    int m_totalTime = 0;
    float m_stored = -1;
    float m_productionTimer = 0;
    uint8_t m_level = 0;
    bool m_skipsTick = false;  // part of the next tick's time had passed before the job began
    bool m_idle = true;
    bool m_collectable = false;
};

// The building that a node shows; null for anything else.
Building* BuildingOf(INode* node);

// The level that a tower reaches through the bound heroes of one quality.
struct BuildingBindHeroExpLevel {
    void SetExp(uint8_t towerKind, uint8_t quality, uint32_t experience);
    void SetLevel(uint8_t towerKind, uint8_t quality, uint8_t level);

    uint32_t exp = 0;
    const T_BuildingBindHeroLevelInfo* levelInfo = nullptr;
    uint8_t buildingKind = 0;
    uint8_t heroKind = 0;
};
