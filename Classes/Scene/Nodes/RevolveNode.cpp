/*
 * Turns a turret's picture the shorter way round its circle of frames. A turn asked for by MoveTo
 * ends in a brief enlarged pop and a rest; a random look around ends in a new idle wait. OnFrame
 * runs the pop and idle timers, while PlayEndCallback picks the next stage from the status. The
 * busy flag keeps the idle timer still from the start of a turn until that sequence is over.
 */
#include "Scene/Nodes/RevolveNode.h"

#include "Engine/Sprite.h"
#include "Scene/Nodes/ActionManager.h"
#include "Scene/Nodes/Facing.h"
#include "Scene/Nodes/Scatter.h"

#include <cmath>

using SAME_NAME::ActionManager;

namespace {

constexpr int kTurning = 0;
constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.1f;
constexpr float kRestSeconds = 5;
constexpr int kIdleSpread = 5;

// The frame of a circle of `circle` frames that faces along `offset`. Frames run clockwise from straight down.
int frameFacing(engine::Point offset, int circle) {
    // Half steps are rounded to the nearest frame. In a circle of 16 the right-hand frame is 12;
    // an angle of a quarter turn is 8 half steps, or 4 frames, which gives frame 8. Adding the
    // circle before the remainder keeps the result from going negative.
    const int rightFrame = circle - circle / 4;
    const int halfSteps = static_cast<int>(facing::angleOf(offset) / (engine::kPi / circle));
    return (rightFrame - (halfSteps + 1) / 2 + circle) % circle;
}

}  // namespace

RevolveNode::RevolveNode() {
    moveType = MoveType::Revolves;
}

// A turret that comes back into the scene has nothing to resume.
void RevolveNode::onEnter() {
    Node::onEnter();
    schedule(&RevolveNode::OnFrame);
}

void RevolveNode::onExit() {
    unschedule(&RevolveNode::OnFrame);
    Node::onExit();
}

float RevolveNode::MoveTo(float, float x, float y) {
    m_askedToTurn = true;
    turnAlong({x - getPositionX(), y - getPositionY()});
    return 0;
}

void RevolveNode::turnAlong(engine::Point offset) {
    m_busy = true;
    NodeStatus* frames = findStatus(kTurning);
    if (!frames || frames->frameCount < 2) return;
    status = kTurning;
    // A new turn cuts a running pop short. The scale has to be reset here, because OnFrame no
    // longer counts that pop down.
    if (std::exchange(m_popping, false)) scalePicture(1);

    // The first and last frames have no mirrored twin, so 9 frames make a circle of 16.
    const int circle = 2 * (frames->frameCount - 1);
    const int current = playState ? playState->frame : 0;
    const int target = frameFacing(offset, circle);
    int step = target >= current ? 1 : -1;
    int steps = std::max(std::abs(target - current), 1);
    // More than half the circle is shorter the other way: with 9 frames, going from 2 to 14 is 12
    // steps forward but only 4 back.
    if (steps >= frames->frameCount) {
        steps = circle - steps;
        step = -step;
    }

    ActionManager* actions = ActionManager::GetInstance();
    if (!playState) playState = std::make_unique<FramePlayState>();
    *playState = {.frame = static_cast<uint8_t>(current),
                  .remaining = static_cast<int8_t>(steps),
                  .frameStep = static_cast<int8_t>(step),
                  .restFrame = static_cast<uint8_t>(target),
                  .cycleLength = static_cast<uint8_t>(circle),
                  .status = frames,
                  .frameDelay = actions->GetFrameDelay(frames->timing.delay, 0, frames->frameCount)};
    actions->ShowCurFrame(sprite, frames, current, circle);
    if (frames->size.width > 0) setContentSize(frames->size);
}

void RevolveNode::OnFrame(float dt) {
    if (m_popping) {
        if ((m_popTimer -= dt) <= 0) finishPop();
    } else if (!m_busy && (m_idleTimer -= dt) <= 0) {
        m_askedToTurn = false;
        turnAlong({scatter::signedUnit(), scatter::signedUnit()});
    }
}

void RevolveNode::PlayEndCallback() {
    if (status == kTurning) {
        finishTurn();
    } else if (status == kNoStatus) {
        m_idleTimer = kRestSeconds;
        m_busy = false;
    } else {
        if (NodeStatus* frames = findStatus(kTurning); frames && playState)
            ActionManager::GetInstance()->ShowCurFrame(sprite, frames, status - 1, playState->cycleLength);
        finishPop();
    }
}

void RevolveNode::finishTurn() {
    if (!m_askedToTurn) {
        // The wait lies between -3 and just under 5 seconds; zero or less means a new look around
        // on the next frame.
        m_idleTimer = 1 + scatter::signedUnit() * scatter::below(kIdleSpread);
        m_busy = false;
        return;
    }
    const int frame = playState->frame;
    direction = static_cast<int8_t>(sprite->getScaleX() < 0 ? playState->cycleLength - frame : frame);
    // One above the frame, so that frame 0 is not mistaken for the turning status; PlayEndCallback
    // takes the one off again.
    status = frame + 1;
    scalePicture(kPopScale);
    m_popping = true;
    m_popTimer = kPopSeconds;
}

void RevolveNode::finishPop() {
    m_popping = false;
    // This must come before the callback, which then starts the rest. With the old status still
    // set, it would call finishPop again without end.
    status = kNoStatus;
    scalePicture(1);
    PlayEndCallback();
}

void RevolveNode::scalePicture(float scale) {
    // The sign of the x scale carries the mirroring and has to survive the change of size.
    sprite->setScaleX(std::copysign(scale, sprite->getScaleX()));
    sprite->setScaleY(scale);
}
