#pragma once

#include <vector>

#include "Support/Driver.h"

// The four windows a screen's journeys run in: both sizes the game is played at, in English and in Arabic.
inline std::vector<DriverOptions> EveryWindow() {
    return {DriverOptions{.width = 1280, .height = 720}, DriverOptions{.width = 1024, .height = 768},
            DriverOptions{.width = 1280, .height = 720, .language = "ar"},
            DriverOptions{.width = 1024, .height = 768, .language = "ar"}};
}
