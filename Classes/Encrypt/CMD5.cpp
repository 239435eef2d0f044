/*
 * Computes an MD5 digest and writes it as hexadecimal text. MDString pads the input to whole
 * 64-byte blocks, feeds them in order to Absorb, which folds each into four running words, and
 * hands the final 16 bytes to ToHex. No state outlives a call.
 */
#include "Encrypt/CMD5.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "words are copied to and from bytes as they lie in memory");

namespace {

constexpr size_t kBlockBytes = 64;
constexpr int kSteps = 64;
constexpr int kStepsPerRound = 16;
constexpr int kRotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

using Digest = std::array<uint32_t, 4>;

// The whole part of 2^32 times |sin(step + 1)|, the sine taken in radians; step 0 gives
// 0xd76aa478.
uint32_t StepConstant(int step) {
    return static_cast<uint32_t>(std::ldexp(std::fabs(std::sin(step + 1.0)), 32));
}

void Absorb(Digest& digest, const char* block) {
    uint32_t words[kStepsPerRound];
    std::memcpy(words, block, kBlockBytes);
    auto [a, b, c, d] = digest;
    for (int step = 0; step < kSteps; ++step) {
        const int round = step / kStepsPerRound;
        const uint32_t mixed[] = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
        // The word that each round would take at this step: step 17 lies in round 1 and takes (5 *
        // 17 + 1) % 16 = 6.
        const int word[] = {step, 5 * step + 1, 3 * step + 5, 7 * step};
        const uint32_t sum = a + mixed[round] + StepConstant(step) + words[word[round] % kStepsPerRound];
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kRotations[round][step % 4]);
    }
    digest = {digest[0] + a, digest[1] + b, digest[2] + c, digest[3] + d};
}

// After the 0x80 byte come zeros up to 8 bytes short of a block's end, then the length in bits. An
// input of 3 bytes gets 52 zeros and fills one block; 56 bytes leave no room for the length and
// take two.
std::string Padded(std::string_view bytes) {
    const uint64_t bitCount = uint64_t{bytes.size()} * 8;
    std::string padded = std::string(bytes) + '\x80';
    while ((padded.size() + sizeof bitCount) % kBlockBytes != 0) padded += '\0';
    return padded.append(reinterpret_cast<const char*>(&bitCount), sizeof bitCount);
}

}  // namespace

std::string CMD5::MDString(std::string_view bytes) {
    Digest digest = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    const std::string padded = Padded(bytes);
    for (size_t offset = 0; offset < padded.size(); offset += kBlockBytes) Absorb(digest, padded.data() + offset);
    return ToHex(std::bit_cast<std::array<uint8_t, sizeof digest>>(digest));
}

std::string CMD5::ToHex(std::span<const uint8_t> bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const uint8_t byte : bytes) text += {kDigits[byte / 16], kDigits[byte % 16]};
    return text;
}
