/*
 * Shows the player's bag as a tabbed grid of item cells with a details pane, and lets the selected
 * item be sold, used, opened in numbers or followed to the screen where it is used. A tab change
 * or refresh rebuilds m_items through calcOneTypeItem, fills the grid from it and ends in
 * _confirmSelectItem, which draws the pane for m_selected. The pane's two buttons start from that
 * same selection; selling and using in numbers go through one shared pop-up, whose m_mode and
 * m_count decide what is sent when it is confirmed. The item's record is looked up anew at each
 * step, since the item may have run out meanwhile.
 */
#include "UI/City/BagFrame.h"
#include "Data/Records/Building.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <ranges>

#include "App/Format.h"
#include "App/Globals.h"
#include "Data/Lookup.h"
#include "Data/Records/Equipment.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Item.h"
#include "Data/StaticDB.h"
#include "Model/CItemMgr.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/Messages/ItemRules.h"
#include "Net/Messages/Role.h"
#include "Net/Messages/TypedTexts.h"
#include "Net/NetCenter/Role.h"
#include "UI/Battle/DefensiveBattleFrame.h"
#include "UI/Battle/DungenMainFrame.h"
#include "UI/Battle/HeroBattleFrame.h"
#include "UI/Battle/TeamDefendFrame.h"
#include "UI/Battle/TeamDungeonFrame.h"
#include "UI/Guild/ConsortiaActivityFrame.h"
#include "UI/Hero/ComposeHeroPosyFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/HeroSelectFrame.h"
#include "UI/Hero/HeroTalentRefreshFrame.h"
#include "UI/Hero/HeroTalentUpgradeFrame.h"
#include "UI/Hero/HeroViewerFrame.h"
#include "UI/Shop/RewardTaskFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_EditBox.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/Pictures.h"
#include "UIKit/PopIn.h"
#include "UIKit/WayLook.h"

