// A count-down in whole seconds that a screen shows, ticked once a second by the screen's own timers.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Object;
}

class CountDown {
public:
    // `name` tells this count-down's timer apart from the owner's other timers.
    CountDown(engine::Object& owner, std::string name) : m_owner(owner), m_name(std::move(name)) {}

    // `show` gets the whole seconds left, rounded up: at once and then every second. When none are left the
    // count-down stops and `ended` runs once.
    void Start(float seconds, std::function<void(int)> show, std::function<void()> ended = {});
    // Stops without running `ended`.
    void Stop();
    bool IsRunning() const { return m_secondsLeft > 0; }

private:
    void _tick(float seconds);

    engine::Object& m_owner;
    std::string m_name;
    float m_secondsLeft = 0;
    std::function<void(int)> m_show;
    std::function<void()> m_ended;
};
