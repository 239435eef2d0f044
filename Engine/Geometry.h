// Points, sizes, rectangles and affine transforms. One point is one pixel; y points up.
#pragma once

#include <cmath>
#include <numbers>
#include <type_traits>

namespace engine {

template <class T>
concept Number = std::is_arithmetic_v<T> || std::is_enum_v<T>;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / kPi);
}

// The sine and cosine of an angle in degrees, exact at every quarter turn: a node turned or mirrored by half a turn
// stays upright, with no sliver of shear from rounding pi.
struct Turn {
    float sin = 0;
    float cos = 1;
};
inline Turn turnOf(float degrees) {
    const float quarters = degrees / 90;
    if (quarters == std::floor(quarters) && std::abs(quarters) < 1e6f) {
        constexpr Turn kQuarterTurns[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
        return kQuarterTurns[static_cast<int>(std::fmod(quarters, 4.0f) + 4) % 4];
    }
    const float radians = toRadians(degrees);
    return {std::sin(radians), std::cos(radians)};
}

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    // Takes any numbers, so that integer positions from data need no casts.
    constexpr Point(Number auto px, Number auto py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;

    float length() const { return std::hypot(x, y); }
    float distanceTo(Point other) const { return (other - *this).length(); }
    // Of length 1; the zero point stays zero.
    Point normalized() const { return *this == Point() ? *this : *this / length(); }
};

constexpr Point midpoint(Point a, Point b) {
    return (a + b) / 2;
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr Point center() const { return {width / 2, height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
};

struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point corner, Size extent) : origin(corner), size(extent) {}
    constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
        : origin(x, y), size(width, height) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Point center() const { return origin + size.center(); }
    constexpr bool isEmpty() const { return size.isEmpty(); }

    // Edges count as inside, here and in `intersects`.
    bool contains(Point point) const;
    bool intersects(const Rect& other) const;
    // Empty when the two do not overlap.
    Rect intersection(const Rect& other) const;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The upright rectangle around the mapped corners.
    Rect apply(const Rect& rect) const;
    // `inner` first, then this one.
    Transform operator*(const Transform& inner) const;
    // A flattened transform has no inverse; the result then sends every point out of reach.
    Transform inverted() const;
};

}  // namespace engine
