/*
 * Shows the guild caravan's goods in three tabs and sends the player's purchases to the server.
 * Everything drawn comes from the player's shop data: ChangeTab fills the list, which also totals
 * the rare goods, and then draws the bottom panel from those results. A tap on a cell opens a pop
 * holding a copy of the goods, and its confirm button checks bag and balance before the request
 * goes out. No purchase changes the list locally; the screen is redrawn when Refresh, a balance
 * change or new caravan experience is reported. Two flags link a request to its answer: one for
 * the player's own pending purchase, one for a redraw owed after a refusal.
 */
#include "UI/Guild/GuildMarketFrame.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/TextUtil.h"
#include "Data/Records/Guild.h"
#include "Data/Records/Item.h"
#include "Data/StaticDB.h"
#include "Model/CItemMgr.h"
#include "Model/Player.h"
#include "Net/NetCenter/Guild.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/FrameManager.h"
#include "UIKit/HeldCount.h"
#include "UIKit/LabelUtils.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/PopIn.h"
#include "UIKit/Prices.h"

namespace {

constexpr TextId kTitle{34598};
constexpr TextId kTabNames[] = {36216, 36217, 36218};
constexpr TextId kBuyAll{36224};
constexpr TextId kCaravan{36221};
constexpr TextId kYourPoints{36227};
constexpr TextId kSellsOnce{42069};
constexpr TextId kClaim{34049};
constexpr TextId kHelpTitle{36238};
constexpr TextId kHelpLines[] = {36234, 36235, 36236, 36237};
constexpr TextId kHeld{42026};
constexpr TextId kGoodsTitle{42063};
constexpr TextId kOpensAtLevel{36220};
constexpr TextId kPointsNeeded{36223};
constexpr TextId kRestock{42901};  // 34158 already reads "Use"
constexpr TextId kLevel{60015};
constexpr TextId kTooFewGems{44213};
constexpr TextId kTooFewMoney{1508};
constexpr TextId kTooFewWealth{36232};

// Must match the row template, whose cells are named CanvasItem_1 to CanvasItem_5.
constexpr int kRowCells = 5;
constexpr int kGoodsCellFlags = 15;
constexpr int kPopCellFlags = 7;
constexpr int kExpGainEffect = 10;
constexpr float kExpGainFade = 2;
constexpr float kLabelGap = 4;
// Shade, pop and pop buttons each take a step further down, which keeps the three layers in a
// strict order for touches.
constexpr int kShadePriority = -5;
constexpr int kPopPriority = -6;
constexpr int kPopButtonPriority = -7;

// These values are compared directly with the currency field of the goods, so they must not be
// renumbered.
enum Currency : int16_t { kGuildWealth = 0, kGems = 1, kMoney = 2 };
// First argument of the buy request. A single purchase also names its slot, while buying the whole
// tab sends slot 0.
constexpr int kBuyOne = 0;
constexpr int kBuyAllOfTab = 1;

constexpr const char* kTabs[] = {"CanvasTab_1", "CanvasTab_2", "CanvasTab_3"};
constexpr const char* kList = "ContentCanvas.Goods.GoodsListBox";
constexpr const char* kBottom = "ContentCanvas.ButtomCanvas";
constexpr const char* kLevelBar = "ContentCanvas.ButtomCanvas.LVCanvas";
constexpr const char* kPop = "CanvasPop";

Player& Me() {
    return *GetMainPlayer();
}

}  // namespace

const char* GuildMarketFrame::_getPayingIcon(int currency) {
    switch (currency) {
        case kGuildWealth: return "ui/res/Consortia/consortia_wealth_self.png";
        case kGems: return "ui/res/cash_cangray.png";
        case kMoney: return "ui/res/money.png";
        default: return "";
    }
}

// An unknown currency counts as a balance of 0, so anything with a price in it reads as too
// expensive.
int GuildMarketFrame::_getPayingCapacity(int currency) {
    switch (currency) {
        case kGuildWealth: return Me().GetGuildMoney();
        case kGems: return Me().GetCredit();
        case kMoney: return Me().GetMoney();
        default: return 0;
    }
}

