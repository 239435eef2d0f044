/*
 * Lays copies of template canvases in a row or column, scrolls them and keeps removed ones for
 * reuse. Build and Append go through _appendItem, after which the content length and the positions
 * are laid again. Offsets are the scroll view's: 0 at one end and farEndOffset at the other,
 * negative when the items overflow; the fill direction decides which of the two is the start. An
 * overflowing horizontal row may show whole cards only: _fitCardsWindow settles that in m_whole,
 * which placement, resting and stepping then read. Scrolling comes back through
 * scrollViewDidScroll, which textures the items in view and refreshes the arrows.
 */
#include "UIKit/D_ListBox.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "UIKit/ControlCopy.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_UI.h"

using engine::Point;
using engine::Touch;

namespace {

// Half a point of slack, so that a list resting at an edge shows nothing more there, and a row of cards as long as
// itself holds them all.
constexpr float kEdgeSlack = 0.5f;
constexpr float kRowSlack = 0.5f;

constexpr float kDragDistance = 30;

// Gets its touches from the list alone, which knows whether the list may be touched.
class ListScrollView : public engine::ScrollView {
public:
    using ScrollView::ScrollView;

protected:
    void registerWithTouchDispatcher() override {}
};

void resetControls(D_Canvas& canvas) {
    // Walks a copy of the list, so that a change to the canvas's controls inside the loop cannot
    // upset the iteration.
    for (D_Control* control : D_Canvas::ControlList(canvas.GetControls())) {
        control->RemoveAllEvent();
        control->setVisible(true);
        if (auto* inner = dynamic_cast<D_Canvas*>(control)) resetControls(*inner);
    }
}

}  // namespace

D_ListBox::D_ListBox(int width, int height, Direction direction)
    : D_Control(D_CtrlType::ListBox, width, height),
      m_container(engine::make<D_Canvas>(width, height)),
      m_view(engine::make<ListScrollView>(engine::Size(width, height))) {
    D_Control::SetEvtPriority(TouchPriority::kList);
    m_view->setDirection(direction);
    m_view->setDelegate(this);
    // The nesting is list, container, scroll view, items. The container is a canvas so that the
    // items have one to belong to; see SetCanvas in _appendItem.
    m_container->addChild(m_view);
    addChild(m_container);
}

D_ListBox::~D_ListBox() {
    // The delegate goes first, so that the scroll view cannot call back into a list that is half
    // destroyed.
    m_view->setDelegate(nullptr);
    // Covers the free items as well as those shown, since m_madeItems has an entry for each item
    // that takeItem made. An item that outlives the list must not go on referring to its
    // container.
    for (auto& [key, made] : m_madeItems) made.item->forgetCanvas();
}

D_ListBox* D_ListBox::Around(const engine::Node* node) {
    // Starts at the parent, so a list passed in finds the list around it, not itself. The nearest
    // one wins; a null node or no list gives null.
    for (Node* outer = node ? node->getParent() : nullptr; outer; outer = outer->getParent()) {
        if (auto* list = dynamic_cast<D_ListBox*>(outer)) return list;
    }
    return nullptr;
}

void D_ListBox::AddTemplate(D_Canvas* canvas) {
    if (!canvas) return;
    canvas->SetShowTextured(false);
    // Filed under the canvas's name at this moment, so the name must be set before the call. A
    // second template of the same name takes the first one's place.
    m_templates[canvas->GetName()] = canvas;
}

D_Canvas* D_ListBox::GetTemplate(const std::string& name) const {
    const auto found = m_templates.find(name);
    return found != m_templates.end() ? found->second.get() : nullptr;
}

// ---- Items

D_Canvas* D_ListBox::Append(bool, const std::string& templateName) {
    D_Canvas* source = GetTemplate(templateName);
    if (!source) return nullptr;
    // The first item comes into view after each append, wherever the list was scrolled to.
    return _appendItem(true, *source);
}

bool D_ListBox::Build(int count, bool keepOffset, Point offset, const std::string& templateName) {
    D_Canvas* source = GetTemplate(templateName);
    // Checked before RemoveAll, so that a bad count or an unknown template leaves the present
    // items untouched.
    if (count < 0 || !source) return false;
    RemoveAll();
    for (int i = 0; i < count; ++i) _appendItem(false, *source);
    if (keepOffset) {
        // Comes after all the items are in, because the offset is clamped to the length of the
        // content: clamped against a half-filled list, it would be cut short.
        AdjustViewOffset(offset);
    } else {
        GotoFirstItem();
    }
    return true;
}

D_Canvas* D_ListBox::takeItem(D_Canvas& source) {
    const auto free =
        std::ranges::find(m_freeItems, &source, [this](D_Canvas* item) { return m_madeItems[item].source.get(); });
    if (free != m_freeItems.end()) {
        D_Canvas* item = *free;
        m_freeItems.erase(free);
        return item;
    }
    auto* item = engine::make<D_Canvas>(source.Width(), source.Height());
    // Remembers which template the item came from; takeItem needs that to find a free item of the
    // right kind.
    m_madeItems[item] = {item, &source};
    return item;
}

