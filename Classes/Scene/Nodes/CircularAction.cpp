/*
 * Places the target on a circle around a remembered centre, its angle growing with the progress.
 */
#include "Scene/Nodes/CircularAction.h"

#include "Engine/Node.h"

using namespace engine;

CircularAction::CircularAction(float duration, float radius, float startAngle, bool counterClockwise)
    : IntervalAction(duration),
      m_radius(radius),
      m_startAngle(toRadians(startAngle)),
      m_counterClockwise(counterClockwise) {}

CircularAction* CircularAction::create(float duration, float radius, float startAngle, bool counterClockwise) {
    return make<CircularAction>(duration, radius, startAngle, counterClockwise);
}

void CircularAction::start(Node* target) {
    IntervalAction::start(target);
    // A repeat starts the action again at the rim; taking the centre anew would shift the circle
    // each round.
    if (!m_centre) m_centre = target->getPosition();
}

void CircularAction::apply(float progress) {
    const float angle = progress * 2 * kPi + m_startAngle;
    const float rise = std::sin(angle);
    // Clockwise mirrors y: at progress 0.25 from angle 0 the offset is (0, -radius).
    getTarget()->setPosition(*m_centre + Point(std::cos(angle), m_counterClockwise ? rise : -rise) * m_radius);
}