namespace {

constexpr TextId kTitle{40061};
constexpr TextId kNothingYet{174643};
constexpr TextId kTabLabels[] = {42022, 42023, 42024, 41115, 60123};
constexpr TextId kEmptyTab{34548};
constexpr TextId kSellsFor{42027};
constexpr TextId kSell{42083};
constexpr TextId kSellTitle{42087};
constexpr TextId kUseTitle{40602};
constexpr TextId kUseButton{40602};
constexpr TextId kUnusable{40060};
constexpr TextId kUsedIn{175582};
constexpr TextId kCompose{34406};
constexpr TextId kStackLimit{42061};
constexpr TextId kYouGet{42086};
constexpr TextId kOk{1};
constexpr TextId kRenameTitle{70};
constexpr TextId kRenamePrompt{902};
constexpr TextId kSameName{901};
constexpr TextId kOpenOne{34612};
constexpr TextId kOpenSeveral{34613};
constexpr TextId kBountyCoolingDown{42021};
constexpr TextId kMost{173940};

// The order matters: a tab's index here also picks its button and its label, and for the tabs
// after the first, index - 1 is the place of its list in m_newItems. A new tab needs an entry in
// all three arrays and a case in NewListOf.
constexpr E_BagFrameTab kTabs[] = {E_BagFrameTab::All, E_BagFrameTab::Books, E_BagFrameTab::Packs, E_BagFrameTab::Runes,
                                   E_BagFrameTab::Cards};
constexpr const char* kTabButtons[] = {"CanvasTab_1", "CanvasTab_2", "CanvasTab_3", "CanvasTab_4", "CanvasTab_5"};
constexpr const char* kRowCells[] = {"CanvasItem_1", "CanvasItem_2", "CanvasItem_3", "CanvasItem_4"};
constexpr int kCellsARow = std::ssize(kRowCells);
static_assert(std::size(kTabButtons) == std::size(kTabs) && std::size(kTabLabels) == std::size(kTabs));
constexpr int kItemCellFlags = 15;
constexpr int kPopCellFlags = 7;
// A second item group that the Cards tab takes beside its own.
constexpr int kCardsGroupAlso = 7;
constexpr int kRuneGroup = 3;
// An item of kind 108 has its hero's id above this base: item 30012 leads to hero 12.
constexpr int kFragmentBase = 30000;
// Tags of cells that hold no item. They are negative so that _cellClick, which takes only tags
// above 0 as item ids, ignores them.
constexpr int kLockedCell = -2;
constexpr int kFreeCell = -3;
constexpr int kMostAtOnceOffered = kMostPacksAtOnce;

constexpr const char* kPop = "CanvasPop";
constexpr const char* kMain = "CanvasPop.CanvasMain";
constexpr const char* kGift = "CanvasPop.CanvasOpenGift";
constexpr const char* kName = "CanvasPop.CanvasChangeName";
constexpr const char* kInfo = "Body.InfoCanvas";
constexpr const char* kList = "Body.Grid.ListBoxItem";

// What a sale pays in, by SellType.
const std::map<int, const char*> kSaleCurrencies{
    {1, "ui/res/money.png"},     {2, "ui/res/crystal.png"},    {3, "ui/res/main/main_honor.png"},
    {4, "ui/res/hero_clip.png"}, {5, "ui/res/redCrystal.png"}, {6, "ui/res/blueCrystal.png"},
};

// What a use gives, by ItemType; other kinds describe their gain in words.
const std::map<int, const char*> kGainIcons{
    {2, "ui/res/hero_clip.png"},  {3, "ui/res/main/main_honor.png"},  {4, "ui/res/money.png"},
    {5, "ui/res/crystal.png"},    {6, "ui/res/itemshop/exploit.png"}, {7, "ui/res/cash_cangray.png"},
    {9, "ui/res/steel_clip.png"}, {60, "ui/res/blueCrystal.png"},     {61, "ui/res/redCrystal.png"},
};

// The item's "shop_unsing_limit".
enum class BagUse { Nowhere = 0, InBag = 1, Elsewhere = 2 };

// The ways that an item used elsewhere leads into, by ItemType: its button says what opens it while the way is shut.
const std::map<int, Way> kWaysOfItems{
    {51, Way::Heroes},    {65, Way::Heroes},      {66, Way::Heroes},     {56, Way::MonsterAttack},
    {57, Way::HeroTrial}, {58, Way::TeamDungeon}, {64, Way::TeamDefend}, {67, Way::BestOfThree},
};

// The places that an item used elsewhere leads into, by ItemType, each by the name that the place goes by.
const std::map<int, TextId> kPlacesOfItems{
    {0, 10002},   {1, 10002},   {51, 31360},  {65, 31360},  {66, 31360}, {52, 34013}, {53, 101900}, {54, 101900},
    {56, 132000}, {57, 132030}, {58, 146005}, {64, 154000}, {67, 34477}, {69, 36146}, {108, 40074},
};

// Null unless the item is used elsewhere, even when its kind stands in the table, so the pane and
// the tap agree on which items have a way to test.
const Way* WayOfItem(const T_ItemInfo& item) {
    if (static_cast<BagUse>(item.shop_unsing_limit) != BagUse::Elsewhere) return nullptr;
    return Find(kWaysOfItems, static_cast<int>(item.ItemType));
}

// The line over the action button spans the row of the two buttons.
constexpr WayLineLook kGoLine{.width = 298, .lines = 2, .onDark = true, .fontSize = 15, .lean = true};

// The pop-up's own shade lies over the form's controls, and the pop-up over it.
D_Control* OverPopShade(D_Control* control) {
    // One below the pop-up's own ground, which _initUI puts at kList: the lower number is asked
    // first, so a control gets its tap before the ground swallows it.
    if (control) control->SetEvtPriority(TouchPriority::kList - 1);
    return control;
}

// Tests an item's TypeId against a tab. For the group tabs the enum's value is itself the group
// number, so those values cannot be changed freely.
bool TabTakes(E_BagFrameTab tab, int group) {
    if (tab == E_BagFrameTab::All) return true;
    if (tab == E_BagFrameTab::Cards) return group == static_cast<int>(tab) || group == kCardsGroupAlso;
    return group == static_cast<int>(tab);
}

// The place of a group tab among the lists of new items; -1 for the tab of every item.
int NewListOf(E_BagFrameTab tab) {
    // Must stay in step with kTabs: showHaveNewTab reads list index - 1 for the tab at index, and
    // hideHaveNewTab goes back from a list to the button at list + 1.
    switch (tab) {
        case E_BagFrameTab::Books: return 0;
        case E_BagFrameTab::Packs: return 1;
        case E_BagFrameTab::Runes: return 2;
        case E_BagFrameTab::Cards: return 3;
        default: return -1;
    }
}

// The tab of every item is passed over, as it would take any group and hide the real answer. A
// group that no other tab takes gives -1, and its new items then count on no badge.
int NewListOfGroup(int group) {
    for (const E_BagFrameTab tab : kTabs)
        if (tab != E_BagFrameTab::All && TabTakes(tab, group)) return NewListOf(tab);
    return -1;
}

const char* TabPath(int index) {
    return kTabButtons[index];
}

// Only a text with a "%d" is formatted, with the value's digits grouped; any other text is
// returned as it stands, and the value is dropped.
std::string DescriptionOf(const T_ItemInfo& item, int64_t value) {
    const std::string& text = GetTextInfo(item.TextId);
    return text.find("%d") != std::string::npos ? Format(text, Grouped{value}) : text;
}

// Null both for an item no longer held and for one without a record, so the callers need one test
// before they draw or act on the selection.
const T_ItemInfo* HeldRecord(uint16_t itemId) {
    return CItemMgr::Instance()->GetItemNumByID(itemId) > 0 ? CItemMgr::GetItemDBInfo(itemId) : nullptr;
}

}  // namespace

// One step of holding the minus button; the step is chosen by the count before it. So 600 goes to
// 550, 500 to 480, 101 to 81 and 100 to 95, while 3 would fall to -2 and is kept at 1.
int BagCountAfterHeldMinus(int count) {
    const int step = count > 500 ? 50 : count <= 100 ? 5 : 20;
    return std::max(count - step, 1);
}

// Collects the held items that a tab takes. Callers that only ask whether the tab is empty pass
// false for `sort` and save the ordering.
std::vector<SortItemInfo> BagFrame::calcOneTypeItem(E_BagFrameTab tab, bool sort) {
    std::vector<SortItemInfo> items;
    for (const auto& [itemId, held] : CItemMgr::Instance()->GetItems()) {
        if (held.count == 0) continue;
        const T_ItemInfo* record = CItemMgr::GetItemDBInfo(itemId);
        if (record && !TabTakes(tab, record->TypeId)) continue;
        // An item without a record has no group to test, so it is listed under the tab of every
        // item alone, with the kind -1.
        if (!record && tab != E_BagFrameTab::All) continue;
        items.push_back({itemId, held.count, record ? record->ItemType : -1});
    }
    if (!sort) return items;
    std::ranges::sort(items, [](const SortItemInfo& a, const SortItemInfo& b) {
        // Unknown items carry the kind -1, which would sort before every real kind; testing this
        // first sends them to the end. Known items then go by kind and, within a kind, by id, so
        // the grid keeps the same order from one refill to the next.
        const bool aKnown = a.kind != -1;
        const bool bKnown = b.kind != -1;
        if (aKnown != bKnown) return aKnown;
        if (a.kind != b.kind) return a.kind < b.kind;
        return a.itemId < b.itemId;
    });
    return items;
}