D_Canvas* D_ListBox::_appendItem(bool scrollToFirst, D_Canvas& source) {
    D_Canvas* item = takeItem(source);
    // ItemAppended runs twice for each item. At this first run the item is not yet in m_items, so
    // GetItemPos gives -1 for it, and a new item holds no controls; at the second it is filled and
    // placed.
    m_events.run(D_UI_EvtType::ItemAppended, item);

    item->SetCanvas(m_container);
    item->SetShowTextured(false);
    item->SetBackground(source.GetBackgoundImgType(), source.GetBackgroundFile());
    item->SetTouchEnable(source.IsTouchEnable());
    item->SetZoomEnable(source.IsZoomEnable());
    if (item->IsTouchEnable()) item->SetEvtPriority(TouchPriority::kCanvasChild);
    // Storage runs from the low end of the axis upward. A list that fills from the far end puts
    // each new item in front, so that the first one appended ends up farthest along.
    m_items.insert(fillsFromFarEnd() ? m_items.begin() : m_items.end(), item);
    m_view->addChild(item);
    _appendSub(*item, source);

    _updateContainerSize();
    // Follows the length, since _updateContainerSize can change the pad that the positions start
    // from. It is needed even if the pad stays the same, because the new item has no place yet.
    _updateItemPos();
    if (scrollToFirst) GotoFirstItem();
    m_events.run(D_UI_EvtType::ItemAppended, item);
    return item;
}

// A reused item already holds its controls; only those that it lacks are copied.
void D_ListBox::_appendSub(D_Canvas& item, const D_Canvas& source) {
    CopyControls(source, item, CopyFor::ListItem);
}

void D_ListBox::recycle(D_Canvas& item) {
    // Runs while the item is still in the list, so that a callback can ask for its index.
    m_events.run(D_UI_EvtType::ItemRemoved, &item);
    if (std::erase(m_items, &item) == 0) return;  // a callback has removed it already
    item.SetShowTextured(false);
    item.RemoveAllEvent();
    // Undoes hidden controls and callbacks, so that the next use does not inherit them. Nothing
    // else set on the controls is undone here, so whoever fills a reused item has to set whatever
    // varies from item to item.
    resetControls(item);
    if (g_TextureAutoRelease) item.releaseTexture();
    item.removeFromParent();
    m_freeItems.push_back(&item);
}

void D_ListBox::Remove(int index) {
    // An index out of range removes nothing, though the view is still laid out and adjusted.
    if (D_Canvas* item = Data(index)) recycle(*item);
    _updateContainerSize();
    _updateItemPos();
    if (m_items.empty()) {
        showOffset({}, false);
    } else {
        // The item that moved into the gap is shown, or the new last one: after removing index 4
        // of 5, index 3.
        AdjustViewAtPos(std::min(index, Count() - 1));
    }
}

void D_ListBox::RemoveAll() {
    // Iterates over a copy, because recycle erases from m_items.
    for (D_Canvas* item : Items(m_items)) recycle(*item);
    _updateContainerSize();
    showOffset({}, false);
}

int D_ListBox::switchIndexOrder(int index) const {
    // Turns a caller's index into a storage index, and back, as it is its own inverse. In a list
    // of 5 that fills from the far end, index 0 is stored at 4 and index 4 at 0.
    return fillsFromFarEnd() ? Count() - 1 - index : index;
}

D_Canvas* D_ListBox::Data(int index) const {
    return index >= 0 && index < Count() ? m_items[switchIndexOrder(index)] : nullptr;
}

int D_ListBox::GetItemPos(const engine::Node* item) const {
    const auto found = std::find(m_items.begin(), m_items.end(), item);
    // Gives -1 for what is not in the list, which includes null and items waiting for reuse.
    return found != m_items.end() ? switchIndexOrder(static_cast<int>(found - m_items.begin())) : -1;
}

// ---- Placement and scrolling

Point D_ListBox::onAxis(float distance) const {
    return isVertical() ? Point(0, distance) : Point(distance, 0);
}

float D_ListBox::lengthOf(const D_Canvas& item) const {
    return along(engine::Size(item.Width(), item.Height()));
}

void D_ListBox::_updateItemPos() {
    // The pad is empty room after the last card. In a row that fills from the far end the last
    // card is at the low end, so the pad comes before all the items there.
    float distance = m_whole.on && fillsFromFarEnd() ? m_whole.pad : 0;
    for (D_Canvas* item : m_items) {
        item->setPosition(onAxis(distance));
        distance += lengthOf(*item);
    }
}

void D_ListBox::SetEmptyText(const std::string& text, bool onDark) {
    constexpr engine::Color3 kInk{0x70, 0x56, 0x38};    // the parchment's small print
    constexpr engine::Color3 kLightInk{255, 232, 190};  // on a slate panel
    m_emptyText = text;
    // The line is made with the first text that is not empty; lists that never get one do without
    // the label.
    if (!m_emptyLine && !text.empty()) {
        constexpr float kFontSize = 19;
        const float scale = D_UI::Instance()->GetScale();
        m_emptyLine = engine::make<D_Label>(std::max(Width() - static_cast<int>(24 * scale), 1), std::max(Height(), 1));
        m_emptyLine->SetMultline(true);
        m_emptyLine->SetFontSize(kFontSize * scale);
        m_emptyLine->setPosition({12 * scale, 0});
        addChild(m_emptyLine, 1);
    }
    if (m_emptyLine) {
        m_emptyLine->SetColor(onDark ? kLightInk : kInk);
        // Forced, because the line is hidden while the list has items, and a hidden label would
        // only store the text.
        m_emptyLine->SetText(text, true);
    }
    _updateEmptyLine();
}

