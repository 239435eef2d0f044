/*
 * Plays an animation and stretches the node along its height until it reaches a target, then
 * reports the end of the move. Play has to come before MoveTo, which takes the picture's height
 * and the speed from the current status.
 */
#include "Scene/Nodes/StretchingNode.h"

#include "Engine/Actions.h"
#include "Engine/Sprite.h"
#include "Scene/Nodes/ActionManager.h"

#include <cmath>

using namespace engine;

StretchingNode::StretchingNode() : sprite(addEmptySprite()) {
    moveType = MoveType::Travels;
}

void StretchingNode::Play(int statusId) {
    NodeStatus* played = findStatus(statusId);
    if (!played) return;
    status = statusId;
    startFrames(*played,
                SAME_NAME::ActionManager::GetInstance()->GetFrameDelay(played->timing.delay, 0, played->frameCount));
    applyBlend(sprite);
}

float StretchingNode::MoveTo(float factor, float x, float y) {
    const NodeStatus* played = findStatus(status);
    const Point offset = wholeOffsetTo(x, y);
    const float length = std::hypot(offset.x, offset.y);
    const float height = played ? played->size.height : 0;
    const float speed = played ? played->timing.speed * factor : 0;
    // Without a speed the growth takes no time, and the end is still reported through the
    // sequence.
    const float duration = speed > 0 ? length / speed : 0;

    setScaleY(0);
    turnTowards(x, y);
    // For a picture 100 high and a target 300 away the scale grows from 0 to 3; at speed 600 that
    // takes 0.5 seconds.
    runAction(actions::sequence({actions::scaleTo(duration, 1, height > 0 ? length / height : 0),
                                 actions::call([this] { MoveEndCallback(); })}));
    return duration;
}

void StretchingNode::MoveEndCallback() {
    notifyMoveEnd();
}

Sprite* StretchingNode::GetTextureBase() {
    return sprite;
}