BagFrame* BagFrame::m_pThis = nullptr;

BagFrame* BagFrame::Instance() {
    return GlobalFrame(m_pThis);
}

BagFrame::BagFrame() : FormBase("Bag.xml", {.centered = true, .mutex = true}) {}

// ---- Showing

void BagFrame::goShow(int scrollToEnd) {
    // Kept until the next fill of the grid, where selectOneTypeItem scrolls to the end once and
    // clears it.
    m_scrollToEnd = scrollToEnd != 0;
    m_tab = E_BagFrameTab::NotShown;
    Show();
    // Show may leave the frame closed, and then there are no controls to fill. The lists of new
    // items are built before the tab is chosen, since ChangeTab works from them.
    if (!IsShow()) return;
    showHaveNewTab();
    ChangeTab(E_BagFrameTab::All);
}

// Brings the frame up to date while keeping the tab and, if its item is still held, the selection.
// The selection is settled before the fill, which picks the first item only when none is selected;
// the new marks are cleared after it, because _fillRow reads the lists that hideHaveNewTab
// empties.
void BagFrame::newShow() {
    if (!IsShow()) Show();
    if (!IsShow()) return;
    if (m_tab == E_BagFrameTab::NotShown) m_tab = E_BagFrameTab::All;
    _autoSetSelectItem();
    showHaveNewTab();
    _markTab(m_tab);
    selectOneTypeItem(true);
    hideHaveNewTab(m_tab);
}

void BagFrame::updateShow() {
    if (IsShow()) selectOneTypeItem(true);
}

void BagFrame::ShowFrame(int value) {
    FormBase::ShowFrame(value);
    if (value == 0 && IsShow()) newShow();
}

// The pop-up goes first so that the list gets its touch back and the frame does not open again
// with the pop-up still up.
void BagFrame::Close(bool animate) {
    _closePop();
    FormBase::Close(animate);
}

// The back key peels off one layer at a time: an open pop-up takes the first press, and only the
// next one reaches the form.
bool BagFrame::onBackMenuClick() {
    if (_popShown()) {
        _closePop();
        return true;
    }
    return FormBase::onBackMenuClick();
}

void BagFrame::_initUI() {
    FormBase::_initUI();
    // Without a loaded layout there is nothing to bind.
    if (!m_pFrame) return;
    // The tag is the enum's value, not the index; _tabClick casts it straight back.
    for (int index = 0; const E_BagFrameTab tab : kTabs)
        OverShade(ui().OnClick(TabPath(index++), this, &BagFrame::_tabClick, static_cast<int>(tab)));
    const Controls info = ui().In(kInfo);
    OverShade(info.OnClick("SellCanvas", this, &BagFrame::_doSellUp));
    OverShade(info.OnClick("GoCanvas", this, &BagFrame::_doGoUp));
    OverShade(ui().OnClick("ShadeBg", this, &BagFrame::_closePop));
    const Controls pop = ui().In(kPop);
    // Its own ground takes the taps that miss its controls, which are asked before it.
    if (D_Control* ground = ui().Find(kPop)) ground->SetEvtPriority(TouchPriority::kList);
    OverPopShade(pop.OnClick("CloseImg", this, &BagFrame::_closePop));
    const Controls main = ui().In(kMain);
    // The plus and minus buttons answer two events each: a click moves the count by one, while
    // keeping the button pressed moves it in larger steps.
    OverPopShade(main.OnClick("minusBtn", this, &BagFrame::_minusClick));
    OverPopShade(main.On(D_UI_EvtType::KeptPressed, "minusBtn", this, &BagFrame::_minusHeld));
    OverPopShade(main.OnClick("plusBtn", this, &BagFrame::_plusClick));
    OverPopShade(main.On(D_UI_EvtType::KeptPressed, "plusBtn", this, &BagFrame::_plusHeld));
    OverPopShade(main.OnClick("tomaxBtn", this, &BagFrame::_toMaxClick));
    OverPopShade(main.OnClick("ComfirmBtn", this, &BagFrame::_confirmClick));
    OverPopShade(ui().In(kGift).OnClick("BtnOnce", this, &BagFrame::_openOnceClick));
    OverPopShade(ui().In(kGift).OnClick("BtnMult", this, &BagFrame::_openMultClick));
    OverPopShade(ui().In(kName).OnClick("CanvsOK", this, &BagFrame::_renameClick));
    if (auto* box = ui().In(kName).Find<D_EditBox>("NameEditBox")) {
        OverPopShade(box);
        // The limit comes from the size of the name field in the rename request, so that a name
        // accepted here also fits the message.
        box->setInputLimits(TypedText::kPlayerName, kFieldBytes<decltype(MSG_REQUEST_CHANGENAME::name)>);
    }
    // The first tab has no list of its own, and showHaveNewTab starts from the second, so this
    // badge is hidden once and not touched again.
    ui().In(TabPath(0)).SetVisible("NumCanvas", false);
}

void BagFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    for (int index = 0; index < std::ssize(kTabLabels); ++index)
        ui().In(TabPath(index)).SetTextId("Label", kTabLabels[index]);
    const Controls info = ui().In(kInfo);
    info.SetTextId("ShowSellLabel", kSellsFor);
    info.In("SellCanvas").SetTextId("NameLabel", kSell);
    ui().In(kPop).SetTextId("TitleLabel", kSellTitle);
    ui().In(kMain).SetTextId("ComfirmBtn.Label", kSell);
    ui().In(kMain).SetTextId("tomaxBtn.Label", kMost);
    // The amount is left empty in the phrase because it stands in a control of its own, MoneyLabel
    // or GainLabel, which changes with the count.
    ui().In(kMain).SetText("GetLabel", Format(GetTextInfo(kYouGet), ""));
    ui().In(kName).SetTextId("TxtLabel", kRenamePrompt);
    ui().In(kName).SetTextId("CanvsOK.Label", kOk);
}