void D_ListBox::_updateEmptyLine() {
    if (m_emptyLine) m_emptyLine->setVisible(m_items.empty() && !m_emptyText.empty());
}

float D_ListBox::itemsLength() const {
    float length = 0;
    for (const D_Canvas* item : m_items) length += lengthOf(*item);
    return length;
}

bool D_ListBox::overflows() const {
    // Measures the items alone, not the content size: that includes the pad, which _fitCardsWindow
    // adds on the strength of this very answer, and a padded row would go on counting as too long.
    return itemsLength() > along(m_view->getViewSize()) + kRowSlack;
}

void D_ListBox::_updateContainerSize() {
    _updateEmptyLine();
    _setContentLength();
    // Comes after the length is set, since what lies before and after is worked out from the
    // content size.
    _updateMoreHints();
}

void D_ListBox::_setContentLength() {
    const float length = itemsLength() + (m_whole.on ? m_whole.pad : 0);
    const engine::Size view = m_view->getViewSize();
    m_view->setContentSize(isVertical() ? engine::Size(view.width, length) : engine::Size(length, view.height));
    SetScrollEnabled(length >= along(view));
}

bool D_ListBox::_isOutsideCell() const {
    // True when the content is longer than the view. A view of 300 with content of 500 has its far
    // end at -200; with content of 100 the far end is at 200.
    return along(farEndOffset()) < 0;
}

Point D_ListBox::farEndOffset() const {
    return onAxis(along(m_view->getViewSize()) - along(m_view->getContentSize()));
}

Point D_ListBox::GetViewMinOffset() const {
    // Content of 500 in a view of 300 ranges from -200 to 0. When the content is shorter than the
    // view, the far end is positive and the two ends change places.
    return _isOutsideCell() ? farEndOffset() : Point();
}

Point D_ListBox::GetViewMaxOffset() const {
    return _isOutsideCell() ? Point() : farEndOffset();
}

Point D_ListBox::GetViewFirstOffset() const {
    return fillsFromFarEnd() ? farEndOffset() : Point();
}

Point D_ListBox::GetViewLastOffset() const {
    return fillsFromFarEnd() ? Point() : farEndOffset();
}

Point D_ListBox::clampedOffset(Point offset) const {
    // Content that fits has one resting place, at its first item. Returning here also keeps the
    // clamp below valid, as its lower bound must not exceed 0.
    if (!_isOutsideCell()) return GetViewFirstOffset();
    return onAxis(std::clamp(along(offset), along(farEndOffset()), 0.0f));
}

void D_ListBox::showOffset(Point offset, bool animated) {
    // Stops any movement under way, which could otherwise carry the view off the offset set next.
    m_view->stopScrolling();
    m_view->setContentOffset(offset, animated);
}

void D_ListBox::AdjustViewOffset(Point offset, bool) {
    // The flag for animation is ignored: the view jumps.
    showOffset(clampedOffset(offset), false);
}

void D_ListBox::AdjustViewAtPos(int index, bool animated) {
    if (!_isOutsideCell()) {
        GotoFirstItem(animated);
    } else if (const D_Canvas* item = Data(index)) {
        // Places the card just past the room of the arrow before it, then takes the nearest rest,
        // so that no card is cut.
        if (m_whole.on) return showOffset(offsetAt(restingNear(index * m_whole.card - m_whole.before)), animated);
        showOffset(clampedOffset(-item->getPosition()), animated);
    }
}

void D_ListBox::BringIntoView(int index, bool animated) {
    const D_Canvas* item = Data(index);
    if (!item || !_isOutsideCell()) return;
    if (m_whole.on) {
        if (cardShownAt(scrolled(), index)) return;
        // The nearest rest of the row that shows the card whole.
        const std::vector<float> rests = restings();
        // Rests that do not show the card all count as infinitely far. If none shows it, they tie
        // and the first wins, which is the start of the row.
        const auto nearest = std::ranges::min(rests, {}, [&](float rest) {
            return cardShownAt(rest, index) ? std::abs(rest - scrolled()) : std::numeric_limits<float>::max();
        });
        return showOffset(offsetAt(nearest), animated);
    }
    const Point offset = GetViewOffset();
    const float start = along(item->getPosition()) + along(offset);
    const float end = start + lengthOf(*item);
    const float room = along(m_view->getViewSize());
    // Moves the view no more than it must. With room for 300, an item from 280 to 380 gives a
    // shift of -80, which brings its end to the edge; an item that starts before the view is
    // brought to the near edge.
    const float shift = start < 0 ? -start : end > room ? room - end : 0;
    if (shift != 0) showOffset(clampedOffset(offset + onAxis(shift)), animated);
}

Point D_ListBox::scrollViewRestingOffset(engine::ScrollView*, Point offset) {
    if (m_whole.on && _isOutsideCell()) return offsetAt(restingNear(scrolledAt(offset)));
    if (!m_restsOnItems || m_items.empty() || !_isOutsideCell()) return offset;
    const float length = lengthOf(*m_items.front());
    if (length <= 0) return offset;
    const float first = along(GetViewFirstOffset());
    // Takes all items to be as long as the first stored one. With a length of 100 and the first
    // offset at 0, an offset of -230 is -2.3 steps, rounded to -2, and rests at -200.
    const float steps = std::round((along(offset) - first) / length);
    return clampedOffset(onAxis(first + steps * length));
}

