// Cuts a fuzzer's input into the numbers and pieces that a target needs. Past the end everything reads as zero.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : m_rest(data, size) {}

    bool empty() const { return m_rest.empty(); }

    template <class Number>
    Number take() {
        Number value{};
        const size_t count = std::min(sizeof value, m_rest.size());
        std::memcpy(&value, m_rest.data(), count);
        m_rest = m_rest.subspan(count);
        return value;
    }

    std::span<const uint8_t> bytes(size_t count) {
        const auto taken = m_rest.first(std::min(count, m_rest.size()));
        m_rest = m_rest.subspan(taken.size());
        return taken;
    }

    // A piece whose length, at most `longest`, comes first.
    std::span<const uint8_t> piece(size_t longest) { return bytes(take<uint16_t>() % (longest + 1)); }

    std::span<const uint8_t> rest() { return bytes(m_rest.size()); }

private:
    std::span<const uint8_t> m_rest;
};

inline std::string TextOf(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