void BagFrame::_initData() {
    m_count = 1;
    _closePop();
}

void BagFrame::_closeClickEvt(D_Control* sender) {
    _closePop();
    FormBase::_closeClickEvt(sender);
}

void BagFrame::_doClose() {
    // The scroll position is read before the form closes, so that the next newShow can bring the
    // grid back to it through selectOneTypeItem.
    if (const auto* list = ui().Find<D_ListBox>(kList)) m_offset = list->GetViewOffset();
    FormBase::_doClose();
}

// ---- Tabs and the grid

void BagFrame::_tabClick(D_Control* sender) {
    PlayClick();
    ChangeTab(static_cast<E_BagFrameTab>(sender->getTag()));
}

void BagFrame::ChangeTab(E_BagFrameTab tab) {
    // A group tab with nothing in it is refused before any state changes, so the current tab,
    // selection and pop-up stay as they are. The tab of every item opens even when empty.
    if (tab != E_BagFrameTab::All && calcOneTypeItem(tab, false).empty()) return Toast(kEmptyTab);
    m_tab = tab;
    m_selected = 0;
    m_selectedKind = -1;
    // An x of -1 means that no scroll position is saved; the following fills then start at the top
    // even when asked to keep the offset.
    m_offset = {-1, 0};
    _markTab(tab);
    selectOneTypeItem(false);
    // After the fill, so that the cells could still show which items are new.
    hideHaveNewTab(tab);
    _closePop();
}

void BagFrame::_markTab(E_BagFrameTab tab) {
    for (int index = 0; const E_BagFrameTab each : kTabs) {
        const Controls button = ui().In(TabPath(index++));
        const bool chosen = each == tab;
        button.SetVisible("ImgSelected", chosen);
        button.SetVisible("Img", !chosen);
        button.SetVisible("NumLabel", chosen);
    }
}

// Rebuilds the item list for the current tab, then the count on its button, the grid and the
// details pane. Nothing here asks the server; it all comes from the item manager's present state.
void BagFrame::selectOneTypeItem(bool keepOffset) {
    m_items = calcOneTypeItem(m_tab);
    CItemMgr& bag = *CItemMgr::Instance();
    const int items = static_cast<int>(m_items.size());
    const auto shown = std::ranges::find(kTabs, m_tab);
    // NotShown is not among kTabs, so before a tab is chosen there is no button to label and
    // nothing to fill.
    if (shown == std::end(kTabs)) return;
    ui().In(TabPath(static_cast<int>(shown - std::begin(kTabs))))
        .SetText("NumLabel",
                 m_tab == E_BagFrameTab::All ? Format("(%d/%d)", items, bag.GetItemGridNum()) : Format("(%d)", items));
    int cells = items;
    // Free places and the one lock cell are drawn only on the tab of every item. With 10 items, 5
    // free places and a lock that makes 16 cells.
    if (m_tab == E_BagFrameTab::All) cells += bag.GetEmptyItemGridNum() + (bag.CanUnlockItemGrid() ? 1 : 0);
    // Before the fill and the pane, so that a fresh tab opens with its first item described.
    if (m_selected == 0 && !m_items.empty()) _select(m_items.front().itemId);

    const bool fromTop = !keepOffset || m_offset.x == -1;
    // Rounded up to whole rows: 16 cells give (16 + 3) / 4 = 4 rows, and 17 give 5, the last with
    // one cell in use.
    D_ListBox* list = ui().FillList(kList, (cells + kCellsARow - 1) / kCellsARow,
                                    [&](Controls row, int index) { _fillRow(row, index); },
                                    {.keepOffset = !fromTop, .templateName = "ListRow"});
    if (list && !fromTop) list->AdjustViewOffset(m_offset);
    if (list && m_scrollToEnd) list->GotoLastItem();
    // The wish to scroll holds for one fill; later refreshes must not jump to the end again.
    m_scrollToEnd = false;
    ui().In(kInfo).SetVisible("", !m_items.empty());
    // A kind's tab emptied by use says that it holds nothing of its kind, not that the whole bag is empty.
    ui().SetTextId("Body.EmptyLabel", m_tab == E_BagFrameTab::All ? kNothingYet : kEmptyTab);
    ui().SetVisible("Body.EmptyLabel", m_items.empty());
    _confirmSelectItem();
}

