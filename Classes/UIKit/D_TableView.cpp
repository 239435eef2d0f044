/*
 * Lays out equal-sized items along one axis and keeps just those in or touching the view as
 * children. Scrolling, appending and removing lead to showItemsAt, which turns the two view edges
 * into indices, detaches what lies outside and attaches the rest. m_items holds the items in list
 * order, and removed ones wait in m_freeItems for GetFreeItem. The item size has to be set before
 * the first append. Touches follow a separate path that tells a tap, which selects, from a drag,
 * which scrolls.
 */
#include "UIKit/D_TableView.h"

#include <algorithm>
#include <cmath>

#include "UIKit/D_UI.h"

using engine::Point;
using engine::Size;
using engine::Touch;

namespace {

constexpr float kDragDesignDistance = 6;
constexpr int kMaxTouches = 3;

float dragDistance() {
    return kDragDesignDistance * D_UI::Instance()->GetScale();
}

}  // namespace

bool D_TableView::InitWithViewSize(Size size) {
    setViewSize(size);
    setDirection(Direction::Vertical);
    // The same distance ends a tap in onTouchMoved, so scrolling and tapping agree on what a drag
    // is.
    setDragThreshold(dragDistance());
    setDelegate(this);
    updateContentSize();
    return true;
}

bool D_TableView::SetItemSize(Size size) {
    // The size is accepted once, because positions, indices and the content length are all derived
    // from it.
    if (!m_itemSize.isEmpty() || size.isEmpty()) return false;
    m_itemSize = size;
    return true;
}

// ---- Items

D_Canvas* D_TableView::AppendItem(bool resetOffset) {
    if (m_itemSize.isEmpty()) return nullptr;
    auto* item = engine::make<D_Canvas>(static_cast<int>(std::lround(m_itemSize.width)),
                                        static_cast<int>(std::lround(m_itemSize.height)));
    item->SetCanvas(m_canvas);
    m_items.emplace_back(item);
    ReflashOffset(resetOffset);
    m_events.run(D_UI_EvtType::ItemAppended, item);
    return item;
}

// Brings back the item that was removed first, as the new last item. This does not call
// showItemsAt, so a caller that needs the item placed at once should follow with ReflashOffset.
D_Canvas* D_TableView::GetFreeItem() {
    if (m_freeItems.empty()) return nullptr;
    m_items.push_back(m_freeItems.front());
    m_freeItems.erase(m_freeItems.begin());
    updateContentSize();
    return m_items.back();
}

D_Canvas* D_TableView::GetItem(int index) const {
    return index >= 0 && index < Count() ? m_items[index].get() : nullptr;
}

int D_TableView::GetItemIndex(const D_Canvas* item) const {
    const auto found = std::ranges::find(m_items, item, &engine::Ref<D_Canvas>::get);
    return found != m_items.end() ? static_cast<int>(found - m_items.begin()) : kNoItem;
}

void D_TableView::RemoveItem(int index) {
    D_Canvas* item = GetItem(index);
    if (!item) return;
    // The free list takes its reference before the erase, which could otherwise drop the last one.
    m_freeItems.emplace_back(item);
    m_items.erase(m_items.begin() + index);
    takeOutOfSight(*item);
    ReflashOffset(false);
}

void D_TableView::RemoveAllItem() {
    stopScrolling();
    // The list is emptied before the loop, so listeners to ItemRemoved already find no items in
    // it.
    for (D_Canvas* item : std::exchange(m_items, {})) {
        m_freeItems.emplace_back(item);
        takeOutOfSight(*item);
    }
    updateContentSize();
}

void D_TableView::reloadData() {
    // Taking everything out first makes the items in view go through ItemRemoved and ItemAppended
    // again, which lets listeners refill them.
    takeAllOutOfSight();
    ReflashOffset(false);
}

void D_TableView::AppendEvent(D_UI_EvtType kind, const D_Callback& callback) {
    if (kind == D_UI_EvtType::ItemAppended || kind == D_UI_EvtType::ItemRemoved) m_events.append(kind, callback);
}

void D_TableView::ReflashFont() {
    for (D_Canvas* item : m_items) item->ReflashFont();
}

