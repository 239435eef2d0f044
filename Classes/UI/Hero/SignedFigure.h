// A figure written with its sign, as a gain "+5" or a bonus "+1.5%". Right-to-left texts would move a leading sign to
// the figure's far side ("5+"), so there it is pinned in front with a left-to-right mark.
#pragma once

#include <string>

#include "App/Format.h"
#include "App/Globals.h"

template <typename... Args>
std::string SignedFigure(std::string_view pattern, const Args&... args) {
    constexpr const char* kLeftToRightMark = "\u200E";
    std::string figure = Format(pattern, args...);
    return IsArial() ? kLeftToRightMark + figure : figure;
}
