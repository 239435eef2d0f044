#include "Engine/ScrollView.h"

#include <algorithm>

#include "Engine/Actions.h"
#include "Engine/Renderer.h"

namespace engine {
namespace {

// Tags of the view's own actions.
enum Animation { kOffsetAnimation = 0x5C01, kZoomAnimation };

constexpr float kSettleSeconds = 0.15f;
constexpr float kOverdragShare = 0.5f;        // of the finger's movement that the content follows past its limits
constexpr float kVelocityFreshness = 0.6f;    // weight of the last frame in the measured velocity
constexpr float kGlideKeptPerSecond = 0.04f;  // share of the speed
constexpr float kOvershootKeptPerFrame = 0.3f;
constexpr float kFurthestOvershoot = 60;  // points
constexpr float kRestingSpeed = 30;       // points a second
constexpr float kWheelZoomPerNotch = 1.1f;
constexpr float kWheelScrollPerNotch = 60;  // points
constexpr float kWheelFingerReach = 0.5f;   // points: small, so that both fingers fall inside the view
constexpr int kFirstWheelFinger = -2;
constexpr int kDeepestNotification = 4;  // a delegate that never accepts a value must not recurse for ever

}  // namespace

ScrollView::ScrollView(Size viewSize, Node* container) {
    setViewSize(viewSize);
    setContainer(container ? container : makeRef<Node>().get());
    if (!container) m_container->setContentSize(viewSize);
    setTouchEnabled(true);
}

void ScrollView::setViewSize(const Size& size) {
    Node::setContentSize(size);
}

Rect ScrollView::getViewRect() const {
    return getWorldBoundingBox();
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == m_container) return;
    Node::removeChild(m_container);
    m_container = container;
    container->setIgnoreAnchorForPosition(false);
    container->setAnchorPoint({});
    Node::addChild(container, 0, container->getTag());
}

void ScrollView::setContentSize(const Size& size) {
    m_container->setContentSize(size);
}

void ScrollView::addChild(Node* child, int zOrder, int tag) {
    if (child != m_container) m_container->addChild(child, zOrder, tag);
}

void ScrollView::removeChild(Node* child, bool cleanUp) {
    if (child == m_container) return Node::removeChild(child, cleanUp);
    m_container->removeChild(child, cleanUp);
}

void ScrollView::removeAllChildren(bool cleanUp) {
    m_container->removeAllChildren(cleanUp);
}

void ScrollView::visitContent(Renderer& renderer) {
    if (!m_clips) return Node::visitContent(renderer);
    const Rect shown = m_shownPart.isEmpty() ? Rect(Point(), getViewSize()) : m_shownPart;
    renderer.clipToRect(shown, [&] { Node::visitContent(renderer); });
}

Point ScrollView::minContainerOffset() const {
    const Size content = getContentSize();
    return {getViewSize().width - content.width * m_container->getScaleX(),
            getViewSize().height - content.height * m_container->getScaleY()};
}

Point ScrollView::maxContainerOffset() const {
    return {};
}

Point ScrollView::withinLimits(Point offset) const {
    const Point low = minContainerOffset();
    const Point high = maxContainerOffset();
    if (m_direction != Direction::Vertical) offset.x = std::min(std::max(offset.x, low.x), high.x);
    if (m_direction != Direction::Horizontal) offset.y = std::max(std::min(offset.y, high.y), low.y);
    return offset;
}

Point ScrollView::alongDirection(Point movement) const {
    return {m_direction == Direction::Vertical ? 0 : movement.x, m_direction == Direction::Horizontal ? 0 : movement.y};
}

Point ScrollView::dampedPastLimits(Point movement, float share) const {
    const Point offset = getContentOffset() + movement;
    const Point excess = offset - withinLimits(offset);
    return {excess.x * movement.x > 0 ? movement.x * share : movement.x,
            excess.y * movement.y > 0 ? movement.y * share : movement.y};
}

