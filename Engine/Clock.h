// The one source of time. It follows the system until a test takes it over. Safe on any thread.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
public:
    // The time of day, counted from 1970.
    static int64_t microseconds();
    static int64_t milliseconds() { return microseconds() / 1'000; }
    static int64_t seconds() { return microseconds() / 1'000'000; }

    // Microseconds from an arbitrary start; never goes back.
    static int64_t steadyMicroseconds();

    // Stops the clock at this time of day. From then on only `advance` moves it, and each `Runtime::frame` by one
    // frame interval.
    static void drive(int64_t secondsSince1970);
    static bool isDriven();
    static void advance(double seconds);
};

}  // namespace engine