namespace {

// Everything that is neither gems nor money falls through to the guild wealth message.
TextId ShortOf(int currency) {
    return currency == kGems ? kTooFewGems : currency == kMoney ? kTooFewMoney : kTooFewWealth;
}

const char* QualityFrame(int quality) {
    switch (quality) {
        case 2: return "ui/res/daily/zi.png";
        case 3: return "ui/res/daily/cheng.png";
        case 1: return "ui/res/daily/lan.png";
        default: return "ui/res/daily/lv.png";
    }
}

// An id of 0 marks an empty slot, and the list, the pop and the purchases all test for it through
// this function.
uint16_t ItemOf(const WoodInfo& goods) {
    return static_cast<uint16_t>(goods.itemId);
}

// The span looks into the player's own shop data and copies nothing, so it must not be kept across
// a change of that data. A tab outside the lists gives an empty span; a negative one becomes a
// huge index and ends up there too.
std::span<const WoodInfo> GoodsOfTab(EGuildMarketFrameTab tab) {
    const auto& lists = Me().GetConsortiaShopInfo().goods;
    const auto index = static_cast<size_t>(tab);
    return index < std::size(lists) ? std::span<const WoodInfo>(lists[index]) : std::span<const WoodInfo>();
}

void PlaceAfter(D_Label* label, D_Control* next) {
    if (label && next) PlaceAfterText(*label, *next, kLabelGap);
}

void SetTouchable(D_Control* control, bool touchable) {
    if (control) control->SetTouchEnable(touchable);
}

}  // namespace

GuildMarketFrame* GuildMarketFrame::m_pThis = nullptr;

GuildMarketFrame* GuildMarketFrame::Instance() {
    return GlobalFrame(m_pThis);
}

GuildMarketFrame::GuildMarketFrame() : FormBase("GuildMarket.xml", {.centered = true, .mutex = true}) {}

// ---- Set-up

void GuildMarketFrame::_initUI() {
    FormBase::_initUI();
    if (!m_pFrame) return;
    // The index given to each button comes back as the tag in _tabBtnClick and is cast to the tab
    // enum, so kTabs must follow the enum's order.
    for (int tab = 0; tab < std::ssize(kTabs); ++tab)
        OverShade(ui().OnClick(kTabs[tab], this, &GuildMarketFrame::_tabBtnClick, tab));
    OverShade(ui().OnClick("CanvasHelp", this, &GuildMarketFrame::_helpClick));
    OverShade(ui().OnClick("BackImg", this, &GuildMarketFrame::_helpBackClick));
    OverShade(ui().Find(kList));
    const Controls bottom = ui().In(kBottom);
    OverShade(bottom.OnClick("InfoCanvas_1.BtnRefresh", this, &GuildMarketFrame::_refreshClick));
    OverShade(bottom.OnClick("InfoCanvas_2.BtnBuyAll", this, &GuildMarketFrame::_buyAllClick));
    // A tap beside the pop lands on the shade and closes the pop.
    if (D_Control* shade = ui().OnClick("ShadeBg", this, &GuildMarketFrame::_hideItemInfo))
        shade->SetEvtPriority(kShadePriority);
    if (D_Control* pop = ui().Find(kPop)) pop->SetEvtPriority(kPopPriority);
    const Controls pop = ui().In(kPop);
    if (D_Control* close = pop.OnClick("CloseImg", this, &GuildMarketFrame::_hideItemInfo))
        close->SetEvtPriority(kPopButtonPriority);
    if (D_Control* confirm = pop.OnClick("CanvasMain.ComfirmBtn", this, &GuildMarketFrame::_confirmClick))
        confirm->SetEvtPriority(kPopButtonPriority);
}

void GuildMarketFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    for (int tab = 0; tab < std::ssize(kTabs); ++tab) ui().In(kTabs[tab]).SetTextId("Label", kTabNames[tab]);
    const Controls bottom = ui().In(kBottom);
    bottom.SetTextId("InfoCanvas_2.BtnBuyAll.Label", kBuyAll);
    bottom.SetTextId("LVCanvas.Label", kCaravan);
    bottom.SetTextId("InfoCanvas_3.Label", kYourPoints);
    ui().SetTextId("ContentCanvas.SeparateCanvs.Label", kSellsOnce);
    ui().In(kPop).SetTextId("CanvasMain.ComfirmBtn.ClaimLabel", kClaim);
    ui().SetTextId("HelpCanvs.RuleCanvs.SelectNameLabel", kHelpTitle);
    std::string rules;
    for (const TextId line : kHelpLines) rules += (rules.empty() ? "" : "\n") + GetTextInfo(line);
    ui().SetText("HelpCanvs.RuleCanvs.LabelTip", rules);
    ui().In(kPop).SetTextId("CanvasMain.ShowNumLabel", kHeld);
    ui().In(kPop).SetTextId("TitleLabel", kGoodsTitle);
    const Controls level = ui().In(kLevelBar);
    // The position depends on the width of the text, so the neighbours are placed after the texts
    // have been set.
    PlaceAfter(level.Find<D_Label>("Label"), level.Find("LvLabel"));
    const Controls points = bottom.In("InfoCanvas_3");
    PlaceAfter(points.Find<D_Label>("Label"), points.Find("ValueLabel"));
}

