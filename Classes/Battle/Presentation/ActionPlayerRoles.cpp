/*
 * Turns a unit's action and direction into the status its node plays, and takes the node from
 * point to point by walking or jumping. AddMovePoint starts a move at once or queues the point;
 * when a move ends, OnRoleMoveEnd takes the next point from the queue, and with none left it makes
 * the node stand. RegisterRole has to come first, since it hooks that handler to the node. The
 * node's move record carries the wait, the target and the speed modifier that these methods share.
 * In a path point the sign of x is a flag: below 1 means a jump.
 */
#include <algorithm>
#include <cmath>

#include "Battle/Presentation/ActionPlayer.h"
#include "Battle/Presentation/CurrentScene.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/Facing.h"

using engine::Point;

namespace {

constexpr int kStatusesPerAction = 10;
constexpr int kPastLastFrame = -2;
constexpr NodeDir kRight = 6;
constexpr size_t kMaxQueuedPoints = 120;
constexpr float kMaxSpeedModifier = 4;
constexpr float kJumpSpeedUp = 3;
constexpr float kJumpHeight = 50;
constexpr float kSecondsPerMillisecond = 0.001f;
constexpr int kDepthMargin = 100;

bool IsOfType(INode* node, NodeType type) {
    return node && node->GetNodeInfo() && node->GetNodeInfo()->type == type;
}

bool Walks(INode* node) {
    return IsOfType(node, NodeType::Role);
}

bool IsJumping(const INode* node) {
    return node->moveRecord && node->moveRecord->jumpHeight > 0;
}

// A walk adds up its steps, so it ends a rounding error away from its target.
bool StandsAt(const INode* node, int x, int y) {
    return std::lround(node->getPositionX()) == std::abs(x) && std::lround(node->getPositionY()) == std::abs(y);
}

// A modifier of 0 gives a pace of 1, and anything from 4 up gives 5. The cap applies here and not
// to the stored modifier, so a change beyond it can still be undone exactly.
float PaceOf(float speedModifier) {
    return std::min(speedModifier, kMaxSpeedModifier) + 1;
}

// A change of -v undoes one of v.
float Changed(float pace, float change) {
    // A change of 0.5 takes a pace of 1 to 1.5, and -0.5 then divides by 1.5, back to 1.
    // Multiplying by 1 - 0.5 would leave 0.75.
    return change > 0 ? pace * (1 + change) : pace / (1 - change);
}

// Undoing a change in floats can leave a tiny remainder; this brings the modifier back to exactly
// 0.
float ZeroIfTiny(float modifier) {
    constexpr float kTiny = 0.0001f;
    return std::abs(modifier) < kTiny ? 0 : modifier;
}

}  // namespace

// ---- Poses

NodeDir ActionPlayer::GetDir(float fromX, float fromY, float toX, float toY) {
    // Counts in eighths of pi, so that adding one and halving rounds to the nearest quarter of pi.
    // Straight along y, pi / 2 gives 4, then (4 + 1) / 2 = 2 steps, and 6 - 2 = direction 4.
    const int sixteenths = static_cast<int>(facing::angleOf({toX - fromX, toY - fromY}) / (engine::kPi / 8));
    return (kRight - (sixteenths + 1) / 2 + facing::kCount) % facing::kCount;
}

// Swaps the direction digit for the one that has pictures and keeps the action. A result that
// differs from the status tells PlayRole and JumpTo to mirror the node.
int ActionPlayer::GetRoleStatus(INode*, int status) {
    const int direction = status % kStatusesPerAction;
    return status - direction + facing::drawn(direction);
}

ActionType ActionPlayer::GetActionType(INode* node) {
    if (!node || node->status == kPastLastFrame) return ActionType::None;
    const int status = node->status;
    // Status 23 belongs to action 20. One below ten has no direction in it and is the action
    // itself.
    return ActionType{status < kStatusesPerAction ? status : status - status % kStatusesPerAction};
}

void ActionPlayer::PlayRole(INode* node, int status, float delay, bool loop, float speedUp) {
    if (!node) return;
    const int drawn = GetRoleStatus(node, status);
    node->Play(drawn, delay, loop, speedUp);
    node->setScaleX(drawn == status ? 1 : -1);
}

