/*
 * Turns a ring of slots by finger, by single steps or by a timed glide. The slots are stored
 * unturned; notifyLocal applies the current angle and hands the resulting points to the delegate.
 * A drag adds to the angle as the finger moves, and its release goes through calculateSpeed into a
 * glide that ends in stoppedAnimatedScroll, on the exact resting angle. While m_animating is set,
 * new touches and slot steps are refused, so each glide has to end in stopScrolling, which clears
 * it.
 */
#include "UIKit/RoundView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Actions.h"
#include "UIKit/D_Control.h"

using namespace engine::actions;

namespace {

constexpr int kFullTurn = 360;
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kPointsPerInch = 96;
constexpr float kJitterInches = 0.1875f;
constexpr float kGlideAboveSpeed = 1;
constexpr float kBounceAboveSpeed = 3;
constexpr float kOvershoot = 10;
constexpr float kGlideSeconds = 0.75f;
constexpr float kSnapSeconds = 0.15f;

engine::Point Turned(engine::Point point, float degreesAnticlockwise) {
    const float radians = degreesAnticlockwise / kFullTurn * kTwoPi;
    return {point.x * std::cos(radians) - point.y * std::sin(radians),
            point.x * std::sin(radians) + point.y * std::cos(radians)};
}

}  // namespace

// The perimeter turns drag distance into degrees; a radius of at least 1 keeps that division from
// meeting zero.
RoundView::RoundView(float radiusX, float radiusY, float startAngle)
    : m_perimeter(std::max(radiusX, 1.0f) * kTwoPi), m_startAngle(startAngle) {
    setAnchorPoint({});
    setIgnoreAnchorForPosition(false);
    setContentSize({2 * radiusX, 2 * radiusY});
    Layer::setTouchEnabled(true);
}

RoundView* RoundView::create(float radiusX, float radiusY, float startAngle) {
    return engine::make<RoundView>(radiusX, radiusY, startAngle);
}

// ---- Slots

void RoundView::AddNewNode(bool layOutNow) {
    m_slots.emplace_back();
    if (layOutNow) formatChildrenPlace();
}

void RoundView::formatChildrenPlace() {
    // Four slots lie 0, 90, 180 and 270 degrees past the start angle.
    for (size_t k = 0; k < m_slots.size(); ++k)
        m_slots[k] = Turned({1, 0}, m_startAngle + static_cast<float>(k) * kFullTurn / m_slots.size());
    notifyLocal();
}

void RoundView::notifyLocal() {
    if (!m_delegate) return;
    std::vector<engine::Point> places;
    // Negated because m_angle counts clockwise and Turned goes anticlockwise.
    for (const engine::Point slot : m_slots) places.push_back(Turned(slot, -m_angle));
    m_delegate->relocateNode(places);
}

int RoundView::slotAngle() const {
    // The clamp keeps the step between 1 and 360, since other methods divide by it; an empty ring
    // steps by a full turn.
    return kFullTurn / std::clamp(static_cast<int>(m_slots.size()), 1, kFullTurn);
}

RoundView::Balance RoundView::getBalanceRotatle() const {
    const int step = slotAngle();
    const int angle = static_cast<int>(m_angle);
    // Division truncates towards zero, hence the extra step only for angles from 0 up. With a step
    // of 90, 100 lies between 90 and 180, and -100 between -180 and -90.
    const int next = step * (angle / step + (angle < 0 ? 0 : 1));
    return {next - step, next, next - angle < step / 2 ? next : next - step};
}

// ---- Turning

void RoundView::turnBySlots(int slots) {
    if (m_animating) return;
    // The angle is not wrapped at 360: a step on from 270 glides to 360, where a target of 0 would
    // spin the ring backwards.
    setRotateOffsetInDuration(slotAngle() * (static_cast<int>(m_angle) / slotAngle() + slots), kGlideSeconds, false);
}

void RoundView::relocateContainer(bool animated) {
    setRotateOffset(getBalanceRotatle().nearer, animated);
}

void RoundView::setRotateOffset(float angle, bool animated) {
    if (animated) return setRotateOffsetInDuration(angle, kSnapSeconds, false);
    m_angle = angle;
    notifyLocal();
}

