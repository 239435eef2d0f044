/*
 * Answers from the system clocks until drive sets a flag, and from two stored nanosecond counters
 * after that. Both readings share one template, which picks the source.
 */
#include "Engine/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;
constexpr int64_t kNanosecondsPerMicrosecond = 1'000;

std::atomic<bool> g_driven = false;
std::atomic<int64_t> g_drivenTimeOfDay = 0;  // nanoseconds, so that thirty frames make a whole second
std::atomic<int64_t> g_drivenSteadyTime = 0;

template <class SystemClock>
int64_t microsecondsOf(const std::atomic<int64_t>& driven) {
    if (g_driven) return driven / kNanosecondsPerMicrosecond;
    return std::chrono::duration_cast<std::chrono::microseconds>(SystemClock::now().time_since_epoch()).count();
}

}  // namespace

int64_t Clock::microseconds() {
    return microsecondsOf<std::chrono::system_clock>(g_drivenTimeOfDay);
}

int64_t Clock::steadyMicroseconds() {
    return microsecondsOf<std::chrono::steady_clock>(g_drivenSteadyTime);
}

void Clock::drive(int64_t secondsSince1970) {
    // Read before the flag is set, so that steady time goes on from the system's value.
    g_drivenSteadyTime = steadyMicroseconds() * kNanosecondsPerMicrosecond;
    g_drivenTimeOfDay = secondsSince1970 * kNanosecondsPerSecond;
    g_driven = true;
}

bool Clock::isDriven() {
    return g_driven;
}

void Clock::advance(double seconds) {
    // Rounded up: a thirtieth of a second is 33,333,334 ns, and thirty of them just pass a second.
    // Rounded down, they would stop 10 ns short.
    const auto step = static_cast<int64_t>(std::ceil(seconds * kNanosecondsPerSecond));
    g_drivenTimeOfDay += step;
    // A negative step turns back only the time of day.
    if (step > 0) g_drivenSteadyTime += step;
}

}  // namespace engine
