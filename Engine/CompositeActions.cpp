// The actions that are made of other actions.
#include <algorithm>
#include <cmath>

#include "Engine/Actions.h"
#include "Engine/Backend/Timer.h"

namespace engine::actions {
namespace {

using Parts = std::vector<IntervalAction*>;

Parts withoutNulls(Parts parts) {
    std::erase(parts, nullptr);
    return parts;
}

// Holds the parts and runs them for its subclasses. A part counts as running while it has a
// target, which is how stop and play tell which parts to stop or start.
class Composite : public IntervalAction {
public:
    Composite(float duration, const Parts& parts) : IntervalAction(duration), m_parts(parts.begin(), parts.end()) {}

    void stop() override {
        // Counted before the parts stop, so that a play in progress notices. A counter, unlike a
        // flag, also shows a stop that was followed by a restart.
        ++m_stops;
        for (IntervalAction* part : m_parts) {
            if (part->getTarget()) part->stop();
        }
        IntervalAction::stop();
    }

protected:
    enum class Outcome { Running, Finished, Interrupted };

    // Shows the part as it is `time` seconds after its start. Its callbacks may stop, or restart, the whole action.
    Outcome play(IntervalAction& part, float time, bool mustFinish) {
        if (!part.getTarget()) part.start(getTarget());
        // A part without duration finishes at once, which also keeps the division below from
        // dividing by zero.
        const bool finishes = mustFinish || part.getDuration() == 0 || time + kTimeTolerance >= part.getDuration();
        const unsigned stops = m_stops;
        part.apply(finishes ? 1 : time / part.getDuration());
        // After an interruption the part must not be touched, as it may be stopped or already
        // belong to a new run.
        if (stops != m_stops) return Outcome::Interrupted;
        if (!finishes) return Outcome::Running;
        part.stop();
        return Outcome::Finished;
    }

    // Empty when one of them has no reverse.
    Parts reversedParts() const {
        Parts reversed;
        for (auto part = m_parts.rbegin(); part != m_parts.rend(); ++part) {
            reversed.push_back((*part)->reverse());
            if (!reversed.back()) return {};
        }
        return reversed;
    }

    const std::vector<Ref<IntervalAction>> m_parts;

private:
    unsigned m_stops = 0;
};

// Plays its parts in order, some number of rounds.
class Sequence final : public Composite {
public:
    // The duration covers all rounds, so progress runs from 0 to 1 once over the whole repetition.
    Sequence(const Parts& parts, int rounds) : Composite(totalOf(parts) * rounds, parts), m_rounds(rounds) {}

    void start(Node* target) override {
        Composite::start(target);
        m_finished = 0;
        m_finishedTime = 0;
    }

    void apply(float progress) override {
        // One step may finish several parts. With parts of 1 and 2 seconds and two rounds, a jump
        // to progress 0.75 is 4.5 seconds: three parts finish, using up 4 seconds, and the fourth
        // is shown at 0.5 of 2 seconds, or 0.25. With no parts or no rounds the loop does not run.
        while (m_finished < m_parts.size() * m_rounds) {
            IntervalAction& part = *m_parts[m_finished % m_parts.size()];
            if (play(part, progress * getDuration() - m_finishedTime, progress >= 1) != Outcome::Finished) return;
            ++m_finished;
            m_finishedTime += part.getDuration();
        }
    }

    IntervalAction* reverse() const override {
        const Parts parts = reversedParts();
        return parts.empty() ? nullptr : make<Sequence>(parts, m_rounds);
    }

private:
    static float totalOf(const Parts& parts) {
        float total = 0;
        for (const IntervalAction* part : parts) total += part->getDuration();
        return total;
    }

    int m_rounds;
    size_t m_finished = 0;
    float m_finishedTime = 0;
};

// Starts its parts together and lasts as long as the longest.
class Spawn final : public Composite {
public:
    explicit Spawn(const Parts& parts) : Composite(longestOf(parts), parts) {}

