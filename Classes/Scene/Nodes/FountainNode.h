// A burst whose size the caller chooses, such as coins springing from a storage.
#pragma once

#include "Scene/Nodes/INode.h"

class ParticleTool;

class FountainNode : public INode {
public:
    FountainNode();

    using INode::Play;
    // The argument is the number of particles, kept within the node type's bounds.
    void Play(int value) override;

private:
    void OnPlayEnd(ParticleTool* emitter);

    ParticleTool* const m_emitter;
};
