// The bag: the items the player holds, by group, the chosen item's details and what can be done with it, and one
// pop-up to sell or use several at once, to open several packs and to choose a new name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Geometry.h"
#include "UIKit/FormBase.h"

class D_ItemCanvas;

// -1 holds every item, the others an item group (4 also the group 7).
enum class E_BagFrameTab { NotShown = -2, All = -1, Books = 0, Packs = 2, Runes = 3, Cards = 4 };

struct SortItemInfo {
    uint16_t itemId = 0;
    uint16_t count = 0;
    int kind = -1;  // the item's ItemType; -1 without a record
};

// The count after the minus button has been held for one more repetition: big steps while the count is large.
int BagCountAfterHeldMinus(int count);

class BagFrame : public FormBase {
public:
    static BagFrame* Instance();
    static BagFrame* m_pThis;

    BagFrame();

    // Opens on the tab of every item; a true `scrollToEnd` shows the last row.
    void goShow(int scrollToEnd);
    // Shows the bag as it was, after a change of what it holds.
    void newShow();
    // Lists the current tab again, while shown.
    void updateShow();
    void ChangeTab(E_BagFrameTab tab);

    void Close(bool animate = true) override;
    void ShowFrame(int = 0) override;
    bool onBackMenuClick() override;

    // The items of a tab, as the bag lists them: by kind, records missing last, then by id.
    static std::vector<SortItemInfo> calcOneTypeItem(E_BagFrameTab tab, bool sort = true);

    E_BagFrameTab GetTab() const { return m_tab; }
    uint16_t GetSelectedItem() const { return m_selected; }

private:
    enum class PopMode { Sell = 0, Use = 1, OpenPacks = 2 };

    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _closeClickEvt(D_Control* sender) override;
    void _doClose() override;

    void _tabClick(D_Control* sender);
    void selectOneTypeItem(bool keepOffset);
    void _fillRow(class Controls row, int index);
    void _cellClick(D_Control* sender);
    void _lockClick();
    void _select(uint16_t itemId);
    void _confirmSelectItem();
    void _autoSetSelectItem();
    void showHaveNewTab();
    void hideHaveNewTab(E_BagFrameTab tab);
    void _markTab(E_BagFrameTab tab);

    void _doGoUp();
    void _useElsewhere(const struct T_ItemInfo& item);
    // The hero that the talent screens open on from here; 0 when no hero can fight.
    static int _getDefaultHeroID();
    void _doSellUp();
    void _openPop(PopMode mode);
    void _openUsePop();
    void _openGiftPop();
    void _openRenamePop();
    void _closePop();
    bool _popShown() const;
    int _popMaximum() const;
    void _updateItemSold();
    void _minusClick();
    void _minusHeld();
    void _plusClick();
    void _plusHeld();
    void _toMaxClick();
    void _confirmClick();
    void _openOnceClick();
    void _openMultClick(D_Control* sender);
    void _renameClick();

    E_BagFrameTab m_tab = E_BagFrameTab::NotShown;
    uint16_t m_selected = 0;
    int m_selectedKind = -1;
    std::vector<SortItemInfo> m_items;
    std::vector<uint16_t> m_newItems[4];  // of the group tabs, in tab order
    int m_count = 1;
    PopMode m_mode = PopMode::Sell;
    engine::Point m_offset{-1, 0};  // x -1: from the top
    bool m_scrollToEnd = false;
    std::string m_lastName;
};
