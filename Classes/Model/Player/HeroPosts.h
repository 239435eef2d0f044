// The heroes that are bound to the player's towers, and the lines of heroes offered at the shrine.
#pragma once

#include <map>
#include <set>

#include "Net/Messages/Building.h"

struct HeroPostState {
    std::map<int, MSG_BUILDINGBINDHERO> towers;  // by building id
    std::set<int> staleTowers;                   // their heroes have gained experience in a battle
    std::map<int, int> shrineUses;               // by the name of a line of heroes
    int shrinePagesTaken = -1;                   // -1 until the table is asked for
};
