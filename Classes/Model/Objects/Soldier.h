// One soldier on a map.
#pragma once

#include "Model/Objects/GameObject.h"

struct T_SoldierInfo;

class Soldier : public Creature {
public:
    Soldier() : Creature(E_GameObjectType::Soldier) {}

    void SetBaseID(uint16_t baseId) override;
    const T_SoldierInfo* GetSoldierInfo() const { return m_info; }

    void SetBuildingId(int buildingId) { m_buildingId = buildingId; }
    int GetBuildingId() const { return m_buildingId; }

private:
    int m_buildingId = 0;
    const T_SoldierInfo* m_info = nullptr;
};

// One kind of soldier housed in a building.
struct T_CompleteSoldierInfo {
    void SetSoldierNum(int number) { count = number; }

    uint16_t soldierId = 0;
    int count = 0;
};
