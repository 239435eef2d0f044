#include "Engine/Node.h"

#include <algorithm>
#include <unordered_set>

#include "Engine/OpacityCascade.h"

#include "Engine/Renderer.h"
#include "Engine/Scheduler.h"

namespace engine {
namespace {

uint64_t g_attachments = 0;

// The nodes that pass their opacity on; few, so that most nodes draw after one look.
std::unordered_set<const Node*>& cascading() {
    static std::unordered_set<const Node*> nodes;
    return nodes;
}

// Calls `work` for the children as they are now, skipping those that an earlier call took away.
template <class Work>
void forEachChild(const Node& parent, Work work) {
    const std::vector<Ref<Node>> children(parent.getChildren().begin(), parent.getChildren().end());
    for (Node* child : children) {
        if (child->getParent() == &parent) work(*child);
    }
}

}  // namespace

Node::Node() {
    pauseTimers();
}

Node::~Node() {
    cascading().erase(this);
    stopAllActions();
    for (Node* child : std::exchange(m_children, {})) {
        child->m_parent = nullptr;
        child->release();
    }
}

void Node::setPosition(const Point& position) {
    reshape(m_position, position);
}
void Node::setAnchorPoint(const Point& anchor) {
    reshape(m_anchor, anchor);
}
void Node::setIgnoreAnchorForPosition(bool ignore) {
    reshape(m_ignoreAnchor, ignore);
}
void Node::setContentSize(const Size& size) {
    reshape(m_size, size);
}
void Node::setScale(float scale) {
    reshape(m_scale, Point(scale, scale));
}
void Node::setScaleX(float scale) {
    reshape(m_scale.x, scale);
}
void Node::setScaleY(float scale) {
    reshape(m_scale.y, scale);
}
void Node::setRotation(float degrees) {
    reshape(m_rotation, Point(degrees, degrees));
}
void Node::setRotationX(float degrees) {
    reshape(m_rotation.x, degrees);
}
void Node::setRotationY(float degrees) {
    reshape(m_rotation.y, degrees);
}
void Node::setSkewX(float degrees) {
    reshape(m_skew.x, degrees);
}
void Node::setSkewY(float degrees) {
    reshape(m_skew.y, degrees);
}

Point Node::getAnchorPointInPoints() const {
    return {m_anchor.x * m_size.width, m_anchor.y * m_size.height};
}

bool Node::isVisibleInTree() const {
    return isVisible() && (!m_parent || m_parent->isVisibleInTree());
}

Color4 Node::vertexColor() const {
    const uint8_t opacity = displayedOpacity(*this);
    const Color4 color(m_color, opacity);
    return m_opacityModifiesColor && opacity != kOpaque ? color.premultiplied() : color;
}

void setCascadeOpacityEnabled(Node& node, bool enabled) {
    if (enabled)
        cascading().insert(&node);
    else
        cascading().erase(&node);
}

bool isCascadeOpacityEnabled(const Node& node) {
    return cascading().contains(&node);
}

uint8_t displayedOpacity(const Node& node) {
    unsigned opacity = node.getOpacity();
    const auto& passing = cascading();
    if (passing.empty()) return static_cast<uint8_t>(opacity);
    for (const Node* parent = node.getParent(); opacity != 0 && parent && passing.contains(parent);
         parent = parent->getParent()) {
        opacity = (opacity * parent->getOpacity() + kOpaque / 2) / kOpaque;
    }
    return static_cast<uint8_t>(opacity);
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->m_zOrder, child->m_tag);
}

void Node::addChild(Node* child, int zOrder) {
    if (child) addChild(child, zOrder, child->m_tag);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child || child == this) return;
    const Ref<Node> keepAlive = child;
    if (child->m_parent) child->m_parent->detach(child, false);

    child->retain();
    child->m_parent = this;
    child->m_zOrder = zOrder;
    child->m_tag = tag;
    child->m_attachOrder = ++g_attachments;
    m_childrenUnsorted |= !m_children.empty() && m_children.back()->m_zOrder > zOrder;
    m_children.push_back(child);
    if (m_running) child->onEnter();
}

void Node::removeChild(Node* child, bool cleanUp) {
    if (child && child->m_parent == this) detach(child, cleanUp);
}

void Node::detach(Node* child, bool cleanUp) {
    const Ref<Node> keepAlive = child;
    if (!std::exchange(child->m_leaving, true)) {
        if (m_running || child->m_running) child->onExit();
        child->m_leaving = false;
    }
    if (cleanUp) child->cleanup();

    // Its `onExit` may already have removed it.
    if (child->m_parent != this) return;
    child->m_parent = nullptr;
    std::erase(m_children, child);
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanUp) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanUp);
}

void Node::removeAllChildren(bool cleanUp) {
    forEachChild(*this, [&](Node& child) { detach(&child, cleanUp); });
}

void Node::removeFromParent(bool cleanUp) {
    if (m_parent) m_parent->removeChild(this, cleanUp);
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->m_zOrder == zOrder) return;
    child->m_zOrder = zOrder;
    if (child->m_parent) child->m_parent->m_childrenUnsorted = true;
}

void Node::setZOrder(int zOrder) {
    if (m_parent) {
        m_parent->reorderChild(this, zOrder);
    } else {
        m_zOrder = zOrder;
    }
}

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find(m_children, tag, &Node::m_tag);
    return found == m_children.end() ? nullptr : *found;
}