void ScrollView::setContentOffset(Point offset, bool animated) {
    if (animated) return setContentOffsetInDuration(offset, kSettleSeconds);
    // A delegate that corrects one frame of a glide or an animation does not mean to end it.
    if (m_notifying == 0) stopScrolling();
    moveContainer(offset);
}

void ScrollView::setContentOffsetInDuration(Point offset, float seconds) {
    if (seconds <= 0) return setContentOffset(offset);
    stopScrolling();
    const auto step = [this, offset, from = getContentOffset()](float share) {
        moveContainer({std::lerp(from.x, offset.x, share), std::lerp(from.y, offset.y, share)});
    };
    runAction(actions::tagged(kOffsetAnimation, actions::tween(seconds, 0, 1, step)));
}

void ScrollView::stopScrolling() {
    stopActionByTag(kOffsetAnimation);
    unschedule(&ScrollView::glide);
}

void ScrollView::stopGliding() {
    unschedule(&ScrollView::glide);
}

void ScrollView::moveContainer(Point offset) {
    m_container->setPosition(m_bounces ? offset : withinLimits(offset));
    notify(&ScrollView::didScroll);
}

void ScrollView::notify(void (ScrollView::*change)()) {
    if (m_notifying >= kDeepestNotification) return;
    ++m_notifying;
    (this->*change)();
    --m_notifying;
}

void ScrollView::didScroll() {
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

void ScrollView::didZoom() {
    if (m_delegate) m_delegate->scrollViewDidZoom(this);
}

void ScrollView::setZoomScale(float scale) {
    scale = std::max(m_minZoom, std::min(m_maxZoom, scale));
    if (scale == getZoomScale() || !(scale > 0)) return;

    const Point pivot = m_pinchLength > 0 ? m_touchPoint : getViewSize().center();
    const Point pivotInContent = (pivot - getContentOffset()) / getZoomScale();
    m_container->setScale(scale);
    notify(&ScrollView::didZoom);
    moveContainer(pivot - pivotInContent * getZoomScale());
}

void ScrollView::setZoomScaleInDuration(float scale, float seconds) {
    stopActionByTag(kZoomAnimation);
    if (seconds <= 0) return setZoomScale(scale);
    const auto step = [this](float value) { updateTweenAction(value, "zoomScale"); };
    runAction(actions::tagged(kZoomAnimation, actions::tween(seconds, getZoomScale(), scale, step)));
}

void ScrollView::updateTweenAction(float value, const char*) {
    setZoomScale(value);
}

void ScrollView::registerWithTouchDispatcher() {
    TouchDispatcher::instance().addDelegate(this, getTouchPriority(), false);
}

void ScrollView::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
    if (!enabled) dropAllTouches();
}

void ScrollView::onExit() {
    dropAllTouches();
    Layer::onExit();
}

bool ScrollView::isHolding(const Touch& touch) const {
    return std::ranges::count(m_touches, touch.id, &Touch::id) > 0;
}

void ScrollView::holdTouch(const Touch& touch) {
    std::erase_if(m_touches, [&](const Touch& held) { return held.id == touch.id; });
    m_touches.push_back(touch);
    unschedule(&ScrollView::glide);
    restartGesture();
}

void ScrollView::dropTouch(const Touch& touch) {
    if (std::erase_if(m_touches, [&](const Touch& held) { return held.id == touch.id; }) > 0) restartGesture();
}

void ScrollView::dropAllTouches() {
    m_touches.clear();
    restartGesture();
}

