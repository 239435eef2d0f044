#include "Engine/Backend/FillCounter.h"

#include <algorithm>
#include <cmath>


namespace engine {
namespace {

// The area of a quad whose corners go round its edge, cut to `bounds`. A slanted quad that crosses the bounds is cut
// in the share of its upright box that they keep, which is exact for an upright one.
double VisibleArea(const Device::Quad& quad, const Rect& bounds) {
    double twiceArea = 0;
    Point low = quad[0].position;
    Point high = low;
    for (size_t i = 0; i < quad.size(); ++i) {
        const Point a = quad[i].position;
        const Point b = quad[(i + 1) % quad.size()].position;
        twiceArea += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
        low = {std::min(low.x, a.x), std::min(low.y, a.y)};
        high = {std::max(high.x, a.x), std::max(high.y, a.y)};
    }
    const Rect box(low, Size(high.x - low.x, high.y - low.y));
    const double boxArea = static_cast<double>(box.size.width) * box.size.height;
    if (boxArea <= 0) return 0;
    const Rect kept = box.intersection(bounds);
    return std::abs(twiceArea) / 2 * (static_cast<double>(kept.size.width) * kept.size.height / boxArea);
}

}  // namespace

FillCounter& FillCounter::instance() {
    static auto* counter = new FillCounter;
    return *counter;
}

void FillCounter::count(const std::string& texture, std::span<const Device::Quad> quads, const Rect& bounds,
                        Size pixelScale, bool blended) {
    FillTally& tally = tallies[texture];
    double area = 0;
    for (const Device::Quad& quad : quads) area += VisibleArea(quad, bounds);
    area *= static_cast<double>(pixelScale.width) * pixelScale.height;
    tally.pixels += area;
    if (blended) tally.blendedPixels += area;
    tally.quads += std::ssize(quads);
}

}  // namespace engine