// Asks the server for fresh goods but draws at once from what the player's data already holds; a
// later Refresh draws the same tab again.
void GuildMarketFrame::_initData() {
    _hideItemInfo();
    RequestConsortiaShopInfo();
    _showHelp(false);
    _drawWealth();
    // Gives MarketExpChanged a starting value to measure the first gain against.
    m_caravanLevel = Me().GetCaravanLevel();
    m_caravanExp = Me().GetCaravanExp();
    ChangeTab(m_tab);
}

// Both clean-up steps reach into the frame's controls, so they run before the base class closes
// it.
void GuildMarketFrame::_doClose() {
    _hideItemInfo();
    _stopExpEffect();
    FormBase::_doClose();
}

// Goes back one layer at a time: an open pop first, then the help page, and the screen itself
// last.
bool GuildMarketFrame::onBackMenuClick() {
    if (_popShown()) {
        _hideItemInfo();
        return true;
    }
    if (const D_Control* help = ui().FindOptional("HelpCanvs"); help && help->isVisible()) {
        _showHelp(false);
        return true;
    }
    return FormBase::onBackMenuClick();
}

// ---- What the model tells it

void GuildMarketFrame::Refresh() {
    ChangeTab(m_tab);
}

// Without a frame it returns before the redraw flag is read, so an owed redraw stays owed. Money
// does not touch the wealth display, which shows gems and guild wealth.
void GuildMarketFrame::UpdatePlayerInfoData(E_UpdatePlayerType changed) {
    if (!m_pFrame) return;
    if (changed != E_UpdatePlayerType::Credit && changed != E_UpdatePlayerType::GuildMoney &&
        changed != E_UpdatePlayerType::Money)
        return;
    // Reads and clears the flag in one step, so one refusal leads to one redraw of the goods,
    // however many balance updates follow.
    if (std::exchange(m_redrawOnBalance, false)) Refresh();
    if (changed != E_UpdatePlayerType::Money) _drawWealth();
}

void GuildMarketFrame::Update(float) {}

// The server tells the balance as it holds it after this answer; the goods are drawn again against that.
void GuildMarketFrame::PurchaseRefused(int currency) {
    // A refused purchase brings no experience. Were the flag left set, the next gain from
    // elsewhere would be shown as the player's own.
    m_ownPurchasePending = false;
    m_redrawOnBalance = true;
    Toast(ShortOf(currency));
}

// Level and experience are stored even while no frame exists. The bar follows every change, but
// the floating gain appears just for a purchase made here: going from 120 to 150 after one shows
// "+30".
void GuildMarketFrame::MarketExpChanged(int level, int exp, int) {
    const int before = m_caravanExp;
    m_caravanLevel = level;
    m_caravanExp = exp;
    if (!m_pFrame) return;
    _updateCaravanExp(exp, level);
    // The exchange stands first so that the flag is used up even when the experience has not
    // grown.
    if (!std::exchange(m_ownPurchasePending, false) || exp <= before) return;
    const Controls bar = ui().In(kLevelBar);
    if (D_Control* picture = bar.Find("Img")) m_expEffect.Restart(kExpGainEffect, picture);
    if (auto* gain = bar.Find<D_Label>("ExpAddLabel")) {
        // A fade from an earlier gain may still be running and would otherwise carry on over the
        // new text.
        gain->StopFadeOut();
        gain->SetText(Format("+%d", exp - before));
        gain->setVisible(true);
        gain->FadeOut(kExpGainFade);
    }
}

