/*
 * Steers the map's camera and turns raw touches into reports for the map's handlers. Moves and
 * zooms go to the scroll view, whose callbacks correct the outcome, recompute m_viewRect and cull
 * the ground by it. A touch arms m_hold; repeatHeldTap counts the delay down, locks the camera and
 * then reports at intervals, until the end of the touch clears the hold and unlocks. A touch that
 * ends close to where it began is also reported as a tap.
 */
#include <algorithm>
#include <cmath>

#include "Scene/Maps/IScrollView.h"
#include "Scene/Maps/NormalMap.h"
#include "Scene/Nodes/INode.h"

namespace {

constexpr int kTouchPriority = 1;
constexpr float kTapsPerScreenWidth = 64;  // a touch that strays further than such a share is a drag

}  // namespace

void NormalMap::onEnter() {
    m_view->setTouchEnabled(true);
    if (m_onEnter) m_onEnter(this);
    Layer::onEnter();
    engine::TouchDispatcher::instance().addDelegate(this, kTouchPriority, false);
    scheduleUpdate();
}

void NormalMap::onExit() {
    if (m_onExit) m_onExit(this);
    engine::TouchDispatcher::instance().removeDelegate(this);
    unscheduleUpdate();
    // Without this, repeatHeldTap could carry on with the old touch after the map is entered
    // again.
    m_hold.held = false;
    m_view->setTouchEnabled(false);
    Layer::onExit();
}

// ---- The camera

void NormalMap::SetZoomScale(float scale, float seconds) {
    scale = std::min(scale, m_view->GetZoomLimit());
    seconds > 0 ? m_view->setZoomScaleInDuration(scale, seconds) : m_view->setZoomScale(scale);
}

float NormalMap::GetZoomScale() const {
    return m_view->getZoomScale();
}

void NormalMap::CameraMoveTo(int x, int y, float seconds) {
    // Puts the map point in the middle of the screen at the zoom of this moment, so set the zoom
    // first. On an 800x600 screen at zoom 0.5, the point (1000, 800) gives (400 - 500, 300 - 400)
    // = (-100, -100).
    const engine::Point offset =
        engine::Point(m_screen.width / 2, m_screen.height / 2) - engine::Point(x, y) * GetZoomScale();
    seconds > 0 ? m_view->setContentOffsetInDuration(offset, seconds) : m_view->setContentOffset(offset);
}

// Each touch that ends comes here with false, so the glide is stopped only on a change from locked
// to unlocked; otherwise an ordinary pan would lose its glide on release.
void NormalMap::SetOffsetStatus(bool locked) {
    // A glide that the finger began while the camera was held, as it is while a building is dragged, ends with the
    // hold: a dragged offer let go beside the display slid on under it.
    if (m_locked && !locked) {
        m_view->SotpScroll();
        m_view->stopGliding();
    }
    m_locked = locked;
    m_lockedOffset = m_view->getContentOffset();
    m_lockedZoom = GetZoomScale();
    m_view->MultiTouchEnable(!locked);
}

void NormalMap::ScenePointToMapPoint(engine::Point& point) const {
    m_view->GetTouchePoint(point);
}

engine::Point NormalMap::GetScenePoint(int x, int y) const {
    engine::Point point = GetMapPositionByCell(0, x, y, true);
    m_view->GetScenePoint(point);
    return point;
}

void NormalMap::scrollViewDidScroll(engine::ScrollView*) {
    const engine::Point offset = m_view->getContentOffset();
    // Keeps the map's edges from coming inside the screen. With a screen of 800, a map of 2000 and
    // zoom 0.5 the range is -200 to 0, so -250 becomes -200. A map smaller than the screen gives a
    // positive lower bound, and the outer min then pins it at 0.
    const auto limited = [zoom = GetZoomScale()](float value, float screen, int map) {
        return std::min(0.0f, std::max(value, std::trunc(screen - static_cast<float>(map) * zoom)));
    };
    const engine::Point allowed = m_locked ? m_lockedOffset
                                           : engine::Point(limited(offset.x, m_screen.width, m_ground.width),
                                                           limited(offset.y, m_screen.height, m_ground.height));
    if (allowed != offset) m_view->setContentOffset(allowed);
    refreshView();
}

void NormalMap::scrollViewDidZoom(engine::ScrollView*) {
    if (m_locked && GetZoomScale() != m_lockedZoom) m_view->setZoomScale(m_lockedZoom);
    refreshView();
}

void NormalMap::refreshView() {
    const float zoom = GetZoomScale();
    // The offset is in screen units and negative as the view moves into the map: (-100, -100) at
    // zoom 0.5 is the map point (200, 200).
    m_viewRect = {m_view->getContentOffset() * (-1 / zoom), {m_screen.width / zoom, m_screen.height / zoom}};
    m_ground.Cull(m_viewRect);
}