void Node::sortChildren() {
    if (!std::exchange(m_childrenUnsorted, false)) return;
    std::sort(m_children.begin(), m_children.end(), [](const Node* a, const Node* b) {
        return a->m_zOrder != b->m_zOrder ? a->m_zOrder < b->m_zOrder : a->m_attachOrder < b->m_attachOrder;
    });
}

void Node::onEnter() {
    resume();
    if (std::exchange(m_running, true)) return;
    forEachChild(*this, [this](Node& child) {
        if (m_running) child.onEnter();
    });
}

void Node::onExit() {
    pause();
    if (std::exchange(m_running, false)) forEachChild(*this, [](Node& child) { child.onExit(); });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    forEachChild(*this, [](Node& child) { child.cleanup(); });
}

void Node::pause() {
    pauseActions();
    pauseTimers();
}

void Node::resume() {
    resumeActions();
    resumeTimers();
}

void Node::visit(Renderer& renderer) {
    if (!m_visible) return;
    if (!renderer.drawsPixels()) {
        visitContent(renderer);
        return;
    }
    const Transform outer = renderer.getTransform();
    renderer.setTransform(outer * nodeToParent());
    visitContent(renderer);
    renderer.setTransform(outer);
}

void Node::visitContent(Renderer& renderer) {
    sortChildren();
    // By index: a child may add or remove others while it is visited.
    size_t i = 0;
    for (; i < m_children.size() && m_children[i]->m_zOrder < 0; ++i) m_children[i]->visit(renderer);
    draw(renderer);
    for (; i < m_children.size(); ++i) m_children[i]->visit(renderer);
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    Ref<Action> held = action;
    if (Node* previous = action->getTarget()) previous->stopAction(action);
    m_actions.push_back(std::move(held));
    Scheduler::instance().addActor(*this);
    action->start(this);
    return action;
}

void Node::stopAction(Action* action) {
    // The pointer is only compared: callers may pass an action that ended long ago.
    const auto slot = std::ranges::find(m_actions, action, &Ref<Action>::get);
    if (!action || slot == m_actions.end()) return;
    const Ref<Action> stopped = std::move(*slot);
    sweepActions();
    stopped->stop();
}

void Node::stopActionByTag(int tag) {
    stopAction(getActionByTag(tag));
}

void Node::stopAllActions() {
    for (size_t i = m_actions.size(); i-- > 0;) {
        if (i < m_actions.size()) stopAction(m_actions[i]);
    }
}

Action* Node::getActionByTag(int tag) const {
    for (Action* action : m_actions) {
        if (action && action->getTag() == tag) return action;
    }
    return nullptr;
}

int Node::getRunningActionCount() const {
    return static_cast<int>(std::ranges::count_if(m_actions, [](const Action* action) { return action != nullptr; }));
}

void Node::stepActions(float dt) {
    m_steppingActions = true;
    for (size_t i = 0, count = m_actions.size(); i < count && !m_actionsPaused; ++i) {
        const Ref<Action> action = m_actions[i];
        if (!action) continue;
        action->step(dt);
        if (m_actions[i] && action->isDone()) stopAction(action);
    }
    m_steppingActions = false;
    sweepActions();
}

void Node::sweepActions() {
    if (m_steppingActions) return;
    std::erase_if(m_actions, [](const Action* action) { return !action; });
    if (m_actions.empty()) Scheduler::instance().removeActor(*this);
}

const Transform& Node::nodeToParent() const {
    if (m_transformStale) updateTransform();
    return m_transform;
}

void Node::updateTransform() const {
    Transform shape{m_scale.x, 0, 0, m_scale.y};
    if (m_rotation != Point()) {
        const Turn x = turnOf(m_rotation.x);
        const Turn y = turnOf(m_rotation.y);
        shape = Transform{y.cos, -y.sin, x.sin, x.cos} * shape;
    }
    if (m_skew != Point()) {
        shape = shape * Transform{1, std::tan(toRadians(m_skew.y)), std::tan(toRadians(m_skew.x)), 1};
    }
    const Point anchor = getAnchorPointInPoints();
    const Point origin = m_position + ((m_ignoreAnchor ? anchor : Point()) - shape.apply(anchor));
    shape.tx = origin.x;
    shape.ty = origin.y;
    m_transform = shape;
    m_transformStale = false;
}

Transform Node::nodeToWorld() const {
    return m_parent ? m_parent->nodeToWorld() * nodeToParent() : nodeToParent();
}

Point Node::convertToNodeSpace(const Point& worldPoint) const {
    return nodeToWorld().inverted().apply(worldPoint);
}

Point Node::convertToWorldSpace(const Point& nodePoint) const {
    return nodeToWorld().apply(nodePoint);
}

Point Node::convertToAnchorSpace(const Point& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Rect Node::getBoundingBox() const {
    return nodeToParent().apply(Rect(Point(), m_size));
}

Rect Node::getWorldBoundingBox() const {
    return nodeToWorld().apply(Rect(Point(), m_size));
}

bool Node::containsWorldPoint(const Point& worldPoint) const {
    return Rect(Point(), m_size).contains(convertToNodeSpace(worldPoint));
}

}  // namespace engine
