/*
 * Places clones of a template on an ellipse and keeps them in step with a RoundView, which holds
 * the angle and handles the touches. Whenever the ring turns it calls relocateNode, which makes
 * positions, scales and depths out of its unit-circle points; its start, turning and end events
 * pass on to the owner. SetTemplate must come before Append, and SetRoundCanvas too, because an
 * item appended without a ring gets no slot.
 */
#include "UIKit/RoundMoveCanvas.h"

#include <algorithm>

#include "App/Format.h"

namespace {

constexpr int kFrontZOrder = 10000;
constexpr float kShrinkAtBack = 0.5f;

}  // namespace

RoundMoveCanvas::RoundMoveCanvas(int width, int height, float startAngle)
    : D_Canvas(width, height), m_startAngle(startAngle) {
    m_bTouchEnable = false;
    m_bZoomEnable = false;
}

RoundMoveCanvas::~RoundMoveCanvas() {
    // The ring is reference-counted and may outlive this canvas, so its pointer back is cleared.
    if (m_ring) m_ring->setDelegate(nullptr);
}

bool RoundMoveCanvas::SetTemplate(D_Canvas* itemTemplate) {
    if (m_template || !itemTemplate) return false;
    m_template = itemTemplate;
    m_template->SetShowTextured(false);
    return true;
}

bool RoundMoveCanvas::SetRoundCanvas(D_Canvas* area) {
    if (m_area || !area) return false;
    m_area = area;
    m_area->SetShowTextured(false);
    m_ring = RoundView::create(area->Width() / 2, area->Height() / 2, m_startAngle);
    m_ring->setPosition(area->getPosition());
    m_ring->setDelegate(this);
    addChild(m_ring);
    return true;
}

D_Canvas* RoundMoveCanvas::Append(bool layOutNow) {
    if (!m_template) return nullptr;
    D_Canvas* item = m_template->Clone();
    m_items.emplace_back(item);
    Append(item, Format("Item%d", static_cast<int>(m_items.size())));
    item->SetShowTextured(true);
    item->setAnchorPoint(engine::kCenterAnchor);
    item->setIgnoreAnchorForPosition(false);
    // One slot per item keeps both lists on the same index. Each layout respaces all slots, so a
    // batch needs true only for its last item.
    if (m_ring) m_ring->AddNewNode(layOutNow);
    return item;
}

D_Canvas* RoundMoveCanvas::GetTopChild() const {
    // Relies on relocateNode giving this depth to the lowest item alone.
    const auto front = std::ranges::find(m_items, kFrontZOrder, [](D_Canvas* item) { return item->getZOrder(); });
    return front == m_items.end() ? nullptr : front->get();
}

void RoundMoveCanvas::ClockwiseRotate() {
    if (m_ring) m_ring->ClockwiseRotate();
}

void RoundMoveCanvas::AnticlockwiseRotate() {
    if (m_ring) m_ring->AnticlockwiseRotate();
}

void RoundMoveCanvas::RelocateContainer(bool animated) {
    if (m_ring) m_ring->relocateContainer(animated);
}

void RoundMoveCanvas::setVisible(bool visible) {
    if (m_ring) m_ring->setVisible(visible);
    D_Canvas::setVisible(visible);
}

void RoundMoveCanvas::relocateNode(const std::vector<engine::Point>& slots) {
    const engine::Point half(m_area->Width() / 2, m_area->Height() / 2);
    std::vector<D_Canvas*> placed;
    for (size_t i = 0; i < std::min(slots.size(), m_items.size()); ++i) {
        // Moves a coordinate from -1..1 to 0..2 and scales it by half the area: with a width of
        // 200, x = 0.5 lands at 150.
        const engine::Point inArea((slots[i].x + 1) * half.x, (slots[i].y + 1) * half.y);
        m_items[i]->setPosition(m_area->getPosition() + inArea);
        // Full size at the bottom edge, 0.75 halfway up and 0.5 at the top.
        m_items[i]->setScale(1 - inArea.y / std::max(1, m_area->Height()) * kShrinkAtBack);
        placed.push_back(m_items[i]);
    }
    // Ascending height, so the lowest item gets 10000, the next 9999 and so on; items level with
    // each other keep their order of appending.
    std::ranges::stable_sort(placed, {}, &Node::getPositionY);
    for (int zOrder = kFrontZOrder; D_Canvas * item : placed) item->setZOrder(zOrder--);
}

void RoundMoveCanvas::roundViewStartRotate() {
    if (m_owner) m_owner->RoundMoveCanvasStartRotate();
}

void RoundMoveCanvas::roundViewRotating() {
    if (m_owner) m_owner->RoundMoveCanvasRotating();
}

void RoundMoveCanvas::roundViewEndRotate() {
    if (m_owner) m_owner->RoundMoveCanvasEndRotate();
}