// Fills one row of four cells. A cell's place in the whole grid runs through the items, then the
// free places, then the lock cell, and what is left of the last row stays blank. The counts come
// from the same calls as in selectOneTypeItem and must match them, or the row count would not fit
// the cells.
void BagFrame::_fillRow(Controls row, int index) {
    CItemMgr& bag = *CItemMgr::Instance();
    const int items = static_cast<int>(m_items.size());
    const int freeCells = m_tab == E_BagFrameTab::All ? bag.GetEmptyItemGridNum() : 0;
    const bool locked = m_tab == E_BagFrameTab::All && bag.CanUnlockItemGrid();
    const int listNumber = NewListOf(m_tab);
    for (int column = 0; column < kCellsARow; ++column) {
        // Row 2, column 3 is place 2 * 4 + 3 = 11, the twelfth cell.
        const int place = index * kCellsARow + column;
        auto* cell = row.Find<D_ItemCanvas>(kRowCells[column]);
        if (!cell) continue;
        // A cell may have been hidden and made deaf to touch by the last branch below, so each
        // fill gives both back before it decides what the cell holds.
        cell->InitUI();
        cell->setVisible(true);
        cell->SetTouchEnable(true);
        if (place < items) {
            const SortItemInfo& entry = m_items[place];
            cell->SetItem(entry.itemId, kItemCellFlags);
            cell->setTag(entry.itemId);
            // A group tab looks in its own list, filled by showHaveNewTab; the tab of every item
            // has none and asks the item manager directly.
            const bool isNew = listNumber >= 0 && std::ranges::count(m_newItems[listNumber], entry.itemId) > 0;
            cell->SetPointCanvasVisible(isNew || (listNumber < 0 && bag.GetNewItems().contains(entry.itemId)));
            OverShade(Controls(cell).OnClick("", this, &BagFrame::_cellClick, entry.itemId));
        } else if (place < items + freeCells) {
            cell->SetItem(0, kItemCellFlags);
            cell->SetIcon("ui/res/bag/noitem.png");
            OverShade(Controls(cell).OnClick("", this, &BagFrame::_cellClick, kFreeCell));
        } else if (place == items + freeCells && locked) {
            cell->SetItem(0, kItemCellFlags);
            cell->SetIcon("ui/res/bag/lock.png");
            OverShade(Controls(cell).OnClick("", this, &BagFrame::_lockClick, kLockedCell));
        } else {
            // The blank cells at the end of the last row must not take taps either.
            cell->SetInvisible();
            cell->SetTouchEnable(false);
        }
    }
}

void BagFrame::_cellClick(D_Control* sender) {
    const int tag = sender->getTag();
    // Free cells carry a negative tag and do nothing when tapped.
    if (tag <= 0) return;
    PlayClick();
    _select(static_cast<uint16_t>(tag));
    // This hides the mark on the tapped cell only. The item manager's own flag is removed in
    // hideHaveNewTab, when the tab of the item's group is opened.
    if (auto* cell = dynamic_cast<D_ItemCanvas*>(sender)) cell->SetPointCanvasVisible(false);
    _confirmSelectItem();
}

void BagFrame::_lockClick() {
    PlayClick();
    CItemMgr::Instance()->ReqUnLockItemGrid(this);
}

// The kind is remembered beside the id because _autoSetSelectItem needs it once the item is used
// up and gone from the bag.
void BagFrame::_select(uint16_t itemId) {
    m_selected = itemId;
    const T_ItemInfo* item = CItemMgr::GetItemDBInfo(itemId);
    m_selectedKind = item ? item->ItemType : -1;
}

// Draws the details pane for m_selected. Every part is first shown or hidden together, depending
// on whether the item is still held; the lines after that hide the parts that do not apply to this
// item.
void BagFrame::_confirmSelectItem() {
    const Controls info = ui().In(kInfo);
    const T_ItemInfo* item = HeldRecord(m_selected);
    for (const char* path : {"CanvasItem", "NameLabel", "MinuteLabel", "PosyCanvas", "LimitLabel", "LimitLabel2",
                             "WhereLabel", "ShowSellLabel", "SellLabel", "MoneyImage", "SellCanvas", "GoCanvas"})
        info.SetVisible(path, item != nullptr);
    if (!item) return;

    info.SetTextId("NameLabel", item->NameId);
    const bool rune = item->TypeId == kRuneGroup;
    info.SetVisible("PosyCanvas", rune);
    info.SetVisible("MinuteLabel", !rune);
    // A rune shows its attack and health in place of a description. They come from the equipment
    // level record under the item's own id, and count as 0 when there is none.
    if (rune) {
        const T_EquipmentLvlInfo* level = StaticDB::Instance()->GetEquipmentLvlInfo(item->Id);
        info.SetText("PosyCanvas.LabelAttack", Format("+%u", level ? level->Attack : 0));
        info.SetText("PosyCanvas.LabelHeart", Format("+%u", level ? level->Hp : 0));
    } else {
        info.SetText("MinuteLabel", DescriptionOf(*item, item->Data));
    }
    info.SetText("LimitLabel", Format("%s%d", GetTextInfo(kStackLimit), item->StackNum));
    info.SetVisible("LimitLabel2", item->TextId2 != 0);
    if (item->TextId2 != 0) info.SetTextId("LimitLabel2", item->TextId2);
    // The button of an item used elsewhere leads there: the line above says where.
    const TextId* place = !rune && static_cast<BagUse>(item->shop_unsing_limit) == BagUse::Elsewhere
                              ? Find(kPlacesOfItems, static_cast<int>(item->ItemType))
                              : nullptr;
    info.SetVisible("WhereLabel", place != nullptr);
    if (place) info.SetText("WhereLabel", Format(GetTextInfo(kUsedIn), GetTextInfo(*place)));
    info.SetText("SellLabel", Format("%d", Grouped{item->SellValue}));
    if (const char* const* money = Find(kSaleCurrencies, static_cast<int>(item->SellType)))
        info.SetImage("MoneyImage", *money);
    if (auto* cell = info.Find<D_ItemCanvas>("CanvasItem")) cell->SetItem(item->Id, kItemCellFlags);

    const Controls go = info.In("GoCanvas");
    const auto use = static_cast<BagUse>(item->shop_unsing_limit);
    // Caption, greying and touch are set together, as the one button serves every item and would
    // otherwise keep the look of the previous selection.
    const auto enable = [&](TextId caption, bool enabled) {
        go.SetTextId("NameLabel", caption);
        go.SetGray("BgImage", !enabled);
        if (go) go.Root()->SetTouchEnable(enabled);
    };
    // Runes are asked first: their button leads to composing, whatever their use limit says.
    if (rune)
        enable(kCompose, true);
    else if (use == BagUse::Nowhere)
        enable(kUnusable, false);
    else if (use == BagUse::InBag)
        enable(kUseButton, true);
    else if (use == BagUse::Elsewhere)
        enable(kUnusable, true);
    // An item without a way must clear the line over the button, which an earlier selection may
    // have put there.
    if (const Way* way = rune ? nullptr : WayOfItem(*item)) {
        ShowWay(go.Root(), *way, WayLine::Above, kGoLine);
    } else {
        HideWhatOpens(go.Root());
    }
}

