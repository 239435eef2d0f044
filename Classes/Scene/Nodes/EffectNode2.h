// Shows the effect-file effect (node id, status).
#pragma once

#include "Scene/Nodes/INode.h"

class EffectNode2 : public INode {
public:
    ~EffectNode2() override;

    using INode::Play;
    // The status that is shown goes on; another one replaces it.
    void Play(int statusId) override;
    void Play(int statusId, float duration, bool loop) override;
    void stop() override;
    void ResumeActions() override;
    void onExit() override;

private:
    void onPlayeEnd(int);

    engine::Ref<engine::Node> effect;
};
