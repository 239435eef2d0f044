// All that a battle needs to know of a hero.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

// What a hero brings along from its earlier fights in the territory war.
struct CarriedHeroState {
    bool valid = false;  // whether `hp` and `mp` hold
    int32_t hp = 0;
    int32_t mp = 0;
    int32_t reduction = 0;  // ten-thousandths off max HP and attack
    int32_t boost = 0;      // ten-thousandths on top of them
};

struct ZT_Hero_Data {
    static constexpr size_t kSlots = 4;

    void SetPosyInfo(uint8_t boardLevel, std::span<const uint16_t, kSlots> ids) {
        runeLevel = boardLevel;
        std::ranges::copy(ids, runes.begin());
    }
    void SetJewelryInfo(std::span<const uint32_t, kSlots> ids) { std::ranges::copy(ids, jewels.begin()); }

    uint16_t siteBuilding = 0;
    uint16_t staticId = 0;
    uint16_t talentSkillId = 0;
    uint16_t uniqueId = 0;
    uint8_t hallowId = 0;
    uint8_t talentId = 0;
    uint8_t level = 0;
    uint8_t skillLevel = 0;
    uint8_t runeLevel = 0;
    std::array<uint16_t, kSlots> runes{};
    std::array<uint32_t, kSlots> jewels{};
    CarriedHeroState carried;
};
