/*
 * Shows one sprite and runs a status's script on it. Play goes through CreateAction, which
 * restores the scale, picks the picture, clears the old actions and hands the steps to
 * EffectScript; the script calls back into runCounted, _CreatFadeEffect and beginHide.
 * pendingActions counts the steps whose end is awaited, and PlayStopCallback reports the play's
 * end when the count is used up. OnFrame serves both the initial hide and the fade, the hide
 * first.
 */
#include "Scene/Nodes/EffectNode.h"

#include <algorithm>
#include <array>

#include "Engine/Actions.h"
#include "Engine/Sprite.h"
#include "Scene/Nodes/ActionManager.h"
#include "Scene/Nodes/Channel.h"
#include "Scene/Nodes/EffectScript.h"
#include "Scene/Nodes/Facing.h"

using namespace engine;

namespace {

constexpr std::array<Point, facing::kCount> kDirectionOffsets{
    {{0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}}};
// Keeps the fade rate finite when a step gives zero seconds.
constexpr float kShortestFade = 0.001f;

}  // namespace

EffectNode::EffectNode() : sprite(addEmptySprite()) {}

void EffectNode::Play(int statusId) {
    StopFlashing();
    if (!isHiding()) CreateAction(statusId);
}

void EffectNode::Play(int statusId, float) {
    Play(statusId);
}

void EffectNode::Play(int statusId, float, bool) {
    Play(statusId);
}

void EffectNode::PlayAndStop(int statusId, int, bool) {
    Play(statusId);
}

void EffectNode::stop() {
    stopAllActions();
    sprite->stopAllActions();
    sprite->setVisible(false);
    hideTimer = 0;
    unschedule(&EffectNode::OnFrame);
}

void EffectNode::ResumeActions() {
    stopAllActions();
    sprite->stopAllActions();
    // During the initial hide just the timer is taken up again; the Play below then leaves the
    // picture hidden.
    if (isHiding()) schedule(&EffectNode::OnFrame);
    Play(status);
}

void EffectNode::CreateAction(int statusId) {
    // Scripts can scale the node itself, so later plays go back to the scale of the first.
    // EffectScript reads m_baseScale and needs it set before it runs.
    if (m_baseScale) {
        setScaleX(m_baseScale->x);
        setScaleY(m_baseScale->y);
        sprite->setScale(1);
    } else {
        m_baseScale = Point(getScaleX(), getScaleY());
    }

    NodeStatus* played = findStatus(statusId);
    status = played ? statusId : kNoStatus;
    if (!played) return;
    sprite->setPosition(pictureOffset());
    showPicture(*played);
    sprite->stopAllActions();
    unschedule(&EffectNode::OnFrame);

    // Reset after the sprite's old actions are stopped, so that their callbacks cannot count down
    // the new play.
    pendingActions = 0;
    if (const auto* steps = findRecord<EffectDataList>(statusId)) EffectScript(*this).run(*steps);
    applyBlend(sprite);
}

void EffectNode::showPicture(NodeStatus& played) {
    if (nodeInfo->type != NodeType::AnimatedEffect) {
        showStill(sprite, played);
    } else if (NodeStatus* frames = findStatus(0)) {
        sprite->setVisible(true);
        startFrames(*frames, frames->timing.delay);
    }
}

void EffectNode::runCounted(IntervalAction* action) {
    ++pendingActions;
    sprite->runAction(actions::sequence({action, actions::call([this] { PlayStopCallback(); })}));
}

void EffectNode::PlayStopCallback() {
    if (--pendingActions <= 0) notifyPlayStop();
}

void EffectNode::_CreatFadeEffect(const EffectData& step, bool bouncing, int bounces) {
    const auto& p = step.p;
    const float seconds = std::max(p[0], kShortestFade);
    if (bouncing) {
        // The way runs from p[1] to p[2] and back to p[3]: {2, 0, 200, 100} covers 200 + 100 in 2
        // seconds, a rate of 150.
        const float rise = std::trunc(p[2] - p[1]);
        const float rate = (std::abs(rise) + std::abs(p[3] - p[2])) / seconds;
        m_fade = {.alpha = p[1], .rate = rise < 0 ? -rate : rate, .low = p[3], .high = p[2], .bounces = bounces};
    } else {
        m_fade = {.alpha = p[2], .rate = (p[1] - p[2]) / seconds, .low = p[1], .high = p[2], .bounces = bounces};
    }
    if (applyBlend(sprite)) sprite->setOpacityModifiesColor(true);
    sprite->setOpacity(ToChannel(m_fade.alpha));
    schedule(&EffectNode::OnFrame);
}

bool EffectNode::beginHide(float seconds) {
    // The exchange runs just for a positive time, so a hide of zero seconds does not use up the
    // one chance.
    if (seconds <= 0 || std::exchange(m_hidOnce, true)) return false;
    hideTimer = seconds;
    sprite->setVisible(false);
    schedule(&EffectNode::OnFrame);
    return true;
}

void EffectNode::OnFrame(float dt) {
    if (!isHiding()) {
        advanceFade(dt);
    } else if ((hideTimer -= dt) <= 0) {
        sprite->setVisible(true);
        // hideTimer is no longer positive here, so Play runs the script again, and beginHide now
        // lets it pass.
        Play(status);
    }
}

void EffectNode::advanceFade(float dt) {
    Fade& fade = m_fade;
    fade.alpha += fade.rate * dt;
    const bool atLow = fade.rate < 0 && fade.alpha <= fade.low;
    const bool atHigh = fade.rate > 0 && fade.alpha >= fade.high;
    if (atLow || atHigh) {
        fade.rate = -fade.rate;
        fade.alpha = atLow ? fade.low : fade.high;
    }
    sprite->setOpacity(ToChannel(fade.alpha));

    // A bounce is counted at the low end alone; kEndless is negative, so such a fade goes on.
    if (atLow && fade.bounces > 0 && --fade.bounces == 0) {
        unschedule(&EffectNode::OnFrame);
        PlayStopCallback();
    }
}

float EffectNode::MoveTo(float, float x, float y) {
    if (nodeInfo && nodeInfo->statuses.size() > 1) {
        Play(facing::drawn(direction));
        sprite->setScaleX(facing::isMirrored(direction) ? -1 : 1);  // after the play, which resets the scale
        return 0;
    }
    Point offset = wholeOffsetTo(x, y);
    // A target at the node's own place gives no angle, so the direction supplies one.
    if (offset == Point() && direction >= 0 && direction < facing::kCount) offset = kDirectionOffsets[direction];
    setRotation(facing::rotationAlong(offset));
    return 0;
}

void EffectNode::SetMoveEndEvent(NodeHandler handler) {
    SetPlayStopEvent(std::move(handler));
}

Sprite* EffectNode::GetTextureBase() {
    return sprite;
}

Size EffectNode::getContentSize() const {
    return sprite->getContentSize();
}

void EffectNode::setVisible(bool visible) {
    if (!isHiding()) INode::setVisible(visible);
}
