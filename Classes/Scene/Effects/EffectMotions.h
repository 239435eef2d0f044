// The ways in which a timed effect step changes its value. The step types only say which value that is.
#pragma once

#include <functional>

#include "Engine/Geometry.h"
#include "Scene/Effects/IEffect.h"

// Hands out a change of up to two values at an even rate.
class LinearChange : public EP_WorkingData {
public:
    using Apply = std::function<void(engine::Node&, engine::Point part)>;

    LinearChange(float duration, engine::Point change, Apply apply);
    bool update(float dt, engine::Node& node) override;

protected:
    void restart(engine::Point change);

private:
    float m_duration;
    engine::Point m_change;
    engine::Point m_remaining;
    Apply m_apply;
};

// Swings a node out and back to both sides, then again less far, until the swing is below one unit.
class Shake : public LinearChange {
public:
    enum class Mode { Alternating, Sideways, UpAndDown, Both };

    Shake(float swingDuration, engine::Point amplitude, float damping, Mode mode);
    bool update(float dt, engine::Node& node) override;

private:
    void beginSwing();
    void scaleActiveAxes(float factor);

    engine::Point m_amplitude;
    float m_damping;
    bool m_alternating;
    bool m_movesX;
    bool m_movesY;
    int m_swings = 0;
};

// Sets a value from the progress: 0 at the start, 1 at the end or the peak.
using SetProgress = std::function<void(engine::Node&, float progress)>;

class EasedChange : public EP_WorkingData {
public:
    EasedChange(float duration, float curve, SetProgress set);
    bool update(float dt, engine::Node& node) override;

private:
    float m_duration;
    int m_curve;
    SetProgress m_set;
    float m_clock = 0;
};

class RepeatingChange : public EP_WorkingData {
public:
    struct Rhythm {
        float duration = 0;
        float pause = 0;
        float count = 0;     // periods; 0 or less for ever
        bool pulse = false;  // there and back within the duration
        // Otherwise a period is counted only by a frame that both completes it and lands in the next pause.
        bool countsEveryPeriod = false;
    };

    RepeatingChange(const Rhythm& rhythm, SetProgress set);
    bool update(float dt, engine::Node& node) override;

private:
    bool countOff(float periods);

    Rhythm m_rhythm;
    SetProgress m_set;
    float m_clock = 0;
    bool m_endReached = false;
};
