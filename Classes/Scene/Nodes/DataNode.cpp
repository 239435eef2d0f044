/*
 * Shows one inner node at a time and passes plays, moves and touches on to it. SetCurNode looks up
 * the status, takes the inner node of its kind from a cache and hangs it in as the shown child.
 * The inner node's move and play ends come back through OnMoveEnd and OnPlayStop to this node's
 * own handlers. With nothing shown, the forwarding calls do nothing or return false or zero.
 */
#include "Scene/Nodes/DataNode.h"

#include "Scene/Nodes/ActionNode.h"
#include "Scene/Nodes/FlyerNode.h"
#include "Scene/Nodes/MixNode.h"
#include "Scene/Nodes/RoleNode.h"
#include "Scene/Nodes/StaticNode.h"
#include "Scene/Nodes/StretchingNode.h"

using namespace engine;

namespace {

INode* makeNodeOfKind(StatusKind kind) {
    switch (kind) {
        case StatusKind::Animated: return make<SAME_NAME::ActionNode>();
        case StatusKind::Static: return make<StaticNode>();
        case StatusKind::StaticAndAnimated: return make<MixNode>();
        case StatusKind::Role: return make<RoleNode>();
        case StatusKind::Flyer: return make<FlyerNode>();
        case StatusKind::Stretching: return make<StretchingNode>();
        default: return nullptr;
    }
}

}  // namespace

DataNode::DataNode() {
    becomeComposite();
}

INode* DataNode::innerOfKind(StatusKind kind) {
    // Made at the first request and then kept: this reference holds the node alive while it is out
    // of the tree.
    Ref<INode>& node = m_inners[kind];
    if (!node && (node = makeNodeOfKind(kind))) node->setScale(1);  // this node already has the node scale
    if (node) node->SetNode(nodeInfo);
    return node.get();
}

INode* DataNode::SetCurNode(int statusId) {
    if (inner()) removeChild(inner(), true);
    m_shown.clear();
    const NodeStatus* asked = findStatus(statusId);
    if (!asked) return nullptr;

    // A kind without a class leaves m_lastUsed as it was, so the last inner node plays the status
    // instead; with none before it, nothing is shown.
    if (INode* node = innerOfKind(asked->kind)) m_lastUsed = node;
    if (!m_lastUsed) return nullptr;
    m_lastUsed->removeFromParent();  // it may stand inside the composite
    if (asked->kind == StatusKind::StaticAndAnimated) {
        for (const StatusKind kind : {StatusKind::Static, StatusKind::Animated}) {
            // The MixNode borrows the cached static and animated nodes, which must leave their old
            // parent before they get a new one.
            innerOfKind(kind)->removeFromParent();
            m_lastUsed->addChild(innerOfKind(kind));
        }
    }

    moveType = m_lastUsed->moveType;
    m_lastUsed->SetTarget(this);
    m_lastUsed->SetMoveEndEvent(std::bind_front(&DataNode::OnMoveEnd, this));
    m_lastUsed->SetPlayStopEvent(std::bind_front(&DataNode::OnPlayStop, this));
    addChild(m_shown.emplace_back(m_lastUsed));
    return m_lastUsed;
}

void DataNode::Play(int statusId) {
    status = statusId;
    if (INode* node = SetCurNode(statusId)) node->Play(statusId);
}

void DataNode::Play(int statusId, float duration, bool loop) {
    status = statusId;
    if (INode* node = SetCurNode(statusId)) node->Play(statusId, duration, loop);
}

void DataNode::PlayAndStop(int statusId, int frame, bool flag) {
    if (INode* node = SetCurNode(statusId)) node->PlayAndStop(statusId, frame, flag);
}

void DataNode::stop() {
    if (inner()) inner()->stop();
}

void DataNode::stopAt(int frame) {
    if (inner()) inner()->stopAt(frame);
}

void DataNode::ResumeActions() {
    if (inner()) inner()->ResumeActions();
}

void DataNode::RunFlashing() {
    if (inner()) inner()->RunFlashing();
}

void DataNode::StopFlashing() {
    if (inner()) inner()->StopFlashing();
}

bool DataNode::NodeTouched(const Point& point) {
    return inner() && inner()->NodeTouched(point);
}

float DataNode::MoveTo(float speed, float x, float y) {
    // The inner node moves in this node's coordinates, so the target is made relative to this
    // node's position.
    return inner() ? inner()->MoveTo(speed, x - getPositionX(), y - getPositionY()) : 0;
}

bool DataNode::IsMoving() {
    return inner() && inner()->IsMoving();
}

void DataNode::MoveEndCallback() {
    OnMoveEnd(this);
}

NodeList* DataNode::GetNodeList() {
    return &m_shown;
}

bool DataNode::OnMoveEnd(INode*) {
    return notifyMoveEnd();
}

bool DataNode::OnPlayStop(INode*) {
    return notifyPlayStop();
}
