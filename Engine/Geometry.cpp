/*
 * Does the rectangle overlap tests and the affine arithmetic that are too long for the header,
 * working on plain values without shared state.
 */
#include "Engine/Geometry.h"

#include <algorithm>
#include <limits>

namespace engine {

bool Rect::contains(Point point) const {
    return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
}

bool Rect::intersects(const Rect& other) const {
    return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
}

Rect Rect::intersection(const Rect& other) const {
    const Point low(std::max(minX(), other.minX()), std::max(minY(), other.minY()));
    const Point high(std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY()));
    // Without the clamp, spans 0 to 10 and 20 to 30 would give a width of 10 - 20 = -10; with it
    // the width is 0. Rectangles that merely touch pass `intersects` yet give an empty result
    // here.
    return {low, Size(std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y))};
}

Rect Transform::apply(const Rect& rect) const {
    const Point across(a * rect.size.width, b * rect.size.width);
    const Point up(c * rect.size.height, d * rect.size.height);
    // Negative parts of the mapped sides move the corner. A quarter turn (a 0, b 1, c -1, d 0) of
    // a 4 x 2 rectangle gives across (0, 4) and up (-2, 0), so the corner shifts by (-2, 0) and
    // the size becomes 2 x 4.
    const Point toLowerLeft(std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
                            std::min(across.y, 0.0f) + std::min(up.y, 0.0f));
    return {apply(rect.origin) + toLowerLeft,
            Size(std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y))};
}

Transform Transform::operator*(const Transform& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

Transform Transform::inverted() const {
    const float determinant = a * d - b * c;
    if (determinant == 0) {
        constexpr float kFarAway = std::numeric_limits<float>::max();
        return {0, 0, 0, 0, kFarAway, kFarAway};
    }
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

}  // namespace engine
