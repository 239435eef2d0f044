/*
 * Counts frame time down to zero; the three advancing calls differ in what they do once the time
 * is used up.
 */
#include "App/CMyTimer.h"

#include <algorithm>

void CMyTimer::Startup(float interval) {
    m_interval = m_remain = interval;
}

void CMyTimer::Clear() {
    Startup(0);
}

float CMyTimer::GetRemain() {
    m_remain = std::max(m_remain, 0.0f);
    return m_remain;
}

bool CMyTimer::IsTimeOut(float dt) {
    m_remain -= dt;
    return m_remain <= 0;
}

// The overshoot is dropped: with interval 1 and 0.1 left, a dt of 0.3 restarts at 1, not at 0.8.
bool CMyTimer::ToNextTime(float dt) {
    if (!IsTimeOut(dt)) return false;
    m_remain = m_interval;
    return true;
}

bool CMyTimer::TimeOver(float dt) {
    // Testing IsActive first keeps a cleared timer from firing every frame.
    if (!IsActive() || !IsTimeOut(dt)) return false;
    Clear();
    return true;
}

void CMyTimer::IncInterval(float added, float maximum) {
    m_interval = std::min(m_interval + added, maximum);
    m_remain = std::min(m_remain + added, maximum);
}

bool CMyTimer::DecInterval(float removed) {
    const bool overdrawn = m_remain < removed;
    m_interval = std::max(m_interval - removed, 0.0f);
    m_remain = std::max(m_remain - removed, 0.0f);
    return overdrawn;
}
