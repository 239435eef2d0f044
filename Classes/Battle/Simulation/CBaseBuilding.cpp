/*
 * Tells what kind of building a unit is from its table row, and copies the fighting values of its
 * level row into the fields shared by all units.
 */
#include "Battle/Simulation/CBaseBuilding.h"

#include "Data/Records/Building.h"

FighterKind CBaseBuilding::GetType() const {
    // Without a row the type is Building with subtype 0, which matches none of the named subtypes.
    return static_cast<FighterKind>(m_buildingRow ? m_buildingRow->Type : 0);
}

uint8_t CBaseBuilding::GetSubType() const {
    return m_buildingRow ? m_buildingRow->SubType : 0;
}

bool CBaseBuilding::Is(FighterKind type, uint8_t wantedSubType) const {
    // Reads the row directly and so works before Arm, unlike IsWall, which needs the copied
    // fields.
    return GetType() == type && GetSubType() == wantedSubType;
}

bool CBaseBuilding::IsCombatant() const {
    const FighterKind type = GetType();
    return type == FighterKind::Building || type == FighterKind::Defence || type == FighterKind::Trap;
}

bool CBaseBuilding::KeepsGuard() const {
    return Is(FighterKind::Building, subtype::kBarracks) || Is(FighterKind::Building, subtype::kHeroSite);
}

void CBaseBuilding::Arm() {
    const T_BuildLvlInfo& row = *levelRow;
    fighterKind = GetType();
    subType = GetSubType();
    SetAttack(row.Defense_Attack);
    damageReduction = row.Defense_Numerical;
    secondKind = static_cast<TargetKind>(row.Attack_Favorite);
    targetLayers = row.Attack_Target;
    attackInterval = static_cast<uint32_t>(row.Defense_Attack_Speed);
    maxRange = static_cast<uint8_t>(row.Defense_Range);
    minRange = row.Defense_Range2;
    attackType = row.Defense_Attack_Type;
    armourType = row.Defense_Type;
}
