// A burst of copies of one node, at random places and times; it ends with its last copy.
#pragma once

#include "Scene/Nodes/INode.h"

class MixActionNode : public INode {
public:
    using INode::Play;
    void Play(int statusId) override;
    void Play(int statusId, float duration) override;
    void Play(int statusId, float duration, bool loop) override;
    void stop() override;
    void PlayEndCallback() override;

private:
    struct Spawn {
        int nodeId = 0;
        float time = 0;  // seconds from the play
        engine::Point position;
    };

    void OnFrame(float dt);
    void spawn(const Spawn& due);
    bool OnActionEnd(INode* copy);

    int liveCopies = 0;
    float elapsed = 0;
    float m_duration = 0;
    bool m_loop = true;
    std::vector<Spawn> m_pending;
};
