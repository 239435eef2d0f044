// What differs between two frames, each drawn as a list of shapes in order: the parts of the screen that must be drawn
// again for the second to show, when the first is still on it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Geometry.h"

namespace engine {

struct DrawnShape {
    uint64_t key;  // everything that decides the shape's pixels: its corners, picture, colours, blending and clip
    Rect box;      // every pixel that it may touch
};

// A pixel changes only where a shape that covers it came, went or changed, or where two shapes that both cover it
// swapped places in the order: the second shows up as a shape whose place in the order is not among the longest run
// of shapes that kept theirs. Returns upright areas inside `screen`, on a grid of a few pixels, that together hold
// every changed pixel: few enough to draw one after another, so that close ones are joined.
std::vector<Rect> Damage(std::span<const DrawnShape> before, std::span<const DrawnShape> after, const Rect& screen);

}  // namespace engine
