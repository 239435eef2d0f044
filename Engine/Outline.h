// Convex outlines around the visible texels of pictures, so that drawing can leave out their clear margins.
#pragma once

#include <span>
#include <vector>

#include "Engine/Geometry.h"
#include "Engine/Image.h"

namespace engine {

// The part of a convex polygon where a x + b y <= limit.
std::vector<Point> clipConvex(const std::vector<Point>& polygon, float a, float b, float limit);
// The same into `kept`, which holds a corner more than the polygon: how many corners it wrote. Allocates nothing.
size_t clipConvex(std::span<const Point> polygon, float a, float b, float limit, std::span<Point> kept);

// In texels from the top-left corner, y down: every point from which a smooth sample reaches a texel that is not
// wholly clear lies inside. Sides run across, upright and along the two slopes of the 2:1 isometric grid. Empty for a
// picture that it would not make smaller by a worthwhile share, such as an opaque one.
std::vector<Point> traceOutline(const Image& image);

}  // namespace engine