bool D_ListBox::HasMoreBefore() const {
    return _isOutsideCell() && std::abs(along(GetViewOffset()) - along(GetViewFirstOffset())) > kEdgeSlack;
}

bool D_ListBox::HasMoreAfter() const {
    return _isOutsideCell() && std::abs(along(GetViewOffset()) - along(GetViewLastOffset())) > kEdgeSlack;
}

void D_ListBox::StepItems(int items) {
    if (m_items.empty() || !_isOutsideCell()) return;
    if (m_whole.on) {
        const std::vector<float> rests = restings();
        const auto at = std::ranges::min_element(rests, {}, [&](float rest) { return std::abs(rest - scrolled()); });
        // Steps from rest to rest, counted from the one nearest to the present scroll; past either
        // end it stays at the last rest there.
        const int next =
            std::clamp(static_cast<int>(at - rests.begin()) + items, 0, static_cast<int>(rests.size()) - 1);
        return showOffset(offsetAt(rests[next]), false);
    }
    const float towardLast = along(GetViewLastOffset()) < along(GetViewFirstOffset()) ? -1.0f : 1.0f;
    const float step = towardLast * static_cast<float>(items) * lengthOf(*m_items.front());
    // The view stops on an item's edge if the list rests on items; otherwise it moves by the exact
    // step.
    showOffset(clampedOffset(scrollViewRestingOffset(m_view, GetViewOffset() + onAxis(step))), false);
}

// ---- A row of whole cards

float D_ListBox::towardLast() const {
    // The sign by which the offset changes on the way to the last item: -1 when the list starts at
    // offset 0 and ends at a negative far end, 1 when it starts at the far end.
    return along(GetViewLastOffset()) < along(GetViewFirstOffset()) ? -1.0f : 1.0f;
}

float D_ListBox::scrolledAt(Point offset) const {
    // Measures scroll as a distance from the first item, 0 at the start and lastScroll at the end,
    // whichever way the list fills. The functions for whole cards work in this measure, and
    // offsetAt turns it back into an offset.
    return towardLast() * (along(offset) - along(GetViewFirstOffset()));
}

float D_ListBox::scrolled() const {
    return scrolledAt(GetViewOffset());
}

float D_ListBox::lastScroll() const {
    return std::abs(along(GetViewLastOffset()) - along(GetViewFirstOffset()));
}

Point D_ListBox::offsetAt(float scroll) const {
    return clampedOffset(onAxis(along(GetViewFirstOffset()) + towardLast() * scroll));
}

std::vector<float> D_ListBox::restings() const {
    // The scrolls at which no card is cut, in rising order, which StepItems relies on. The start
    // is always one of them, so the list is never empty. Ten cards of 100 with 50 taken by the
    // arrow before them and a last scroll of 550 give 0, 50, 150, 250, 350, 450 and 550.
    std::vector<float> rests{0};
    const float last = lastScroll();
    for (int card = 1; card < Count(); ++card) {
        const float rest = static_cast<float>(card) * m_whole.card - m_whole.before;
        // Leaves out rests that fall within half a point of either end, which would make a step
        // that moves nothing.
        if (rest > kEdgeSlack && rest < last - kEdgeSlack) rests.push_back(rest);
    }
    if (last > kEdgeSlack) rests.push_back(last);
    return rests;
}

float D_ListBox::restingNear(float scroll) const {
    const std::vector<float> rests = restings();
    return *std::ranges::min_element(rests, {}, [&](float rest) { return std::abs(rest - scroll); });
}

std::pair<float, float> D_ListBox::shownAt(float scroll) const {
    // From the edge of the first card: at the first cards the arrow before them is hidden, and at the last the arrow
    // after them, so that each end uses the room of the arrow that it does not show.
    if (scroll <= kEdgeSlack) return {0, static_cast<float>(m_whole.atFirst) * m_whole.card};
    const int cards = scroll >= lastScroll() - kEdgeSlack ? m_whole.atLast : m_whole.between;
    return {m_whole.before, m_whole.before + static_cast<float>(cards) * m_whole.card};
}

bool D_ListBox::cardShownAt(float scroll, int index) const {
    const auto [from, to] = shownAt(scroll);
    // Where the card starts in the window, measured from the edge at which the row begins. With
    // cards of 100 and a scroll of 50, card 1 starts at 50 and is whole if the window runs from 50
    // to 450.
    const float start = static_cast<float>(index) * m_whole.card - scroll;
    return start >= from - kEdgeSlack && start + m_whole.card <= to + kEdgeSlack;
}

void D_ListBox::SetMoreHints(D_Control* before, D_Control* after) {
    m_moreBefore = before;
    m_moreAfter = after;
    // Arrows supplied by the screen replace the list's own. Passing null for both leaves that
    // setting as it is.
    if (before || after) SetOwnMoreHints(false);
    _updateMoreHints();
}

void D_ListBox::SetOwnMoreHints(bool shown) {
    m_ownHints = shown;
    _updateMoreHints();
}

void D_ListBox::RefreshMoreHints() {
    _updateMoreHints();
}

const D_Control* D_ListBox::GetMoreHint(bool before) const {
    // The screen's arrow takes precedence over the list's own, which may have been made earlier
    // and be hidden now. Null if there is neither.
    if (const D_Control* screens = before ? m_moreBefore : m_moreAfter) return screens;
    return before ? m_ownBefore : m_ownAfter;
}

