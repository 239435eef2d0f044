/*
 * Turns at MoveTo without moving and plays without a loop; the arrival handler takes the place of
 * the play-stop handler.
 */
#include "Scene/Nodes/DirectionNode.h"

DirectionNode::DirectionNode() {
    moveType = MoveType::Travels;
}

void DirectionNode::Play(int statusId) {
    Play(statusId, 0, false);
}

float DirectionNode::MoveTo(float, float x, float y) {
    turnTowards(x, y);
    return 0;
}

void DirectionNode::SetMoveEndEvent(NodeHandler handler) {
    SetPlayStopEvent(std::move(handler));
}
