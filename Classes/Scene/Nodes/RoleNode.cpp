/*
 * Keeps the state of a figure's animation and of its move. Every animation begins in start: Play
 * calls stop before it, while JumpTo and PlayEndCallback go there directly, so a jump keeps the
 * move it has just set up. The status holds the number of a looping animation, but only a marker
 * while one plays once or has passed its last frame. The number asked for is therefore kept
 * separately for PlayEndCallback.
 */
#include "Scene/Nodes/RoleNode.h"

#include "Engine/Sprite.h"
#include "Scene/Nodes/ActionManager.h"
#include "Scene/Nodes/Facing.h"

#include <algorithm>
#include <cmath>

namespace {

// Statuses from this one up show every second frame, and do not go back to standing.
constexpr int kFirstBriskStatus = 59;
constexpr int kPlayingOnce = 0;
constexpr int kPastLastFrame = -2;

}  // namespace

RoleNode::RoleNode() : sprite(addEmptySprite()) {
    moveType = MoveType::Travels;
    moveRecord = std::make_unique<MoveRecord>();
}

void RoleNode::Play(int statusId) {
    Play(statusId, 0, true, 0);
}

void RoleNode::Play(int statusId, float) {
    Play(statusId, 0, true, 0);
}

void RoleNode::Play(int statusId, float duration, bool loop) {
    Play(statusId, duration, loop, 0);
}

void RoleNode::Play(int statusId, float duration, bool loop, float speedUp) {
    // While an animation plays once, the status holds the marker, so asking for the same nonzero
    // number starts it afresh.
    if (statusId == status) return;
    stop();
    start(statusId, duration, loop, speedUp);
}

void RoleNode::start(int statusId, float duration, bool loop, float speedUp) {
    m_askedStatus = status = statusId;
    NodeStatus* played = findStatus(statusId);
    if (!played) {
        // A status without a description also cancels the move, and with it a jump being set up.
        clearMove();
        played = substituteStatus();
    }
    if (!played) return;

    const bool brisk = statusId >= kFirstBriskStatus;
    const int frames = played->frameCount;
    // For 10 frames a loop counts 10 advances, a brisk single play 5 and an ordinary single play
    // 11. A given duration is shared out over this number.
    const int advances = loop ? frames : brisk ? (frames + 1) / 2 : frames + 1;
    const float delay =
        SAME_NAME::ActionManager::GetInstance()->GetFrameDelay(played->timing.delay, duration, advances);

    // A speedUp of 0.25 leaves three quarters of the delay.
    FramePlayState& play = startFrames(*played, delay * (1 - speedUp));
    play.frameStep = brisk ? 2 : 1;
    if (!loop) {
        status = kPlayingOnce;
        play.lastFrameCountdown = static_cast<int8_t>(frames - 2);
        play.remaining = static_cast<int8_t>(advances);
    }
    applyBlend(sprite);
    m_pictureSize = played->size;
}

NodeStatus* RoleNode::substituteStatus() {
    if (NodeStatus* standing = findStatus(standingStatus())) return standing;
    return nodeInfo && !nodeInfo->statuses.empty() ? &nodeInfo->statuses.begin()->second : nullptr;
}

int RoleNode::standingStatus() const {
    // A negative direction is treated as direction 0.
    return kStanding + facing::drawn(std::max<int>(direction, 0));
}

void RoleNode::stop() {
    if (playState) playState->status = nullptr;
    status = kNoStatus;
    moving = false;
}

float RoleNode::baseSpeed() const {
    if (moveRecord->speed > 0) return moveRecord->speed;
    const NodeStatus* current = findStatus(status);
    // The markers 0 and -2 may match no description; the frames being played then supply the
    // speed.
    if (!current && playState) current = playState->status;
    return current ? static_cast<float>(current->timing.speed) : 0;
}

float RoleNode::MoveTo(float factor, float x, float y) {
    MoveRecord& move = *moveRecord;
    // Targets are compared as whole numbers: on the way to 10.2, a call for 10.9 on the same axis
    // is the same move and returns 0.
    if (moving && move.targetX == static_cast<int>(x) && move.targetY == static_cast<int>(y)) return 0;
    const float dx = x - getPositionX();
    const float dy = y - getPositionY();
    const float speed = baseSpeed() * factor;
    if ((dx == 0 && dy == 0) || speed <= 0) return 0;

    // An offset of 30 and 40 at speed 100 takes 0.5 seconds, with velocities of 60 and 80.
    const float duration = std::hypot(dx, dy) / speed;
    move.targetX = static_cast<int>(x);
    move.targetY = static_cast<int>(y);
    move.remainingX = dx;
    move.remainingY = dy;
    move.velocityX = dx / duration;
    move.velocityY = dy / duration;
    moving = true;
    return duration;
}

float RoleNode::JumpTo(float factor, float x, float y, float height, int statusId) {
    const int before = std::exchange(status, statusId);  // the jump goes at the speed of its own status
    const float duration = MoveTo(factor, x, y);
    if (duration <= 0) {
        // A refused move leaves the running animation as it was, so its status has to come back.
        status = before;
        return 0;
    }
    moveRecord->jumpHeight = height;
    moveRecord->jumpDuration = duration;
    moveRecord->jumpClock = 0;
    start(statusId, duration, false, 0);
    // start clears the move when the jump's status has no description, and then no jump takes
    // place.
    return moving ? duration : 0;
}

bool RoleNode::IsMoving() {
    return moving;
}

// The speed settings and the wait outlive a move; target, velocity and jump values return to their
// defaults.
void RoleNode::clearMove() {
    *moveRecord = {.speedModifier = moveRecord->speedModifier, .speed = moveRecord->speed, .wait = moveRecord->wait};
    moving = false;
}

void RoleNode::MoveEndCallback() {
    // The record is cleared before the handler runs, so a move begun by the handler is kept.
    clearMove();
    notifyMoveEnd();
}

void RoleNode::LastFrameCallback() {
    status = kPastLastFrame;
}

void RoleNode::PlayEndCallback() {
    if (!notifyPlayStop()) return;
    const NodeStatus* standing = findStatus(kStanding);
    if (m_askedStatus < kFirstBriskStatus && standing && standing->frameCount > 1) start(standingStatus(), 0, true, 0);
    // The figure may now be shown standing, but no status counts as playing, so the next Play of
    // any real status gets past its equality test.
    status = kNoStatus;
}

bool RoleNode::GetAttackPoint(int* x, int* y) {
    if (!readAttackPoint(facing::drawn(direction), x, y)) return false;
    // A recorded x of 12 stays 12 for a mirrored direction and becomes -12 otherwise.
    if (!facing::isMirrored(direction)) *x = -*x;
    return true;
}

engine::Point RoleNode::GetTipPoint() {
    return {0, m_pictureSize.height};
}

engine::Size RoleNode::getContentSize() const {
    return m_pictureSize;
}

void RoleNode::setScaleX(float scale) {
    sprite->setScaleX(scale);
}

engine::Sprite* RoleNode::GetTextureBase() {
    return sprite;
}
