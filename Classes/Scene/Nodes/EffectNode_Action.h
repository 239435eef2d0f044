// Shows a self-clocked scene node on which the effect (node id, status) runs.
#pragma once

#include "Scene/Nodes/INode.h"

class EffectNode_Action : public INode {
public:
    ~EffectNode_Action() override;

    using INode::Play;
    void Play(int statusId) override;
    void stop() override;
    void onEnter() override;
    void onExit() override;

private:
    engine::Ref<INode> inner;
};
