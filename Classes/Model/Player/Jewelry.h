// The player's jewels: the bag, what the heroes wear, and the forge. Also what the heroes of opponents wear.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

struct JewelryInfo {
    int jewelId = 0;
    int count = 0;
};

struct HeroJewelry {
    uint16_t baseId = 0;
    uint16_t heroId = 0;
    std::array<uint32_t, 4> jewelIds{};  // by slot; 0 for an empty one
};

struct BindJewelryInfo {
    bool operator==(const BindJewelryInfo&) const = default;

    int jewelId = 0;
    int heroId = 0;
};

// What the jewels of one hero add to one of its figures.
struct JewelryBonus {
    int property = 0;  // a JewelryProperty
    uint32_t value = 0;
};

struct JewelryState {
    static constexpr int kWorkers = 5;
    static constexpr int kNotLoaded = -1;
    static constexpr int kUnlocked = 1;
    static constexpr size_t kTrayPlaces = 12;

    std::vector<JewelryInfo> bag;
    int bagSlots = 0;
    std::array<int, kWorkers> workers{kNotLoaded};
    std::vector<int> tray;              // forged, and waiting to be collected or sold
    std::map<int, HeroJewelry> heroes;  // by hero id
    std::vector<BindJewelryInfo> worn;
    std::map<int64_t, std::vector<HeroJewelry>> opponents;  // by user id
    // The hero shrine, whose level limits how far a jewel may be strengthened.
    int shrineLevel = 0;
    int shrinePower = 0;
};