void NormalMap::onAccelerate(const engine::Acceleration& reading) {
    if (m_onTilt) m_onTilt(static_cast<float>(reading.x), static_cast<float>(reading.y));
}

// ---- Touches. The scroll view sees the same touches and does the panning.

engine::Point NormalMap::mapPointOf(const engine::Touch& touch) const {
    engine::Point point = touch.location;
    ScenePointToMapPoint(point);
    return point;
}

// Compares only the present place with the first one, so a finger that strays and comes back
// counts as a tap again. On a screen 1280 wide the limit is 20 on either axis, inclusive.
bool NormalMap::isTap(const engine::Touch& touch) const {
    const engine::Point strayed = touch.location - m_touchBegin;
    return std::max(std::abs(std::trunc(strayed.x)), std::abs(std::trunc(strayed.y))) <=
           m_screen.width / kTapsPerScreenWidth;
}

bool NormalMap::onTouchBegan(const engine::Touch& touch) {
    m_touchBegin = touch.location;
    const engine::Point point = mapPointOf(touch);
    // Armed before the handler below runs, so that the handler can call the hold off with
    // SetContinueTouch(false). A delay of 0 turns holding off.
    if (m_ground.hold.delay > 0) m_hold = {.held = true, .delayLeft = m_ground.hold.delay, .point = point};
    if (m_onTouchDown) m_onTouchDown(static_cast<int>(point.x), static_cast<int>(point.y));
    return true;
}

void NormalMap::onTouchMoved(const engine::Touch& touch) {
    if (!m_hold.held) return;
    if (m_hold.delayLeft <= 0) {
        m_hold.point = mapPointOf(touch);
    } else if (!isTap(touch)) {
        NormalMap::onTouchCancelled(touch);
    }
}

void NormalMap::onTouchEnded(const engine::Touch& touch) {
    NormalMap::onTouchCancelled(touch);
    // The hold has ended and the camera is unlocked by now, so a lock that the tap handler sets
    // stays in force.
    if (isTap(touch)) reportTap(touch);
}

void NormalMap::onTouchCancelled(const engine::Touch&) {
    m_hold.held = false;
    SetOffsetStatus(false);
}

// Changes the flag alone: the countdowns, the held point and the camera lock stay as they were.
void NormalMap::SetContinueTouch(bool held) {
    m_hold.held = held;
}

void NormalMap::reportTap(const engine::Touch& touch) {
    const engine::Point point = mapPointOf(touch);
    Cell cell;
    int area = AreaInfo::kNone;
    INode* node = GetNodeByPoint(point, &cell, &area);
    // If this finds nothing either, cell and area keep what the cell lookup wrote, and the tap is
    // reported with that area and a null node.
    if (!node) node = GetNodeByNodeSize(point, &cell, &area);
    if (m_onTap) m_onTap(area, static_cast<int>(point.x), static_cast<int>(point.y), node);
}

void NormalMap::repeatHeldTap(float dt) {
    const MapGround::HoldTimings& timings = m_ground.hold;
    if (timings.delay == 0 || !m_hold.held || !m_onTap) return;
    if (m_hold.delayLeft > 0) {
        if ((m_hold.delayLeft -= dt) > 0) return;
        SetOffsetStatus(true);
        m_hold.repeatLeft = timings.interval;
        m_hold.speedUpLeft = timings.speedUpAfter;
        // Converted afresh, because the map may have scrolled under the finger since the touch
        // began.
        m_hold.point = m_touchBegin;
        return ScenePointToMapPoint(m_hold.point);
    }
    m_hold.speedUpLeft -= dt;
    if ((m_hold.repeatLeft -= dt) > 0) return;
    // With an interval of 0.2 reports come 0.2 s apart, and 0.1 s apart once speedUpAfter has run
    // out. The countdown restarts rather than carrying the overshoot, so a long frame gives one
    // report.
    m_hold.repeatLeft = m_hold.speedUpLeft > 0 ? timings.interval : timings.interval / 2;
    m_onTap(0, static_cast<int>(m_hold.point.x), static_cast<int>(m_hold.point.y), nullptr);
}

INode* NormalMap::GetNodeByPoint(engine::Point point, Cell* cell, int* area) const {
    *cell = GetCellPosition(static_cast<int>(point.x), static_cast<int>(point.y), area);
    return GetNodeByCell(*area, cell->x, cell->y);
}

INode* NormalMap::GetNodeByNodeSize(engine::Point point, Cell* cell, int* area) const {
    INode* hit = nullptr;
    ForeachNode([&](INode* node) {
        if (!hit && node->areaId >= 0 && NodeTouched(node, point)) hit = node;
    });
    if (!hit) return nullptr;
    *area = hit->areaId;
    *cell = {hit->cellX, hit->cellY};
    return hit;
}
