// The sand table: its plots, levels, monsters, bosses, buildings and events.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "Data/Text.h"

struct T_STL_PLOT {
    uint8_t Type{};
    uint16_t NeedLv{};
    uint16_t Id{};
    int32_t ImgId{};
    int32_t ImgId2{};
    int32_t ImgId3{};
};

struct T_STL_LevelExp {
    uint8_t Level{};
    uint8_t MonsterNum{};
    uint8_t EventNum{};
    uint8_t BuySP{};  // stamina purchases a day
    uint16_t MaxSP{};
    int32_t Exp{};  // the total at which the level is reached
};

// One cell of a monster team's 3 x 3 grid; empty when HeroId is 0.
struct ST_MONSTER {
    int32_t HeroId{};
    int32_t Level{};
};

struct T_STL_MONSTER {
    int32_t Id{};
    int32_t UseGems{};
    int32_t UseSP{};
};

struct T_ST_Boss {
    uint32_t ID{};
    int32_t MonsterId{};
    std::set<uint16_t> RewardItems;
    std::set<uint8_t> RewardCurrencies;
    std::vector<TextId> Texts;
};

struct T_STL_BuildLvlInfo {
    int32_t UpGold{};
    int32_t UpExp{};
    int32_t Resource_Productivity{};
    int32_t Resources_Stored{};
    uint8_t Level{};
    uint8_t UpTime{};
};

struct T_STL_BuildInfo {
    uint16_t Id{};
    ::TextId NameId{};
    ::TextId TextId{};
    uint16_t LevelCount{};
    uint8_t Resource_Type{};
    std::vector<T_STL_BuildLvlInfo> Levels;
};

struct T_STL_Event {
    uint16_t Id{};
    std::vector<int> Item;
    uint16_t Condition_Item{};  // the key that opens it
};
