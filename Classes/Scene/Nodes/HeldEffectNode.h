// Shows an inner node inside a holder on which the effect (node id, status) runs.
#pragma once

#include "Scene/Nodes/INode.h"

class HeldEffectNode : public INode {
public:
    ~HeldEffectNode() override;

    using INode::Play;
    void Play(int statusId) override;
    void stop() override;
    void ResumeActions() override;
    void onExit() override;
    engine::Size getContentSize() const override;

private:
    // The inner node, already playing; may be null.
    virtual engine::Node* makeContent(int effectId, int statusId) = 0;

    void stopEffects();

    engine::Ref<engine::Node> inner;
    engine::Ref<engine::Node> holder;
};

// The inner node is the effect (EffectId, status).
class EffectNode3 : public HeldEffectNode {
    engine::Node* makeContent(int effectId, int statusId) override;
};

// The inner node is the scene node EffectId.
class EffectNode4 : public HeldEffectNode {
    engine::Node* makeContent(int effectId, int statusId) override;
};
