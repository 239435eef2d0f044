/*
 * Hands a status to EffectPlayer2 and holds the node it returns as a child. Leaving the scene
 * pauses the effect, and its end is passed on as this node's play stop.
 */
#include "Scene/Nodes/EffectNode2.h"

#include "Scene/Effects/EffectPlayer2.h"

EffectNode2::~EffectNode2() {
    // The player's callback is bound to this node, so the effect is stopped before the node is
    // gone.
    EffectPlayer2::GetInstance()->Stop(effect.get());
}

void EffectNode2::Play(int statusId) {
    EffectPlayer2* player = EffectPlayer2::GetInstance();
    if (effect) {
        if (statusId != kNoStatus && statusId == status) {
            player->Resume(effect.get());
            return;
        }
        player->Stop(effect.get());
        effect->removeFromParent();
        effect = nullptr;
    }

    status = findStatus(statusId) ? statusId : kNoStatus;
    if (status == kNoStatus) return;
    effect = player->Play(nodeInfo->id, statusId, std::bind_front(&EffectNode2::onPlayeEnd, this));
    if (effect) addChild(effect.get());
}

void EffectNode2::Play(int statusId, float, bool) {
    Play(statusId);
}

void EffectNode2::stop() {
    EffectPlayer2::GetInstance()->Pause(effect.get());
}

void EffectNode2::ResumeActions() {
    EffectPlayer2::GetInstance()->Resume(effect.get());
}

void EffectNode2::onExit() {
    stop();
    INode::onExit();
}

void EffectNode2::onPlayeEnd(int) {
    notifyPlayStop();
}
