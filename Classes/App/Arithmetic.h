// Sums of figures that come from outside (the server, a file): they stop at the type's ends instead of wrapping.
#pragma once

#include <limits>
#include <type_traits>

template <class T>
    requires std::is_integral_v<T>
constexpr T SaturatingAdd(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}
