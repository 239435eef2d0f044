// A building, wall or trap in battle.
#pragma once

#include "Battle/Simulation/CBaseObject.h"

class CBaseBuilding : public CBaseObject {
public:
    CBaseBuilding() { SetType(E_GameObjectType::Building); }

    void SetBuildingInfo(const T_BuildInfo* row) { m_buildingRow = row; }
    const T_BuildInfo* GetBuildingInfo() const { return m_buildingRow; }
    FighterKind GetType() const;
    uint8_t GetSubType() const;
    bool Is(FighterKind type, uint8_t wantedSubType) const;
    // Ornaments and obstacles only stand in the way.
    bool IsCombatant() const;
    // Its soldiers or its hero defend the ground around it.
    bool KeepsGuard() const;
    // Takes all fighting values but the hit points from the level row.
    void Arm();

    // A hidden building only lends its guard area to the hero on it.
    void SetShow(bool show) { m_show = show; }
    bool GetShow() const { return m_show; }
    void SetSkillID(uint16_t id) { m_skillId = id; }
    uint16_t GetSkillID() const { return m_skillId; }

    int32_t storedValue = 0;  // its resources, or the id of the hero that it holds
    int32_t plundered = 0;

private:
    bool m_show = true;
    uint16_t m_skillId = 0;
};
