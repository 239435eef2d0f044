/*
 * Advances actions over time: an interval action turns elapsed seconds into progress for apply,
 * while the two wrappers pass start, step and stop on to an inner action.
 */
#include "Engine/Action.h"

#include <algorithm>
#include <cmath>

#include "Engine/Backend/Timer.h"

namespace engine {

IntervalAction::IntervalAction(float duration) : m_duration(std::max(0.0f, duration)) {}

void IntervalAction::start(Node* target) {
    Action::start(target);
    m_elapsed = 0;
    m_done = false;
}

void IntervalAction::step(float dt) {
    if (m_done) return;
    m_elapsed += dt;
    m_done = m_elapsed + kTimeTolerance >= m_duration;
    apply(m_done ? 1 : static_cast<float>(m_elapsed / m_duration));
}

void RepeatForever::start(Node* target) {
    Action::start(target);
    if (m_inner) m_inner->start(target);
}

void RepeatForever::stop() {
    if (m_inner && m_inner->getTarget()) m_inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    if (!m_inner) return;
    m_inner->step(dt);
    // The inner step may run a callback that stops this action and so clears the target; there is
    // then nothing to restart on.
    if (!getTarget() || !m_inner->isDone()) return;

    const float duration = m_inner->getDuration();
    const float overrun = m_inner->getElapsed() - duration;
    m_inner->stop();
    m_inner->start(getTarget());
    // The overrun carries into the next round: a 0.5 s action found at 0.6 s steps 0.1 s at once.
    // fmod drops whole rounds missed.
    if (duration > 0 && overrun > kTimeTolerance) m_inner->step(std::fmod(overrun, duration));
}

void Speed::start(Node* target) {
    Action::start(target);
    if (m_inner) m_inner->start(target);
}

void Speed::stop() {
    if (m_inner) m_inner->stop();
    Action::stop();
}

void Speed::step(float dt) {
    if (m_inner) m_inner->step(dt * m_factor);
}

}  // namespace engine
