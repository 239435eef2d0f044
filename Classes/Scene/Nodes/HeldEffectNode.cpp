/*
 * Puts an inner node, an effect's or a scene node's, into a holder that runs a further effect.
 * Play first stops the old pair and takes it out, then builds a new one, so repeating a status
 * restarts it.
 */
#include "Scene/Nodes/HeldEffectNode.h"

#include "Scene/Effects/EffectPlayer2.h"

using namespace engine;

HeldEffectNode::~HeldEffectNode() {
    // The references still hold both nodes here, since members are destroyed only after this body.
    stopEffects();
}

void HeldEffectNode::Play(int statusId) {
    stopEffects();
    if (holder) holder->removeFromParent();
    inner = holder = nullptr;

    const auto* info = findRecord<EffectIdInfo>(statusId);
    status = info ? statusId : kNoStatus;
    if (!info) return;
    inner = makeContent(info->effectId, statusId);
    holder = make<Node>();
    if (inner) holder->addChild(inner.get());
    EffectPlayer2::GetInstance()->Play(holder.get(), nodeInfo->id, statusId);
    addChild(holder.get());
}

void HeldEffectNode::stopEffects() {
    for (Node* node : {inner.get(), holder.get()}) EffectPlayer2::GetInstance()->Stop(node);
}

void HeldEffectNode::stop() {
    for (Node* node : {inner.get(), holder.get()}) EffectPlayer2::GetInstance()->Pause(node);
}

void HeldEffectNode::ResumeActions() {
    for (Node* node : {inner.get(), holder.get()}) EffectPlayer2::GetInstance()->Resume(node);
}

void HeldEffectNode::onExit() {
    // INode::onExit marks the exit, so the next onEnter calls ResumeActions and undoes this pause.
    stop();
    INode::onExit();
}

engine::Size HeldEffectNode::getContentSize() const {
    return inner ? inner->getContentSize() : Size{};
}

Node* EffectNode3::makeContent(int effectId, int statusId) {
    return EffectPlayer2::GetInstance()->Play(effectId, statusId);
}

Node* EffectNode4::makeContent(int effectId, int statusId) {
    INode* content = makeInner(effectId);
    content->Play(statusId);
    return content;
}
