/*
 * Supplies the shared behaviour of scene nodes: links to their type and data records, end
 * notifications, tips, flashing, frame playback and an optional clock of their own. Derived
 * classes override the empty play and move methods and call startFrames or becomeComposite to set
 * up playState for the frame clock. When a play or move ends they call notifyPlayStop or
 * notifyMoveEnd, which reach a handler only while a target is set. Leaving the scene sets a flag,
 * and the next entry turns it into one ResumeActions call.
 */
#include "Scene/Nodes/INode.h"

#include "Engine/Actions.h"
#include "Engine/Sprite.h"
#include "Scene/Nodes/ActionManager.h"
#include "Scene/Nodes/CustomRepeatForever.h"
#include "Scene/Nodes/Facing.h"
#include "Scene/Nodes/NodeManager.h"

using namespace engine;

namespace {

// A white picture goes from 255 to 155 in 0.8 seconds and back in another 0.8.
constexpr float kFlashSeconds = 0.8f;
constexpr int kFlashDarkening = -100;

}  // namespace

INode::INode() {
    setScale(NodeManager::GetInstance()->nodeScaleBase());
}

// A record may outlive the node that showed it, as when a reload clears the map before the records.
INode::~INode() {
    // Another node may have taken the record over through SetData; its link then has to stay.
    if (data && data->node == this) data->node = nullptr;
}

void INode::setVisible(bool visible) {
    if (visible == isVisible()) return;
    Node::setVisible(visible);
    if (companion) companion->setVisible(visible);
}

void INode::onEnter() {
    Node::onEnter();
    if (std::exchange(exited, false)) ResumeActions();
    // The request is remembered in selfClocked, so the clock is scheduled again on every entry.
    if (selfClocked) scheduleOwnClock();
}

void INode::onExit() {
    Node::onExit();
    exited = true;
}

void INode::SetNode(NodeInfo* info) {
    nodeInfo = info;
}

NodeInfo* INode::GetNodeInfo() {
    return nodeInfo;
}

NodeData* INode::GetData() {
    return data;
}

void INode::SetData(NodeData* shown) {
    data = shown;
    if (shown) shown->node = this;
}

// A plain node can be played, moved and stopped without effect.
void INode::Play(int) {}
void INode::Play(int, float) {}
void INode::Play(int, float, bool) {}
void INode::Play(int, float, bool, float) {}
void INode::PlayAndStop(int, int, bool) {}
void INode::stop() {}
void INode::stopAt(int) {}
void INode::ResumeActions() {}
void INode::MoveEndCallback() {}
void INode::LastFrameCallback() {}
void INode::PlayEndCallback() {}

float INode::MoveTo(float, float, float) {
    return 0;
}

float INode::JumpTo(float, float, float, float, int) {
    return 0;
}

bool INode::IsMoving() {
    return false;
}

bool INode::NodeTouched(const Point&) {
    return false;
}

Sprite* INode::GetTextureBase() {
    return nullptr;
}

NodeList* INode::GetNodeList() {
    return nullptr;
}

void INode::PlayWithoutMap() {
    selfClocked = true;
    scheduleOwnClock();
}

void INode::scheduleOwnClock() {
    schedule(&INode::_OnFrame);
}

void INode::_OnFrame(float dt) {
    SAME_NAME::ActionManager::GetInstance()->UpdateNodeFrame(this, dt);
}

void INode::SetTarget(void* target) {
    m_target = target;
}

void INode::SetMoveEndEvent(NodeHandler handler) {
    m_moveEnd = std::move(handler);
}

void INode::SetPlayStopEvent(NodeHandler handler) {
    m_playStop = std::move(handler);
}

bool INode::notifyMoveEnd() {
    return notify(m_moveEnd);
}

bool INode::notifyPlayStop() {
    return notify(m_playStop);
}

// The handler is a copy, since it may replace itself.
bool INode::notify(NodeHandler handler) {
    if (!m_target || !handler) return true;
    // The pending autorelease keeps this node alive until the handler has returned, even if the
    // handler removes it.
    retain();
    autorelease();
    return handler(this);
}

Point INode::GetTipPoint() {
    return {-pictureOffset().x, getContentSize().height / 2};
}

void INode::AddTip(Node* tip) {
    placeTip(tip, GetTipPoint());
}

