// Picks the cell of a building's footprint that a unit aims at or measures from.
#pragma once

#include "Battle/Simulation/BattleTypes.h"

class BaseObjectArea {
public:
    BaseObjectArea() = delete;

    // The footprint cell nearest to `from`.
    static point GetNodeCell(point from, const CBaseObject& building);
    // A cell of the edge near that one, so that attackers spread out. Draws from the battle's stream.
    static point GetNodePos(point from, const CBaseObject& building);
};
