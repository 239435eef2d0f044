// The plain frame animation.
#pragma once

#include "Scene/Nodes/INode.h"

namespace SAME_NAME {

class ActionNode : public INode {
public:
    ActionNode();

    using INode::Play;
    void Play(int statusId) override;
    // Loops at the status's own pace; the duration is not used.
    void Play(int statusId, float duration) override;
    void Play(int statusId, float duration, bool loop) override;
    void PlayEndCallback() override;
    engine::Sprite* GetTextureBase() override;

protected:
    engine::Sprite* const sprite;
};

}  // namespace SAME_NAME
