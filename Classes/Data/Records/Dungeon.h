// The solo modes: dungeons, defensive waves and the hero trial.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Data/Text.h"

// How many attempts a mode holds, and how fast they come back.
struct T_AttemptSettings {
    int32_t MaxAttempts{};
    int32_t CD{};  // seconds to regain one
};

struct T_DungenInfo {
    uint16_t ID{};
    uint16_t KindID{};  // its chapter
    uint8_t Type{};     // odd types are elite
    TextId TextID{};
    int32_t Crystal{};
    int32_t Gold{};
    int32_t Honor{};
    int32_t HeroChip{};
    int32_t CleanExp{};
    // The two ways to unlock it: dungeon id -> stars needed there.
    std::map<uint16_t, uint8_t> LimitID;
    std::map<uint16_t, uint8_t> LimitID1;

    std::string GetName() const;
};

// A chapter.
struct T_DungenGroup {
    uint8_t Group{};  // the difficulty tab, 0 to 2
    uint16_t KindID{};
    TextId NameID{};
    std::string Icon;
    std::vector<T_DungenInfo> Dungens;

    std::string GetName() const;
};

struct T_DungenCostRecord {
    static constexpr int32_t kUnbounded = -1;

    int32_t minnum{};
    int32_t maxnum{};
    int32_t cost{};
};

struct T_DefensiveBattleRewardInfo {
    uint16_t ID{};
    ::TextId TextId{};
    std::string Image;
};

// A level of the defensive battle: the waves BeginID to EndID.
struct T_DefensiveBattleInfo {
    uint16_t Level{};
    uint16_t BeginID{};
    uint16_t EndID{};
    std::string LevelName;  // at most 5 bytes
};
