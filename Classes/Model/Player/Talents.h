// The talents that the player has rolled and not yet used, and those that each hero remembers.
#pragma once

#include <array>
#include <cstdint>
#include <map>

struct TalentMemory {
    static constexpr int kPlaces = 7;

    int heroId = 0;
    uint8_t unlockedPlaces = 0;
    std::array<uint8_t, kPlaces> talentIds{};  // 0 for an empty place
};

struct TalentState {
    bool mayRoll = true;                   // false while a roll awaits its answer
    std::array<uint8_t, 10> rolled{};      // by slot - 1; 0 for an empty one
    std::map<int, TalentMemory> memories;  // by hero id
};
