#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The strict list parser of the skill table.
class CPublic {
public:
    // Appends the numbers of a comma-separated list, cut to 16 bits. A piece that is not a number is
    // skipped and an empty piece ends the list.
    static void GetShortValue(std::vector<int16_t>& out, std::string_view text);
};