void GuildMarketFrame::_drawWealth() {
    ui().SetCount("WealthCanvas.CashCanvs.Label", Me().GetCredit());
    ui().SetCount("WealthCanvas.GuildWealthCanvs.Label", Me().GetGuildMoney());
}

// ---- Tabs and goods

void GuildMarketFrame::_tabBtnClick(D_Control* tab) {
    PlayClick();
    ChangeTab(static_cast<EGuildMarketFrameTab>(tab->getTag()));
}

// The tab is remembered before the frame check, so a choice made without a frame is the one
// _initData opens on.
void GuildMarketFrame::ChangeTab(EGuildMarketFrameTab tab) {
    m_tab = tab;
    if (!m_pFrame) return;
    for (int index = 0; index < std::ssize(kTabs); ++index) {
        const Controls button = ui().In(kTabs[index]);
        const bool chosen = index == static_cast<int>(tab);
        button.SetVisible("ImgSelected", chosen);
        button.SetVisible("Img", !chosen);
    }
    // Has to run before _updateButtonInfo, which reads the refresh count and the rare goods' total
    // gathered here.
    _loadItemList();
    _updateButtonInfo();
}

// Returns a pointer into the player's shop data, or null when the index lies outside the tab's
// list. Use it at once; do not store it.
const WoodInfo* GuildMarketFrame::_goodsOf(int index) const {
    const std::span<const WoodInfo> goods = GoodsOfTab(m_tab);
    return index >= 0 && index < std::ssize(goods) ? &goods[index] : nullptr;
}

void GuildMarketFrame::_loadItemList() {
    m_refreshesUsed = Me().GetConsortiaShopInfo().refreshesUsed;
    m_caravanLevel = Me().GetCaravanLevel();
    m_caravanExp = Me().GetCaravanExp();
    const std::span<const WoodInfo> goods = GoodsOfTab(m_tab);
    ui().SetVisible("ContentCanvas.SeparateCanvs", m_tab != EGuildMarketFrameTab::Reward);
    // Starts from zero on every draw, because _initItemData adds up the total cell by cell and
    // would otherwise count the goods twice.
    m_rareTotal = 0;
    m_rareCurrency = 0;
    m_rareCurrencyIcon.clear();

    const StaticDB& data = *StaticDB::Instance();
    const int kind = static_cast<int>(m_tab);
    int unlockLevel = data.GetSlotUnlockNextCaravanLevel(kind, m_caravanLevel);
    if (m_tab == EGuildMarketFrameTab::Reward) {
        // Slots are numbered from 1 in the table. With seven goods in front, the first empty index
        // is 7 and the level of slot 8 is looked up. With no empty slot the search ends past the
        // list, and the number asked for is one beyond the last.
        const auto firstEmpty = std::ranges::find_if(goods, [](const WoodInfo& entry) { return ItemOf(entry) == 0; });
        unlockLevel = data.GetSlotUnlockLevel(kind, static_cast<int>(firstEmpty - goods.begin()) + 1);
    }

    // Rows of five; the first locked slot names the level that unlocks it, and the layout ends with its row.
    std::vector<int> rowStarts;
    // With ten goods and an unlock level of 3, the third row starts at the empty index 10 and is
    // kept to carry the lock. With an unlock level of 0 the loop stops after two rows.
    for (int first = 0; first < std::ssize(goods); first += kRowCells) {
        const bool empty = ItemOf(goods[first]) == 0;
        if (empty && unlockLevel < 1) break;
        rowStarts.push_back(first);
        if (empty) break;
    }
    // The callback holds local variables by reference and changes unlockLevel as it goes, so it
    // must run within this call and take the rows in order.
    ui().FillList(kList, rowStarts,
                  [&](Controls row, int first) {
                      const bool lockedRow = ItemOf(goods[first]) == 0;
                      for (int cell = 0; cell < kRowCells; ++cell) {
                          const int index = first + cell;
                          const Controls view = row.In(Format("CanvasItem_%d", cell + 1));
                          const bool filled = !lockedRow && index < std::ssize(goods) && ItemOf(goods[index]) != 0;
                          // With seven goods the second row fills indexes 5 and 6, index 7 becomes
                          // the locked slot, and 8 and 9 are hidden.
                          const bool locked = !filled && unlockLevel >= 1 && (!lockedRow || cell == 0);
                          // Must precede _initItemData, which leaves an invisible cell untouched.
                          view.SetVisible("", filled || locked);
                          if (filled) {
                              _initItemData(view, &goods[index], index, 0);
                          } else if (locked) {
                              _initItemData(view, nullptr, index, unlockLevel);
                              // Clearing the level makes this the single lock in the whole list;
                              // later empty slots fail the test above.
                              unlockLevel = 0;
                          }
                      }
                  },
                  {.templateName = "ListRow"});
}

