// An animation that grows from the node to its target. Its frame offsets stand the picture on the node.
#pragma once

#include "Scene/Nodes/INode.h"

class StretchingNode : public INode {
public:
    StretchingNode();

    using INode::Play;
    void Play(int statusId) override;
    float MoveTo(float factor, float x, float y) override;
    void MoveEndCallback() override;
    engine::Sprite* GetTextureBase() override;

private:
    engine::Sprite* const sprite;
};
