// How heroes are won and developed: fragments, awakening, talents, the shrine and tower bindings.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Data/Text.h"

struct T_HeroClipExChangeInfo {
    struct Offer {
        uint16_t HeroId{};
        bool Recommend{};
    };

    uint8_t KindID{};
    std::map<uint16_t, uint32_t> HeroChipNum;  // hero id -> price in fragments
    std::vector<Offer> Offers;
};

struct T_HeroAwakeInfo {
    uint16_t Id{};
    uint16_t NextId{};  // the hero after awakening
    uint16_t LevelNeed{};
    uint16_t ItemNeedId{};
    uint16_t ItemNeedCount{};
    uint16_t HeroNeedId{};
    uint8_t HeroNeedCount{};
    uint8_t OtherNeedKind{};
    int32_t OtherNeedAmount{};
    int32_t HeroChipInstead{};
};

// Awakening pays lost experience back as one item for every ExpBackBase points.
struct T_HeroAwakeSettings {
    uint16_t ExpBackItem{};
    int32_t ExpBackBase{};
};

struct T_TalentInfo {
    uint8_t Mark{};  // the talent's kind
    uint16_t Id{};
    uint16_t SkillID{};
    int32_t BattlePower{};
    int32_t BuleCrystal{};
};

struct T_TalentUpgradeInfo {
    uint16_t Id{};
    uint16_t NextId{};
    uint16_t Item{};
    uint16_t Need{};
};

struct T_ShrineLevel {
    int32_t Lv{};
    int32_t Fight{};
    int32_t Gain{};
};

struct T_HeroExcitation {
    int32_t Lv{};
    int32_t Fight{};
};

struct T_BuildingBindHeroLevelInfo {
    uint8_t Type2{};
    uint8_t Level{};
    uint8_t Shells_Number{};
    int32_t Exp{};
    int32_t AOE_Number{};
    int32_t Attack_Favorite{};
    int32_t Defense_Hp{};
    int32_t Defense_Range{};
    int32_t Harm_Heroes{};
    int32_t Defense_Attack2{};
    int32_t AOE_Range{};
    int32_t Fired_2Shots{};
    int32_t Defense_Attack{};
    int32_t Defense_Attack_Speed{};
    int32_t SkillId{};
    ::TextId TextId{};
    ::TextId NameId{};
};

// What heroes bound to a tower of kind Type1 lend it through the binding Type2.
struct T_BuildingBindHeroInfo {
    uint8_t Type1{};
    uint8_t Type2{};
    uint8_t LevelCount{};
    std::vector<T_BuildingBindHeroLevelInfo> Levels;
};
