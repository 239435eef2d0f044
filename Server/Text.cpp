/*
 * Splits lists and checks UTF-8 text byte by byte, from the leading one bits that tell a
 * sequence's first byte from its continuations.
 */
#include "Server/Text.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>

namespace server {

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        if (!piece.empty()) pieces.emplace_back(piece);
        // Drops the separator too; the min covers the last piece, which may have none behind it.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return pieces;
}

std::optional<size_t> printableLength(std::string_view text) {
    constexpr int kLongestSequence = 4;
    size_t length = 0;
    int continuationsDue = 0;
    for (const uint8_t byte : text) {
        const int leadingOnes = std::countl_one(byte);
        const bool isContinuation = leadingOnes == 1;
        // A continuation byte must come exactly when one is due. For the bytes C3 A9, C3 has two
        // leading ones and makes one due, A9 settles it, and the length is 1.
        if (isContinuation != (continuationsDue > 0) || leadingOnes > kLongestSequence) return std::nullopt;
        if (leadingOnes == 0 && std::iscntrl(byte)) return std::nullopt;
        if (isContinuation) {
            --continuationsDue;
        } else {
            continuationsDue = std::max(leadingOnes - 1, 0);
            ++length;
        }
    }
    if (continuationsDue > 0) return std::nullopt;
    return length;
}

bool endsOnWholeCharacter(std::string_view text) {
    size_t lead = text.size();
    while (lead > 0 && (static_cast<unsigned char>(text[lead - 1]) & 0xC0) == 0x80) --lead;
    // Continuation bytes alone have no first byte, so they are no whole character; an empty text
    // passes.
    if (lead == 0) return text.empty();
    const auto first = static_cast<unsigned char>(text[lead - 1]);
    const size_t length = first < 0x80 ? 1 : first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 0;
    return length == text.size() - lead + 1;
}

bool printableWithin(std::string_view text, size_t most) {
    const std::optional<size_t> length = printableLength(text);
    return length && *length <= most;
}

}  // namespace server
