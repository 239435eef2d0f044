// One emitter per status: once, repeated on a timer, or laid out along a line.
#pragma once

#include "Scene/Nodes/INode.h"

class ParticleTool;

class SimpleParticleNode : public INode {
public:
    SimpleParticleNode();

    using INode::Play;
    void Play(int statusId) override;
    void Play(int statusId, float duration, bool loop) override;
    float MoveTo(float speed, float x, float y) override;
    void onEnter() override;

private:
    void planLine();
    void addEmitter();
    void setClock(bool running);
    void OnFrame(float dt);
    void OnPlayEnd(ParticleTool* tool);

    SimpleParticleInfo* m_info = nullptr;
    engine::Point m_offset;
    engine::Point m_step;
    int m_stepsLeft = 0;
    int m_emittersLeft = 0;  // of a line, until they have all finished
    float m_startDelay = 0;
    float m_repeatTimer = 0;
    bool m_playedBefore = false;
    bool m_clockRuns = false;
};
