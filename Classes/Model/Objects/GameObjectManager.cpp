/*
 * Creates records by type and keeps each in a map from its raw pointer to its owner, so callers
 * hold plain pointers that stay valid until DestoryObject. Buildings, soldiers and heroes are
 * checked against their tables before anything is allocated. NewBuilding goes through the same
 * path and then fills in what a placed building needs.
 */
#include "Model/Objects/GameObjectManager.h"

#include "Model/Objects/NewBuilding.h"

#include <algorithm>

#include "Data/Records/Building.h"
#include "Data/StaticDB.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Objects/Soldier.h"
#include "SandTable/SandTableField.h"

GameObjectManager* GameObjectManager::Instance() {
    static auto* instance = new GameObjectManager;
    return instance;
}

template <class Record>
Record* GameObjectManager::create(uint16_t baseId) {
    auto owned = std::make_unique<Record>();
    Record* record = owned.get();
    record->SetBaseID(baseId);
    m_live.emplace(record, std::move(owned));
    return record;
}

GameObject* GameObjectManager::CreateObject(E_GameObjectType type, uint16_t baseId) {
    switch (type) {
        case E_GameObjectType::Building: return CreateBuilding(baseId);
        case E_GameObjectType::Soldier: return CreateSoldier(baseId);
        case E_GameObjectType::Hero: return CreateHero(baseId);
        case E_GameObjectType::Magic: return create<Magic>(baseId);
        case E_GameObjectType::SandTableField: return create<SandTableField>(baseId);
        // None and Creature end up here too, so a caller must expect null.
        default: return nullptr;
    }
}

Building* GameObjectManager::CreateBuilding(uint16_t baseId) {
    return StaticDB::Instance()->GetBuildInfo(baseId) ? create<Building>(baseId) : nullptr;
}

Soldier* GameObjectManager::CreateSoldier(uint16_t baseId) {
    return StaticDB::Instance()->GetSoldierInfo(baseId) ? create<Soldier>(baseId) : nullptr;
}

Hero* GameObjectManager::CreateHero(uint16_t baseId) {
    return StaticDB::Instance()->GetHeroInfo(baseId) ? create<Hero>(baseId) : nullptr;
}

int GameObjectManager::DestoryObject(GameObject* object) {
    // Erasing by key doesn't read through the pointer, so one whose record is already gone does no
    // harm here. Erasing the entry also deletes the record.
    return static_cast<int>(m_live.erase(object));
}

Building* NewBuilding(uint16_t baseId, int buildingId, int level, uint16_t x, uint16_t y) {
    Building* building = GameObjectManager::Instance()->CreateBuilding(baseId);
    if (!building) return nullptr;
    building->SetID(buildingId);
    building->SetPos(x, y);
    // The building's table row exists, as CreateBuilding has just checked it. The clamp comes
    // before the narrowing, so with 10 levels a level of 12 becomes 10, and -1 becomes 0 instead
    // of 255.
    building->SetLvl(static_cast<uint8_t>(std::clamp<int>(level, 0, building->GetBuildInfo()->LevelCount)));
    return building;
}
