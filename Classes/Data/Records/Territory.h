// The territory war: its rules, strongholds, bosses, buffs and prices.
#pragma once

#include <cstdint>
#include <string>

#include "Data/Text.h"

struct T_FortifiedConfig {
    int32_t debuff{};
    int32_t debuff_max{};
    int32_t broken{};  // seconds
    int32_t broken_times{};
    int32_t sta_move{};
    int32_t score_time{};
    int32_t sta_rec{};
    int32_t maxsta{};
    int32_t movetime{};  // milliseconds to walk one path
};

struct T_FortifiedSettings {
    // The days on which the war's two states begin.
    uint8_t State1StartDay = 1;
    uint8_t State2StartDay = 6;
    uint8_t FirstBossId{};
    uint8_t LastBossId{};
};

// A stronghold level.
struct T_FortifiedHole {
    int32_t HP{};
    int32_t sta{};
    int32_t score{};
    int32_t HP_zl{};
};

struct T_FortifiedBoss {
    uint8_t id{};
    TextId NameID{};
    int32_t HeroID{};
    int32_t HP{};
    std::string ImageIcon;
    int32_t PosX{};
    int32_t PosY{};
    int32_t dis1{};
    int32_t dis2{};
    int32_t dis3{};
    int32_t dis_prize{};
};

struct T_FortBuffInfo {
    int32_t Id{};
    int32_t BuffType{};
    int32_t BuffNum{};
    int32_t start_id{};
    int32_t bullet_id{};
    int32_t buff_id{};
    TextId name{};
    TextId dis{};
    int32_t fort_lv{};
    int32_t LastTime{};

    // The name and the description, with the buff's strength times the multiplier filled in.
    std::string GetName(int multiplier) const;
    std::string GetDisc(int multiplier) const;
};

// The price of the `times`-th purchase of the resource `type`.
struct T_ResPriceMeta {
    int32_t id{};
    int32_t type{};
    int32_t times{};
    int32_t Cost_type{};
    int32_t Cost_num{};

    // The picture of the currency; empty for an unknown one.
    std::string GetIcon() const;
};