// Finds a new selection after the selected item ran out. It takes the last item in the grid's
// order whose kind is below the vanished one: with kinds 2, 4, 4 left and 7 gone, the second 4.
// When no kind is below, the selection becomes 0 and selectOneTypeItem takes the first item.
void BagFrame::_autoSetSelectItem() {
    if (m_selected != 0 && CItemMgr::Instance()->GetItemNumByID(m_selected) > 0) return;
    const std::vector<SortItemInfo> items = calcOneTypeItem(m_tab);
    const int vanishedKind = m_selectedKind;
    uint16_t chosen = 0;
    for (const SortItemInfo& entry : items)
        if (entry.kind < vanishedKind) chosen = entry.itemId;
    m_selected = 0;
    if (chosen != 0) _select(chosen);
}

// ---- New items

void BagFrame::showHaveNewTab() {
    // Rebuilt from nothing each time, so that items whose flag is gone do not linger and none is
    // counted twice.
    for (auto& list : m_newItems) list.clear();
    for (const uint16_t itemId : CItemMgr::Instance()->GetNewItems()) {
        const T_ItemInfo* item = CItemMgr::GetItemDBInfo(itemId);
        const int list = item ? NewListOfGroup(item->TypeId) : -1;
        if (list >= 0) m_newItems[list].push_back(itemId);
    }
    // Starts at 1 because the tab of every item has no list; the tab at index owns list index - 1.
    for (int index = 1; index < std::ssize(kTabs); ++index) {
        const Controls badge = ui().In(TabPath(index)).In("NumCanvas");
        const auto count = static_cast<int>(m_newItems[index - 1].size());
        badge.SetText("NumLabel", Format("%d", count));
        badge.SetVisible("", count >= 1);
    }
}

void BagFrame::hideHaveNewTab(E_BagFrameTab tab) {
    const int list = NewListOf(tab);
    // Opening the tab of every item therefore clears no flags: the badges on the group tabs stay
    // until those tabs are opened.
    if (list < 0) return;
    ui().In(TabPath(list + 1)).SetVisible("NumCanvas", false);
    // The loop runs over this frame's own list, not over the manager's set of new items, which the
    // removal changes.
    for (const uint16_t itemId : m_newItems[list]) CItemMgr::Instance()->RemoveNewItemFlag(itemId);
    m_newItems[list].clear();
}

// ---- The action button

void BagFrame::_doGoUp() {
    PlayClick();
    const T_ItemInfo* item = HeldRecord(m_selected);
    if (!item) return;
    CItemMgr& bag = *CItemMgr::Instance();
    // For an item used in the bag the tests go from the special to the plain: a refused use is
    // explained first, then come the pop-up with a count, the one for several packs, the rename
    // box, and last a question about using a single one.
    if (static_cast<BagUse>(item->shop_unsing_limit) == BagUse::InBag) {
        if (const ItemUseError error = bag.CheckUseItemValid(item->Id); error != ItemUseError::None)
            return bag.AlertUseItemError(error, this);
        if (bag.CheckBatchUseItem(item->Id) >= 1) return _openUsePop();
        // A single pack needs no choice of number and falls through to the ordinary question
        // below.
        if (bag.GetItemNumByID(item->Id) >= 2 && bag.IsBatchOpenGift(item->Id)) return _openGiftPop();
        if (item->Id == kRenameItemId) return _openRenamePop();
        return FunctionHelp::WantToDo(FHELP_TYPE::AlertUseItem, {-1, item->Id}, this);
    }
    if (item->TypeId == kRuneGroup) return ComposeHeroPosyFrame::Instance()->Show(this);
    _useElsewhere(*item);
}

// Opens the screen that belongs to the item's kind. The item is not spent here; the kinds without
// a case do nothing.
void BagFrame::_useElsewhere(const T_ItemInfo& item) {
    Player& player = *GetMainPlayer();
    // The button said what the way waits for; the tap says the same, before any other question.
    if (const Way* way = WayOfItem(item); way && !PassOrRefuse(*way)) return;
    switch (item.ItemType) {
        case 0:
        case 1: return HeroSelectFrame::Instance()->goShow(item.ItemType);
        case 51:
        case 66:
            // With no hero fit to be shown, 0 comes back and the tap opens nothing.
            if (const int hero = _getDefaultHeroID(); hero != 0) HeroTalentRefreshFrame::Instance()->Show(hero);
            return;
        case 65: return HeroTalentUpgradeFrame::Instance()->Show();
        case 52: return DungenMainFrame::Instance()->Show();
        case 53:
            if (RewardTaskFrame::Instance()->CanUseRefreshCDCard()) return Toast(kBountyCoolingDown);
            return RewardTaskFrame::Instance()->OnMapBulletinBoardClick();
        case 54:
            if (!RewardTaskFrame::Instance()->CanUseRefreshCDCard()) return Toast(kBountyCoolingDown);
            return AlertFrame::Instance()->Show(E_AlertType::BountyRefreshCountdown,
                                                std::vector{static_cast<int>(player.GetCountdowns().rewardTaskRefresh)},
                                                this);
        case 56:
            if (!g_bMonsterAtk) return showTipInfo(g_strMonsterTime);
            return DefensiveBattleFrame::Instance()->Show();
        case 57:
            if (player.CheckName()) HeroBattleFrame::Instance()->Show();
            return;
        // The bag closes at once, without its animation, before the team screen opens.
        case 58: Close(false); return TeamDungeonFrame::Instance()->Show();
        case 64: Close(false); return TeamDefendFrame::Instance()->Show();
        case 67: player.GoToBest3Racing(); return;
        case 69: return ConsortiaActivityFrame::Instance()->Show();
        case 108:
            // The record is looked up by hero id, the item's id less the base; without one the
            // viewer stays closed. The tab is changed only after Show has given the viewer its
            // hero.
            if (const T_HeromapInfo* line = StaticDB::Instance()->GetHeromapInfoByHeroId(item.Id - kFragmentBase)) {
                HeroViewerFrame::Instance()->Show(line->FirstId, this);
                HeroViewerFrame::Instance()->ChangeTab(1);
            }
            return;
        default: return;
    }
}

