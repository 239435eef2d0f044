/*
 * Makes an inner node from the status's record and has EffectPlayer2 run the effect on it. The
 * player resumes the effect on entry, pauses it on exit and stops it before the inner node is
 * dropped.
 */
#include "Scene/Nodes/EffectNode_Action.h"

#include "Scene/Effects/EffectPlayer2.h"

EffectNode_Action::~EffectNode_Action() {
    EffectPlayer2::GetInstance()->Stop(inner.get());
}

void EffectNode_Action::Play(int statusId) {
    // The old inner node goes even when the new status has no record.
    stop();
    const auto* info = findRecord<ActionIdInfo>(statusId);
    status = info ? statusId : kNoStatus;
    if (!info) return;
    inner = makeInner(info->actionId);
    inner->PlayWithoutMap();
    inner->Play(0);
    EffectPlayer2::GetInstance()->Play(inner.get(), nodeInfo->id, statusId);
    addChild(inner.get());
}

void EffectNode_Action::stop() {
    if (!inner) return;
    EffectPlayer2::GetInstance()->Stop(inner.get());
    inner->removeFromParent();
    inner = nullptr;
}

// The engine's entry reaches the inner node, and lets one that is added later run as well.
void EffectNode_Action::onEnter() {
    EffectPlayer2::GetInstance()->Resume(inner.get());
    Node::onEnter();
}

void EffectNode_Action::onExit() {
    EffectPlayer2::GetInstance()->Pause(inner.get());
    Node::onExit();
}