engine::Rect D_ListBox::GetCardsWindow() const {
    const engine::Point from = convertToWorldSpace({m_cardsLeft, 0});
    const engine::Point to =
        convertToWorldSpace({static_cast<float>(Width()) - m_cardsRight, static_cast<float>(Height())});
    // Built from the smaller corner and absolute sizes, so that it stays a proper rectangle even
    // if a parent mirrors the list.
    return {std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y)};
}

void D_ListBox::_updateMoreHints() {
    const bool own = m_ownHints && !isVertical();
    // The arrows are made once, when the row first overflows, and before the window is fitted,
    // since their size decides how much room the cards lose. Later they are only hidden.
    if (own && !m_ownBefore && overflows()) _makeOwnHints();
    _fitCardsWindow();
    // Read after _fitCardsWindow, which may have changed the content length and the offset that
    // the answer depends on.
    if (m_moreBefore) m_moreBefore->setVisible(HasMoreBefore());
    if (m_moreAfter) m_moreAfter->setVisible(HasMoreAfter());
    if (!m_ownBefore) return;
    _placeOwnHints();
    m_ownBefore->setVisible(own && HasMoreBefore());
    m_ownAfter->setVisible(own && HasMoreAfter());
}

namespace {

// The look of the Army shop's arrows: a slate button with an arrow on it, in points of the design.
constexpr int kHintSize = 52;
constexpr int kHintArrowWidth = 36, kHintArrowHeight = 33;
constexpr const char* kHintGround = "ui/skin/button_slate_52x52.png";
constexpr const char* kHintLeftward = "ui/icon/previous.png";
constexpr const char* kHintRightward = "ui/icon/following.png";

}  // namespace

void D_ListBox::_makeOwnHints() {
    const float scale = D_UI::Instance()->GetScale();
    const auto make = [&](int step) {
        auto* hint = engine::make<D_Image>(static_cast<int>(kHintSize * scale), static_cast<int>(kHintSize * scale));
        hint->SetImage(kHintGround);
        hint->SetTouchEnable(true);
        // The tag is the step: -1 back, 1 onward. _stepFromHint passes it to StepItems.
        hint->setTag(step);
        // Asked before the list and its items: a tap on the arrow steps the row and buys nothing beneath it.
        hint->SetEvtPriority(TouchPriority::kList - 1);
        hint->AppendEvent(D_UI_EvtType::Click, this, &D_ListBox::_stepFromHint);
        auto* arrow = engine::make<D_Image>(static_cast<int>(kHintArrowWidth * scale),
                                            static_cast<int>(kHintArrowHeight * scale));
        // _placeOwnHints finds the arrow by this name and gives it its picture there, because the
        // side of the row decides which way it points.
        arrow->SetName("Img");
        // The halves are whole numbers before the scale is applied: (52 - 36) / 2 is 8, and (52 -
        // 33) / 2 is 9.
        arrow->setPosition({(kHintSize - kHintArrowWidth) / 2 * scale, (kHintSize - kHintArrowHeight) / 2 * scale});
        hint->addChild(arrow);
        addChild(hint, 2);
        return hint;
    };
    m_ownBefore = make(-1);
    m_ownAfter = make(1);
}

namespace {

constexpr float kHintGap = 4;               // design units between an arrow beside the row and the row's edge
constexpr float kLargestNeighbour = 0.25f;  // of the window: larger controls are its pages and grounds

// Whether anything of the window beside the row, a button, a line of words or another list, lies in `area` (world
// coordinates); the panels that hold the row are its ground, and a control as large as a page of the window is ground
// for what it holds.
bool AnythingIn(const engine::Node& node, const engine::Node& row, const engine::Rect& area, float largest) {
    // The row is left out with all that it holds, its own arrows included; otherwise an arrow
    // already standing beside the row would block its own place.
    if (&node == &row || !node.isVisible()) return false;
    const auto* control = dynamic_cast<const D_Control*>(&node);
    const auto* label = dynamic_cast<const D_Label*>(&node);
    const engine::Rect box = node.getWorldBoundingBox();
    // Another page of the window, such as a kind's details beside the kinds, shows instead of the row's.
    const bool page = control && box.size.width * box.size.height >= largest;
    // A page is told by its size: in a frame of 800 by 600 the limit is 120000, which a control of
    // 400 by 300 reaches. If it does not hold the row's corner, it is passed over with everything
    // in it.
    if (page && !box.contains(row.convertToWorldSpace({0, 0}))) return false;
    const bool shows =
        control && !page &&
        ((label && !label->GetText().empty()) || control->IsTouchEnable() || dynamic_cast<const D_ListBox*>(control));
    if (shows && box.intersects(area)) return true;
    // A button or a line of words that lies clear of the area is not searched further. The
    // children of a list are.
    if (shows && !dynamic_cast<const D_ListBox*>(control)) return false;
    for (const engine::Node* child : node.getChildren())
        if (AnythingIn(*child, row, area, largest)) return true;
    return false;
}

}  // namespace

