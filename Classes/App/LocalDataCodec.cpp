/*
 * Turns layouts and line-ups into compact texts and back. Semicolons separate the entries, commas
 * the fields, and bars the heroes inside a building's entry. Each Decode function mirrors its
 * Encode function, so a change to one format needs both sides changed, and texts already stored
 * must still be readable.
 */
#include "App/LocalDataCodec.h"

#include "App/Format.h"
#include "App/TextUtil.h"

namespace {

constexpr size_t kBuildingFields = 4;  // the hero list is an optional fifth

std::string Join(const std::vector<int>& numbers, char separator) {
    std::string text;
    for (const int number : numbers) {
        if (!text.empty()) text += separator;
        text += std::to_string(number);
    }
    return text;
}

std::vector<int> SplitList(std::string_view text, std::string_view separator) {
    return text.empty() ? std::vector<int>{} : SplitInts(text, separator);
}

}  // namespace

// Building 3 of base 100 at cell 5,7 with heroes 11 and 12 becomes "3,100,5,7,11|12;". Without
// heroes the fifth field and its comma are left out.
std::string EncodeLayout(const BuildingLayout& layout) {
    std::string text;
    for (const auto& [id, building] : layout) {
        text += Format("%d,%d,%d,%d", building.id, building.baseId, building.x, building.y);
        if (!building.heroIds.empty()) text += ',' + Join(building.heroIds, '|');
        text += ';';
    }
    return text;
}

BuildingLayout DecodeLayout(std::string_view text) {
    BuildingLayout layout;
    for (const std::string& entry : SplitStdString(text, ";")) {
        const std::vector<std::string> fields = SplitStdString(entry, ",");
        // Skips entries that are too short, such as an empty piece after the closing semicolon.
        if (fields.size() < kBuildingFields) continue;

        BuildingPosInfo building{ToInt(fields[0]), ToInt(fields[1]), ToInt(fields[2]), ToInt(fields[3]), {}};
        if (fields.size() == kBuildingFields + 1) building.heroIds = SplitList(fields.back(), "|");
        // If an id occurs twice, the later entry replaces the earlier one.
        layout[building.id] = building;
    }
    return layout;
}

std::string EncodeLineup(const LocalData_Lineup& lineup) {
    std::string text;
    for (size_t slot = 0; slot < LocalData_Lineup::kSlots; ++slot) {
        // The separator goes between slots, not after the last, because DecodeLineup insists on
        // exactly nine pieces.
        if (slot > 0) text += ';';
        text += Format("%d,%d", int{lineup.positions[slot]}, int{lineup.heroIds[slot]});
    }
    return text;
}

LocalData_Lineup DecodeLineup(std::string_view text) {
    LocalData_Lineup lineup;
    const std::vector<std::string> slots = SplitStdString(text, ";");
    // A wrong number of slots gives an all-zero line-up, since the slots are known by their order
    // alone.
    if (slots.size() != LocalData_Lineup::kSlots) return lineup;

    for (size_t slot = 0; slot < slots.size(); ++slot) {
        const std::vector<int> numbers = SplitInts(slots[slot], ",");
        // A malformed slot ends the reading: the slots before it are kept, and it and those after
        // it stay zero.
        if (numbers.size() != 2) break;
        lineup.positions[slot] = static_cast<uint8_t>(numbers[0]);
        lineup.heroIds[slot] = static_cast<uint16_t>(numbers[1]);
    }
    return lineup;
}

std::string EncodeRacing(const LocalData_Racing& racing) {
    return Join(racing.attackHeroes, ',') + ';' + Join(racing.defenceHeroes, ',');
}

LocalData_Racing DecodeRacing(std::string_view text) {
    const std::vector<std::string> lists = SplitStdString(text, ";");
    if (lists.size() != 2) return {};
    return {SplitList(lists[0], ","), SplitList(lists[1], ",")};
}
