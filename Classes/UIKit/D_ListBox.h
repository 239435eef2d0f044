// A scrolling list of canvases copied from templates. Removed items are pooled and come back, children and all, for
// the next append; only the items in view make textures.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/ScrollView.h"
#include "UIKit/D_Canvas.h"

class D_Label;

class D_ListBox : public D_Control, public engine::ScrollViewDelegate {
public:
    using Direction = engine::ScrollView::Direction;
    using Templates = std::map<std::string, engine::Ref<D_Canvas>>;
    using Items = std::vector<D_Canvas*>;

    D_ListBox(int width, int height, Direction direction);
    ~D_ListBox() override;

    // The innermost list that holds the node, or null.
    static D_ListBox* Around(const engine::Node* node);

    // Under the canvas's name; most lists have one template, with the empty name.
    void AddTemplate(D_Canvas* canvas);
    D_Canvas* GetTemplate(const std::string& name = "") const;

    // ---- Items. An index counts from the first appended.

    // Null for an unknown template. Every append scrolls to the first item, whatever the flag.
    D_Canvas* Append(bool scrollToFirst = true, const std::string& templateName = "");
    // Replaces the items, then shows `offset` if it is to be kept and the first item otherwise.
    bool Build(int count, bool keepOffset = false, engine::Point offset = {}, const std::string& templateName = "");
    void Remove(int index);
    void Remove(D_Canvas* item) { Remove(GetItemPos(item)); }
    void RemoveAll();
    int Count() const { return static_cast<int>(m_items.size()); }
    D_Canvas* Data(int index) const;
    // A line that the list shows in its middle while it holds no item, so that an empty list says why; an empty text
    // shows nothing. In the parchment's small print, or light on a list that lies on a dark panel.
    void SetEmptyText(const std::string& text, bool onDark = false);
    const D_Label* GetEmptyLine() const { return m_emptyLine; }
    // -1 for anything that is not an item.
    int GetItemPos(const engine::Node* item) const;
    // By place: from the bottom, or from the left.
    const Items& GetItems() const { return m_items; }

    Templates::const_iterator GetTemplateBegin() const { return m_templates.begin(); }
    Templates::const_iterator GetTemplateEnd() const { return m_templates.end(); }
    Items::const_iterator GetDataItemBegin() const { return m_items.begin(); }
    Items::const_iterator GetDataItemEnd() const { return m_items.end(); }
    Items::const_iterator GetFreeItemBegin() const { return m_freeItems.begin(); }
    Items::const_iterator GetFreeItemEnd() const { return m_freeItems.end(); }

    // ---- Scrolling

    void setDirection(Direction direction);
    Direction getDirection() const { return m_view->getDirection(); }
    // Reversed, the first item is at the bottom, or at the right. Set before filling.
    void SetVFillOrder(bool reversed) { m_fillsUpward = reversed; }
    void SetHFillOrder(bool reversed) { m_fillsLeftward = reversed; }
    // Lasts until the items next change.
    void SetScrollEnabled(bool enabled);
    void SetClippingToBounds(bool clips) { m_view->setClippingToBounds(clips); }
    bool IsClippingToBounds() const { return m_view->isClippingToBounds(); }

    engine::Point GetViewOffset() const { return m_view->getContentOffset(); }
    engine::Point GetViewMinOffset() const;
    engine::Point GetViewMaxOffset() const;
    engine::Point GetViewFirstOffset() const;
    engine::Point GetViewLastOffset() const;
    // Never animated.
    void AdjustViewOffset(engine::Point offset, bool animated = false);
    // Brings the item to the bottom or left edge, as far as the list can scroll.
    void AdjustViewAtPos(int index, bool animated = false);
    // Scrolls the least that shows the whole item, and not at all while it is wholly in view: a list opened on its
    // chosen row keeps its first rows where they fit.
    void BringIntoView(int index, bool animated = false);
    // A drag or a fling ends with an item whole at the list's first edge, as far as the list can scroll; items are
    // taken to be as long as the first.
    void SetRestsOnItems(bool rests) { m_restsOnItems = rests; }
    // Items lie past the list's edge on the side of its first item, or on the side of its last.
    bool HasMoreBefore() const;
    bool HasMoreAfter() const;
    // Moves by whole items, toward the last for a positive count and toward the first for a negative one, as far as
    // the list can scroll.
    void StepItems(int items);
    // Controls that the list shows while items lie past its edge on the side of its first item, and of its last.
    // Without them a row (a horizontal list) shows arrows of its own at its edges, which step one item a tap, so that
    // a card cut by the row's edge reads as more; a screen with arrows of its own next to the row turns them off.
    // Where a shown arrow stands over the row's edge, the row shows nothing of its cards beneath it: the arrow stands
    // beside what shows of the cards, never over a whole card.
    void SetMoreHints(D_Control* before, D_Control* after);
    void SetOwnMoreHints(bool shown);
    // Places the row's arrows again, beside the row where the window now leaves them room: for a screen that shows or
    // hides what lies beside the row after filling it.
    void RefreshMoreHints();
    // What tells of items past the edge on the side of the first item, or of the last: the screen's control, else
    // the list's own arrow once made; null when nothing does.
    const D_Control* GetMoreHint(bool before) const;
    // Where the row shows its cards, in world coordinates: the whole list, or the part of it between its arrows.
    engine::Rect GetCardsWindow() const;
    void GotoFirstItem(bool animated = false);
    void GotoLastItem(bool animated = false);

