// A comet whose trail stays until the head has arrived.
#pragma once

#include "Scene/Nodes/CometNode.h"

class CometNode2 : public CometNode {
public:
    float MoveTo(float speed, float x, float y) override;

private:
    void OnFrame(float dt) override;
    int burstSize(int, const CometData& record) const override { return -record.firstCount; }
    float fragmentLifeOffset() const override { return m_flightLeft; }

    float m_flightLeft = 0;
};
