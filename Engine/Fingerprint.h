// A 64-bit FNV-1a hash over the bytes of plain values, for telling whether what something would draw has changed.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace engine {

class Fingerprint {
public:
    template <class T>
    Fingerprint& add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (const unsigned char byte : bytes) m_value = (m_value ^ byte) * kPrime;
        return *this;
    }
    // Never 0, which callers keep for "nothing".
    uint64_t value() const { return m_value == 0 ? 1 : m_value; }

private:
    static constexpr uint64_t kPrime = 0x100000001b3;
    uint64_t m_value = 0xcbf29ce484222325;
};

}  // namespace engine
