/*
 * Passes plays, moves and stops on to a list of part nodes and gathers their answers into one.
 * addChild enters a part in the list and makes this node its target and the receiver of its play
 * end. OnPlayStop counts those ends and reports one end for the whole node. The box around the
 * parts is measured separately and serves the content size, touches and tips.
 */
#include "Scene/Nodes/MixNode.h"

#include "Scene/Nodes/StaticNode.h"

#include <algorithm>

using namespace engine;

namespace {

bool isStill(INode* part) {
    return dynamic_cast<StaticNode*>(part) != nullptr;
}

bool lendsMoveType(INode* part) {
    const NodeInfo* info = part->GetNodeInfo();
    return info && (info->type == NodeType::Action || info->type == NodeType::Revolve ||
                    info->type == NodeType::AnimatedEffect);
}

}  // namespace

// By index and on a held part: a handler that a part calls may change the list.
template <class Call>
void MixNode::forEachPart(Call call) {
    for (size_t i = 0; i < parts.size(); ++i) call(*Ref<INode>(parts[i]));
}

template <class... Arguments>
void MixNode::playParts(int statusId, Arguments... arguments) {
    // Set before the parts play, since a part may end at once and OnPlayStop then clears both
    // values. Setting them afterwards would undo that.
    status = statusId;
    endsSeen = 0;
    forEachPart([&](INode& part) { part.Play(statusId, arguments...); });
    SetRectValue();
}

void MixNode::addChild(Node* child) {
    auto* part = dynamic_cast<INode*>(child);
    if (!part || part->getTag() == kPlainChildTag) {
        INode::addChild(child);
        return;
    }

    // Tested before the part joins the list, or it would count itself. The first animated part
    // lends its move type unless that is None; TravelsWithParts is taken from a part of whatever
    // kind.
    const bool firstAnimated = lendsMoveType(part) && std::ranges::none_of(parts, lendsMoveType);
    if ((firstAnimated && part->moveType != MoveType::None) || part->moveType == MoveType::TravelsWithParts)
        moveType = part->moveType;
    // Still parts are not waited for, so they must not raise the number of ends that OnPlayStop
    // needs.
    if (!isStill(part)) {
        ++endsAwaited;
        if (!playState) becomeComposite();
    }

    part->setTag(static_cast<int>(parts.size()));
    parts.push_back(part);
    INode::addChild(part);
    part->SetTarget(this);
    part->SetPlayStopEvent(std::bind_front(&MixNode::OnPlayStop, this));
}

void MixNode::removeChild(Node* child, bool cleanup) {
    if (const auto part = std::ranges::find(parts, child); part != parts.end()) {
        // Erasing invalidates the iterator, so the count and the target are settled first.
        endsAwaited -= isStill(*part) ? 0 : 1;
        (*part)->SetTarget(nullptr);
        parts.erase(part);
    }
    INode::removeChild(child, cleanup);
}

void MixNode::Play(int statusId) {
    playParts(statusId);
}

void MixNode::Play(int statusId, float duration) {
    playParts(statusId, duration);
}

void MixNode::Play(int statusId, float duration, bool loop) {
    playParts(statusId, duration, loop);
}

void MixNode::PlayAndStop(int statusId, int frame, bool flag) {
    forEachPart([&](INode& part) { isStill(&part) ? part.Play(statusId) : part.PlayAndStop(statusId, frame, flag); });
}

void MixNode::stop() {
    forEachPart([](INode& part) { part.stop(); });
}

void MixNode::stopAt(int frame) {
    forEachPart([&](INode& part) { part.stopAt(frame); });
}

void MixNode::ResumeActions() {
    forEachPart([](INode& part) { part.ResumeActions(); });
}

void MixNode::RunFlashing() {
    forEachPart([](INode& part) { part.RunFlashing(); });
}

void MixNode::StopFlashing() {
    forEachPart([](INode& part) { part.StopFlashing(); });
}

float MixNode::MoveTo(float speed, float x, float y) {
    status = 0;
    // Parts move by the node's own distance to the goal. From (100, 50) to (130, 40) that is (30,
    // -10), so a part at (5, 5) goes to (35, -5).
    const Point offset = Point{x, y} - getPosition();
    forEachPart(
        [&](INode& part) { part.MoveTo(speed, part.getPositionX() + offset.x, part.getPositionY() + offset.y); });
    return 0;
}

void MixNode::SetTarget(void* target) {
    INode::SetTarget(target);
    forEachPart([this](INode& part) { part.SetTarget(this); });
}

void MixNode::SetMoveEndEvent(NodeHandler handler) {
    INode::SetMoveEndEvent(std::move(handler));
    forEachPart([this](INode& part) { part.SetMoveEndEvent(std::bind_front(&MixNode::OnNodeMoveEnd, this)); });
}

bool MixNode::OnNodeMoveEnd(INode*) {
    return notifyMoveEnd();
}

bool MixNode::OnPlayStop(INode*) {
    // With three parts, one of them still, two ends are awaited: the first returns here and the
    // second goes on. The count and the status are reset before the handler runs, so that a new
    // play started by it is kept.
    if (++endsSeen < endsAwaited) return true;
    endsSeen = 0;
    status = kNoStatus;
    return notifyPlayStop();
}

NodeList* MixNode::GetNodeList() {
    return &parts;
}

engine::Size MixNode::getContentSize() const {
    return contentSize;
}

void MixNode::SetRectValue() {
    // The box only grows, and a removed part leaves it as it was. Halves are cut to whole units: a
    // part 25 wide centred at 10 spans -2 to 22.
    for (INode* part : parts) {
        const Point centre = part->getPosition();
        const int halfWidth = static_cast<int>(part->getContentSize().width / 2);
        const int halfHeight = static_cast<int>(part->getContentSize().height / 2);
        minX = std::min(minX, static_cast<int>(centre.x - halfWidth));
        maxX = std::max(maxX, static_cast<int>(centre.x + halfWidth));
        minY = std::min(minY, static_cast<int>(centre.y - halfHeight));
        maxY = std::max(maxY, static_cast<int>(centre.y + halfHeight));
    }
    if (minX != kUnmeasured) contentSize = {static_cast<float>(maxX - minX), static_cast<float>(maxY - minY)};
}

bool MixNode::NodeTouched(const Point& point) {
    if (minX == kUnmeasured) SetRectValue();
    const Point at = getPosition();
    // The box scales about the node's position, and its edges do not count. At x 100 with scale 2,
    // a box from -10 to 20 takes touches between 80 and 140.
    return at.x + getScaleX() * minX < point.x && point.x < at.x + getScaleX() * maxX &&
           at.y + getScaleY() * minY < point.y && point.y < at.y + getScaleY() * maxY;
}

bool MixNode::GetAttackPoint(int* x, int* y) {
    for (const INode* part : parts) {
        if (part->direction > 0 && readAttackPoint(part->direction, x, y)) return true;
    }
    return readAttackPoint(0, x, y);
}

void MixNode::AddTip(Node* tip) {
    if (minX == kUnmeasured) SetRectValue();
    placeTip(tip, {-pictureOffset().x, static_cast<float>(maxY)});
}