void D_TableView::releaseTexture() {
    for (D_Canvas* item : m_items) item->releaseTexture();
}

void D_TableView::reloadTexture() {
    for (D_Canvas* item : m_items) item->reloadTexture();
}

void D_TableView::setVisible(bool visible) {
    ScrollView::setVisible(visible);
    if (visible) {
        showItemsAt(getContentOffset());
        reloadTexture();
        return;
    }
    takeAllOutOfSight();
    if (g_TextureAutoRelease) releaseTexture();
}

// ---- Placement

void D_TableView::SetTableViewHFillOrder(D_TableViewHFillOrder order) {
    m_horizontalOrder = order;
    updateContentSize();
}

void D_TableView::SetTableViewVFillOrder(D_TableViewVFillOrder order) {
    m_verticalOrder = order;
    updateContentSize();
}

bool D_TableView::fillsFromFarEnd() const {
    // Coordinates grow upwards, so a list filled from the top has its first item at the far end of
    // the content.
    return isVertical() ? m_verticalOrder == D_TableViewVFillOrder::TopDown
                        : m_horizontalOrder == D_TableViewHFillOrder::RightToLeft;
}

Point D_TableView::onAxis(float distance) const {
    return isVertical() ? Point(0, distance) : Point(distance, 0);
}

float D_TableView::slack() const {
    // Room left over when positive, and the distance to scroll when negative: a view of 300 with
    // ten items of 50 gives -200.
    return along(getViewSize()) - along(getContentSize()) * getZoomScale();
}

Point D_TableView::firstItemOffset() const {
    return fillsFromFarEnd() ? onAxis(slack()) : Point();
}

Point D_TableView::minContainerOffset() const {
    // A list shorter than its view has the same minimum and maximum, so it rests at the end where
    // its first item is. A longer one moves between its slack and 0, here -200 and 0.
    return slack() > 0 ? firstItemOffset() : onAxis(slack());
}

Point D_TableView::maxContainerOffset() const {
    return slack() > 0 ? firstItemOffset() : Point();
}

Point D_TableView::_offsetFromIndex(int index) const {
    // With ten items of 50 filled from the top, item 0 stands at 450 and item 9 at 0.
    return onAxis(along(m_itemSize) * static_cast<float>(fillsFromFarEnd() ? Count() - 1 - index : index));
}

int D_TableView::_indexFromOffset(Point point) const {
    if (m_items.empty()) return kNoItem;
    const float coordinate = isVertical() ? point.y : point.x;
    const float fromFirst = fillsFromFarEnd() ? along(getContentSize()) - coordinate : coordinate;
    // Reverses _offsetFromIndex: in the same list, 460 is 40 from the first item's end and gives
    // index 0. Points beyond either end give the nearest item, so kNoItem comes back just for an
    // empty list.
    return std::clamp(static_cast<int>(fromFirst / along(m_itemSize)), 0, Count() - 1);
}

void D_TableView::updateContentSize() {
    const float length = along(m_itemSize) * static_cast<float>(Count());
    setContentSize(isVertical() ? Size(getViewSize().width, length) : Size(length, getViewSize().height));
}

void D_TableView::ReflashOffset(bool resetOffset) {
    updateContentSize();
    if (resetOffset) {
        setContentOffset(firstItemOffset());
    } else {
        showItemsAt(getContentOffset());
    }
}

void D_TableView::AdjustViewAtIndex(int index, bool animated) {
    if (!GetItem(index)) return;
    const float itemToFarEdge = along(getViewSize()) - along(m_itemSize);
    // Brings the item to the edge where filling starts. In a view of 300, item 2 of that list
    // stands at 350 and the far edge leaves 250, so the offset is -100.
    const Point offset = onAxis(fillsFromFarEnd() ? itemToFarEdge : 0) - _offsetFromIndex(index);
    setContentOffset(offset, animated);
    // An animated move arrives later, so the items at its destination are put in place now.
    if (animated) showItemsAt(offset);
}

void D_TableView::scrollViewDidScroll(ScrollView*) {
    showItemsAt(getContentOffset());
}

