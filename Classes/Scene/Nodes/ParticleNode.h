// Shows one of the engine's own particle systems.
#pragma once

#include "Scene/Nodes/INode.h"

class ParticleNode : public INode {
public:
    using INode::Play;
    void Play(int statusId) override;
    void Play(int statusId, float duration, bool loop) override;
    void stop() override;
    // An endless effect starts again; a timed one ends at once.
    void ResumeActions() override;
    float MoveTo(float speed, float x, float y) override;
    void SetMoveEndEvent(NodeHandler handler) override;

private:
    enum class State { Idle, Timed, Endless };

    void OnFrame(float dt);
    void finish();

    State m_state = State::Idle;
    float m_timeLeft = 0;
};
