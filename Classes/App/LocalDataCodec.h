// The layouts and line-ups that only this device knows, and the texts they are stored as.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct BuildingPosInfo {
    int id = 0;  // object id in a home layout, running number in a team-defence layout
    int baseId = 0;
    int x = 0;  // map cell
    int y = 0;
    std::vector<int> heroIds;

    bool operator==(const BuildingPosInfo&) const = default;
};

using BuildingLayout = std::map<int, BuildingPosInfo>;  // by BuildingPosInfo::id

// A team's 3 x 3 grid.
struct LocalData_Lineup {
    static constexpr size_t kSlots = 9;

    std::array<uint8_t, kSlots> positions{};
    std::array<uint16_t, kSlots> heroIds{};

    bool operator==(const LocalData_Lineup&) const = default;
};

// The player's choice for the arena ladder.
struct LocalData_Racing {
    std::vector<int> attackHeroes;
    std::vector<int> defenceHeroes;

    bool operator==(const LocalData_Racing&) const = default;
};

// Decoding never fails: what is malformed is left out.
std::string EncodeLayout(const BuildingLayout& layout);
BuildingLayout DecodeLayout(std::string_view text);
std::string EncodeLineup(const LocalData_Lineup& lineup);
LocalData_Lineup DecodeLineup(std::string_view text);
std::string EncodeRacing(const LocalData_Racing& racing);
LocalData_Racing DecodeRacing(std::string_view text);
