/*
 * Looks up a soldier's static info whenever its base id is set.
 */
#include "Model/Objects/Soldier.h"

#include "Data/StaticDB.h"

void Soldier::SetBaseID(uint16_t baseId) {
    Creature::SetBaseID(baseId);
    // Until then m_info stays null.
    m_info = StaticDB::Instance()->GetSoldierInfo(baseId);
}
