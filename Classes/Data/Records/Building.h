// The kinds of city building and their levels.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Data/Records/Ratings.h"
#include "Data/Text.h"
#include "Net/Messages/BuildingBases.h"


// A building kind at a level: one that an upgrade needs, or one that a building can evolve into.
struct BuildingDepend {
    int32_t BuildId{};
    int32_t Level{};
};

// The player must own `Count` buildings of the kind at `Level` or above.
struct NumLimCondition {
    uint16_t Level{};
    uint16_t BuildId{};
    uint16_t Count{};
};

struct T_BuildLvlInfo : CombatRatings<int16_t> {
    // What it takes to reach this level.
    int32_t Upgrade_Time{};  // seconds
    int32_t Upgrade_Gold{};
    int32_t Upgrade_Crystal{};
    int32_t Upgrade_Honor{};
    int32_t Upgrade_Point{};                           // gems
    std::map<uint16_t, uint16_t> Number_Of_Buildings;  // building kind -> copies allowed
    std::vector<BuildingDepend> Upgrade_Condition;
    std::vector<BuildingDepend> Building_Evolution;

    uint8_t Lvl{};
    uint8_t Resource_Type{};
    uint8_t Resurrection{};
    uint8_t Detonate{};  // the same in every level of a building
    int32_t Resource_Productivity{};
    int32_t Resources_Stored{};
    int32_t Soldiers_Total_Number{};
    int32_t Hero_Max_Number{};
    int32_t MaxBuyMagicKind{};
    int32_t Defense_Attack_Speed{};
    uint8_t Defense_Range2{};
    uint8_t AttackKind{};  // "War_Type" * 10 + "AOE_Type"
    uint8_t AOE_Range{};
    uint8_t AOE_Number{};
    uint8_t Attack_Favorite{};
    uint8_t Attack_Target{};
    uint8_t GameObjectType{};  // the same in every level of a building
    uint8_t Defense_Attack_Type{};
    uint8_t Defense_Type{};
    uint8_t Attack_Percent{};
    uint8_t HeroAddin{};
    int16_t Shorten_Time{};
    int16_t Defense_Numerical{};
    uint16_t SkillID{};
    int16_t Hp_Amplification{};
    int32_t Fighting_Power{};
    int16_t Trigger_count{};
    int32_t Defense_Range{};
    int32_t Defense_Hp{};
    int32_t Defense_Attack{};
};

struct T_BuildInfo {
    uint16_t Id{};
    uint16_t DependBaseId{};
    uint16_t LevelCount{};
    int16_t Choose_Sound{};
    int16_t Attack_Sound{};
    int16_t Death_Sound{};
    int16_t Hit_Sound{};
    uint8_t Size{};
    uint8_t Type{};
    uint8_t SubType{};
    ::TextId NameId{};
    ::TextId TextId{};
    uint8_t Lattice1{};  // footprint, in cells
    uint8_t Lattice2{};  // walkable border around the footprint
    uint8_t Lattice3{};  // margin of the ring in which attackers cannot be dropped
    std::vector<T_BuildLvlInfo> Levels;
    std::map<uint16_t, std::vector<NumLimCondition>> Condition;  // n -> what the n-th copy needs
};
