// One sprite of a `ParticleTool`, from its launch over its flight and bounces to its end.
#pragma once

#include "Engine/Geometry.h"
#include "Engine/Object.h"
#include "Engine/Sprite.h"
#include "Scene/Nodes/ParticleData.h"

class Particle {
public:
    // The data's texture is loaded and it has at least one frame.
    Particle(const ParticleData& data, float lifeOffset);

    // Starts a new life at the emitter.
    void launch(float lifeOffset);
    void advance(float dt);

    bool isDead() const { return m_dead; }
    engine::Sprite* sprite() const { return m_sprite.get(); }

private:
    struct ParticleMovePoint {
        engine::Point velocity;
        float gravity = 0;
        float initialLife = 0;
        float rotationSpeed = 0;
        float life = 0;
        float alphaSpeed = 0;
        float hideTime = 0;
        float bounceClock = 0;
        float bounceDuration = 0;
        float bounceHeight = 0;
        float bounceOffset = 0;
        float scaleSpeed = 0;
        float frameCountdown = 0;
        float frameInterval = 0;
        float alpha = 0;
        int16_t alphaTarget = 0;
    };

    void launchMotion(engine::Point start);
    void launchLook();
    void animate(float dt);
    void fade(float dt);
    void fly(float dt);
    void bounce(float dt);
    void die();

    const ParticleData* m_data;
    size_t m_frame;
    engine::Ref<engine::Sprite> m_sprite;
    bool m_dead = false;
    ParticleMovePoint m_move;
};
