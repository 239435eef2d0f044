// A beam: a row of segment nodes from this node to its target, which "arrives" after a set time.
#pragma once

#include "Scene/Nodes/INode.h"

class LineNode : public INode {
public:
    LineNode();

    using INode::Play;
    void Play(int statusId) override;
    float MoveTo(float speed, float x, float y) override;
    NodeList* GetNodeList() override;

private:
    void laySegments(const LineInfo& info, float length);
    void OnFrame(float dt);

    NodeList m_segments;
    float m_timeLeft = 0;
};
