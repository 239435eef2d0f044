/*
 * Counts the flight time down before the base emits, so a burst's life offset is the time left
 * until the arrival.
 */
#include "Scene/Nodes/CometNode2.h"

#include <algorithm>

float CometNode2::MoveTo(float speed, float x, float y) {
    m_flightLeft = CometNode::MoveTo(speed, x, y);
    return m_flightLeft;
}

void CometNode2::OnFrame(float dt) {
    m_flightLeft = std::max(m_flightLeft - dt, 0.0f);
    CometNode::OnFrame(dt);
}
