// The levels of the player's spells, the charges ("props") held, and the running upgrade.
#pragma once

#include <map>
#include <vector>

struct SpellState {
    static constexpr int kNone = -1;

    std::map<int, int> levels;  // by spell id
    std::vector<int> props;     // a spell id for each charge
    int upgradingId = kNone;
    float upgradeSeconds = 0;
    std::map<int, int> inBattle;  // the levels of those that the running battle may still cast
};
