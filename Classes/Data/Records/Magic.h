// Spells and their levels. In battle a spell casts the skill that its level names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Data/Text.h"

struct T_MagicLvlInfo {
    uint8_t MagicId{};
    uint8_t Index{};  // 0 for level 1
    uint8_t UpgradeBuildLevel{};
    int32_t Gold{};
    int32_t UpgradeTime{};  // seconds
    int32_t UpgradeGold{};
    int16_t Invincible{};
    ::TextId NameID{};
    ::TextId TextId{};
    float Assault{};
    float RestorationBlood{};
    float BuildAssault{};
    int32_t Range{};
    int32_t FixedAssault{};
    int32_t FixedBuildAssault{};
    int32_t FixedBlood{};
    float AddSpeed{};
    float AddMove{};
    float AddAttack{};
    float ReduceAttack{};
    float ReduceBlood{};
    int32_t MagicTime{};  // seconds
    int32_t EffectTime{};
    float DOT{};
    int32_t ResurrectionNum{};
    int32_t Num{};
    int32_t SkillID{};
};

struct T_MagicInfo {
    uint8_t SkillID{};  // the spell's own id
    uint8_t BuildLevel{};
    uint8_t LevelCount{};
    uint8_t Coexist{};
    uint8_t CoexistCD{};
    uint8_t BroadcastID{};
    bool Hide{};
    int32_t SoundID{};
    std::string ImageIcon;
    std::vector<T_MagicLvlInfo> Levels;
    std::vector<int32_t> Display;  // the rows of its information page
};
