// Skills: what heroes, talents, runes, spells and traps do in battle.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Data/Text.h"

// One level of a skill family.
struct T_SkillInfo {
    static constexpr size_t kMaxBuffers = 4;

    uint16_t Id{};
    uint8_t Lvl{};
    uint8_t Condition{};
    uint16_t Mark{};  // the family
    uint8_t Target_Type{};
    uint8_t Action{};
    int32_t LastTime{};
    int16_t HeartbeatTime{};
    int16_t MagicHeartbeatTime{};
    int32_t MagicLastTime{};
    uint8_t MagicChance{};
    uint8_t GameObjectType{};
    uint8_t Chance{};
    uint8_t BufferAppend{};
    std::array<uint8_t, kMaxBuffers> BufferType{};  // a 0 ends the list
    std::array<int32_t, kMaxBuffers> BufferValue{};
    uint8_t Attack_Favorite{};
    uint8_t Attack_Target{};
    int16_t FormulaID{};
    int32_t DamageValue{};
    int16_t Enhance{};
    uint8_t Transfer{};
    uint8_t Suck{};
    uint8_t Cast_Times{};
    uint8_t cast_distance{};
    uint8_t Cast_Type{};
    uint8_t Cast_Range{};
    uint8_t Cast_MaxEffectNum{};
    uint8_t Cast_MaxNumber{};
    uint8_t Azimuth{};
    uint8_t BufferRepeat{};
    uint8_t BufferEffect{};
    uint16_t DispelEffect{};  // bit n - 1 is set when effect n is dispelled
    int16_t Cast_cooldownTime{};
    int16_t Speed{};
    int16_t Trigger{};
    ::TextId NameId{};
    ::TextId TextId{};
    std::string Icon;
    int32_t FortBuff{};
};
