/*
 * Advances frame animations and paints the frame they have reached, and builds the flight and
 * endless actions. UpdateNodeFrame adds the time to the node's FramePlayState, steps the frame,
 * applies pauses, draws through ShowCurFrame and last runs the callbacks. Pictures are loaded when
 * first shown, or ahead by LoadFrames, and are cached in the NodeStatus. The speed factor enters
 * when a delay or a flight time is computed, so changing it leaves plays and flights already under
 * way as they are.
 */
#include "Scene/Nodes/ActionManager.h"

#include "App/Format.h"
#include "App/Globals.h"
#include "App/Settings.h"
#include "Engine/Actions.h"
#include "Engine/FileUtils.h"
#include "Engine/Sprite.h"
#include "Engine/TextureCache.h"
#include "Scene/Nodes/Facing.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Nodes/NodeManager.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace SAME_NAME {
namespace {

constexpr float kSecondsPerMillisecond = 0.001f;
constexpr int kStillFrameNumber = 999;
constexpr float kFullTurn = 360;
// Keeps the count of a frame's advances in range, however short the delay or long the frame.
constexpr float kMaxAdvances = 1 << 16;

// Lowers a countdown that runs; true when that ends it.
bool countDown(int8_t& counter, int advances) {
    // A counter at 0 or below is not running, so the end is reported once and a play without a
    // count goes on looping.
    if (counter < 1) return false;
    counter = static_cast<int8_t>(std::max(counter - advances, 0));
    return counter == 0;
}

// Makes the play swing to and fro: at either end of the cycle the direction is set inwards. The
// pause is taken off the elapsed time, so 500 ms leaves it 0.5 s lower and the next step comes
// that much later.
void turnAround(FramePlayState& play, int cycle, int pause) {
    if (pause <= 0 || (play.frame != 0 && play.frame != cycle - 1)) return;
    play.frameStep = play.frame == 0 ? 1 : -1;
    play.elapsed -= pause * kSecondsPerMillisecond;
}

void hold(FramePlayState& play, const std::vector<int16_t>& holds) {
    // The list holds pairs of frame and time; the first pair for a frame counts and an odd last
    // value is ignored. A time of 500 holds for 0.5 s, and -40 for 40 s, which in milliseconds
    // would not fit an int16_t.
    for (size_t i = 0; i + 1 < holds.size(); i += 2) {
        if (holds[i] == play.frame) {
            const float time = holds[i + 1];
            play.elapsed -= time < 0 ? -time : time * kSecondsPerMillisecond;  // a negative hold is in seconds
            return;
        }
    }
}

SpriteFrame* loadFrame(NodeStatus& status, int index) {
    Texture* texture = TextureCache::instance().load(Format(status.picture, index));
    if (!texture) return nullptr;

    Size size = texture->getSize();
    SpriteFrame* frame = make<SpriteFrame>(texture, texture->getBounds());
    if (static_cast<size_t>(index) < status.offsets.size()) {
        const float inverseScale = NodeManager::GetInstance()->inverseScale();
        const Point offset{status.offsets[index].x * inverseScale, status.offsets[index].y * inverseScale};
        frame->setOffset(offset);
        // A picture of 100x80 with a scaled offset of (-10, 5) gives 110x45.
        size = {size.width + std::abs(offset.x), size.height / 2 + offset.y};
    }
    // A width of 0 means not yet measured, so the first frame to be loaded sets the size for the
    // whole status.
    if (status.size.width == 0) status.size = size;
    return frame;
}

struct Arc {
    float startRotation;
    float turn;
    float height;
};

// A shot to the right leaves at the start angle; the arc flattens towards the vertical and mirrors to the left.
Arc arcAlong(Point offset, const FlayAction& flight) {
    const float halfTurns = facing::angleOf(offset) / engine::kPi;
    const bool upwards = halfTurns <= 1;
    const float t = upwards ? halfTurns : halfTurns - 1;
    const float lean = 1 - 2 * t;
    const float start = flight.startAngle;
    // With a start angle of 60, a shot to the right starts at 60, one straight up at 0 without any
    // arc, and one to the left at -60. Below the horizontal the angle runs on from -60 through
    // -180 towards -300, the same pose as 60, so there is no jump between the halves.
    return {std::trunc(upwards ? start * lean : -start - (kFullTurn - 2 * start) * t),
            std::trunc(flight.deltaAngle * (upwards ? lean : -lean)), std::abs(std::trunc(flight.jumpHeight * lean))};
}

}  // namespace

