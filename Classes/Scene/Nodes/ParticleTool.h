// The game's own particle emitter: a batch of small sprites that it makes, moves, fades and bounces.
#pragma once

#include "Engine/SpriteBatch.h"
#include "Scene/Nodes/Particle.h"

#include <functional>
#include <vector>

class ParticleTool : public engine::SpriteBatch {
public:
    using Handler = std::function<void(ParticleTool*)>;

    // A new emitter of `data` inside `owner`, which is told of its end.
    static ParticleTool* AddTo(engine::Node* owner, ParticleData* data, Handler onEnd);

    // The data is not copied: it belongs to a node description.
    void SetData(ParticleData* data) { m_data = data; }
    // Seconds added to every particle's life.
    void SetLifeOffset(float seconds) { m_lifeOffset = seconds; }
    void SetTarget(void* target) { m_target = target; }
    // Called, while a target is set, when the last particle is gone; it may remove the emitter.
    void SetPlayStopEvent(Handler handler) { m_playStop = std::move(handler); }

    // Starts emitting `count` particles in all.
    void Play(int count);

    void onEnter() override;

private:
    void OnFrame(float dt);
    bool emit(float dt);
    int advanceParticles(float dt, bool emitted);
    void finish();

    ParticleData* m_data = nullptr;
    float m_lifeOffset = 0;
    bool m_playing = false;
    float m_emissionTimer = 0;
    size_t m_targetCount = 0;
    std::vector<Particle> m_particles;
    void* m_target = nullptr;
    Handler m_playStop;
};