// Draws one slot, or the locked slot when `goods` is null. All optional parts are hidden first, so
// nothing from an earlier draw remains and each branch shows just what it needs.
void GuildMarketFrame::_initItemData(Controls cell, const WoodInfo* goods, int index, int unlockLevel) {
    D_Control* root = cell.Root();
    if (!root || !root->isVisible()) return;
    for (const char* part :
         {"FGBk", "ImgOK", "TipLabel", "CostCanvas", "Tip2Canvas", "ImgItem", "NumLabel", "NameLabel"})
        cell.SetVisible(part, false);
    if (!goods) {
        SetTouchable(root, false);
        cell.SetVisible("TipLabel", true);
        cell.SetText("TipLabel", Format(GetTextInfo(kOpensAtLevel), unlockLevel));
        cell.SetVisible("LvLabel", false);
        // Removes the grey that a cell short of guild points may have been given in an earlier
        // draw.
        cell.SetGray("Bk", false);
        cell.SetGray("FGBk", false);
        return;
    }
    // Untouchable until the guild points are known to suffice.
    cell.OnClick("", this, &GuildMarketFrame::_goodsClick);
    SetTouchable(root, false);
    // The index counts from 0 within the current tab, and _goodsClick reads it back to find the
    // goods.
    root->setTag(index);
    // Gathers what "buy all" will cost: prices of 100 and 300 with a sold 250 between them give
    // 400. The sum is charged in one currency, so it relies on the rare goods sharing one.
    if (m_tab == EGuildMarketFrameTab::Rare && !goods->sold) {
        m_rareTotal += goods->price;
        m_rareCurrency = goods->currency;
        if (m_rareCurrencyIcon.empty()) m_rareCurrencyIcon = _getPayingIcon(goods->currency);
    }
    if (auto* item = cell.Find<D_ItemCanvas>("ImgItem")) {
        item->SetItem(0, kGoodsCellFlags);
        item->SetItem(ItemOf(*goods), kGoodsCellFlags);
        item->setVisible(true);
        // The item picture's own count is hidden because NumLabel below shows how many are sold
        // together.
        Controls(item).SetVisible("LabelBk", false);
        Controls(item).SetVisible("LabelNum", false);
    }
    if (const T_ItemInfo* record = CItemMgr::GetItemDBInfo(ItemOf(*goods))) {
        cell.SetVisible("FGBk", true);
        cell.SetImage("FGBk", QualityFrame(record->Quality));
        cell.SetVisible("NameLabel", true);  // what it is, before the player taps it
        cell.SetText("NameLabel", GetTextInfo(record->NameId));
    }
    // A requirement of 0 means no condition. Needing 500 with 320 points greys the cell and keeps
    // it untouchable; exactly 500 is enough.
    const bool pointsShort = goods->pointsNeeded > 0 && Me().GetConsortiaPoint() < goods->pointsNeeded;
    cell.SetVisible("LvLabel", false);
    cell.SetVisible("Tip2Canvas", pointsShort);
    cell.SetGray("Bk", pointsShort);
    cell.SetGray("FGBk", pointsShort);
    if (pointsShort) {
        cell.SetTextId("Tip2Canvas.Label1", kPointsNeeded);
        cell.SetCount("Tip2Canvas.Label2", goods->pointsNeeded);
    } else {
        // Sold goods stay touchable, since the pop still describes them and merely leaves out its
        // confirm button.
        cell.SetVisible("ImgOK", goods->sold != 0);
        SetTouchable(root, true);
        OverShade(root);
    }
    if (goods->price > 0) {
        cell.SetImage("CostCanvas.Img", _getPayingIcon(goods->currency));
        // A price beyond the balance is marked but does not block the tap; _confirmClick compares
        // the two again.
        ShowPrice(cell.In("CostCanvas"), "Label", FormatCount(goods->price),
                  _getPayingCapacity(goods->currency) >= goods->price);
        cell.SetVisible("CostCanvas", true);
    }
    cell.SetVisible("NumLabel", true);
    cell.SetText("NumLabel", Format("x%d", goods->count));
}

