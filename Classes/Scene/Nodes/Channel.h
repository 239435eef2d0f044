#pragma once

#include <algorithm>
#include <cstdint>

// A computed opacity or colour value as a byte: truncated, and clamped to 0..255.
constexpr uint8_t ToChannel(float value) {
    return value > 0 ? static_cast<uint8_t>(std::min(value, 255.0f)) : 0;
}
