// A comet whose head runs around the node for ever, on a circle or a rectangle.
#pragma once

#include "Engine/Action.h"
#include "Scene/Nodes/CometNode.h"

class TrajectoryNode : public CometNode {
public:
    // `duration` is the time of one lap; sizes are in the parent's units.
    void PlayWidthRadius(float duration, float radius, bool counterClockwise);
    void PlayWidthRect(float duration, float width, float height, bool counterClockwise);

    void onEnter() override;
    void onExit() override;

private:
    INode* addFlier();
    void run(engine::IntervalAction* lap);

    engine::Ref<engine::Action> m_laps;
};