// ---- The bottom panel

void GuildMarketFrame::_updateButtonInfo() {
    _updateCaravanExp(m_caravanExp, m_caravanLevel);
    const Controls bottom = ui().In(kBottom);
    bottom.SetVisible("InfoCanvas_1", m_tab != EGuildMarketFrameTab::Reward);
    bottom.SetVisible("InfoCanvas_2", m_tab == EGuildMarketFrameTab::Rare);
    bottom.SetVisible("InfoCanvas_3", m_tab == EGuildMarketFrameTab::Reward);
    if (m_tab != EGuildMarketFrameTab::Reward) _updateRefreshButton();
    if (m_tab == EGuildMarketFrameTab::Rare) _updateBuyAllButton();
    if (m_tab == EGuildMarketFrameTab::Reward) bottom.SetCount("InfoCanvas_3.ValueLabel", Me().GetConsortiaPoint());
}

void GuildMarketFrame::_updateRefreshButton() {
    const T_CaravanLevelInfo* level = StaticDB::Instance()->GetCaravanLevelInfo(m_caravanLevel);
    if (!level) return;
    const Controls button = ui().In(kBottom).In("InfoCanvas_1.BtnRefresh");
    // The daily use is compared with the limit of the current caravan level, so a higher level can
    // enable the button again.
    const bool enabled = m_refreshesUsed < level->refresh_times;
    SetTouchable(button.Root(), enabled);
    button.SetGray("ImgBkg", !enabled);
    button.SetText("Label",
                   Format("%s (%d)", GetTextInfo(kRestock), std::max(0, level->refresh_times - m_refreshesUsed)));
    // Costs are listed by the number of the refresh about to be made. With two used out of five,
    // the label shows 3 and the price is that of the third.
    const T_CaravanRefreshCost* cost = StaticDB::Instance()->GetCaravanRefreshCost(m_refreshesUsed + 1);
    button.SetVisible("CostCanvas", enabled && cost);
    if (enabled && cost) ShowPrice(button.In("CostCanvas"), "NumLabel", cost->cost, Me().GetCredit() >= cost->cost);
}

void GuildMarketFrame::_updateBuyAllButton() {
    const Controls button = ui().In(kBottom).In("InfoCanvas_2.BtnBuyAll");
    // The total comes from the last list draw and is 0 when all rare goods are sold or free. This
    // also gives back the touch that DoBuyAllRareItems took away.
    const bool enabled = m_rareTotal >= 1;
    SetTouchable(button.Root(), enabled);
    button.SetGray("ImgBkg", !enabled);
    button.SetVisible("CostCanvas", enabled);
    if (!enabled) return;
    ShowPrice(button.In("CostCanvas"), "NumLabel", m_rareTotal, _getPayingCapacity(m_rareCurrency) >= m_rareTotal);
    button.SetImage("CostCanvas.ProduceImage", m_rareCurrencyIcon);
}

// The table holds running totals: each row gives the experience at which its level ends. With 100
// for level 1 and 300 for level 2, a total of 150 at level 2 lies 50 into a span of 200, so the
// bar shows "50/200" at 25 percent.
void GuildMarketFrame::_updateCaravanExp(int exp, int level) {
    const StaticDB& data = *StaticDB::Instance();
    const T_CaravanLevelInfo* current = data.GetCaravanLevelInfo(level);
    const T_CaravanLevelInfo* previous = data.GetCaravanLevelInfo(level - 1);
    // A total of 0 in the row marks the highest level, which has no end of its own.
    const bool top = current && current->caravan_exp == 0;
    int span = 0;
    if (level <= 1) {
        span = current ? current->caravan_exp : 0;
    } else if (top) {
        // The top level borrows the span of the level before it and is drawn full. With ends at
        // 100 and 300 below it, that gives "200/200".
        const T_CaravanLevelInfo* beforePrevious = data.GetCaravanLevelInfo(level - 2);
        span = previous ? previous->caravan_exp - (beforePrevious ? beforePrevious->caravan_exp : 0) : 0;
    } else if (current) {
        span = current->caravan_exp - (previous ? previous->caravan_exp : 0);
    }
    const int within = level <= 1 ? exp : top ? span : exp - (previous ? previous->caravan_exp : 0);
    // Prevents a division by zero when table rows are missing, and leaves the bar as it last was.
    if (span == 0) return;
    const Controls bar = ui().In(kLevelBar);
    bar.SetText("LvLabel", Format(GetTextInfo(kLevel), level));
    PlaceAfter(bar.Find<D_Label>("LvLabel"), bar.Find("Img"));
    bar.SetProgress("RankProg", within * 100 / span, 100);
    bar.SetText("ExpLabel", Format("%d/%d", Grouped{within}, Grouped{span}));
}

