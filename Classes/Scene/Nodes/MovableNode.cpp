/*
 * Fixes the status at 0 and turns the mover before its move starts.
 */
#include "Scene/Nodes/MovableNode.h"

void MovableNode::Play(int, float duration, bool loop, float speedUp) {
    RoleNode::Play(0, duration, loop, speedUp);
}

float MovableNode::MoveTo(float factor, float x, float y) {
    turnTowards(x, y);
    return RoleNode::MoveTo(factor, x, y);
}
