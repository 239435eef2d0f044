// Convex outlines around the visible texels of pictures, so that drawing can leave out their clear margins.
#pragma once

#include <vector>

#include "Engine/Geometry.h"
#include "Engine/Image.h"

namespace engine {

// The part of a convex polygon where a x + b y <= limit.
std::vector<Point> clipConvex(const std::vector<Point>& polygon, float a, float b, float limit);

// In texels from the top-left corner, y down: every point from which a smooth sample reaches a texel that is not
// wholly clear lies inside. Sides run across, upright and along the two slopes of the 2:1 isometric grid. Empty for a
// picture that it would not make smaller by a worthwhile share, such as an opaque one.
std::vector<Point> traceOutline(const Image& image);

}  // namespace engine