void INode::placeTip(Node* tip, Point position) {
    tip->setIgnoreAnchorForPosition(false);
    tip->setAnchorPoint({0.5f, 0});
    tip->setPosition(position);
    // Cancels the node's scale: at 0.5 the tip gets 2, and RemoveTip's 2 * 0.5 brings it back to
    // 1.
    tip->setScale(1 / getScaleX());
    Node::addChild(tip, tip->getZOrder(), tip->getTag());
}

void INode::RemoveTip(Node* tip) {
    tip->setScale(tip->getScaleX() * getScaleX());
    Node::removeChild(tip, true);
}

void INode::RunFlashing() {
    StopFlashing();  // a second tint on top of the first would leave the picture dark for good
    Sprite* sprite = GetTextureBase();
    if (!sprite || !sprite->isVisible()) return;
    auto* darken = actions::tintBy(kFlashSeconds, kFlashDarkening, kFlashDarkening, kFlashDarkening);
    flashAction = make<CustomRepeatForever>(actions::sequence({darken, darken->reverse()}));
    sprite->runAction(flashAction.get());
}

void INode::StopFlashing() {
    if (flashAction && GetTextureBase()) flashAction->StopFlashing();
    flashAction = nullptr;
}

bool INode::GetAttackPoint(int* x, int* y) {
    return readAttackPoint(direction, x, y);
}

bool INode::readAttackPoint(int key, int* x, int* y) const {
    const AttackInfo* point = nodeInfo ? nodeInfo->findAttackPoint(key) : nullptr;
    if (!point) return false;
    *x = point->x;
    *y = point->y;
    return true;
}

void INode::CustomAddNode(Node* child, int zOrder, int tag) {
    Node::addChild(child, zOrder, tag);
}

float INode::inverseScale() {
    return NodeManager::GetInstance()->inverseScale();
}

NodeStatus* INode::findStatus(int statusId) const {
    return nodeInfo ? nodeInfo->findStatus(statusId) : nullptr;
}

Point INode::pictureOffset() const {
    if (!nodeInfo) return {};
    return {nodeInfo->base.offsetX * inverseScale(), nodeInfo->base.offsetY * inverseScale()};
}

Sprite* INode::addEmptySprite() {
    Sprite* sprite = make<Sprite>();
    addChild(sprite);
    return sprite;
}

void INode::showStill(Sprite* sprite, NodeStatus& shown) {
    Texture* texture = SAME_NAME::ActionManager::GetInstance()->GetTexture(&shown);
    sprite->setVisible(texture != nullptr);
    if (!texture) return;
    sprite->setTexture(texture);
    // A sprite reused from an earlier play may still carry a tint or a fade.
    sprite->setColor(kWhite);
    sprite->setOpacity(kOpaque);
}

INode* INode::makeInner(int nodeId) {
    INode* inner = NodeManager::GetInstance()->GetNode(nodeId, 1);
    // The plain substitute plays nothing and has no picture, so callers can add and play the
    // result without a check.
    return inner ? inner : make<INode>();
}

bool INode::applyBlend(Sprite* sprite) const {
    return nodeInfo && SAME_NAME::ActionManager::ApplyBlend(sprite, *nodeInfo);
}

// The sprite has to be in place first, since GetTextureBase is asked for it here. All fields but
// cycleLength, which is read before the assignment replaces it, start afresh, so remaining is
// kNever and the play loops. The state keeps a pointer to `played`, which must outlive it.
FramePlayState& INode::startFrames(NodeStatus& played, float frameDelay) {
    if (!playState) playState = std::make_unique<FramePlayState>();
    *playState = {.cycleLength = playState->cycleLength, .status = &played, .frameDelay = frameDelay};
    SAME_NAME::ActionManager::GetInstance()->ShowCurFrame(GetTextureBase(), &played, 0, 0);
    return *playState;
}

void INode::becomeComposite() {
    // A fresh state has no status of its own, only the mark that GetNodeList's nodes are to be
    // advanced.
    playState = std::make_unique<FramePlayState>();
    playState->composite = true;
}

// Truncates towards zero: from 10 to 12.7 gives 2, from 10 to 7.3 gives -2.
Point INode::wholeOffsetTo(float x, float y) const {
    return {std::trunc(x - getPositionX()), std::trunc(y - getPositionY())};
}

void INode::turnTowards(float x, float y) {
    // An offset of (0, 5) gives -90 + 90 = 0, straight up, and (5, 0) gives 0 + 90 = 90, to the
    // right.
    setRotation(facing::rotationAlong(wholeOffsetTo(x, y)));
}
