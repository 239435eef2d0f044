// Heroes and their handbook.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Data/Records/Ratings.h"
#include "Data/Text.h"

// One grade of a hero line.
// A hero's "Quality", and a handbook line's: only the top quality can be awakened.
inline constexpr int kHeroQualityCommon = 0;
inline constexpr int kHeroQualityRare = 1;
inline constexpr int kHeroQualityTop = 2;

struct T_HeroInfo : CombatRatings<uint16_t> {
    uint16_t Id{};
    uint8_t Star{};
    uint8_t Awake{};
    uint8_t NeedLvl{};
    TextId NameID{};
    uint16_t Mark{};    // shared by all grades of one character
    uint16_t NextID{};  // the next grade; 0 at the end of the line
    int32_t NeedGold{};
    int32_t NeedHonor{};
    int32_t DungeonStar{};
    std::vector<uint16_t> NeedHero;
    uint8_t SkillLv_Type{};
    uint8_t Attack_Favorite{};
    uint8_t Attack_Target{};
    uint8_t Attack_Type{};
    uint8_t Defense_Type{};
    uint8_t Lv_Type{};
    uint8_t Lv_Kind{};
    uint8_t Quality{};  // 0 to 2
    double Quality_Type{};
    uint8_t Quality_Kind{};
    uint8_t Move_Type{};
    uint16_t Speed_Type{};
    bool UnFight{};  // fodder: never joins a team
    uint8_t Career{};
    uint16_t MP_gain{};
    int32_t MaxLvl{};
    int32_t Exp{};  // what the hero is worth when fed to another
    uint16_t Skill1{};
    int16_t Attack_Sound{};  // -1 for none
    std::string Icon_s;
    std::string Icon_a;
    int32_t Range{};
    int32_t Attack_Speed{};  // milliseconds between blows
    int32_t Move_Speed{};
    int32_t Attack{};
    int32_t Damage_Reduce{};
    int32_t HP{};
    int32_t MP{};
    int32_t Attack_Grow{};
    int32_t Defanse_Grow{};
    int32_t HP_Grow{};
    uint16_t Natural{};
    std::set<int> powerful;
    std::set<int> puniness;
};

// A handbook entry: one hero line, from its first id to its last.
struct T_HeromapInfo {
    int32_t FirstId{};
    int32_t LastId{};
    int32_t MaxLvl{};
    int32_t Quality{};
    int32_t Career{};
    int32_t Skill1{};
    TextId NameID{};
    TextId Hero_History{};
    // The ways to get the hero; the server may change them.
    bool DiamondGet{};
    bool EventWas{};
    bool FragmentsObtained{};
    bool Rainbow{};
    std::string Icon_a;

    bool Covers(int heroId) const;
};

struct T_HeroSettings {
    int32_t NeedCash{};  // gems for one recruit
    int32_t NeedHonor{};
    int32_t TakeHeroCash{};
    uint8_t MaxChargeHeroNum{};  // the most hero slots
    int32_t hero_rainbow{};      // rainbow stones for a hero draw
    int32_t item_rainbow{};      // rainbow stones for a rune draw
};
