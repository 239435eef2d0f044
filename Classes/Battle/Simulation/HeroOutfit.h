// Turns a hero's runes, talent, hallow and jewels into its starting bonuses and secondary skills.
#pragma once

#include "Battle/Simulation/CBaseSoldier.h"

namespace outfit {

// A hero has one skill of a family at most, the best that it is offered.
void Posy(CBaseSoldier& hero, const ZT_Hero_Data& data);

}  // namespace outfit
