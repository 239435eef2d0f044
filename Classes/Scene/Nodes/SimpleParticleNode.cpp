/*
 * Places particle emitters for a status: a single one, one per interval, or one per step along a
 * line. Play either starts the initial delay or adds the first emitter; OnFrame counts the delay
 * down, calls Play again, and later adds the repeats. Whether the clock should run is remembered,
 * so that onEnter can restore it.
 */
#include "Scene/Nodes/SimpleParticleNode.h"

#include "Scene/Nodes/ParticleTool.h"

#include <algorithm>
#include <cmath>

SimpleParticleNode::SimpleParticleNode() {
    setScale(1);
}

void SimpleParticleNode::Play(int statusId) {
    if (!findRecord<SimpleParticleInfo>(statusId)) statusId = 0;
    auto* info = findRecord<SimpleParticleInfo>(statusId);
    if (!info) return;
    status = statusId;
    m_info = info;
    m_offset = {};

    // Only the node's first Play waits. When OnFrame calls Play after the delay, the flag is set
    // and the effect begins instead of waiting again.
    m_startDelay = std::exchange(m_playedBefore, true) ? 0 : info->delayTime;
    if (m_startDelay > 0) {
        setClock(true);
        return;
    }

    if (info->isLine) planLine();
    removeAllChildren();
    addEmitter();
    m_repeatTimer = info->interval;
    setClock(info->interval > 0);
}

void SimpleParticleNode::Play(int statusId, float, bool) {
    Play(statusId);
}

float SimpleParticleNode::MoveTo(float, float x, float y) {
    turnTowards(x, y);
    return 0;
}

void SimpleParticleNode::onEnter() {
    INode::onEnter();
    setClock(m_clockRuns);
}

void SimpleParticleNode::planLine() {
    // The longer axis counts as the length, not the diagonal. With dx 100, dy 50 and distance 20,
    // the step is 20 by 10 and there are 5 emitters: one at the start and 4 after it.
    const float length = std::max(std::abs(m_info->dx), std::abs(m_info->dy));
    const float distance = m_info->distance;
    const bool hasSteps = length > 0 && distance > 0;
    m_step = hasSteps ? engine::Point{distance * m_info->dx / length, distance * m_info->dy / length} : engine::Point{};
    m_emittersLeft = hasSteps ? static_cast<int>(std::lround(length / distance)) : 0;
    m_stepsLeft = std::max(m_emittersLeft - 1, 0);
}

void SimpleParticleNode::addEmitter() {
    ParticleData& data = m_info->particles;
    ParticleTool* tool = ParticleTool::AddTo(this, &data, std::bind_front(&SimpleParticleNode::OnPlayEnd, this));
    tool->setPosition(data.posX + m_offset.x, data.posY + m_offset.y);
    tool->Play(m_info->fragNum);
}

void SimpleParticleNode::setClock(bool running) {
    m_clockRuns = running;
    if (running)
        schedule(&SimpleParticleNode::OnFrame);
    else
        unschedule(&SimpleParticleNode::OnFrame);
}

void SimpleParticleNode::OnFrame(float dt) {
    if (m_startDelay > 0) {
        if ((m_startDelay -= dt) <= 0) Play(status);
        return;
    }
    if ((m_repeatTimer -= dt) > 0) return;
    m_repeatTimer = m_info->interval;
    if (m_info->isLine) {
        if (m_stepsLeft == 0) {
            // All emitters are placed, but some may still be playing; OnPlayEnd reports the end
            // later.
            setClock(false);
            return;
        }
        --m_stepsLeft;
        m_offset = m_offset + m_step;
    }
    addEmitter();
}

void SimpleParticleNode::OnPlayEnd(ParticleTool* tool) {
    const bool repeats = m_info->interval > 0;
    // Finished emitters would otherwise pile up with every repeat. A repeating effect that is not
    // a line never reports an end.
    if (repeats) removeChild(tool, true);
    // A line is laid by the repeat timer, and ends with the last of its emitters.
    if (!repeats || (m_info->isLine && --m_emittersLeft < 1)) notifyPlayStop();
}
