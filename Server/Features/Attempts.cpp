#include "Server/Features/Attempts.h"

#include <algorithm>

namespace server {

Attempts::Attempts(std::optional<int>& left, std::optional<Time>& nextAt, int cap, Time period)
    : m_left(left), m_nextAt(nextAt), m_cap(cap), m_period(period) {
    if (!m_left) m_left = m_cap;
}

void Attempts::take(Time now) {
    if (*m_left >= m_cap && !m_nextAt) m_nextAt = now + m_period;
    m_left = std::max(0, *m_left - 1);
}

bool Attempts::catchUp(Time now) {
    const int before = *m_left;
    while (m_nextAt && *m_nextAt <= now) {
        // Never fewer: a pool above its number, as a used item may leave it, stays so.
        if (*m_left < m_cap) m_left = *m_left + 1;
        m_nextAt = *m_left < m_cap ? std::optional(*m_nextAt + m_period) : std::nullopt;
    }
    return *m_left != before;
}

void Attempts::fill() {
    m_left = m_cap;
    m_nextAt.reset();
}

Time Attempts::secondsToNext(Time now) const {
    return m_nextAt ? std::max<Time>(0, *m_nextAt - now) : 0;
}

}  // namespace server