    void start(Node* target) override {
        Composite::start(target);
        for (IntervalAction* part : m_parts) part->start(target);
    }

    void apply(float progress) override {
        for (IntervalAction* part : m_parts) {
            // A part that has finished has no target; play would start it again.
            if (!part->getTarget()) continue;
            if (play(*part, progress * getDuration(), progress >= 1) == Outcome::Interrupted) return;
        }
    }

    IntervalAction* reverse() const override {
        Parts parts = reversedParts();
        // A part that ended early must start late in reverse: beside one of 3 seconds, a part of 1
        // second first waits 2.
        for (IntervalAction*& part : parts) part = sequence({delay(getDuration() - part->getDuration()), part});
        return parts.empty() ? nullptr : spawn(parts);
    }

private:
    static float longestOf(const Parts& parts) {
        float longest = 0;
        for (const IntervalAction* part : parts) longest = std::max(longest, part->getDuration());
        return longest;
    }
};

// Bends the progress handed to its one part. It bypasses play, so a curve may pass 1 without
// finishing the part.
class Ease final : public Composite {
public:
    Ease(IntervalAction* inner, std::function<float(float)> curve)
        : Composite(inner->getDuration(), {inner}), m_curve(std::move(curve)) {}

    void start(Node* target) override {
        Composite::start(target);
        m_parts.front()->start(target);
    }

    void apply(float progress) override {
        // The end is exactly 1 whatever the curve returns there.
        m_parts.front()->apply(progress == 1 ? 1 : m_curve(std::max(0.0f, progress)));
    }

    IntervalAction* reverse() const override {
        // Mirrors the curve in time and value. For a square curve, progress 0.25 gives 1 - 0.75 *
        // 0.75 = 0.4375 of the reversed part, the point that the forward action shows at 0.75. A
        // part without a reverse makes ease return null.
        return ease(m_parts.front()->reverse(), [curve = m_curve](float progress) { return 1 - curve(1 - progress); });
    }

private:
    std::function<float(float)> m_curve;
};

}  // namespace

// Null steps are dropped, so a caller may pass an optional one.
IntervalAction* sequence(const Parts& steps) {
    return make<Sequence>(withoutNulls(steps), 1);
}

IntervalAction* spawn(const Parts& parts) {
    return make<Spawn>(withoutNulls(parts));
}

IntervalAction* repeat(IntervalAction* action, int times) {
    // Clamped because a negative count would turn into a huge unsigned one in the loop of
    // Sequence::apply.
    return make<Sequence>(withoutNulls({action}), std::max(0, times));
}

RepeatForever* repeatForever(IntervalAction* action) {
    return make<RepeatForever>(action);
}

Speed* speed(Action* action, float factor) {
    return make<Speed>(action, factor);
}

IntervalAction* ease(IntervalAction* action, std::function<float(float)> curve) {
    return action ? make<Ease>(action, std::move(curve)) : nullptr;
}

IntervalAction* easeIn(IntervalAction* action, float power) {
    return ease(action, [=](float t) { return std::pow(t, power); });
}

IntervalAction* easeOut(IntervalAction* action, float power) {
    // The absolute value keeps the base from going negative past 1, where a fractional power would
    // give NaN.
    return ease(action, [=](float t) { return 1 - std::pow(std::abs(1 - t), power); });
}

IntervalAction* easeInOut(IntervalAction* action, float power) {
    return ease(action, [=](float t) {
        // Two mirrored halves that meet at 0.5: with power 2, 0.25 gives 0.125 and 0.75 gives
        // 0.875.
        return t < 0.5f ? std::pow(2 * t, power) / 2 : 1 - std::pow(std::abs(2 - 2 * t), power) / 2;
    });
}

IntervalAction* easeBackOut(IntervalAction* action) {
    constexpr float kOvershoot = 1.70158f;  // a tenth past the end
    // Starts at 0 and ends at 1 but passes it on the way: 0.5 already gives about 1.09.
    return ease(action, [](float t) { return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot); });
}

}  // namespace engine::actions