ActionManager* ActionManager::GetInstance() {
    static auto* instance = new ActionManager;
    return instance;
}

ActionManager::ActionManager() {
    ReloadConfig();
}

// This also puts the speed factor back to 1, so a caller that wants another speed must set it
// again afterwards.
void ActionManager::ReloadConfig() {
    m_speedFactor = 1;
    m_frameStep = g_bLowConfig && IsHalvexVersion() ? 2 : 1;
}

float ActionManager::GetFrameDelay(float statusDelay, float duration, int frameCount) const {
    return duration != 0 && frameCount > 0 ? duration / frameCount : statusDelay * m_speedFactor;
}

void ActionManager::UpdateNodeFrame(INode* node, float dt) {
    FramePlayState* play = node->playState.get();
    if (!play) return;
    if (play->composite) {
        // By index: a part's handler may change the list.
        const NodeList* parts = node->GetNodeList();
        for (size_t i = 0; parts && i < parts->size(); ++i) UpdateNodeFrame((*parts)[i], dt);
        return;
    }

    NodeStatus* status = play->status;
    if (!status || status->frameCount <= 0) return;
    play->elapsed += dt;
    // With a step of 2 nothing happens until two frames' time has gathered, and then both are
    // advanced at once. A pause has made the elapsed time negative, which holds the play here even
    // when the delay is 0.
    if (play->elapsed < play->frameDelay * m_frameStep) return;

    // With a delay of 0.1 and 0.25 s elapsed, the frame advances by 2 and 0.05 s is kept for the
    // next call. A delay of 0 gives one advance per call.
    const int advances =
        play->frameDelay > 0 ? static_cast<int>(std::min(play->elapsed / play->frameDelay, kMaxAdvances)) : 1;
    play->elapsed = play->frameDelay > 0 ? std::max(play->elapsed - play->frameDelay * advances, 0.0f) : 0;
    const int cycle = play->cycleLength != 0 ? play->cycleLength : status->frameCount;
    play->frame = static_cast<uint8_t>(static_cast<uint8_t>(play->frame + play->frameStep * advances) % cycle);

    const NodeInfo& info = *node->GetNodeInfo();
    turnAround(*play, cycle, info.turnAroundPause);
    hold(*play, info.frameHolds);

    const bool lastFrame = countDown(play->lastFrameCountdown, advances);
    const bool ended = countDown(play->remaining, advances);
    // The play is closed before the callbacks run, so a play started in one of them is not wiped
    // out here. The local status still serves to draw the rest frame.
    if (ended) {
        play->status = nullptr;
        play->frame = play->restFrame;
    }

    // An ended play is never advanced again, so its rest frame is shown even off the screen.
    Sprite* sprite = node->GetTextureBase();
    // A paused frame, with elapsed time below zero, is drawn on a hidden node too, since the next
    // advance may be long in coming.
    if (node->isVisible() || play->elapsed < 0 || ended) {
        ShowCurFrame(sprite, status, play->frame, play->cycleLength);
        ApplyBlend(sprite, info);
    }

    if (lastFrame) node->LastFrameCallback();
    if (ended) {
        node->PlayEndCallback();
        if (info.vanishAtEnd && sprite) sprite->setOpacity(0);
    }
}

void ActionManager::ShowCurFrame(Sprite* sprite, NodeStatus* status, int frame, int cycleLength) {
    if (!sprite || status->frameCount <= 0) return;
    // A cycle longer than the frame count continues with mirrored frames in reverse. With 5 frames
    // and a cycle of 8, the frames 5, 6 and 7 show the pictures 3, 2 and 1 flipped.
    if (cycleLength > 0) {
        const bool mirrored = frame >= status->frameCount;
        const float scale = std::trunc(sprite->getScaleX());
        if (mirrored ? scale > 0 : scale < 0) sprite->setScaleX(-scale);
        if (mirrored) frame = cycleLength - frame;
    }
    if (frame < 0 || frame >= status->frameCount) return;

    status->frames.resize(status->frameCount);
    Ref<SpriteFrame>& cached = status->frames[frame];
    // A failed load leaves the entry null: the sprite keeps its former picture and the load is
    // tried again next time.
    if (!cached) cached = loadFrame(*status, frame);
    if (cached) sprite->setSpriteFrame(cached.get());
}

