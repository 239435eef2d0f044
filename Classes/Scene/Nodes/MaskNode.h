// Shows one scene node through the shape of another.
#pragma once

#include "Scene/Nodes/INode.h"

// The inner nodes and the clipper are held through counted references, so each stays alive while
// its member points to it, whether or not it is in the scene tree.
class MaskNode : public INode {
public:
    ~MaskNode() override;

    using INode::Play;
    void Play(int statusId) override;
    void Play(int statusId, float duration) override;
    void Play(int statusId, float duration, bool loop) override;
    void stop() override;
    void ResumeActions() override;

private:
    static INode* makeLayer(int nodeId);
    void clear();
    bool onPlayeEnd(INode* played);

    engine::Ref<INode> child;
    engine::Ref<INode> stencil;
    engine::Ref<engine::Node> m_clipper;
};