void D_TableView::showItemsAt(Point offset) {
    const int atOrigin = _indexFromOffset(-offset / getZoomScale());
    const int atFarEdge = _indexFromOffset((onAxis(along(getViewSize())) - offset) / getZoomScale());
    // Filling from the far end reverses the two indices. At offset -200 the origin edge gives 6
    // and the far edge 0, so items 0 to 6 are shown.
    const auto [first, last] = std::minmax(atOrigin, atFarEdge);
    for (int index = 0; index < Count(); ++index) {
        if (index < first || index > last) takeOutOfSight(*m_items[index]);
    }
    // GetItem ends the loop for an empty list, and also if a listener shortens the list during the
    // pass.
    for (int index = first; index <= last && GetItem(index); ++index) bringIntoSight(index);
}

void D_TableView::bringIntoSight(int index) {
    D_Canvas* item = m_items[index];
    item->setPosition(_offsetFromIndex(index));
    if (!item->getParent()) addChild(item);
    item->setVisible(true);
    // Runs on each pass for an item in range, even one already attached, so listeners must bear
    // repeated calls for the same item.
    m_events.run(D_UI_EvtType::ItemAppended, item);
}

void D_TableView::takeOutOfSight(D_Canvas& item) {
    // An item that is not attached raises no event. The others must still be held by m_items or
    // m_freeItems here, because the parent lets go of them below.
    if (!item.getParent()) return;
    item.setVisible(false);
    item.removeFromParent(false);
    m_events.run(D_UI_EvtType::ItemRemoved, &item);
}

void D_TableView::takeAllOutOfSight() {
    for (int index = 0; index < Count(); ++index) takeOutOfSight(*m_items[index]);
}

// ---- Touches

void D_TableView::registerWithTouchDispatcher() {
    engine::TouchDispatcher::instance().addDelegate(this, TouchPriority::kList, false);
}

int D_TableView::indexUnder(const Touch& touch) const {
    return _indexFromOffset(getContainer()->convertToNodeSpace(touch.location));
}

bool D_TableView::acceptsTouch(const Touch& touch) const {
    if (!m_enabled || !isVisibleInTree() || getTouchCount() >= kMaxTouches || isTouchMoved()) return false;
    // The owning canvas can narrow the touch area further; an empty rectangle sets no limit.
    if (m_canvas && !m_canvas->getRectTouch().isEmpty() && !m_canvas->IsTouchInRect(touch)) return false;
    return getViewRect().contains(touch.location);
}

bool D_TableView::onTouchBegan(const Touch& touch) {
    if (!acceptsTouch(touch)) return false;
    // Read before this touch is held, so a second finger on a list that holds the first cannot
    // start a tap.
    m_tapPossible = getTouchCount() == 0;
    if (m_scrollEnabled) holdTouch(touch);
    m_touchBeganIndex = indexUnder(touch);
    m_touched = false;
    return true;
}

void D_TableView::onTouchMoved(const Touch& touch) {
    const Point moved = touch.location - touch.startLocation;
    // The larger of the two axes counts: at scale 1 a move of (4, 5) is still a tap, and (4, 6) is
    // not.
    if (std::max(std::abs(moved.x), std::abs(moved.y)) >= dragDistance()) m_tapPossible = false;
    // Without negative slack everything fits in the view, so the drag is not passed on.
    if (isHolding(touch) && slack() < 0) ScrollView::onTouchMoved(touch);
}

void D_TableView::onTouchEnded(const Touch& touch) {
    if (std::exchange(m_tapPossible, false)) {
        // The selection changes when the finger lifts over the item it first touched. With 2
        // selected, a tap on 5 leaves 5 in m_selected and 2 in m_previousSelected.
        if (indexUnder(touch) == m_touchBeganIndex) m_previousSelected = std::exchange(m_selected, m_touchBeganIndex);
        m_touched = true;
    }
    if (isHolding(touch)) ScrollView::onTouchEnded(touch);
}

void D_TableView::onTouchCancelled(const Touch& touch) {
    // A cancelled touch leaves the selection as it was.
    m_tapPossible = false;
    if (isHolding(touch)) ScrollView::onTouchCancelled(touch);
}