// The hero that SortHero puts first among those that have a record and are not marked UnFight; 0
// when there are none. Only the smallest is sought, so the list is never fully sorted.
int BagFrame::_getDefaultHeroID() {
    std::vector<Hero*> heroes;
    for (Hero* hero : std::views::values(GetMainPlayer()->GetHeroes()))
        if (hero->GetHeroInfo() && !hero->GetHeroInfo()->UnFight) heroes.push_back(hero);
    if (heroes.empty()) return 0;
    return static_cast<int>(std::ranges::min(heroes, SortHero)->GetID());
}

// ---- The pop-up

bool BagFrame::_popShown() const {
    // The control's visibility is the only record of the pop-up being open; there is no separate
    // flag to keep in step.
    const D_Control* pop = ui().FindOptional(kPop);
    return pop && pop->isVisible();
}

// The common start of every pop-up: the count returns to 1, the list beneath loses its touch until
// _closePop, and the part for the mode is shown. The callers set title, captions and pictures
// afterwards, since the same controls serve selling and using.
void BagFrame::_openPop(PopMode mode) {
    m_mode = mode;
    m_count = 1;
    if (auto* list = ui().Find<D_ListBox>(kList)) list->SetTouchEnable(false);
    RaisePop(ui().Find("ShadeBg"), ui().Find(kPop));
    ui().SetVisible(kMain, mode != PopMode::OpenPacks);
    ui().SetVisible(kGift, mode == PopMode::OpenPacks);
    ui().SetVisible(kName, false);
}

void BagFrame::_closePop() {
    // This runs from _initData and Close as well, when the layout may be absent. It can be called
    // again without harm, and it leaves m_mode and m_count alone, which the confirm handler reads
    // after closing.
    if (!m_pFrame) return;
    ui().SetVisible("ShadeBg", false);
    ui().SetVisible(kPop, false);
    if (auto* list = ui().Find<D_ListBox>(kList)) list->SetTouchEnable(true);
}

void BagFrame::_doSellUp() {
    PlayClick();
    const T_ItemInfo* item = HeldRecord(m_selected);
    // No pop-up opens unless at least one of the item can be sold.
    if (!item || CItemMgr::Instance()->CheckBatchSoldItem(item->Id, true) <= 0) return;
    _openPop(PopMode::Sell);
    ui().In(kPop).SetTextId("TitleLabel", kSellTitle);
    const Controls main = ui().In(kMain);
    main.SetTextId("ComfirmBtn.Label", kSell);
    if (auto* cell = main.Find<D_ItemCanvas>("CanvasItem")) cell->SetItem(item->Id, kPopCellFlags);
    main.SetTextId("NameLabel", item->NameId);
    // A use whose gain has no picture hides these three, so a sale must show them again.
    for (const char* path : {"GetLabel", "MoneyLabel", "MoneyImage"}) main.SetVisible(path, true);
    main.SetVisible("GainLabel", false);
    if (const char* const* money = Find(kSaleCurrencies, static_cast<int>(item->SellType)))
        main.SetImage("MoneyImage", *money);
    _updateItemSold();
}

void BagFrame::_openUsePop() {
    const T_ItemInfo* item = HeldRecord(m_selected);
    if (!item) return;
    _openPop(PopMode::Use);
    ui().In(kPop).SetTextId("TitleLabel", kUseTitle);
    const Controls main = ui().In(kMain);
    main.SetTextId("ComfirmBtn.Label", kOk);
    if (auto* cell = main.Find<D_ItemCanvas>("CanvasItem")) cell->SetItem(item->Id, kPopCellFlags);
    main.SetTextId("NameLabel", item->NameId);
    const char* const* gain = Find(kGainIcons, item->ItemType);
    // A gain with a known picture is shown as a number beside it, any other in words.
    // _updateItemSold chooses between the two by whether MoneyLabel is visible, so this has to be
    // settled before it is called.
    for (const char* path : {"GetLabel", "MoneyLabel", "MoneyImage"}) main.SetVisible(path, gain != nullptr);
    main.SetVisible("GainLabel", gain == nullptr);
    if (gain) main.SetImage("MoneyImage", *gain);
    _updateItemSold();
}

