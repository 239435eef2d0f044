/*
 * Plays one status as a frame animation on a single sprite, either looping or once. Play sets up
 * the frame state that ActionManager::UpdateNodeFrame then advances, and the end of a single pass
 * comes back through PlayEndCallback.
 */
#include "Scene/Nodes/ActionNode.h"

#include "Engine/Sprite.h"
#include "Scene/Nodes/ActionManager.h"

namespace SAME_NAME {

ActionNode::ActionNode() : sprite(addEmptySprite()) {}

void ActionNode::Play(int statusId) {
    Play(statusId, 0, true);
}

void ActionNode::Play(int statusId, float) {
    Play(statusId, 0, true);
}

void ActionNode::Play(int statusId, float duration, bool loop) {
    NodeStatus* played = findStatus(statusId);
    // An unknown status leaves the current play running.
    if (!played) return;
    status = statusId;

    const int frames = played->frameCount;
    FramePlayState& play =
        startFrames(*played, ActionManager::GetInstance()->GetFrameDelay(played->timing.delay, duration, frames));
    if (!loop) {
        // Counted from frame 0, the sixth advance of 6 frames would wrap to 0; the rest frame puts
        // 5 there instead.
        play.remaining = static_cast<int8_t>(frames);
        play.restFrame = static_cast<uint8_t>(frames - 1);
    }
    if (played->size.width > 0) setContentSize(played->size);
    if (applyBlend(sprite)) sprite->setOpacityModifiesColor(true);
    // Undoes the zero opacity that the end of an earlier play left.
    if (nodeInfo->vanishAtEnd) sprite->setOpacity(engine::kOpaque);
    sprite->setPosition(pictureOffset());
}

void ActionNode::PlayEndCallback() {
    notifyPlayStop();
}

engine::Sprite* ActionNode::GetTextureBase() {
    return sprite;
}

}  // namespace SAME_NAME
