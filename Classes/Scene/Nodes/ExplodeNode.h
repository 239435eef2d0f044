// A burst of one or two emitters; its end counts as both the end of its play and its arrival.
#pragma once

#include "Scene/Nodes/INode.h"

class ParticleTool;

class ExplodeNode : public INode {
public:
    using INode::Play;
    void Play(int statusId) override;
    void Play(int statusId, float duration, bool loop) override;
    float MoveTo(float speed, float x, float y) override;
    void SetMoveEndEvent(NodeHandler handler) override;

private:
    void burst(ParticleTool*& emitter, std::optional<ParticleData>& data, int count);
    void OnPlayEnd(ParticleTool* emitter);

    ParticleTool* m_first = nullptr;
    ParticleTool* m_second = nullptr;
    std::vector<ParticleTool*> m_playing;
};
