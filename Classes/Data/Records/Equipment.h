// What a hero wears: runes, jewels and hallows.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Data/Text.h"

struct T_EquipmentInfo;
struct T_Hallow;

// One level of a rune.
struct T_EquipmentLvlInfo {
    uint16_t Id{};  // the item
    uint8_t GroupNumber{};
    uint8_t Position{};
    uint8_t Lvl{};
    uint16_t SkillId{};
    int32_t Attack{};
    int32_t Icon{};
    int32_t Hp{};
    int32_t Def{};
    int32_t Essence{};
    TextId TxtID{};
    const T_EquipmentInfo* Group{};
};

// A rune family.
struct T_EquipmentInfo {
    uint8_t Position{};
    uint8_t GroupNumber{};  // from 1, in file order
    TextId NameID{};
    std::vector<T_EquipmentLvlInfo> Levels;
};

// One level of a hero's rune board.
struct T_InscriptionLvlInfo {
    uint8_t Lvl{};
    int32_t Attack{};
    int32_t Hp{};
    int32_t Crystal{};
    int32_t Essence{};
    uint16_t LvlMax{};
    uint16_t StarNeed{};
};

enum class JewelryProperty : uint8_t { Attack, HP, Roquet, Dodge, Crit, Tenacity, Hit_DMG };

// One level of a jewel.
struct T_EquipmentProperty {
    struct Bonus {
        JewelryProperty Kind{};
        uint32_t Value{};
    };

    uint32_t JewelryID{};
    int32_t NextlevelID{};
    TextId NameID{};
    std::string Icon;
    uint8_t Equip{};  // its slot, 1 to 4
    uint8_t Enhancedlevel{};
    uint8_t Quality{};
    int32_t Consume{};
    int32_t Sell{};
    int32_t Sellbluecrystal{};
    TextId Describe{};
    int32_t Attack{};
    int32_t HP{};
    int32_t Roquet{};
    int32_t Dodge{};
    int32_t Crit{};
    int32_t Tenacity{};
    int32_t Hit_DMG{};
    int32_t Skill{};
    int32_t Skill_Lv{};
    std::vector<Bonus> Properties;  // the bonuses its row names, even those of 0

    std::string GetIcon() const;
};

struct T_ForgeSettings {
    // The smallest and the largest jewel bag, and the gem price of more cells.
    int16_t mingrid{};
    int16_t maxgrid{};
    int32_t Unlock{};
    // The hero levels that open jewel slots 1 to 4.
    int16_t Armor{};
    int16_t Helmet{};
    int16_t Bracers{};
    int16_t shoes{};
};

// A forge worker.
struct T_EquipmentExtraction {
    int32_t ID{};
    TextId NameID{};
    std::string Face;
    int32_t Consume{};  // blue essence
    int32_t Diamond{};
};

struct T_DebrisExchange {
    uint32_t JewelryID{};
    uint16_t Num{};
};

// One level of a hallow.
struct HallowEquipment {
    uint8_t Id{};
    uint8_t NextId{};
    uint8_t Level{};
    int32_t Merit{};
    uint16_t BattlePower{};
    TextId Desc{};
    std::vector<uint16_t> SkillId;
    const T_Hallow* Hallow{};
};

struct T_Hallow {
    uint8_t Id{};
    uint8_t MaxEquippedNumber{};
    uint8_t UnlockId{};
    int32_t UnlockNumber{};
    TextId NameId{};
    TextId openDesc{};
    std::string Icon;
    std::string UIIcon;
    std::map<uint8_t, HallowEquipment> Equipments;
};
