/*
 * Starts one or two particle bursts from an ExplodeInfo record and reports the end of play once
 * the last has finished. Emitters are created on first use and reused, while m_playing lists those
 * still running.
 */
#include "Scene/Nodes/ExplodeNode.h"

#include "Scene/Nodes/ParticleTool.h"

void ExplodeNode::Play(int statusId) {
    auto* info = findRecord<ExplodeInfo>(statusId);
    if (!info) return;
    status = statusId;
    m_playing.clear();
    burst(m_first, info->first, info->fragCount);
    burst(m_second, info->second, info->fragCount);
}

void ExplodeNode::Play(int statusId, float, bool) {
    Play(statusId);
}

float ExplodeNode::MoveTo(float, float x, float y) {
    turnTowards(x, y);
    return 0;
}

void ExplodeNode::SetMoveEndEvent(NodeHandler handler) {
    SetPlayStopEvent(std::move(handler));
}

void ExplodeNode::burst(ParticleTool*& emitter, std::optional<ParticleData>& data, int count) {
    if (!data) return;
    if (!emitter) emitter = ParticleTool::AddTo(this, nullptr, std::bind_front(&ExplodeNode::OnPlayEnd, this));
    emitter->SetData(&*data);
    emitter->Play(count);
    m_playing.push_back(emitter);
}

void ExplodeNode::OnPlayEnd(ParticleTool* emitter) {
    // The erase count lets an emitter that is no longer listed end without a second report.
    if (std::erase(m_playing, emitter) > 0 && m_playing.empty()) notifyPlayStop();
}