void ScrollView::restartGesture() {
    m_dragging = m_touches.size() == 1;
    m_touchMoved = false;
    m_velocity = m_frameMovement = {};
    m_pinchLength = 0;
    unschedule(&ScrollView::measureVelocity);
    if (m_touches.empty()) return;

    const Point first = convertToNodeSpace(m_touches.front().location);
    const Point last = convertToNodeSpace(m_touches.back().location);
    m_touchPoint = midpoint(first, last);
    if (m_dragging) {
        schedule(&ScrollView::measureVelocity);
    } else {
        m_pinchLength = first.distanceTo(last) / getZoomScale();
        stopActionByTag(kZoomAnimation);
    }
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!isVisibleInTree() || !getViewRect().contains(touch.location)) return false;
    if (m_touches.size() >= 2 && !isHolding(touch)) return false;
    holdTouch(touch);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    const auto held = std::ranges::find(m_touches, touch.id, &Touch::id);
    if (held == m_touches.end()) return;
    *held = touch;
    if (m_dragging) {
        drag(convertToNodeSpace(touch.location));
    } else {
        pinch();
    }
}

void ScrollView::drag(Point point) {
    const Point movement = alongDirection(point - m_touchPoint);
    if (movement == Point() || (!m_touchMoved && movement.length() < m_dragThreshold)) return;
    m_touchMoved = true;
    m_touchPoint = point;
    m_frameMovement += movement;
    setContentOffset(getContentOffset() + (m_bounces ? dampedPastLimits(movement, kOverdragShare) : movement));
}

void ScrollView::pinch() {
    if (m_pinchLength <= 0) return;
    const Point first = convertToNodeSpace(m_touches.front().location);
    setZoomScale(first.distanceTo(convertToNodeSpace(m_touches.back().location)) / m_pinchLength);
}

void ScrollView::measureVelocity(float dt) {
    if (dt <= 0) return;
    m_velocity += (std::exchange(m_frameMovement, {}) / dt - m_velocity) * kVelocityFreshness;
}

void ScrollView::onTouchEnded(const Touch& touch) {
    if (!isHolding(touch)) return;
    const Point velocity = m_velocity;
    dropTouch(touch);
    if (!m_touches.empty()) return;
    if (velocity.length() < kRestingSpeed) return settle();
    m_velocity = velocity;
    schedule(&ScrollView::glide);
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    if (!isHolding(touch)) return;
    dropTouch(touch);
    if (m_touches.empty()) settle();
}

void ScrollView::glide(float dt) {
    if (dt <= 0) return;
    const Point movement = dampedPastLimits(m_velocity * dt, kOvershootKeptPerFrame);
    m_velocity = movement / dt * std::pow(kGlideKeptPerSecond, dt);

    const Point offset = getContentOffset() + movement;
    const Point overshoot = offset - withinLimits(offset);
    moveContainer(offset);
    if (m_velocity.length() >= kRestingSpeed && overshoot.length() < kFurthestOvershoot) return;
    unschedule(&ScrollView::glide);
    settle();
}

void ScrollView::settle() {
    Point rest = withinLimits(getContentOffset());
    if (m_delegate) rest = withinLimits(m_delegate->scrollViewRestingOffset(this, rest));
    if (rest != getContentOffset()) setContentOffset(rest, true);
}

bool ScrollView::onWheel(Point location, float notches) {
    if (!isVisibleInTree() || !getViewRect().contains(location)) return false;
    if (m_minZoom < m_maxZoom) {
        pinchByWheel(location, notches);
    } else if (m_direction != Direction::Both) {
        const Point movement = alongDirection(Point(notches, -notches) * kWheelScrollPerNotch);
        setContentOffset(withinLimits(getContentOffset() + movement));
    }
    return true;
}

void ScrollView::pinchByWheel(Point location, float notches) {
    const auto finger = [&](int index, float spread) {
        const Point place = location + Point(index == 0 ? -kWheelFingerReach : kWheelFingerReach, 0) * spread;
        return Touch{kFirstWheelFinger + index, place, place, place};
    };
    const float spread = std::pow(kWheelZoomPerNotch, notches);
    const bool pinching = onTouchBegan(finger(0, 1)) && onTouchBegan(finger(1, 1));
    for (const int index : {0, 1}) {
        if (pinching) onTouchMoved(finger(index, spread));
    }
    for (const int index : {0, 1}) {
        if (isHolding(finger(index, spread))) onTouchEnded(finger(index, spread));
    }
}

}  // namespace engine