    // The latest touch on the list was a tap; the latest touch was a drag; a finger holds the list now.
    bool IsClicked() const { return m_clicked; }
    bool IsDragged() const { return m_dragged; }
    bool IsMoved() const { return m_view->isDragging(); }

    using D_Control::AppendEvent;
    void AppendEvent(D_UI_EvtType kind, const D_Callback& callback) override;
    D_ListBox* Clone() override;
    bool SetCanvas(D_Canvas* canvas) override;
    void forgetCanvas() override;
    void SetEnabled(bool enabled) override;
    void SetEvtPriority(int priority) override;
    void setRectTouch(const engine::Rect& rect) override;
    void setVisible(bool visible) override;
    void ResetSize(int width, int height) override;
    void ReflashFont() override;
    void releaseTexture() override;
    void reloadTexture() override;

    void scrollViewDidScroll(engine::ScrollView* view) override;
    engine::Point scrollViewRestingOffset(engine::ScrollView* view, engine::Point offset) override;
    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    bool onWheel(engine::Point location, float notches) override;

private:
    struct MadeItem {
        engine::Ref<D_Canvas> item;
        engine::Ref<D_Canvas> source;
    };

    bool isVertical() const { return getDirection() == Direction::Vertical; }
    // The first item lies at the top or at the right, so new ones go to the front of the storage.
    bool fillsFromFarEnd() const { return isVertical() ? !m_fillsUpward : m_fillsLeftward; }
    float along(engine::Point point) const { return isVertical() ? point.y : point.x; }
    float along(engine::Size size) const { return isVertical() ? size.height : size.width; }
    float lengthOf(const D_Canvas& item) const;
    float itemsLength() const;
    // The items are longer than the list.
    bool overflows() const;
    // A row of whole cards, along it from the edge of its first card: how far it is scrolled toward its last cards,
    // at an offset and now, and at most; the offset of a scroll; where it rests; what it shows of its cards at a scroll
    // (from and to); whether it shows a card whole there.
    float towardLast() const;
    float scrolledAt(engine::Point offset) const;
    float scrolled() const;
    float lastScroll() const;
    engine::Point offsetAt(float scroll) const;
    std::vector<float> restings() const;
    float restingNear(float scroll) const;
    std::pair<float, float> shownAt(float scroll) const;
    bool cardShownAt(float scroll, int index) const;
    engine::Point onAxis(float distance) const;
    engine::Point farEndOffset() const;
    engine::Point clampedOffset(engine::Point offset) const;
    int switchIndexOrder(int index) const;

    D_Canvas* _appendItem(bool scrollToFirst, D_Canvas& source);
    // Gives an item copies of the template's controls, textures off and with their touch-down and click callbacks.
    static void _appendSub(D_Canvas& item, const D_Canvas& source);
    D_Canvas* takeItem(D_Canvas& source);
    void recycle(D_Canvas& item);
    void _updateItemPos();
    void _updateContainerSize();
    void _setContentLength();
    void _updateEmptyLine();
    void _updateMoreHints();
    void _makeOwnHints();
    // Whether an arrow can stand beside the row, clear of the window's other controls, instead of over its edge.
    bool _hasRoomBeside(bool atRight) const;
    void _placeOwnHints();
    // How far the arrows, the screen's or the list's own at its edges, reach over the row from its left and right edges
    // where they stand over it, whether shown or not.
    std::pair<float, float> _hintsReach() const;
    void _fitCardsWindow();
    void _stepFromHint(D_Control* hint);
    bool _isOutsideCell() const;
    std::pair<int, int> window() const;
    void showOffset(engine::Point offset, bool animated);
    void applyScrollEnabled(bool enabled);

    Templates m_templates;
    std::map<const D_Canvas*, MadeItem> m_madeItems;
    Items m_items;
    Items m_freeItems;
    D_Canvas* m_container;  // the items' canvas, for visibility and hit tests
    D_Label* m_emptyLine = nullptr;
    std::string m_emptyText;
    engine::ScrollView* m_view;
    engine::Point m_touchStart;
    bool m_dragged = false;
    bool m_restsOnItems = false;
    D_Control* m_moreBefore = nullptr;  // children of the list's screen, which outlives them
    D_Control* m_moreAfter = nullptr;
    bool m_ownHints = true;
    D_Control* m_ownBefore = nullptr;  // children of the list
    D_Control* m_ownAfter = nullptr;
    // How a row that holds more cards than it shows lays them whole: a card's length, the room that its arrows keep
    // over the row on the side of its first card and of its last, the whole cards it shows at its first cards, between
    // its arrows and at its last, and the empty length after its cards that lets it rest with its last ones whole.
    struct WholeCards {
        bool on = false;
        float card = 0, before = 0, after = 0;
        int atFirst = 0, between = 0, atLast = 0;
        float pad = 0;
        bool operator==(const WholeCards&) const = default;
    };
    WholeCards m_whole;
    float m_cardsLeft = 0, m_cardsRight = 0;  // what shows of the cards, short of the row's edges by these lengths
    bool m_clicked = false;
    bool m_fillsUpward = false;
    bool m_fillsLeftward = false;
};
