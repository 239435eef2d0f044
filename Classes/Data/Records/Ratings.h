// The ratings that decide whether a blow lands and whether it is critical.
#pragma once

#include <cstdint>

template <class Number>
struct CombatRatings {
    Number Roquet{};  // accuracy, set against the target's Dodge
    Number Dodge{};
    Number Crit{};  // set against the target's Tenacity
    Number Tenacity{};
    Number Hit_DMG{};  // extra damage of a critical blow
    Number Crit_Chance{};
    Number Tenacity_Chance{};
};