void RoundView::setRotateOffsetInDuration(float angle, float seconds, bool bounce) {
    const auto turn = [this](float duration, float from, float to) {
        return tween(duration, from, to, [this](float reached) { performedAnimatedScroll(reached); });
    };
    // A bounce runs 10 degrees past the target in the direction of the drag, then returns: for
    // 180, up to 190 in 0.5 s and back in 0.15 s.
    const float beyond = angle + (m_speed > 0 ? kOvershoot : -kOvershoot);
    stopAllActions();
    m_animating = true;
    runAction(sequence({bounce ? sequence({turn(2 * seconds / 3, m_angle, beyond), turn(kSnapSeconds, beyond, angle)})
                               : turn(seconds, m_angle, angle),
                        call([this, angle] { stoppedAnimatedScroll(angle); })}));
}

void RoundView::performedAnimatedScroll(float angle) {
    setRotateOffset(angle, false);
    if (m_delegate) m_delegate->roundViewRotating();
}

// Slots are found by truncating, so the ring must rest on the exact angle.
void RoundView::stoppedAnimatedScroll(float angle) {
    m_angle = angle;
    stopScrolling();
}

// Reports the end of turning even when no glide was running, as may happen from onExit.
void RoundView::stopScrolling() {
    m_animating = false;
    stopAllActions();
    notifyLocal();
    if (m_delegate) m_delegate->roundViewEndRotate();
}

void RoundView::calculateSpeed() {
    // The speed is the degrees turned by the last move of the finger. Up to 1 the ring settles on
    // the nearest slot; above that it goes on in the direction of the drag, so from 100 at speed 2
    // it reaches 180 although 90 is nearer. Above 3 it also bounces.
    if (std::abs(m_speed) <= kGlideAboveSpeed) return relocateContainer(true);
    const Balance balance = getBalanceRotatle();
    setRotateOffsetInDuration(m_speed > 0 ? balance.next : balance.previous, kGlideSeconds,
                              std::abs(m_speed) > kBounceAboveSpeed);
}

// ---- Touches

void RoundView::registerWithTouchDispatcher() {
    engine::TouchDispatcher::instance().addDelegate(this, TouchPriority::kList, false);
}

void RoundView::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
    if (!enabled) m_pressed = m_dragging = false;
}

void RoundView::onExit() {
    m_pressed = m_dragging = false;
    // A glide cut off here would leave the ring between slots, so it is set on the nearest one at
    // once.
    relocateContainer(false);
    stopScrolling();
    Layer::onExit();
}

bool RoundView::onTouchBegan(const engine::Touch& touch) {
    const auto* holder = dynamic_cast<const D_Control*>(getParent());
    if (!isVisibleInTree() || m_animating || !holder || !holder->IsTouchEnable() || !holder->IsTouchInRect(touch))
        return false;
    m_lastTouchX = convertToNodeSpace(touch.location).x;
    m_pressed = true;
    m_dragging = false;
    m_speed = 0;
    return true;
}

void RoundView::onTouchMoved(const engine::Touch& touch) {
    if (!m_pressed || !isVisible()) return;
    const float x = convertToNodeSpace(touch.location).x;
    if (!m_dragging) {
        // 0.1875 * 96 makes 18 points, after scaling, before a press counts as a drag.
        if (std::abs(x - m_lastTouchX) * getScaleX() / kPointsPerInch < kJitterInches) return;
        m_dragging = true;
        // Starts the drag from here, so the ring does not jump by the distance already covered.
        m_lastTouchX = x;
        if (m_delegate) m_delegate->roundViewStartRotate();
    }
    m_speed = (x - std::exchange(m_lastTouchX, x)) * kFullTurn / m_perimeter;
    setRotateOffset(m_angle + m_speed, false);
}

void RoundView::onTouchEnded(const engine::Touch& touch) {
    if (m_dragging && isVisible()) calculateSpeed();
    onTouchCancelled(touch);
}

void RoundView::onTouchCancelled(const engine::Touch&) {
    m_pressed = m_dragging = false;
}
