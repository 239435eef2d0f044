// A server notice that scrolls across the top of the screen.
#pragma once

#include <string>

struct NoticeInfo {
    int id = 0;
    std::string text;
};
