/*
 * Runs on a timer of the owner: Start stores the state and ticks once by hand, then each tick
 * subtracts the elapsed time until none is left or Stop is called.
 */
#include "UIKit/CountDown.h"

#include <cmath>

#include "Engine/Object.h"

void CountDown::Start(float seconds, std::function<void(int)> show, std::function<void()> ended) {
    Stop();
    m_secondsLeft = seconds;
    m_show = std::move(show);
    m_ended = std::move(ended);
    m_owner.schedule(m_name, 1.0f, [this](float elapsed) { _tick(elapsed); });
    // A tick of zero shows the first figure at once.
    _tick(0);
}

void CountDown::Stop() {
    m_secondsLeft = 0;
    m_owner.unschedule(m_name);
}

void CountDown::_tick(float seconds) {
    m_secondsLeft -= seconds;
    // Rounding up shows 0.2 seconds left as 1, so the end comes only at zero or below.
    const int left = static_cast<int>(std::ceil(m_secondsLeft));
    if (left >= 1) return m_show(left);
    Stop();
    // Kept aside, since the ending may start the count-down again.
    if (const std::function<void()> ended = std::exchange(m_ended, nullptr)) ended();
}
