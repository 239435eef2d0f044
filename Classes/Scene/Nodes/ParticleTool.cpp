/*
 * Makes particles in groups until the asked number exists, moves them every frame, and calls the
 * stop handler once none is live. Each frame emits first and advances second, so new particles
 * already move in the frame that made them. With looping data, dead particles are relaunched
 * instead, and the emitter goes on while it has any.
 */
#include "Scene/Nodes/ParticleTool.h"

#include "Engine/Sprite.h"
#include "Engine/TextureCache.h"

#include <algorithm>

using namespace engine;

ParticleTool* ParticleTool::AddTo(Node* owner, ParticleData* data, Handler onEnd) {
    auto* tool = make<ParticleTool>();
    tool->SetData(data);
    tool->SetTarget(owner);
    tool->SetPlayStopEvent(std::move(onEnd));
    owner->addChild(tool);
    return tool;
}

void ParticleTool::Play(int count) {
    if (!m_data) return;
    m_particles.clear();
    removeAllChildren();

    if (!m_data->texture && !m_data->frames.empty()) m_data->texture = TextureCache::instance().load(m_data->picture);
    const bool hasPicture = m_data->texture && m_data->perEmission > 0;
    // Without a picture the target is 0, so the first frame finds nothing live and still reports
    // the end.
    m_targetCount = hasPicture ? std::max(count, 0) : 0;
    // emit stops at this count, so adding particles never makes the vector reallocate.
    m_particles.reserve(m_targetCount);
    setTexture(m_data->texture.get());
    if (m_data->blendSrc > 0)
        setBlendFunc({static_cast<uint32_t>(m_data->blendSrc), static_cast<uint32_t>(m_data->blendDest)});

    m_emissionTimer = m_data->kind == ParticleKind::FallingAtOnce ? m_data->intervalTime : 0;
    m_playing = true;
    schedule(&ParticleTool::OnFrame);
}

void ParticleTool::onEnter() {
    SpriteBatch::onEnter();
    if (m_playing) schedule(&ParticleTool::OnFrame);
}

void ParticleTool::OnFrame(float dt) {
    const bool emitted = emit(dt);
    if (advanceParticles(dt, emitted) == 0 && m_particles.size() == m_targetCount) finish();
}

bool ParticleTool::emit(float dt) {
    m_emissionTimer += dt;
    if (m_emissionTimer < m_data->intervalTime) return false;
    // Time beyond the interval is dropped, and a long frame still gives a single emission.
    m_emissionTimer = 0;
    for (int i = 0; i < m_data->perEmission && m_particles.size() < m_targetCount; ++i)
        addChild(m_particles.emplace_back(*m_data, m_lifeOffset).sprite());
    return true;
}

int ParticleTool::advanceParticles(float dt, bool emitted) {
    int live = 0;
    int revivals = emitted ? m_data->perEmission : 0;
    for (Particle& particle : m_particles) {
        if (!particle.isDead()) {
            particle.advance(dt);
            ++live;
        } else if (m_data->loop) {
            if (revivals-- > 0) particle.launch(m_lifeOffset);
            // A dead particle waiting for its turn counts as live: with 5 dead and 3 per emission,
            // 2 wait, and the effect must not end meanwhile.
            ++live;
        }
    }
    return live;
}

void ParticleTool::finish() {
    m_playing = false;
    unschedule(&ParticleTool::OnFrame);
    if (!m_target || !m_playStop) return;
    // The handler may remove this emitter or replace the handler itself, so a reference and a copy
    // last until the call returns.
    const Ref<ParticleTool> alive(this);
    Handler{m_playStop}(this);
}