// The effect is stopped even without a frame; the label can be reached only while there is one.
void GuildMarketFrame::_stopExpEffect() {
    m_expEffect.Stop();
    if (!m_pFrame) return;
    if (auto* gain = ui().In(kLevelBar).Find<D_Label>("ExpAddLabel")) {
        gain->StopFadeOut();
        gain->setVisible(false);
    }
}

// ---- Refresh and buying all

void GuildMarketFrame::_refreshClick() {
    PlayClick();
    const T_CaravanLevelInfo* level = StaticDB::Instance()->GetCaravanLevelInfo(m_caravanLevel);
    const T_CaravanRefreshCost* cost = StaticDB::Instance()->GetCaravanRefreshCost(m_refreshesUsed + 1);
    if (!level || !cost) return;
    PayAlertFrame::DoPay(E_PayInfoType::Credit, cost->cost, E_PayAlertType::RefreshGuildMarket,
                         {m_refreshesUsed, level->refresh_times, static_cast<int>(m_tab)}, this, true, true);
}

// Bag room is checked before the balance, and the first item that does not fit ends the attempt.
// Gems then pass through the pay alert, while any other currency buys at once.
void GuildMarketFrame::_buyAllClick() {
    PlayClick();
    for (const WoodInfo& goods : GoodsOfTab(m_tab))
        if (ItemOf(goods) != 0 && CItemMgr::Instance()->CheckItemIsFull(ItemOf(goods), goods.count, this)) return;
    if (_getPayingCapacity(m_rareCurrency) < m_rareTotal) return Toast(ShortOf(m_rareCurrency));
    if (m_rareCurrency != kGems) return DoBuyAllRareItems();
    PayAlertFrame::DoPay(E_PayInfoType::Credit, m_rareTotal, E_PayAlertType::BuyAllRareGoods,
                         {m_rareTotal, static_cast<int>(m_tab)}, this, true, true);
}

void GuildMarketFrame::DoBuyAllRareItems() {
    // Set before the request, so that the experience arriving with the answer is shown as the
    // player's own gain.
    m_ownPurchasePending = true;
    // Keeps a second tap from sending the request twice; the next draw of the rare tab decides the
    // button's state anew.
    if (m_pFrame) SetTouchable(ui().In(kBottom).Find("InfoCanvas_2.BtnBuyAll"), false);
    RequestConsortiaShopBuyItem(kBuyAllOfTab, static_cast<int>(m_tab), 0);
}

// ---- One of the goods

void GuildMarketFrame::_goodsClick(D_Control* cell) {
    // While the pop is open, a tap on any goods just closes it and does not switch to the other
    // item.
    if (_popShown()) return _hideItemInfo();
    PlayClick();
    const int index = cell->getTag();
    // The goods are fetched again by index, because the list may have changed since the cell was
    // drawn; an emptied slot opens nothing.
    const WoodInfo* goods = index <= static_cast<int>(kMarketGoods) - 1 ? _goodsOf(index) : nullptr;
    if (goods && ItemOf(*goods) != 0) _showItemInfo(*goods, index);
}

bool GuildMarketFrame::_popShown() const {
    const D_Control* pop = m_pFrame ? ui().FindOptional(kPop) : nullptr;
    return pop && pop->isVisible();
}

