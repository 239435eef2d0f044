// Carries a node once around the place where it stood when the action first started.
#pragma once

#include <optional>

#include "Engine/Action.h"
#include "Engine/Geometry.h"

class CircularAction : public engine::IntervalAction {
public:
    // The start angle is in degrees.
    CircularAction(float duration, float radius, float startAngle, bool counterClockwise);
    static CircularAction* create(float duration, float radius, float startAngle, bool counterClockwise);

    void start(engine::Node* target) override;
    void apply(float progress) override;

private:
    float m_radius;
    float m_startAngle;  // radians
    bool m_counterClockwise;
    std::optional<engine::Point> m_centre;
};
