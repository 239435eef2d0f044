/*
 * Turns UTF-8 into code points and back, with U+FFFD for whatever stands for no character.
 * Decoding ends because takeCharacter removes at least one byte at each call. Both directions
 * share kLeastFor: one to reject overlong forms, the other to choose the shortest.
 */
#include "Engine/Utf8.h"

#include <array>
#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
// The least code point that needs so many continuation bytes.
constexpr std::array<char32_t, 4> kLeastFor{0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t code) {
    // The range left out is the surrogates, which mean something only in UTF-16 pairs.
    return code <= kLastCodePoint && (code < 0xD800 || code > 0xDFFF);
}

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: 0xE2 has three, and the mask 0x7F >> 3 then
    // leaves its payload, 2.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and starts the next character: E2 41 gives
        // U+FFFD, then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // C0 AF would give 0x2F, which is below the 0x80 that two bytes need, so it is replaced.
    return code >= kLeastFor[length - 1] && isCharacter(code) ? code : kReplacement;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr std::array<char32_t, 4> kLeadMarks{0, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (char32_t code : text) {
        if (!isCharacter(code)) code = kReplacement;
        // U+20AC is at least 0x800, so it takes two continuations: E2 82 AC. The search stops at
        // index 0 at the latest, whose least value is 0.
        int continuations = 3;
        while (code < kLeastFor[continuations]) --continuations;
        bytes += static_cast<char>(kLeadMarks[continuations] | code >> (6 * continuations));
        while (continuations-- > 0) bytes += static_cast<char>(0x80 | (code >> (6 * continuations) & 0x3F));
    }
    return bytes;
}

}  // namespace engine
