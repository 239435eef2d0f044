// The heroes that are bound to the player's towers.
#pragma once

#include <map>
#include <set>

#include "Net/Messages/Building.h"

struct HeroPostState {
    std::map<int, MSG_BUILDINGBINDHERO> towers;  // by building id
    std::set<int> staleTowers;                   // their heroes have gained experience in a battle
};
