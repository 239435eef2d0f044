// A count-down in seconds that is driven by frame time.
#pragma once

class CMyTimer {
public:
    // The timer does not run until Startup.
    explicit CMyTimer(float interval = 0) : m_interval(interval) {}

    void Startup(float interval);
    void Clear();
    bool IsActive() const { return m_remain > 0; }
    float GetInterval() const { return m_interval; }
    float GetRemain();

    // Each of these three advances the timer by dt.
    bool IsTimeOut(float dt);   // true from the moment it runs out
    bool ToNextTime(float dt);  // true once per interval
    bool TimeOver(float dt);    // true once, then the timer is cleared

    void IncInterval(float added, float maximum);
    // True when more was removed than remained.
    bool DecInterval(float removed);

private:
    float m_interval;
    float m_remain = 0;
};
