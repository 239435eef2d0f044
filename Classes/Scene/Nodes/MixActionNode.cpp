/*
 * Play queues timed spawns, and OnFrame turns those that are due into child nodes playing the same
 * status. Each copy reports its end to OnActionEnd, which removes it and, after the last one,
 * reports the end of the whole burst.
 */
#include "Scene/Nodes/MixActionNode.h"

#include "Scene/Nodes/ActionManager.h"
#include "Scene/Nodes/Scatter.h"

#include <algorithm>
#include <cmath>

void MixActionNode::Play(int statusId) {
    Play(statusId, 0, true);
}

void MixActionNode::Play(int statusId, float) {
    Play(statusId, 0, true);
}

void MixActionNode::Play(int statusId, float duration, bool loop) {
    m_duration = duration;
    m_loop = loop;
    const auto* info = findRecord<MixActionInfo>(statusId);
    status = info ? statusId : kNoStatus;
    if (!info) return;

    for (int i = 0; i < info->nodeNum; ++i) {
        // Times count from the start of the play, not from the copy before. With interval 1,
        // intervalVar 0.4 and a draw of 0.5 the copy is due at 1.2.
        const float time = i == 0 ? 0 : info->interval + scatter::signedUnit() * info->intervalVar;
        m_pending.push_back(
            {info->nodeId,
             time,
             {std::trunc(scatter::signedUnit() * info->w), std::trunc(scatter::signedUnit() * info->h)}});
        // Waiting copies count too, so the burst cannot end while one is still queued.
        ++liveCopies;
    }
    elapsed = 0;
    schedule(&MixActionNode::OnFrame);
}

void MixActionNode::stop() {
    unschedule(&MixActionNode::OnFrame);
    m_pending.clear();
    liveCopies = 0;
    removeAllChildren();
}

void MixActionNode::OnFrame(float dt) {
    elapsed += dt / SAME_NAME::ActionManager::GetInstance()->speedFactor();
    const auto due =
        std::ranges::stable_partition(m_pending, [this](const Spawn& next) { return next.time > elapsed; });
    // Taken out of the queue before spawning, because a copy's handler may call Play or stop and
    // change the queue.
    const std::vector<Spawn> spawns(due.begin(), due.end());
    m_pending.erase(due.begin(), due.end());
    if (m_pending.empty()) unschedule(&MixActionNode::OnFrame);
    for (const Spawn& next : spawns) spawn(next);
}

void MixActionNode::spawn(const Spawn& due) {
    INode* copy = makeInner(due.nodeId);
    copy->PlayWithoutMap();
    copy->SetTarget(this);
    copy->SetPlayStopEvent(std::bind_front(&MixActionNode::OnActionEnd, this));
    copy->setPosition(due.position);
    copy->Play(status, m_duration, m_loop);
    addChild(copy);
}

bool MixActionNode::OnActionEnd(INode* copy) {
    copy->SetTarget(nullptr);
    removeChild(copy, true);
    if (--liveCopies == 0) PlayEndCallback();
    return true;
}

void MixActionNode::PlayEndCallback() {
    notifyPlayStop();
}
