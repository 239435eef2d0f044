/*
 * Plays one lasting emitter with a clamped particle count and reports its end as the end of play.
 */
#include "Scene/Nodes/FountainNode.h"

#include "Scene/Nodes/ParticleTool.h"

#include <algorithm>

FountainNode::FountainNode()
    : m_emitter(ParticleTool::AddTo(this, nullptr, std::bind_front(&FountainNode::OnPlayEnd, this))) {}

void FountainNode::Play(int value) {
    auto* info = findRecord<FountainInfo>(0);
    if (!info) return;
    m_emitter->SetData(&info->particles);
    // With bounds of 5 and 20, 50 gives 20 and 2 gives 5.
    m_emitter->Play(std::max<int>(std::min<int>(value, info->maxValue), info->minValue));
}

void FountainNode::OnPlayEnd(ParticleTool*) {
    notifyPlayStop();
}
