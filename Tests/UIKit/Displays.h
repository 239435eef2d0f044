#pragma once

#include <cstdint>
#include <ostream>

#include "App/Globals.h"
#include "Engine/Geometry.h"

// The windows and languages that the layout cases draw every screen in.
struct Display {
    const char* name;
    engine::Size window;
    uint8_t language;
};

inline void PrintTo(const Display& display, std::ostream* out) {
    *out << display.name;
}

inline const Display kDisplays[] = {
    {"en_1280x720", {1280, 720}, kLangEnglish},
    {"en_1024x768", {1024, 768}, kLangEnglish},
    {"ar_1280x720", {1280, 720}, kLangArabic},
    {"ar_1024x768", {1024, 768}, kLangArabic},
};
