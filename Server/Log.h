// The server's log. Keys and tickets never go into it.
#pragma once

#include <cstdio>
#include <string>

namespace server {

inline void log(const std::string& line) {
    std::fprintf(stderr, "server: %s\n", line.c_str());
}

}  // namespace server