std::vector<Texture*> ActionManager::LoadFrames(NodeStatus* status) {
    std::vector<Texture*> loaded;
    if (status->frameCount <= 0 || status->picture.empty()) return loaded;
    status->frames.resize(status->frameCount);
    for (int frame = 0; frame < status->frameCount; ++frame) {
        Ref<SpriteFrame>& cached = status->frames[frame];
        if (!cached && FileUtils::instance().exists(Format(status->picture, frame))) cached = loadFrame(*status, frame);
        // Frames that were cached before are returned as well. A missing frame leaves no gap, so
        // positions in the result need not match frame numbers.
        if (cached) loaded.push_back(cached->getTexture());
    }
    return loaded;
}

Texture* ActionManager::GetTexture(NodeStatus* status) {
    const std::string& name = status->picture;
    if (!status->texture && !name.empty() && !name.starts_with('.')) {
        // A name with a placeholder gets the still frame's number filled in, except for an
        // XmlFlyer, whose name is used as it stands.
        const bool numbered = status->kind != StatusKind::XmlFlyer && name.find('%') != std::string::npos;
        status->texture = TextureCache::instance().load(numbered ? Format(name, kStillFrameNumber) : name);
    }
    return status->texture.get();
}

bool ActionManager::ApplyBlend(Sprite* sprite, const NodeInfo& info) {
    if (!sprite || !info.hasBlend()) return false;
    sprite->setBlendFunc({static_cast<uint32_t>(info.blendSrc), static_cast<uint32_t>(info.blendDest)});
    return true;
}

Action* ActionManager::GetForeverEffect(int kind, const float* p) const {
    switch (kind) {
        case kSnapPulse:
            // The second step takes no time, so the scale snaps back to 1 before each new pulse.
            return actions::repeatForever(
                actions::sequence({actions::scaleTo(p[0], p[1], p[2]), actions::scaleTo(0, 1, 1)}));
        case kBreathe: {
            auto* grow = actions::scaleBy(p[0], p[1], p[2]);
            return actions::repeatForever(actions::sequence({grow, grow->reverse()}));
        }
        case kSpin: return actions::repeatForever(actions::rotateBy(p[0], p[1]));
        default: return nullptr;
    }
}

Action* ActionManager::GetFlyAction(Node* node, const FlayAction& flight, int x, int y, float* duration,
                                    IntervalAction* end) const {
    const Point target{static_cast<float>(x), static_cast<float>(y)};
    const Point offset{std::trunc(target.x - node->getPositionX()), std::trunc(target.y - node->getPositionY())};
    // A distance of 500 at speed 250 takes 2 s, or 1 s with a speed factor of 0.5. A speed of 0
    // gives a flight of no length.
    const float seconds = flight.speed > 0 ? std::hypot(offset.x, offset.y) / flight.speed * m_speedFactor : 0;
    *duration = seconds;

    IntervalAction* path = nullptr;
    float turn = kFullTurn;
    if (flight.jumpHeight > 0) {
        const Arc arc = arcAlong(offset, flight);
        path = actions::jumpTo(seconds, target, arc.height, 1);
        if (flight.deltaAngle > 0) {
            node->setRotation(arc.startRotation);
            turn = arc.turn;
        }
    } else {
        node->setRotation(facing::rotationAlong(offset));
        path = actions::moveTo(seconds, target);
        // A straight flight keeps its heading unless deltaAngle is negative, which makes it spin
        // one full turn on the way. On an arc, a deltaAngle of 0 or less gives that full turn.
        if (flight.deltaAngle >= 0) return actions::sequence({path, end});
    }
    return actions::sequence({actions::spawn({path, actions::rotateBy(seconds, turn)}), end});
}

}  // namespace SAME_NAME
