// The one checked formatter. Patterns come from data that a download can replace, so a conversion that does not
// match its argument is written literally instead of being trusted.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "Engine/Log.h"

// A count for a pattern's "%d" (or "%s"), written grouped in thousands as every count shown to the player is
// (`FormatCount`), whatever the pattern that a text table holds for it.
struct Grouped {
    int64_t count;
};

// One value for a pattern: an integer of any width, an enumerator, a real number, a text or a grouped count.
struct FormatArg {
    struct Integer {
        int64_t bits;
        bool wide;  // 64 bits; anything narrower converts as printf's promoted int does
    };

    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> FormatArg(T number)
        : value(Integer{static_cast<int64_t>(number), sizeof(T) > sizeof(int32_t)}) {}
    FormatArg(double number) : value(number) {}
    FormatArg(const char* text) : value(std::string_view(text ? text : "")) {}
    FormatArg(std::string_view text) : value(text) {}
    FormatArg(const std::string& text) : value(std::string_view(text)) {}
    FormatArg(Grouped count) : value(count) {}

    std::variant<Integer, double, std::string_view, Grouped> value;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

// Fills a printf-style pattern. Length modifiers are accepted and ignored, "%2$s" picks an argument by position,
// and spare arguments are no fault.
// A number's conversion may be followed by the forms of the noun that it counts, "%d{# gem;# gems}", and the count
// picks one: two forms are one and every other count, five are Arabic's one, two, three to ten, eleven to ninety-nine
// and the rest (`ArabicCountForm`). The figure stands where the form has its "#"; a form without one says the count
// in words, as Arabic's dual does.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

template <class... Args>
void Log(std::string_view pattern, const Args&... args) {
    engine::log(Format(pattern, args...));
}