void ActionPlayer::PlayStatus(INode* node, ActionType type, NodeDir facing, bool loop) {
    if (!node) return;
    node->direction = static_cast<int8_t>(facing);
    const int action = static_cast<int>(type);
    // Nodes that don't walk have no pictures by direction, so they play the bare action number.
    if (!Walks(node)) return node->Play(action, 0, loop);
    // The direction may be negative; it is stored as it is, but counts as 0 here, or the sum would
    // fall into the action below.
    PlayRole(node, action + std::max(facing, 0), 0, loop, type == ActionType::Attack ? node->attackSpeedModifier : 0);
}

// Leaves a jumping node alone, so its flight keeps its pose. With zero milliseconds a wait already
// set stays as it was.
void ActionPlayer::PlayAction(INode* node, ActionType type, NodeDir facing, int milliseconds, bool loop) {
    if (!node || IsJumping(node)) return;
    PlayStatus(node, type, facing, loop);
    if (node->moveRecord && milliseconds > 0) node->moveRecord->wait = milliseconds * kSecondsPerMillisecond;
}

void ActionPlayer::stand(INode* node) {
    PlayStatus(node, ActionType::Stand, node->direction, true);
}

// ---- Walking

void ActionPlayer::RegisterRole(INode* node) {
    if (!Walks(node) && !IsOfType(node, NodeType::Movable)) return;
    node->SetTarget(this);
    node->SetMoveEndEvent(std::bind_front(&ActionPlayer::OnRoleMoveEnd, this));
    ClearPath(node);
}

void ActionPlayer::AddMovePoint(INode* node, int x, int y, float speedModifier) {
    if (!node || !node->moveRecord) return;
    // Zero means no new modifier, and the node keeps the one it has.
    if (speedModifier != 0) node->moveRecord->speedModifier = speedModifier;
    if (!node->IsMoving() && node->moveRecord->wait <= 0) return MoveTo(node, x, y);
    // A full queue loses its oldest point, so the newest destination is kept.
    if (node->pathQueue.size() == kMaxQueuedPoints) node->pathQueue.erase(node->pathQueue.begin());
    node->pathQueue.emplace_back(x, y);
}

void ActionPlayer::MoveTo(INode* node, int x, int y) {
    if (!node) return;
    if (!Walks(node)) {
        node->MoveTo(m_speedFactor, x, y);
        return;
    }
    if (StandsAt(node, x, y)) return;
    const Point to(std::abs(x), std::abs(y));
    const NodeDir facing = GetDir(node->getPositionX(), node->getPositionY(), to.x, to.y);
    const float pace = PaceOf(node->moveRecord->speedModifier);
    // Zero counts as a jump too. The sign of y has no meaning and is dropped.
    if (x < 1) return JumpTo(node, std::abs(x), std::abs(y), facing, pace);

    node->direction = static_cast<int8_t>(facing);
    // The speed-up is the share of time saved: a pace of 1 gives 0, 2 gives 0.5, and the greatest,
    // 5, gives 0.8.
    PlayRole(node, static_cast<int>(ActionType::Walk) + facing, 0, true, 1 - 1 / pace);
    // With nothing to wait for, the end is reported here, so that the queue goes on.
    if (node->MoveTo(pace * m_speedFactor, to.x, to.y) <= 0) node->MoveEndCallback();
}

// Sets direction and mirroring itself instead of through PlayRole, because the node's own JumpTo
// is handed the status to show.
void ActionPlayer::JumpTo(INode* node, int x, int y, NodeDir facing, float speed) {
    if (!node) return;
    const int status = static_cast<int>(ActionType::Walk) + facing;
    const int drawn = GetRoleStatus(node, status);
    node->direction = static_cast<int8_t>(facing);
    node->setScaleX(drawn == status ? 1 : -1);
    node->JumpTo(m_speedFactor * kJumpSpeedUp * speed, x, y, kJumpHeight, drawn);
}

bool ActionPlayer::OnRoleMoveEnd(INode* node) {
    while (!node->pathQueue.empty()) {
        const int x = static_cast<int>(node->pathQueue.front().x);
        const int y = static_cast<int>(node->pathQueue.front().y);
        // The point leaves the queue before the move starts, because MoveTo may report the end at
        // once and come back here, where it would meet the same point again.
        node->pathQueue.erase(node->pathQueue.begin());
        // A move of no length would never end, and strand the points behind it.
        if (StandsAt(node, x, y)) continue;
        MoveTo(node, x, y);
        return true;
    }
    stand(node);
    return true;
}

void ActionPlayer::ClearPath(INode* node) {
    if (node) node->pathQueue.clear();
}

