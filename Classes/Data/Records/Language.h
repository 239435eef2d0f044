// The languages the game can be played in.
#pragma once

#include <cstdint>
#include <string>

struct T_LangInfo {
    uint8_t Id{};
    uint8_t FontFixed{};  // added to font sizes
    std::string Name;
    std::string Icon;
    std::string File;  // its text table
    std::string Font;
};
