/*
 * Flies a child node in endless laps along a circle or a rectangle, with fragments started beside
 * it. Both public methods add the flier, build one lap and pass it to run, which keeps the
 * repeated action so that onExit can stop it and onEnter can start it again.
 */
#include "Scene/Nodes/TrajectoryNode.h"

#include "Engine/Actions.h"
#include "Scene/Nodes/CircularAction.h"

using namespace engine;

void TrajectoryNode::PlayWidthRadius(float duration, float radius, bool counterClockwise) {
    if (addFlier()) run(CircularAction::create(duration, radius / getScaleX(), 0, counterClockwise));
}

void TrajectoryNode::PlayWidthRect(float duration, float width, float height, bool counterClockwise) {
    INode* flier = addFlier();
    if (!flier) return;
    // Time is shared by side length to keep the speed even: 300 by 100 in 4 seconds takes 1.5
    // across and 0.5 upright.
    const float across = width + height > 0 ? duration * width / (2 * (width + height)) : 0;
    const float upright = duration / 2 - across;
    // The path lies inside the scaled node, so dividing keeps its size: a width of 300 at scale 2
    // starts 75 from the centre.
    const float startX = (counterClockwise ? -width : width) / 2 / getScaleX();
    const float top = height / 2 / getScaleY();

    flier->setPosition(startX, -top);
    run(actions::sequence({actions::moveTo(across, {-startX, -top}), actions::moveTo(upright, {-startX, top}),
                           actions::moveTo(across, {startX, top}), actions::moveTo(upright, {startX, -top})}));
}

INode* TrajectoryNode::addFlier() {
    INode* flier = addHead(0);
    if (flier) {
        flier->Play(0);
        flier->setScale(flier->getScaleX() / getScaleX());
    }
    return flier;
}

void TrajectoryNode::run(IntervalAction* lap) {
    m_laps = actions::repeatForever(lap);
    head()->runAction(m_laps.get());
    startFragments();
}

void TrajectoryNode::onEnter() {
    CometNode::onEnter();
    if (!m_laps || !head()) return;
    // Stopping first keeps the laps from running twice on the same flier.
    head()->stopAction(m_laps.get());
    head()->runAction(m_laps.get());
    startFragments();
}

void TrajectoryNode::onExit() {
    if (m_laps && head()) head()->stopAction(m_laps.get());
    stopFragments();
    CometNode::onExit();
}
