/*
 * Splits the field list that SAVED_FIELDS stringizes into names, one per call, and turns packed
 * records into lowercase hex and back.
 */
#include "Server/Saved.h"

#include <algorithm>
#include <charconv>

namespace server::saved {

std::string takeName(std::string_view& names) {
    names.remove_prefix(std::min(names.find_first_not_of(", "), names.size()));
    const std::string name(names.substr(0, names.find_first_of(", ")));
    names.remove_prefix(name.size());
    return name;
}

std::string toHex(std::span<const uint8_t> bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const uint8_t byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 0xF]};
    return text;
}

void fromHex(std::string_view text, std::span<uint8_t> bytes) {
    // Text shorter than the record leaves the remaining bytes as they were; surplus digits are
    // ignored.
    for (size_t i = 0; i < std::min(bytes.size(), text.size() / 2); ++i) {
        std::from_chars(&text[2 * i], &text[2 * i] + 2, bytes[i], 16);
    }
}

}  // namespace server::saved
