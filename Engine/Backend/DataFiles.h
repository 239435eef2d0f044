// What the readers of sheets, bitmap fonts and particle descriptions share.
#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

class TiXmlDocument;

namespace engine {

// The name of a file in the same folder as `file`.
std::string besideFile(const std::string& file, std::string_view name);

// False for a missing or damaged file.
bool loadXml(const std::string& file, TiXmlDocument& document);

// The first numbers in a text such as "{{1,2},{30,40}}" or "0.8 0.2"; those it lacks keep their value in `numbers`.
template <size_t Count>
std::array<float, Count> numbersIn(std::string_view text, std::array<float, Count> numbers = {}) {
    constexpr float kLargest = 1e6f;
    const char* at = text.data();
    const char* const end = at + text.size();
    for (size_t found = 0; found < Count && at < end;) {
        float number = 0;
        const auto [next, error] = std::from_chars(at, end, number);
        if (error == std::errc() && std::abs(number) <= kLargest) numbers[found++] = number;
        at = next == at ? at + 1 : next;
    }
    return numbers;
}

}  // namespace engine
