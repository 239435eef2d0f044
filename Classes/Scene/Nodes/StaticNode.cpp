/*
 * Shows one still picture for a status and moves the node to the offset recorded with it, if there
 * is one. Asking for the status already shown changes nothing, so a position set since then is
 * kept.
 */
#include "Scene/Nodes/StaticNode.h"

#include "Engine/Sprite.h"
#include "Scene/Nodes/ActionManager.h"

namespace {

const FrameOffset* placementOf(const NodeStatus& shown) {
    if (shown.offsets.empty()) return nullptr;
    if (shown.kind == StatusKind::Static) return &shown.offsets.front();
    return shown.kind == StatusKind::StaticAndAnimated ? &shown.offsets.back() : nullptr;
}

}  // namespace

StaticNode::StaticNode() : sprite(addEmptySprite()) {}

void StaticNode::Play(int statusId) {
    if (statusId == status) return;
    NodeStatus* shown = findStatus(statusId);
    // An unknown status leaves the old picture up but clears the number, so that asking for the
    // old one again is not skipped.
    status = shown ? statusId : kNoStatus;
    if (!shown) return;

    showStill(sprite, *shown);
    if (const FrameOffset* offset = placementOf(*shown)) setPosition(offset->x, offset->y);
    applyBlend(sprite);
}

void StaticNode::Play(int statusId, float) {
    Play(statusId);
}

void StaticNode::Play(int statusId, float, bool) {
    Play(statusId);
}

engine::Size StaticNode::getContentSize() const {
    return sprite->getContentSize();
}

engine::Sprite* StaticNode::GetTextureBase() {
    return sprite;
}
