// A hero of the player model, as a battle takes it.
#pragma once

#include "Battle/Simulation/ZT_Hero_Data.h"

class Hero;

ZT_Hero_Data HeroDataOf(const Hero& hero, int siteBuildingId = 0);
// Also with what it carries over from its earlier fights.
ZT_Hero_Data VeteranDataOf(const Hero& hero, int siteBuildingId = 0);
