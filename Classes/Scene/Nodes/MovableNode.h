// A mover seen from above: one animation, turned into its direction of travel and never mirrored.
#pragma once

#include "Scene/Nodes/RoleNode.h"

class MovableNode : public RoleNode {
public:
    using RoleNode::Play;
    void Play(int statusId, float duration, bool loop, float speedUp) override;
    float MoveTo(float factor, float x, float y) override;
    void setScaleX(float) override {}
};
