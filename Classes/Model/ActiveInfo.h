// An activity that the server runs for a time.
#pragma once

#include <cstdint>

struct ActiveSchedule;

struct ActiveInfo {
    uint32_t id = 0;
};