// Needs m_ownBefore, so call it only once the arrows are made. Both arrows have the same size, so
// one measurement serves either side.
bool D_ListBox::_hasRoomBeside(bool atRight) const {
    const float width = static_cast<float>(m_ownBefore->Width()), height = static_cast<float>(m_ownBefore->Height());
    const float middle = (static_cast<float>(Height()) - height) / 2;
    const float gap = kHintGap * D_UI::Instance()->GetScale();
    // The window that holds the row, whose margin beside it may take the arrow.
    const engine::Node* window = this;
    // Climbs while the parents are controls, and ends at the topmost of that unbroken chain.
    for (const engine::Node* up = getParent(); dynamic_cast<const D_Control*>(up); up = up->getParent()) window = up;
    if (window == this) return false;
    // Its framed ground where it has one, since the root of a window over the shade may fill the screen.
    const engine::Node* ground = window;
    for (const engine::Node* part : window->getChildren()) {
        const auto* control = dynamic_cast<const D_Control*>(part);
        if (control && control->isVisible() && control->GetName() == "FrameBkgCanvs") ground = part;
    }
    const engine::Rect frame = ground->getWorldBoundingBox();
    const float besideX = atRight ? static_cast<float>(Width()) + gap : -gap - width;
    const engine::Point besideAt = convertToWorldSpace({besideX, middle});
    const engine::Point besideEnd = convertToWorldSpace({besideX + width, middle + height});
    const engine::Rect beside(besideAt.x, besideAt.y, besideEnd.x - besideAt.x, besideEnd.y - besideAt.y);
    // Both corners of the arrow's place must lie within the frame, so an arrow that would stick
    // out of the window goes over the row instead.
    return frame.contains(beside.origin) && frame.contains({beside.maxX(), beside.maxY()}) &&
           !AnythingIn(*window, *this, beside, frame.size.width * frame.size.height * kLargestNeighbour);
}

std::pair<float, float> D_ListBox::_hintsReach() const {
    // The cards keep a margin of their own inside their cells, which keeps them clear of an arrow beside them.
    const float width = static_cast<float>(Width());
    float left = 0, right = 0;
    if (m_ownHints && m_ownBefore && !isVertical()) {
        const float reach = static_cast<float>(m_ownBefore->Width());
        // An arrow that can stand beside the row takes nothing from the cards; one that cannot
        // covers its full width at that edge.
        for (const bool atRight : {false, true})
            if (!_hasRoomBeside(atRight)) (atRight ? right : left) = reach;
    }
    for (const bool before : {true, false}) {
        const D_Control* hint = before ? m_moreBefore : m_moreAfter;
        if (!hint) continue;
        const engine::Rect place = hint->getWorldBoundingBox();
        // The screen's arrows may hang anywhere in the tree, so their boxes are brought into the
        // row's own coordinates through the world's.
        const engine::Point from = convertToNodeSpace(place.origin);
        const engine::Point to = convertToNodeSpace({place.maxX(), place.maxY()});
        const float low = std::min(from.x, to.x), high = std::max(from.x, to.x);
        if (std::max(from.y, to.y) <= 0 || std::min(from.y, to.y) >= static_cast<float>(Height())) continue;
        if (high <= 0 || low >= width) continue;  // beside the row
        // The middle of the arrow decides its side. In a row 500 wide, an arrow from 10 to 60
        // takes 60 on the left, and one from 440 to 490 takes 500 - 440 = 60 on the right.
        if (low + high < width) {
            left = std::max(left, high);
        } else {
            right = std::max(right, width - low);
        }
    }
    return {left, right};
}

