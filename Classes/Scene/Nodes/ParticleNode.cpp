/*
 * Runs one engine particle system as a child node and tells the owner when a timed effect is over.
 * Both the start and the end go through stop, which empties the node, so at most one system is
 * shown. An endless system leaves the clock off; a timed one is counted down by OnFrame until
 * finish reports it.
 */
#include "Scene/Nodes/ParticleNode.h"

#include "App/Format.h"
#include "Engine/ParticleSystem.h"

#include <algorithm>

using engine::ParticleSystem;

namespace {

constexpr float kSystemScale = 2;

}  // namespace

void ParticleNode::Play(int statusId) {
    stop();
    status = statusId;
    m_state = State::Timed;
    m_timeLeft = 0;  // an effect that cannot be loaded ends on the next frame, so that its owner removes it

    if (ParticleSystem* system = ParticleSystem::fromFile(Format("animation/particle/%s", nodeInfo->fileName))) {
        system->setPositionType(ParticleSystem::PositionType::Relative);
        system->setScale(kSystemScale * inverseScale());
        addChild(system);
        if (system->getDuration() == ParticleSystem::kEndless) {
            m_state = State::Endless;
            return;
        }
        system->setAutoRemoveOnFinish(true);
        // The longer of the two times counts: a duration of 2 with a life of 3 waits 3 seconds.
        m_timeLeft = std::max(system->getDuration(), system->getLife());
    }
    schedule(&ParticleNode::OnFrame);
}

void ParticleNode::Play(int statusId, float, bool) {
    Play(statusId);
}

void ParticleNode::stop() {
    m_state = State::Idle;
    unschedule(&ParticleNode::OnFrame);
    removeAllChildren();
}

void ParticleNode::ResumeActions() {
    if (m_state == State::Endless)
        Play(status);
    else if (m_state == State::Timed)
        finish();
}

float ParticleNode::MoveTo(float, float x, float y) {
    turnTowards(x, y);
    return 0;
}

void ParticleNode::SetMoveEndEvent(NodeHandler handler) {
    SetPlayStopEvent(std::move(handler));
}

void ParticleNode::OnFrame(float dt) {
    if ((m_timeLeft -= dt) <= 0) finish();
}

// The node is emptied and idle before the owner hears of it, so a Play from inside the handler is
// not undone here.
void ParticleNode::finish() {
    stop();
    notifyPlayStop();
}
