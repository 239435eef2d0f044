// Makes, owns and deletes the records of everything that stands on a map.
#pragma once

#include <memory>
#include <unordered_map>

#include "Model/Objects/GameObject.h"

class Building;
class Hero;
class Soldier;

class GameObjectManager {
public:
    static GameObjectManager* Instance();

    // Null for an id that the type's table lacks; a spell needs no row.
    GameObject* CreateObject(E_GameObjectType type, uint16_t baseId);
    Building* CreateBuilding(uint16_t baseId);
    Soldier* CreateSoldier(uint16_t baseId);
    Hero* CreateHero(uint16_t baseId);

    // 1 when the record was alive; anything else, null included, is ignored and gives 0.
    int DestoryObject(GameObject* object);
    bool IsAlive(GameObject* object) const { return m_live.contains(object); }

private:
    template <class Record>
    Record* create(uint16_t baseId);

    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> m_live;
};