// A node in mid-air needs a place to land: without one it flies on, and with one it is put there.
// The queue is left alone, so a caller that wants the node to stay must clear the path as well.
void ActionPlayer::Stop(INode* node, int x, int y) {
    if (!node) return;
    if (IsJumping(node)) {
        MoveRecord& move = *node->moveRecord;
        const bool airborne = move.jumpClock > 0;
        if (airborne && (x == kNowhere || y == kNowhere)) return;
        // Drops the jump but keeps the speeds. This has to precede SetNodePosiont, whose
        // PlayAction refuses a node that is still jumping.
        move = {.speedModifier = move.speedModifier, .speed = move.speed};
        if (airborne) SetNodePosiont(node, x, y, node->direction);
    }
    if (node->status != INode::kNoStatus) stand(node);
}

void ActionPlayer::SetNodePosiont(INode* node, int x, int y, NodeDir facing) {
    if (!node) return;
    node->stop();
    PlayAction(node, ActionType::Stand, facing, 0, true);
    node->setPosition(x, y);
    if (node->companion) node->companion->setPosition(x, y);

    IMap* map = current_scene::map();
    if (!map) return;
    // The lower a node stands, the greater its depth; x decides within a row. On a map 1000 wide
    // and 600 high, the point (200, 100) gives 200 + 500 * 1000 + 100 = 500300.
    node->depth = x + (map->GetMapHeight() - y) * map->GetMapWidth() + kDepthMargin;
    // A whole map's worth of depth lifts flying nodes over those on the ground.
    if (node->layerKind == MapLayer::kFlying) node->depth += map->GetMapWidth() * map->GetMapHeight();
    map->ReorderNode(node, node->depth);
}

void ActionPlayer::SetDelay(INode* node, int milliseconds) {
    if (!Walks(node) || IsJumping(node)) return;
    // Set here too, since PlayAction ignores zero; a delay of 0 thus ends a wait.
    node->moveRecord->wait = milliseconds * kSecondsPerMillisecond;
    PlayAction(node, ActionType::Stand, node->direction < kStatusesPerAction ? node->direction : 0, milliseconds, true);
}

void ActionPlayer::ResumeMove(INode* node) {
    if (!node || node->IsMoving() || !node->moveRecord || node->moveRecord->targetX == MoveRecord::kNoTarget) return;
    MoveTo(node, node->moveRecord->targetX, node->moveRecord->targetY);
}

Cell ActionPlayer::GetMoveTargetCellId(INode* node) {
    const IMap* map = current_scene::map();
    if (!node || !map) return kNoTargetCell;
    // The last queued point is where the node will end up, so it goes before the target of the
    // present move. Its sign may flag a jump and is taken off.
    if (!node->pathQueue.empty()) {
        const Point last = node->pathQueue.back();
        return map->GetCellPosition(static_cast<int>(std::abs(last.x)), static_cast<int>(std::abs(last.y)));
    }
    if (!node->IsMoving() || !node->moveRecord) return kNoTargetCell;
    return map->GetCellPosition(node->moveRecord->targetX, node->moveRecord->targetY);
}

// ---- Haste and slowness

void ActionPlayer::ModifyMoveSpeed(INode* node, float change) {
    if (!node || !node->moveRecord || change == 0) return;
    MoveRecord& move = *node->moveRecord;
    const float before = PaceOf(move.speedModifier);
    // The change applies to the uncapped pace: modifier 0 with a change of 0.5 becomes 0.5, and
    // -0.5 brings it back to 0.
    move.speedModifier = ZeroIfTiny(Changed(move.speedModifier + 1, change) - 1);
    if (!node->IsMoving()) return;

    // A move under way is rescaled by the capped paces, so going from modifier 4 to 6 alters
    // nothing on screen. Clock and duration shrink together, which keeps a jump at the same point
    // of its arc: 0.2 of 0.4 seconds becomes 0.1 of 0.2.
    const float ratio = PaceOf(move.speedModifier) / before;
    move.velocityX *= ratio;
    move.velocityY *= ratio;
    move.jumpDuration /= ratio;
    move.jumpClock /= ratio;
}

void ActionPlayer::ModifyAttackSpeed(INode* node, float change) {
    // This modifier is a share of time saved, so it is turned into a pace, changed and turned
    // back. From 0, a change of 0.5 gives 1 - 1 / 1.5, about 0.33, and -0.5 returns it to 0.
    if (node) node->attackSpeedModifier = ZeroIfTiny(1 - 1 / Changed(1 / (1 - node->attackSpeedModifier), change));
}