void GuildMarketFrame::_showItemInfo(const WoodInfo& goods, int index) {
    const T_ItemInfo* item = CItemMgr::GetItemDBInfo(ItemOf(goods));
    if (!item) return;
    // The pop works on a copy, so a list arriving meanwhile cannot change what is being confirmed.
    // Slots count from 1 in the request, so index 0 becomes slot 1 and 0 is left to mean that
    // nothing is selected.
    m_selected = goods;
    m_selectedSlot = index + 1;
    // List and bottom panel are held still while the pop is up; _hideItemInfo releases both.
    if (auto* list = ui().Find<D_ListBox>(kList)) list->SetScrollEnabled(false);
    SetTouchable(ui().Find(kBottom), false);
    const Controls main = ui().In(kPop).In("CanvasMain");
    // Hidden first and shown again below for unsold goods, so a sold item never keeps the button
    // of the one viewed before.
    main.SetVisible("ComfirmBtn", false);
    RaisePop(ui().Find("ShadeBg"), ui().Find(kPop));
    if (auto* cell = main.Find<D_ItemCanvas>("CanvasItem")) cell->SetItem(ItemOf(goods), kPopCellFlags);
    main.SetTextId("NameLabel", item->NameId);
    const std::string text = item->GetText();
    // Some descriptions have a place for the item's number; the others are shown as they are,
    // without being treated as a format.
    main.SetText("TipLabel", text.find("%d") != std::string::npos ? Format(text, item->Data) : text);
    ShowHeldCount(main, CItemMgr::Instance()->GetItemNumByID(ItemOf(goods)), static_cast<int>(item->StackNum));
    if (goods.sold) return;
    main.SetVisible("ComfirmBtn", true);
    const Controls button = main.In("ComfirmBtn");
    const bool priced = goods.price > 0;
    // Goods without a price read as a claim, and the number and currency picture give way to that
    // label.
    button.SetVisible("ClaimLabel", !priced);
    button.SetVisible("NumLabel", priced);
    button.SetVisible("ProduceImage", priced);
    if (!priced) return;
    ShowPrice(button, "NumLabel", FormatCount(goods.price), _getPayingCapacity(goods.currency) >= goods.price);
    button.SetImage("ProduceImage", _getPayingIcon(goods.currency));
}

// Also serves as the reset on opening and closing, so the selection is cleared even without a
// frame, and calling it with no pop open does no harm.
void GuildMarketFrame::_hideItemInfo() {
    m_selected = {};
    m_selectedSlot = 0;
    if (!m_pFrame) return;
    ui().SetVisible("ShadeBg", false);
    if (D_Control* pop = ui().Find(kPop)) {
        // The opening animation may still be under way; stopping it and restoring the scale lets
        // the next pop start from a clean state.
        pop->stopAllActions();
        pop->setScale(1);
        pop->setVisible(false);
    }
    if (auto* list = ui().Find<D_ListBox>(kList)) list->SetScrollEnabled(true);
    SetTouchable(ui().Find(kBottom), true);
}

void GuildMarketFrame::_confirmClick() {
    PlayClick();
    // Copied before _hideItemInfo, which wipes the selection.
    const WoodInfo goods = m_selected;
    const int slot = m_selectedSlot;
    _hideItemInfo();
    // Nothing is selected when a second tap arrives after the first has already closed the pop.
    if (ItemOf(goods) == 0 || slot == 0) return;
    if (CItemMgr::Instance()->CheckItemIsFull(ItemOf(goods), goods.count, this)) return;
    if (_getPayingCapacity(goods.currency) < goods.price) return Toast(ShortOf(goods.currency));
    m_ownPurchasePending = true;
    RequestConsortiaShopBuyItem(kBuyOne, static_cast<int>(m_tab), slot);
}

// ---- The help page

void GuildMarketFrame::_helpClick() {
    _showHelp(true);
}

void GuildMarketFrame::_helpBackClick() {
    _showHelp(false);
}

// Swaps the help page with the shop's content, tabs and wealth. Only opening makes the click
// sound, so _initData and the back key can hide the page silently.
void GuildMarketFrame::_showHelp(bool shown) {
    if (shown) {
        PlayClick();
        // The level bar lies in the content about to be hidden, so its effect and the floating
        // gain are ended first.
        _stopExpEffect();
    }
    ui().SetVisible("HelpCanvs", shown);
    ui().SetVisible("BackImg", shown);
    ui().SetVisible("TitleBkgCanvs", shown);
    ui().SetVisible("TitleLabel", shown);
    ui().SetVisible("ContentCanvas", !shown);
    ui().SetVisible("CanvasHelp", !shown);
    for (const char* tab : kTabs) ui().SetVisible(tab, !shown);
    ui().SetVisible("WealthCanvas", !shown);
}