// A row that holds more cards than it shows shows as many whole cards as fit beside the places of the arrows that it
// shows, those over the row's edges (at its first cards, the room of the arrow before them holds cards too, and at its
// last the room of the arrow after them); the part beyond the whole cards shows nothing of them, and the row rests and
// steps on whole cards, so that no card shows cut, under an arrow or at an edge, wherever a guide, a tap or a drag
// brings it. A row of items wider than what would show, such as a map, shows its whole width under arrows that its
// screen keeps clear of what matters.
void D_ListBox::_fitCardsWindow() {
    WholeCards whole;
    if (!isVertical() && !m_items.empty() && overflows()) {
        const auto [reachLeft, reachRight] = _hintsReach();
        const bool firstAtRight = fillsFromFarEnd();
        // Takes every card to be as long as the first stored one.
        whole.card = lengthOf(*m_items.front());
        // From here on, before and after follow the order of the cards, not left and right, so the
        // arithmetic below is the same for both fill directions.
        whole.before = firstAtRight ? reachRight : reachLeft;
        whole.after = firstAtRight ? reachLeft : reachRight;
        const float width = static_cast<float>(Width());
        const auto fit = [&](float room) {
            return whole.card > 0 ? static_cast<int>(std::floor((room + kRowSlack) / whole.card)) : 0;
        };
        // At either end one arrow is hidden, so its room counts for cards. In a row 500 wide with
        // cards of 100 and arrows of 50, 450 is left at the ends and 400 between: 4 cards each
        // time.
        whole.atFirst = fit(width - whole.after);
        whole.between = fit(width - whole.before - whole.after);
        whole.atLast = fit(width - whole.before);
        // The scroll at which the last cards stand right after the arrow before them. Ten cards in
        // that row give (10 - 4) * 100 - 50 = 550.
        const float last = static_cast<float>(Count() - whole.atLast) * whole.card - whole.before;
        // Needs room for at least one whole card between the arrows; otherwise the row scrolls
        // freely over its whole width.
        whole.on = whole.between >= 1 && last > kEdgeSlack;
        // Lengthens the content so that the row can scroll that far: 500 + 550 - 1000 adds 50.
        if (whole.on) whole.pad = std::max(0.0f, width + last - itemsLength());
    }
    if (!(whole == m_whole)) {
        // The first card in sight stays the first in sight.
        const int first = m_whole.on && m_whole.card > 0
                              ? static_cast<int>(std::round((scrolled() + m_whole.before) / m_whole.card))
                              : 0;
        const bool wasWhole = m_whole.on;
        // Stored before anything moves. Moving the view can lead back here through
        // scrollViewDidScroll, and the nested call must find the values equal, or it would lay the
        // row again and again.
        m_whole = whole;
        _setContentLength();
        _updateItemPos();
        if (m_whole.on) {
            showOffset(offsetAt(restingNear(wasWhole ? static_cast<float>(first) * m_whole.card - m_whole.before : 0)),
                       false);
        } else if (wasWhole) {
            showOffset(GetViewFirstOffset(), false);
        }
    }
    // What shows of the cards at the row's scroll now.
    float left = 0, right = 0;
    if (m_whole.on) {
        const float width = static_cast<float>(Width());
        const auto [from, to] = shownAt(scrolled());
        // shownAt measures from the end where the row starts; a row that starts at the right has
        // its two sides swapped.
        left = fillsFromFarEnd() ? width - to : from;
        right = fillsFromFarEnd() ? from : width - to;
    }
    // This runs on every scroll, so the clipping and the touch area are set again only when they
    // change.
    if (left == m_cardsLeft && right == m_cardsRight) return;
    m_cardsLeft = left;
    m_cardsRight = right;
    // When nothing is to be cut off, an empty rectangle is passed instead of the full one. The
    // least width of 1 keeps a cut window from ending up with no width.
    const engine::Rect shown = left == 0 && right == 0
                                   ? engine::Rect()
                                   : engine::Rect(left, 0, std::max(1.0f, static_cast<float>(Width()) - left - right),
                                                  static_cast<float>(Height()));
    m_view->setShownPart(shown);
    // Touches are limited to the part that shows, so that a card hidden under an arrow cannot be
    // tapped.
    m_container->D_Control::setRectTouch(shown);
}

// The arrow on the left points left, whichever of its ends the row starts at. It stands beside the row where the
// row's frame leaves it room, else at the row's edge, where the row shows nothing of its cards while it is shown.
void D_ListBox::_placeOwnHints() {
    const float width = static_cast<float>(m_ownBefore->Width()), height = static_cast<float>(m_ownBefore->Height());
    const float middle = (static_cast<float>(Height()) - height) / 2;
    const float gap = kHintGap * D_UI::Instance()->GetScale();
    const bool firstAtRight = fillsFromFarEnd();
    for (D_Control* hint : {m_ownBefore, m_ownAfter}) {
        // The arrow before the cards stands where the row starts, the other one opposite: in a row
        // that starts at the right, the arrow before is on the right.
        const bool atRight = (hint == m_ownBefore) == firstAtRight;
        const float besideX = atRight ? static_cast<float>(Width()) + gap : -gap - width;
        engine::Point at{besideX, middle};
        if (!_hasRoomBeside(atRight)) at = {atRight ? static_cast<float>(Width()) - width : 0.0f, middle};
        hint->setPosition(at);
        D_Image* arrow = nullptr;
        for (engine::Node* child : hint->getChildren()) {
            auto* image = dynamic_cast<D_Image*>(child);
            if (image && image->GetName() == "Img") arrow = image;
        }
        const char* look = atRight ? kHintRightward : kHintLeftward;
        // Sets the picture only if the side has changed, as this runs with every scroll.
        if (arrow && arrow->GetImage().name != look) arrow->SetImage(look);
    }
}

void D_ListBox::_stepFromHint(D_Control* hint) {
    StepItems(hint->getTag());
}

void D_ListBox::GotoFirstItem(bool animated) {
    showOffset(GetViewFirstOffset(), animated);
}

void D_ListBox::GotoLastItem(bool animated) {
    showOffset(GetViewLastOffset(), animated);
}

void D_ListBox::setDirection(Direction direction) {
    m_view->setDirection(direction);
}

void D_ListBox::SetScrollEnabled(bool enabled) {
    // A list that was disabled stays locked, even when its content grows long enough to scroll.
    if (m_bEnabled) applyScrollEnabled(enabled);
}

void D_ListBox::applyScrollEnabled(bool enabled) {
    m_container->SetEnabled(enabled);
    m_view->setTouchEnabled(enabled);
}

// The storage indices of the first and the last item in view.
std::pair<int, int> D_ListBox::window() const {
    // Everything is in view. An empty list gives 0 and -1, a range that holds no index.
    if (!_isOutsideCell()) return {0, Count() - 1};
    // The content moves against the offset. With items of 100, a view of 250 and an offset of
    // -120, the view covers 120 to 370 and the result is items 1 to 3.
    const float lowEdge = -along(GetViewOffset());
    const float highEdge = lowEdge + along(m_view->getViewSize());
    const auto farEdge = [this](int index) { return along(m_items[index]->getPosition()) + lengthOf(*m_items[index]); };
    int first = 0;
    while (first < Count() - 1 && farEdge(first) <= lowEdge) ++first;
    int last = first;
    while (last < Count() - 1 && farEdge(last) < highEdge) ++last;
    return {first, last};
}

