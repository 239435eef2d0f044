// A scrolling list of equal items that tells its owner which are in sight, so that it can fill them lazily.
#pragma once

#include <vector>

#include "Engine/ScrollView.h"
#include "UIKit/D_Canvas.h"

enum class D_TableViewVFillOrder { TopDown = 0, BottomUp = 1 };
enum class D_TableViewHFillOrder { LeftToRight = 0, RightToLeft = 1 };

class D_TableView : public engine::ScrollView, public engine::ScrollViewDelegate {
public:
    static constexpr int kNoItem = -1;

    bool InitWithViewSize(engine::Size size);
    // Accepted once.
    bool SetItemSize(engine::Size size);
    bool SetItemSize(float width, float height) { return SetItemSize({width, height}); }

    // Null until there is an item size.
    D_Canvas* AppendItem(bool resetOffset);
    // Appends a removed item again; null when there is none.
    D_Canvas* GetFreeItem();
    D_Canvas* GetItem(int index) const;
    int GetItemIndex(const D_Canvas* item) const;
    int Count() const { return static_cast<int>(m_items.size()); }
    void RemoveItem(int index);
    void RemoveAllItem();
    void reloadData();
    void ReflashOffset(bool resetOffset);
    void AdjustViewAtIndex(int index, bool animated);

    // `ItemAppended` reports an item in sight, again at each scroll, and `ItemRemoved` one out of sight.
    template <class Target, class Method>
    void AppendEvent(D_UI_EvtType kind, Target* target, Method method) {
        AppendEvent(kind, D_Callback(target, method));
    }
    void AppendEvent(D_UI_EvtType kind, const D_Callback& callback);
    // The last touch ended as a tap.
    bool IsTouched() const { return m_touched; }
    int GetSelected() const { return m_selected; }
    int GetPreviousSelected() const { return m_previousSelected; }

    void SetTableViewHFillOrder(D_TableViewHFillOrder order);
    void SetTableViewVFillOrder(D_TableViewVFillOrder order);
    void SetScrollEnabled(bool enabled) { m_scrollEnabled = enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    void SetCanvas(D_Canvas* canvas) { m_canvas = canvas; }
    void ReflashFont();
    void releaseTexture();
    void reloadTexture();

    void setVisible(bool visible) override;
    engine::Point minContainerOffset() const override;
    engine::Point maxContainerOffset() const override;
    void scrollViewDidScroll(ScrollView* view) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    void registerWithTouchDispatcher() override;

private:
    bool isVertical() const { return getDirection() == Direction::Vertical; }
    bool fillsFromFarEnd() const;
    float along(engine::Size size) const { return isVertical() ? size.height : size.width; }
    engine::Point onAxis(float distance) const;
    // The view's length minus the content's: negative when there is something to scroll.
    float slack() const;
    engine::Point firstItemOffset() const;
    engine::Point _offsetFromIndex(int index) const;
    int _indexFromOffset(engine::Point point) const;
    int indexUnder(const engine::Touch& touch) const;
    bool acceptsTouch(const engine::Touch& touch) const;
    void updateContentSize();
    void showItemsAt(engine::Point offset);
    void bringIntoSight(int index);
    void takeOutOfSight(D_Canvas& item);
    void takeAllOutOfSight();

    engine::Size m_itemSize;
    std::vector<engine::Ref<D_Canvas>> m_items;
    std::vector<engine::Ref<D_Canvas>> m_freeItems;
    D_EventTable m_events;
    D_Canvas* m_canvas = nullptr;
    D_TableViewVFillOrder m_verticalOrder = D_TableViewVFillOrder::TopDown;
    D_TableViewHFillOrder m_horizontalOrder = D_TableViewHFillOrder::LeftToRight;
    int m_selected = kNoItem;
    int m_previousSelected = kNoItem;
    int m_touchBeganIndex = kNoItem;
    bool m_touched = false;
    bool m_tapPossible = false;
    bool m_enabled = true;
    bool m_scrollEnabled = true;
};
