// Smoke that keeps rising: puffs drift, grow and fade, and are used again when faded.
#pragma once

#include "Scene/Nodes/INode.h"

namespace engine {
class SpriteBatch;
}

class ChimneyNode : public INode {
public:
    using INode::Play;
    void Play(int statusId) override;
    void stop() override;
    void onEnter() override;
    void onExit() override;

private:
    struct Puff {
        engine::Sprite* sprite = nullptr;
        float drift = 0;  // sideways, per second
        bool rising = true;
    };

    void OnFrame(float dt);
    void rise(Puff& puff, float dt) const;
    Puff& freePuff();
    void prepare(engine::Sprite* puff) const;

    const ChimneyInfo* m_info = nullptr;
    engine::SpriteBatch* m_batch = nullptr;
    std::vector<Puff> m_puffs;
    float m_popTimer = 0;
};
