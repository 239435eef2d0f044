/*
 * Encrypts and decrypts 8-byte blocks with DES. InitializeK turns a key into the round keys of one
 * slot; ELangh and DLangh run a block through the same rounds, taking those keys forwards or
 * backwards, and leave the result in a member for the getters. EncryptBlocks and DecryptBlocks do
 * this in place for a whole buffer. Each result must be read before the next call of its kind
 * overwrites it. Instance hands out one shared object that starts with the default key.
 */
#include "Encrypt/Langh.h"

#include <algorithm>
#include <bitset>
#include <memory>
#include <string_view>

// A build setting, shared with the servers and with whatever enciphers data files.
#ifndef EMBERHOLD_DEFAULT_CIPHER_KEY
#define EMBERHOLD_DEFAULT_CIPHER_KEY "emberhld"
#endif

namespace {

// The standard's tables number bits from 1, the most significant.
// clang-format off
constexpr uint8_t kInitialPermutation[] = {
    58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
    62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
    57, 49, 41, 33, 25, 17,  9, 1, 59, 51, 43, 35, 27, 19, 11, 3,
    61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
// The inverse of the initial permutation: that one moves bit 58 to place 1, and entry 58 here is
// 1.
constexpr uint8_t kFinalPermutation[] = {
    40, 8, 48, 16, 56, 24, 64, 32, 39, 7, 47, 15, 55, 23, 63, 31,
    38, 6, 46, 14, 54, 22, 62, 30, 37, 5, 45, 13, 53, 21, 61, 29,
    36, 4, 44, 12, 52, 20, 60, 28, 35, 3, 43, 11, 51, 19, 59, 27,
    34, 2, 42, 10, 50, 18, 58, 26, 33, 1, 41,  9, 49, 17, 57, 25};
// Widens a 32-bit half to 48 bits by using the outer bits of each group of four twice.
constexpr uint8_t kExpansion[] = {
    32,  1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9, 10, 11, 12, 13, 12, 13, 14, 15, 16, 17,
    16, 17, 18, 19, 20, 21, 20, 21, 22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32,  1};
constexpr uint8_t kRoundPermutation[] = {
    16, 7, 20, 21, 29, 12, 28, 17,  1, 15, 23, 26,  5, 18, 31, 10,
     2, 8, 24, 14, 32, 27,  3,  9, 19, 13, 30,  6, 22, 11,  4, 25};
// Picks 56 of the key's 64 bits. The lowest bit of each byte, numbers 8, 16 and so on to 64, is
// left out, so changing it leaves the round keys the same.
constexpr uint8_t kKeyChoice1[] = {
    57, 49, 41, 33, 25, 17,  9,  1, 58, 50, 42, 34, 26, 18, 10,  2, 59, 51, 43, 35, 27, 19, 11,  3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15,  7, 62, 54, 46, 38, 30, 22, 14,  6, 61, 53, 45, 37, 29, 21, 13,  5, 28, 20, 12,  4};
constexpr uint8_t kKeyChoice2[] = {
    14, 17, 11, 24,  1,  5,  3, 28, 15,  6, 21, 10, 23, 19, 12,  4, 26,  8, 16,  7, 27, 20, 13,  2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
// The shifts add up to 28, a full turn of a key half.
constexpr uint8_t kKeyShifts[] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
constexpr uint8_t kSBoxes[8][4][16] = {
    {{14, 4, 13, 1, 2, 15, 11, 8, 3, 10, 6, 12, 5, 9, 0, 7}, {0, 15, 7, 4, 14, 2, 13, 1, 10, 6, 12, 11, 9, 5, 3, 8},
     {4, 1, 14, 8, 13, 6, 2, 11, 15, 12, 9, 7, 3, 10, 5, 0}, {15, 12, 8, 2, 4, 9, 1, 7, 5, 11, 3, 14, 10, 0, 6, 13}},
    {{15, 1, 8, 14, 6, 11, 3, 4, 9, 7, 2, 13, 12, 0, 5, 10}, {3, 13, 4, 7, 15, 2, 8, 14, 12, 0, 1, 10, 6, 9, 11, 5},
     {0, 14, 7, 11, 10, 4, 13, 1, 5, 8, 12, 6, 9, 3, 2, 15}, {13, 8, 10, 1, 3, 15, 4, 2, 11, 6, 7, 12, 0, 5, 14, 9}},
    {{10, 0, 9, 14, 6, 3, 15, 5, 1, 13, 12, 7, 11, 4, 2, 8}, {13, 7, 0, 9, 3, 4, 6, 10, 2, 8, 5, 14, 12, 11, 15, 1},
     {13, 6, 4, 9, 8, 15, 3, 0, 11, 1, 2, 12, 5, 10, 14, 7}, {1, 10, 13, 0, 6, 9, 8, 7, 4, 15, 14, 3, 11, 5, 2, 12}},
    {{7, 13, 14, 3, 0, 6, 9, 10, 1, 2, 8, 5, 11, 12, 4, 15}, {13, 8, 11, 5, 6, 15, 0, 3, 4, 7, 2, 12, 1, 10, 14, 9},
     {10, 6, 9, 0, 12, 11, 7, 13, 15, 1, 3, 14, 5, 2, 8, 4}, {3, 15, 0, 6, 10, 1, 13, 8, 9, 4, 5, 11, 12, 7, 2, 14}},
    {{2, 12, 4, 1, 7, 10, 11, 6, 8, 5, 3, 15, 13, 0, 14, 9}, {14, 11, 2, 12, 4, 7, 13, 1, 5, 0, 15, 10, 3, 9, 8, 6},
     {4, 2, 1, 11, 10, 13, 7, 8, 15, 9, 12, 5, 6, 3, 0, 14}, {11, 8, 12, 7, 1, 14, 2, 13, 6, 15, 0, 9, 10, 4, 5, 3}},
    {{12, 1, 10, 15, 9, 2, 6, 8, 0, 13, 3, 4, 14, 7, 5, 11}, {10, 15, 4, 2, 7, 12, 9, 5, 6, 1, 13, 14, 0, 11, 3, 8},
     {9, 14, 15, 5, 2, 8, 12, 3, 7, 0, 4, 10, 1, 13, 11, 6}, {4, 3, 2, 12, 9, 5, 15, 10, 11, 14, 1, 7, 6, 0, 8, 13}},
    {{4, 11, 2, 14, 15, 0, 8, 13, 3, 12, 9, 7, 5, 10, 6, 1}, {13, 0, 11, 7, 4, 9, 1, 10, 14, 3, 5, 12, 2, 15, 8, 6},
     {1, 4, 11, 13, 12, 3, 7, 14, 10, 15, 6, 8, 0, 5, 9, 2}, {6, 11, 13, 8, 1, 4, 10, 7, 9, 5, 0, 15, 14, 2, 3, 12}},
    {{13, 2, 8, 4, 6, 15, 11, 1, 10, 9, 3, 14, 5, 0, 12, 7}, {1, 15, 13, 8, 10, 3, 7, 4, 12, 5, 6, 11, 0, 14, 9, 2},
     {7, 11, 4, 1, 9, 12, 14, 2, 0, 6, 10, 13, 15, 3, 5, 8}, {2, 1, 14, 7, 4, 10, 8, 13, 15, 12, 9, 0, 3, 5, 6, 11}}};
// clang-format on

constexpr int kKeyHalfBits = 28;
constexpr uint64_t kKeyHalfMask = (uint64_t{1} << kKeyHalfBits) - 1;

// Entry n of the table names the input bit that becomes output bit n, so the table's length sets
// the output's width. In a 64-bit input, bit 58 is reached by a shift of 64 - 58 = 6. Entries must
// lie between 1 and inputBits.
template <size_t OutputBits>
uint64_t permute(uint64_t input, int inputBits, const uint8_t (&table)[OutputBits]) {
    uint64_t output = 0;
    for (const uint8_t bit : table) output = output << 1 | (input >> (inputBits - bit) & 1);
    return output;
}

// The first byte becomes the highest, whatever the machine's byte order, as the bit numbering of
// the tables requires. toBlock is the inverse.
uint64_t toBits(const Langh::Block& block) {
    uint64_t bits = 0;
    for (const uint8_t byte : block) bits = bits << 8 | byte;
    return bits;
}

Langh::Block toBlock(uint64_t bits) {
    Langh::Block block;
    for (auto byte = block.rbegin(); byte != block.rend(); ++byte, bits >>= 8) *byte = static_cast<uint8_t>(bits);
    return block;
}

// Bits pushed past the top of the 28 come back at the bottom, and the mask drops their copies
// above. The half passed in must itself fit in 28 bits.
uint64_t rotateKeyHalf(uint64_t half, int shift) {
    return (half << shift | half >> (kKeyHalfBits - shift)) & kKeyHalfMask;
}

uint32_t feistel(uint32_t half, uint64_t roundKey) {
    const uint64_t mixed = permute(half, 32, kExpansion) ^ roundKey;
    uint64_t substituted = 0;
    for (int box = 0; box < 8; ++box) {
        // Each box takes six bits, the first box the highest. The outer two choose the row and the
        // inner four the column: 101101 gives row 3, column 6, which in the first box is 1.
        const uint64_t six = mixed >> (42 - 6 * box) & 0x3F;
        const uint64_t row = (six >> 4 & 2) | (six & 1);
        const uint64_t column = six >> 1 & 0xF;
        substituted = substituted << 4 | kSBoxes[box][row][column];
    }
    return static_cast<uint32_t>(permute(substituted, 32, kRoundPermutation));
}

template <class KeyIterator>
Langh::Block runRounds(const Langh::Block& block, KeyIterator key, KeyIterator end) {
    const uint64_t bits = permute(toBits(block), 64, kInitialPermutation);
    auto left = static_cast<uint32_t>(bits >> 32);
    auto right = static_cast<uint32_t>(bits);
    for (; key != end; ++key) {
        left ^= feistel(right, *key);
        std::swap(left, right);
    }
    // The halves are joined in swapped order, which undoes the last round's swap. This lets the
    // same function decrypt when the keys come in reverse.
    return toBlock(permute(uint64_t{right} << 32 | left, 64, kFinalPermutation));
}

// A rest shorter than a block stays as it is: of 20 bytes, the first 16 are transformed and the
// last 4 left alone.
template <class Transform>
void transformBlocks(std::span<uint8_t> bytes, Transform transform) {
    for (; bytes.size() >= Langh::kBlockSize; bytes = bytes.subspan(Langh::kBlockSize)) {
        Langh::Block block;
        std::copy_n(bytes.begin(), block.size(), block.begin());
        std::ranges::copy(transform(block), bytes.begin());
    }
}

std::unique_ptr<Langh> s_instance;

}  // namespace

Langh::Langh() {
    // The extra element holds the literal's terminating zero. InitializeK reads at most kKeySize
    // bytes, so the zero stays out of the key.
    static constexpr uint8_t kDefaultKey[kKeySize + 1] = EMBERHOLD_DEFAULT_CIPHER_KEY;
    InitializeK(kDefaultKey);
}

Langh* Langh::Instance() {
    if (!s_instance) s_instance = std::make_unique<Langh>();
    return s_instance.get();
}

// Pointers obtained from Instance dangle afterwards. The next Instance call builds a new object
// with the default key, so other keys have to be set again.
void Langh::Release() {
    s_instance.reset();
}

void Langh::InitializeK(std::span<const uint8_t> key, unsigned slot) {
    Block keyBlock{};
    // A key that is too short is filled up with zeros, and one that is too long is cut.
    std::copy_n(key.begin(), std::min(key.size(), kKeySize), keyBlock.begin());
    const uint64_t chosen = permute(toBits(keyBlock), 64, kKeyChoice1);
    uint64_t high = chosen >> kKeyHalfBits;
    uint64_t low = chosen & kKeyHalfMask;
    // A slot out of range throws here, before any stored key is changed.
    RoundKeys& roundKeys = m_roundKeys.at(slot);
    for (size_t round = 0; round < roundKeys.size(); ++round) {
        high = rotateKeyHalf(high, kKeyShifts[round]);
        low = rotateKeyHalf(low, kKeyShifts[round]);
        roundKeys[round] = permute(high << kKeyHalfBits | low, 2 * kKeyHalfBits, kKeyChoice2);
    }
}

void Langh::ELangh(const Block& block, unsigned slot) {
    const RoundKeys& keys = m_roundKeys.at(slot);
    m_ciphertext = runRounds(block, keys.begin(), keys.end());
}

void Langh::DLangh(const Block& block, unsigned slot) {
    const RoundKeys& keys = m_roundKeys.at(slot);
    m_plaintext = runRounds(block, keys.rbegin(), keys.rend());
}

// Upper-case digits, two for each byte, unlike the lower case of CMD5::ToHex.
std::string Langh::GetCiphertextInHex() const {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string text;
    for (const uint8_t byte : m_ciphertext) text += {kDigits[byte >> 4], kDigits[byte & 0xF]};
    return text;
}

std::string Langh::GetCiphertextInBinary() const {
    return std::bitset<64>(toBits(m_ciphertext)).to_string();
}

// Works through m_ciphertext, which afterwards holds the last block encrypted.
void Langh::EncryptBlocks(std::span<uint8_t> bytes) {
    transformBlocks(bytes, [this](const Block& block) {
        ELangh(block);
        return GetCiphertextInBytes();
    });
}

// Restores what EncryptBlocks made only while the same key is set.
void Langh::DecryptBlocks(std::span<uint8_t> bytes) {
    transformBlocks(bytes, [this](const Block& block) {
        DLangh(block);
        return GetPlaintext();
    });
}
