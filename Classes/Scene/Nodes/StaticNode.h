// One picture per status. Without a description it is the empty stand-in for an unknown node id.
#pragma once

#include "Scene/Nodes/INode.h"

class StaticNode : public INode {
public:
    StaticNode();

    using INode::Play;
    void Play(int statusId) override;
    void Play(int statusId, float duration) override;
    void Play(int statusId, float duration, bool loop) override;
    engine::Size getContentSize() const override;
    engine::Sprite* GetTextureBase() override;

private:
    engine::Sprite* const sprite;
};