void BagFrame::_openGiftPop() {
    const T_ItemInfo* item = HeldRecord(m_selected);
    if (!item) return;
    _openPop(PopMode::OpenPacks);
    ui().In(kPop).SetTextId("TitleLabel", kUseTitle);
    const Controls gift = ui().In(kGift);
    const int held = CItemMgr::Instance()->GetItemNumByID(item->Id);
    const int offered = std::min(held, kMostAtOnceOffered);
    if (auto* cell = gift.Find<D_ItemCanvas>("CanvasItem")) cell->SetItem(item->Id, kPopCellFlags);
    gift.SetTextId("NameLabel", item->NameId);
    gift.SetText("haveNum", Format("x%d", held));
    gift.SetTextId("BtnOnce.Label", kOpenOne);
    gift.SetText("BtnMult.Label", Format(GetTextInfo(kOpenSeveral), offered));
    // The tag carries the offered number to _openMultClick, so what is opened matches what the
    // button's label says.
    gift.SetTag("BtnMult", offered);
}

void BagFrame::_openRenamePop() {
    // The mode has no effect here: the main part, with the confirm button that reads it, is hidden
    // again right away, and the rename button has its own handler.
    _openPop(PopMode::Sell);
    ui().SetVisible(kMain, false);
    ui().SetVisible(kName, true);
    ui().In(kPop).SetTextId("TitleLabel", kRenameTitle);
    if (auto* box = ui().In(kName).Find<D_EditBox>("NameEditBox")) box->SetText("");
}

// The highest count for the current mode, asked anew on each call, so a change in the bag while
// the pop-up is open is taken into account.
int BagFrame::_popMaximum() const {
    CItemMgr& bag = *CItemMgr::Instance();
    return m_mode == PopMode::Sell ? bag.CheckBatchSoldItem(m_selected, false) : bag.CheckBatchUseItem(m_selected);
}

// Redraws the count, its buttons and the total after each change. With a count of 1 and a maximum
// of 1 all three buttons are grey and off.
void BagFrame::_updateItemSold() {
    const T_ItemInfo* item = HeldRecord(m_selected);
    if (!item) return;
    const Controls main = ui().In(kMain);
    const int most = _popMaximum();
    main.SetText("haveNum", Format("%d", m_count));
    main.SetGray("minusBtn.minusBtnImg", m_count <= 1);
    main.SetEnabled("minusBtn", m_count > 1);
    main.SetGray("plusBtn.plusBtnImg", m_count >= most);
    main.SetEnabled("plusBtn", m_count < most);
    main.SetGray("tomaxBtn", m_count == most);
    main.SetEnabled("tomaxBtn", m_count != most);
    // The count is widened before the multiplication: 3000 pieces at 1000000 each make 3000000000,
    // more than 32 signed bits hold.
    if (m_mode == PopMode::Sell) return main.SetCount("MoneyLabel", int64_t{m_count} * item->SellValue);
    const D_Control* money = main.FindOptional("MoneyLabel");
    if (money && money->isVisible()) return main.SetCount("MoneyLabel", int64_t{m_count} * item->Data);
    main.SetText("GainLabel", DescriptionOf(*item, int64_t{m_count} * item->Data));
}

void BagFrame::_minusClick() {
    PlayClick();
    m_count = std::max(m_count - 1, 1);
    _updateItemSold();
}

void BagFrame::_minusHeld() {
    m_count = BagCountAfterHeldMinus(m_count);
    _updateItemSold();
}

void BagFrame::_plusClick() {
    PlayClick();
    // The upper bound is itself kept at 1 or more, so a maximum that has dropped to 0 leaves the
    // count at 1 and not at 0.
    m_count = std::min(m_count + 1, std::max(_popMaximum(), 1));
    _updateItemSold();
}

void BagFrame::_plusHeld() {
    // Ten at a time, cut off at the maximum: with 99 allowed, 85 goes to 95 and then to 99.
    m_count = std::min(m_count + 10, std::max(_popMaximum(), 1));
    _updateItemSold();
}

void BagFrame::_toMaxClick() {
    PlayClick();
    const int most = _popMaximum();
    // When nothing can be sold or used any more there is no maximum to jump to, and the pop-up
    // closes instead.
    if (m_mode == PopMode::OpenPacks || most <= 0 || m_count <= 0) return _closePop();
    m_count = most;
    _updateItemSold();
}

void BagFrame::_confirmClick() {
    PlayClick();
    // Closing only hides the pop-up; the selection, count and mode below are still those that the
    // player confirmed.
    _closePop();
    if (m_selected == 0 || m_count <= 0) return;
    const auto count = static_cast<uint16_t>(m_count);
    if (m_mode == PopMode::Sell) return CItemMgr::Instance()->SellItem(m_selected, count);
    if (m_mode == PopMode::Use) CItemMgr::Instance()->BatchUseItem(m_selected, count, ItemUseKind::Batch);
}

void BagFrame::_openOnceClick() {
    PlayClick();
    _closePop();
    if (m_selected != 0) CItemMgr::Instance()->BatchOpenGift(m_selected, 1);
}

void BagFrame::_openMultClick(D_Control* sender) {
    PlayClick();
    _closePop();
    // The number is the one offered when the pop-up opened, read back from the button's tag; it is
    // not counted again here.
    if (m_selected != 0 && sender->getTag() > 0)
        CItemMgr::Instance()->BatchOpenGift(m_selected, static_cast<uint16_t>(sender->getTag()));
}

void BagFrame::_renameClick() {
    PlayClick();
    const auto* box = ui().In(kName).Find<D_EditBox>("NameEditBox");
    const std::string name = box ? box->GetText() : std::string();
    // An empty name, or the one last asked for, is passed over in silence with the box left open,
    // so repeated taps do not send the same request twice.
    if (name.empty() || name == m_lastName) return;
    if (name == GetMainPlayer()->GetName()) return Toast(kSameName);
    // Remembered before the request goes out, so the next tap is already compared with it.
    m_lastName = name;
    _closePop();
    RequestChangeName(name);
}
