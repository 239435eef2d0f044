// The DES block cipher (FIPS 46) of message bodies and enciphered data files. Every object has its own keys.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class Langh {
public:
    static constexpr size_t kBlockSize = 8;
    static constexpr size_t kKeySize = 8;
    static constexpr size_t kSlotCount = 2;
    using Block = std::array<uint8_t, kBlockSize>;

    // Slot 0 starts with the build's default key.
    Langh();

    // The instance for data files; it keeps the default key.
    static Langh* Instance();
    static void Release();

    // Takes the first 8 bytes of `key`; missing ones count as 0.
    void InitializeK(std::span<const uint8_t> key, unsigned slot = 0);

    void ELangh(const Block& block, unsigned slot = 0);
    const Block& GetCiphertextInBytes() const { return m_ciphertext; }
    std::string GetCiphertextInHex() const;
    std::string GetCiphertextInBinary() const;

    void DLangh(const Block& block, unsigned slot = 0);
    const Block& GetPlaintext() const { return m_plaintext; }

    // Whole blocks in place with slot 0; a tail shorter than a block stays as it is.
    void EncryptBlocks(std::span<uint8_t> bytes);
    void DecryptBlocks(std::span<uint8_t> bytes);

private:
    using RoundKeys = std::array<uint64_t, 16>;

    std::array<RoundKeys, kSlotCount> m_roundKeys{};
    Block m_ciphertext{};
    Block m_plaintext{};
};
