/*
 * Shows a child node through the shape of a stencil node, both made from one MaskNodeInfo record.
 * Play tears down the previous pair, builds the new one and hangs it in a clipping node; the
 * child's end of play is passed on as this node's own. m_clipper tells whether a pair exists:
 * clear and ResumeActions do nothing without it.
 */
#include "Scene/Nodes/MaskNode.h"

#include "Engine/ClippingNode.h"
#include "Scene/Effects/EffectPlayer2.h"

namespace {

constexpr float kAlphaThreshold = 0.05f;

}  // namespace

MaskNode::~MaskNode() {
    EffectPlayer2::GetInstance()->Stop(child.get());
}

INode* MaskNode::makeLayer(int nodeId) {
    INode* layer = makeInner(nodeId);
    if (const NodeInfo* info = layer->GetNodeInfo(); info && info->type == NodeType::SimpleParticle)
        layer->PlayWithoutMap();
    return layer;
}

void MaskNode::Play(int statusId) {
    clear();
    const auto* info = findRecord<MaskNodeInfo>(statusId);
    status = info ? statusId : kNoStatus;
    if (!info) return;

    child = makeLayer(info->childNodeId);
    // INode::notify skips the handler while no target is set, so the child needs one for its end
    // to be passed on.
    child->SetTarget(this);
    child->SetPlayStopEvent(std::bind_front(&MaskNode::onPlayeEnd, this));
    stencil = makeLayer(info->stencilNodeId);
    for (INode* layer : {child.get(), stencil.get()}) {
        layer->Play(statusId);
        layer->setScale(1);
    }

    auto* clipper = engine::make<engine::ClippingNode>(stencil.get());
    clipper->setContentSize((info->sizeOfChild ? child : stencil)->getContentSize());
    clipper->setAlphaThreshold(kAlphaThreshold);
    clipper->setInverted(info->inverted);
    clipper->setAnchorPoint({0, 0});
    clipper->addChild(child.get());
    addChild(clipper);
    m_clipper = clipper;
}

void MaskNode::Play(int statusId, float) {
    Play(statusId);
}

void MaskNode::Play(int statusId, float, bool) {
    Play(statusId);
}

void MaskNode::stop() {
    if (child) child->stop();
    clear();
}

void MaskNode::clear() {
    if (!m_clipper) return;
    EffectPlayer2::GetInstance()->Stop(child.get());
    // If something else still holds the child, its end no longer reaches this node.
    child->SetTarget(nullptr);
    m_clipper->removeFromParent();
    m_clipper = nullptr;
    child = stencil = nullptr;
}

void MaskNode::ResumeActions() {
    if (!m_clipper) return;
    const engine::Ref<INode> shape = stencil;  // the child's handler may stop this node
    child->ResumeActions();
    shape->ResumeActions();
}

bool MaskNode::onPlayeEnd(INode*) {
    return notifyPlayStop();
}
