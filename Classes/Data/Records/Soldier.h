// The kinds of soldier and their levels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Data/Records/Ratings.h"
#include "Data/Text.h"

// Another soldier kind that must have been trained to a level first.
struct SoldierDepend {
    int32_t SoldierId{};
    int32_t Level{};
};

struct T_SoldierLvlInfo : CombatRatings<int16_t> {
    uint8_t Lvl{};
    int32_t BuildTime{};  // seconds for one soldier
    int32_t BuildCrystal{};
    int32_t UpgradeTime{};  // seconds
    int32_t UpgradeMoney{};
    ::TextId TextId{};
    int32_t donate_Value{};
    int32_t Attack{};
    int32_t HP{};
};

struct T_SoldierInfo {
    TextId NameId{};
    uint8_t Id{};
    uint8_t LevelCount{};
    uint8_t Space{};
    uint8_t Range{};
    uint8_t Attack_Type{};
    uint8_t Defense_Type{};
    uint8_t Attack_Favorite{};
    uint8_t Attack_Target{};
    int16_t Damage_Reduce{};
    uint8_t Range_Target{};
    uint8_t Move_Type{};
    std::string Icon_s;
    std::string Icon;
    std::vector<T_SoldierLvlInfo> Levels;
    std::vector<SoldierDepend> NeedLvl;
    int16_t Death_Sound{};
    int16_t Attack_Sound{};
    int16_t Hit_Sound{};
    int16_t Birth_Sound{};
    uint16_t Move_Speed{};
    uint16_t Attack_Speed{};
};
