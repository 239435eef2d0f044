// Colours, and the factors by which a drawn pixel is blended with what lies under it.
#pragma once

#include <cstdint>

#include "Engine/Geometry.h"

namespace engine {

constexpr uint8_t kOpaque = 255;

struct Color3 {
    uint8_t r = 0, g = 0, b = 0;

    constexpr Color3() = default;
    constexpr Color3(Number auto red, Number auto green, Number auto blue)
        : r(static_cast<uint8_t>(red)), g(static_cast<uint8_t>(green)), b(static_cast<uint8_t>(blue)) {}
    // Each channel keeps only the low eight bits of its shifted value: 0x336699 gives 0x33, then
    // 0x3366 cut to 0x66, then 0x99.
    static constexpr Color3 fromHex(uint32_t rrggbb) { return {rrggbb >> 16, rrggbb >> 8, rrggbb}; }

    constexpr bool operator==(const Color3&) const = default;
};

// Transparent black by default, whereas a Color3 converts to an opaque colour unless an alpha is
// given.
struct Color4 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color4() = default;
    constexpr Color4(Color3 color, uint8_t alpha = kOpaque) : r(color.r), g(color.g), b(color.b), a(alpha) {}
    constexpr Color4(Number auto red, Number auto green, Number auto blue, Number auto alpha)
        : Color4(Color3(red, green, blue), static_cast<uint8_t>(alpha)) {}

    constexpr Color3 rgb() const { return {r, g, b}; }
    // Multiplied as int, so that nothing overflows, then rounded down: (200, 100, 50) at alpha 128
    // becomes (100, 50, 25). Alpha 255 changes nothing.
    constexpr Color4 premultiplied() const { return {r * a / kOpaque, g * a / kOpaque, b * a / kOpaque, a}; }
    constexpr bool operator==(const Color4&) const = default;
};

constexpr Color3 kWhite{255, 255, 255};
constexpr Color3 kBlack{0, 0, 0};
constexpr Color3 kRed{255, 0, 0};
constexpr Color3 kGreen{0, 255, 0};
constexpr Color3 kBlue{0, 0, 255};
constexpr Color3 kYellow{255, 255, 0};

// The factors carry their OpenGL numbers, as data files do. An unknown pair draws as `kNormalBlend`.
struct BlendFunc {
    enum Factor : uint32_t {
        kZero = 0,
        kOne = 1,
        kSourceColor = 768,
        kOneMinusSourceColor = 769,
        kSourceAlpha = 770,
        kOneMinusSourceAlpha = 771,
        kDestinationAlpha = 772,
        kOneMinusDestinationAlpha = 773,
        kDestinationColor = 774,
        kOneMinusDestinationColor = 775,
    };

    // Kept as plain numbers, so that a pair read from data fits even when no factor is named for
    // it. The source counts in full by default because its colour already carries its alpha.
    uint32_t source = kOne;
    uint32_t destination = kOneMinusSourceAlpha;

    constexpr bool operator==(const BlendFunc&) const = default;
};

// Textures hold premultiplied colours.
constexpr BlendFunc kNormalBlend{};
// Adds the source to what lies beneath without dimming it.
constexpr BlendFunc kAdditiveBlend{BlendFunc::kOne, BlendFunc::kOne};

}  // namespace engine
