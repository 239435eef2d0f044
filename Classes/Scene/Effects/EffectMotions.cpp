/*
 * Moves effect values forward frame by frame; each update returns true once its motion is
 * finished. Linear changes hand out parts of a fixed total, and a shake chains such changes into
 * damped swings by restarting its base class. Eased and repeating changes keep a clock instead and
 * set the value from a progress figure.
 */
#include "Scene/Effects/EffectMotions.h"

#include <algorithm>
#include <cmath>

#include "Engine/Node.h"
#include "Scene/Effects/EffectTool.h"

using namespace engine;

namespace {

constexpr int kSwingsPerCycle = 4;

float takePart(float& remaining, float part) {
    // The last part is cut to what is left: with 3 remaining, a part of 5 becomes 3. The remainder
    // thus reaches exactly 0, which update tests for. Comparing absolute values makes it work for
    // negative changes too.
    if (std::abs(remaining) <= std::abs(part)) part = remaining;
    remaining -= part;
    return part;
}

}  // namespace

LinearChange::LinearChange(float duration, Point change, Apply apply)
    : m_duration(duration), m_change(change), m_remaining(change), m_apply(std::move(apply)) {}

void LinearChange::restart(Point change) {
    m_change = m_remaining = change;
}

bool LinearChange::update(float dt, Node& node) {
    // A duration of 0 or less hands out the whole change at once and avoids the division.
    const Point part = m_duration > 0 ? m_change / m_duration * dt : m_remaining;
    m_apply(node, {takePart(m_remaining.x, part.x), takePart(m_remaining.y, part.y)});
    return m_remaining == Point();
}

Shake::Shake(float swingDuration, Point amplitude, float damping, Mode mode)
    : LinearChange(swingDuration, {}, [](Node& node, Point part) { node.setPosition(node.getPosition() + part); }),
      m_amplitude(mode == Mode::UpAndDown ? 0 : amplitude.x, mode == Mode::Sideways ? 0 : amplitude.y),
      m_damping(damping),
      m_alternating(mode == Mode::Alternating),
      m_movesX(mode != Mode::UpAndDown),
      m_movesY(mode == Mode::UpAndDown || mode == Mode::Both) {
    beginSwing();
}

void Shake::beginSwing() {
    restart({m_movesX ? m_amplitude.x : 0, m_movesY ? m_amplitude.y : 0});
}

void Shake::scaleActiveAxes(float factor) {
    if (m_movesX) m_amplitude.x *= factor;
    if (m_movesY) m_amplitude.y *= factor;
}

bool Shake::update(float dt, Node& node) {
    if (!LinearChange::update(dt, node)) return false;
    if (std::abs(m_amplitude.x) < 1 && std::abs(m_amplitude.y) < 1) return true;

    // Four swings make a cycle. Amplitude 10 moves the node by +10, -10, -10 and +10, which brings
    // it back to its centre; with a damping of 0.5 the next cycle starts at 5.
    m_swings = (m_swings + 1) % kSwingsPerCycle;
    if (m_swings == 0) {
        scaleActiveAxes(m_damping);
        // The axes change places at the end of a cycle, when the node is back at its centre.
        if (m_alternating) std::swap(m_movesX, m_movesY);
    } else if (m_swings % 2 == 1) {
        scaleActiveAxes(-1);
    }
    beginSwing();
    return false;
}

EasedChange::EasedChange(float duration, float curve, SetProgress set)
    : m_duration(duration), m_curve(static_cast<int>(std::clamp<float>(curve, -1, INT8_MAX))), m_set(std::move(set)) {}

bool EasedChange::update(float dt, Node& node) {
    m_clock += dt;
    const float progress = EffectTool::GetInstance()->Elastic(m_curve, m_duration, m_clock);
    m_set(node, progress);
    // The value is set before the test, so the final progress of 1 is applied too.
    return progress == 1;
}

RepeatingChange::RepeatingChange(const Rhythm& rhythm, SetProgress set) : m_rhythm(rhythm), m_set(std::move(set)) {
    m_rhythm.count = std::trunc(rhythm.count);
}

bool RepeatingChange::countOff(float periods) {
    // A count of 3 ends at the third period, when it falls to 0. A count that starts at 0 or below
    // never ends.
    return m_rhythm.count > 0 && (m_rhythm.count -= periods) < 1;
}

bool RepeatingChange::update(float dt, Node& node) {
    const float duration = m_rhythm.duration;
    const float period = duration + m_rhythm.pause;
    if (duration <= 0 || period <= 0) return true;
    m_clock += dt;
    // A long frame may complete several periods: with a period of 2 and a clock of 5, two are
    // counted and the clock goes on from 1.
    const float periods = std::trunc(m_clock / period);
    m_clock -= periods * period;
    if (m_rhythm.countsEveryPeriod && countOff(periods)) return true;

    if (m_clock <= duration) {
        const float progress = m_clock / duration;
        // A pulse rises to 1 at half time and falls again: progress 0.25 and 0.75 both give 0.5.
        m_set(node, m_rhythm.pulse ? 2 * std::min(progress, 1 - progress) : progress);
        m_endReached = false;
        return false;
    }
    // The end value is set once on entering the pause, since a frame rarely lands exactly on the
    // duration.
    if (!std::exchange(m_endReached, true)) m_set(node, m_rhythm.pulse ? 0 : 1);
    return !m_rhythm.countsEveryPeriod && countOff(periods);
}
