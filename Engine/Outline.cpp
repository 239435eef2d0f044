#include "Engine/Outline.h"

#include <algorithm>
#include <array>
#include <limits>

namespace engine {
namespace {

struct Direction {
    int a;
    int b;
};

// Across, upright, and the two slopes of the isometric grid, each both ways.
constexpr std::array<Direction, 8> kDirections{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 2}, {-1, -2}, {1, -2}, {-1, 2}}};
// A smooth sample blends the texels within half a texel each way; a whole one leaves room for rounding.
constexpr float kReach = 1;
// Each corner cut off adds a triangle for the renderer to set up, which costs about as much as filling this share
// of a typical picture: a cut that saves less is left out.
constexpr double kLeastCornerShare = 0.06;
// An outline that keeps more of the picture than this saves too little to be worth keeping.
constexpr double kMostWorthKeeping = 0.95;
constexpr size_t kAxes = 4;  // the first directions: across and upright

double areaOf(const std::vector<Point>& polygon) {
    double twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i];
        const Point b = polygon[(i + 1) % polygon.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::abs(twice) / 2;
}

}  // namespace

size_t clipConvex(std::span<const Point> polygon, float a, float b, float limit, std::span<Point> kept) {
    const auto beyond = [&](Point p) { return a * p.x + b * p.y - limit; };
    size_t count = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point from = polygon[i];
        const Point to = polygon[(i + 1) % polygon.size()];
        const float fromBeyond = beyond(from);
        const float toBeyond = beyond(to);
        if (fromBeyond <= 0) kept[count++] = from;
        if ((fromBeyond < 0 && toBeyond > 0) || (fromBeyond > 0 && toBeyond < 0))
            kept[count++] = from + (to - from) * (fromBeyond / (fromBeyond - toBeyond));
    }
    return count;
}

std::vector<Point> clipConvex(const std::vector<Point>& polygon, float a, float b, float limit) {
    std::vector<Point> kept(polygon.size() + 1);
    kept.resize(clipConvex(polygon, a, b, limit, kept));
    return kept;
}

std::vector<Point> traceOutline(const Image& image) {
    const int width = image.width();
    const int height = image.height();
    const std::span<const uint8_t> bytes = image.bytes();
    if (width <= 0 || height <= 0 || bytes.size() < static_cast<size_t>(width) * height * 4) return {};
    const auto seen = [&](int column, int row) { return bytes[(static_cast<size_t>(row) * width + column) * 4 + 3] != 0; };

    // The farthest that a seen texel's square reaches in each direction; each row's first and last seen texels
    // hold the farthest of that row.
    std::array<int, kDirections.size()> farthest;
    farthest.fill(std::numeric_limits<int>::min());
    bool anySeen = false;
    bool anyClear = false;
    for (int row = 0; row < height; ++row) {
        int first = 0;
        while (first < width && !seen(first, row)) ++first;
        if (first == width) {
            anyClear = true;
            continue;
        }
        int last = width - 1;
        while (!seen(last, row)) --last;
        anySeen = true;
        anyClear = anyClear || first > 0 || last < width - 1;
        for (const int column : {first, last}) {
            for (size_t i = 0; i < kDirections.size(); ++i) {
                const auto [a, b] = kDirections[i];
                farthest[i] = std::max(farthest[i], a * column + b * row + std::max(0, a) + std::max(0, b));
            }
        }
    }
    if (!anySeen || !anyClear) return {};

    const double whole = static_cast<double>(width) * height;
    std::vector<Point> outline{{0, 0}, {0, height}, {width, height}, {width, 0}};
    for (size_t i = 0; i < kDirections.size(); ++i) {
        const auto [a, b] = kDirections[i];
        std::vector<Point> cut =
            clipConvex(outline, static_cast<float>(a), static_cast<float>(b),
                       static_cast<float>(farthest[i]) + kReach * static_cast<float>(std::abs(a) + std::abs(b)));
        if (i < kAxes || areaOf(outline) - areaOf(cut) >= kLeastCornerShare * whole) outline = std::move(cut);
    }
    if (areaOf(outline) > kMostWorthKeeping * whole) return {};
    return outline;
}

}  // namespace engine
