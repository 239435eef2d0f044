// The ticks of a fixed period that pass between a timer's calls. The scheduler calls a timer once a frame at most, so
// a figure that moves a step each tick keeps to its time at any frame rate only when a long frame moves it by the
// ticks that the frame spans: a count-up of fifty ticks of 0.02 s takes its second at thirty frames a second, or at
// the ten of a calm city, rather than fifty frames.
#pragma once

class Ticks {
public:
    explicit Ticks(float period) : m_period(period) {}

    // The whole ticks in `elapsed` seconds and what was left over from the last call; the rest waits for the next.
    int Passed(float elapsed) {
        m_since += elapsed;
        const auto ticks = static_cast<int>((m_since + m_period / 100) / m_period);  // a hair early, not a tick late
        m_since -= static_cast<float>(ticks) * m_period;
        return ticks;
    }

private:
    float m_period;
    float m_since = 0;
};
