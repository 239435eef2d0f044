// Sums and products of figures that come from outside (the server, a file): they stop at the type's ends instead of
// wrapping or leaving the type.
#pragma once

#include <cmath>
#include <limits>
#include <type_traits>

template <class T>
    requires std::is_integral_v<T>
constexpr T SaturatingAdd(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// A figure worked out in floating point, such as a share of an outside amount, as the nearest whole number toward
// zero within the type; not a number reads as 0.
template <class T>
    requires std::is_integral_v<T>
constexpr T SaturatingCast(double value) {
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}