void D_ListBox::scrollViewDidScroll(engine::ScrollView*) {
    const auto [first, last] = window();
    // Only the items in view keep their textures shown; all others are switched off, including
    // those just scrolled out.
    for (int index = 0; index < Count(); ++index) m_items[index]->SetShowTextured(index >= first && index <= last);
    _updateMoreHints();
}

// ---- As a control

void D_ListBox::AppendEvent(D_UI_EvtType kind, const D_Callback& callback) {
    m_events.append(kind, callback);
}

D_ListBox* D_ListBox::Clone() {
    auto* copy = engine::make<D_ListBox>(Width(), Height(), getDirection());
    // The copy takes over the size, direction, fill order and templates. Items, callbacks, arrows
    // and the text for an empty list are not copied.
    copy->m_fillsUpward = m_fillsUpward;
    copy->m_fillsLeftward = m_fillsLeftward;
    for (const auto& [name, source] : m_templates) {
        auto* canvas = engine::make<D_Canvas>(source->Width(), source->Height());
        // The name comes first, because AddTemplate files the canvas under it.
        canvas->SetName(name);
        copy->AddTemplate(canvas);
        canvas->SetBackground(source->GetBackgoundImgType(), source->GetBackgroundFile());
        _appendSub(*canvas, *source);
    }
    return copy;
}

bool D_ListBox::SetCanvas(D_Canvas* canvas) {
    return D_Control::SetCanvas(canvas) && m_container->SetCanvas(canvas);
}

void D_ListBox::forgetCanvas() {
    D_Control::forgetCanvas();
    m_container->forgetCanvas();
}

void D_ListBox::SetEnabled(bool enabled) {
    m_bEnabled = enabled;
    applyScrollEnabled(enabled);
}

void D_ListBox::SetEvtPriority(int priority) {
    // Lower numbers are asked first, so a caller can move the list forward but never behind kList.
    D_Control::SetEvtPriority(std::min(priority, TouchPriority::kList));
}

void D_ListBox::setRectTouch(const engine::Rect& rect) {
    D_Control::setRectTouch(rect);
    m_container->setRectTouch(rect);
}

void D_ListBox::setVisible(bool visible) {
    m_container->setVisible(visible);
    m_view->setVisible(visible);
    D_Control::setVisible(visible);
}

void D_ListBox::ResetSize(int width, int height) {
    D_Control::ResetSize(width, height);
    m_container->ResetSize(width, height);
    m_view->setViewSize({width, height});
    // No real card has this length, so the comparison in _fitCardsWindow is bound to find a
    // difference. A row of whole cards goes back to its first card by this.
    m_whole.card = -1;  // the row is laid again for its new width
    _updateContainerSize();
    _updateItemPos();
    // Called by hand, since the new size can bring other items into view without any scrolling.
    scrollViewDidScroll(m_view);
}

void D_ListBox::ReflashFont() {
    for (D_Canvas* item : m_items) item->ReflashFont();
}

void D_ListBox::releaseTexture() {
    if (!g_TextureAutoRelease) return;
    for (D_Canvas* item : m_items) item->releaseTexture();
    D_Control::releaseTexture();
}

void D_ListBox::reloadTexture() {
    // Textures of a list that cannot be seen are not loaded.
    if (!IsVisibleEx()) return;
    D_Control::reloadTexture();
    for (D_Canvas* item : m_items) item->reloadTexture();
}

// ---- Touches

void D_ListBox::onEnter() {
    // Set before the base class's onEnter, which is to find them in place. An earlier change to
    // either flag is lost each time the list enters the scene.
    m_bTouchEnable = true;
    m_bSwallowTouches = false;
    D_Control::onEnter();
}

bool D_ListBox::onTouchBegan(const Touch& touch) {
    if (!m_bTouchEnable || !IsVisibleEx()) return false;
    m_dragged = false;
    m_touchStart = touch.location;
    if (!_isCanTouchBegan(touch)) return false;
    m_clicked = true;
    // With scrolling off the list still takes the touch, so that a short list can be clicked.
    // Otherwise the scroll view decides.
    return !m_view->isTouchEnabled() || m_view->onTouchBegan(touch);
}

void D_ListBox::onTouchMoved(const Touch& touch) {
    // Only movement along the list's axis counts: in a vertical list, 31 upward makes a drag and
    // 31 sideways does not. Once dragged, the touch is no longer a click, even if the finger
    // returns.
    if (std::abs(along(touch.location - m_touchStart)) > kDragDistance) {
        m_dragged = true;
        m_clicked = false;
    }
    if (m_view->isTouchEnabled()) m_view->onTouchMoved(touch);
}

void D_ListBox::onTouchEnded(const Touch& touch) {
    if (m_view->isTouchEnabled()) m_view->onTouchEnded(touch);
    _touchUpEvt();
}

void D_ListBox::onTouchCancelled(const Touch& touch) {
    m_clicked = false;
    if (m_view->isTouchEnabled()) m_view->onTouchCancelled(touch);
}

bool D_ListBox::onWheel(Point location, float notches) {
    // A list that cannot scroll or be seen, or that the pointer is not over, leaves the wheel to
    // others.
    if (!m_view->isTouchEnabled() || !IsVisibleEx() || !IsTouchInRectEx({.location = location})) return false;
    return m_view->onWheel(location, notches);
}
