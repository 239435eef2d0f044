// An animation that plays once, turned towards its target; the end of the play counts as its arrival.
#pragma once

#include "Scene/Nodes/ActionNode.h"

class DirectionNode : public SAME_NAME::ActionNode {
public:
    DirectionNode();

    using ActionNode::Play;
    void Play(int statusId) override;
    float MoveTo(float speed, float x, float y) override;
    void SetMoveEndEvent(NodeHandler handler) override;
};
