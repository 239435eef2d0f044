/*
 * Runs the item shop: lists of goods paid for with merit, score or crystal, a lottery page, and
 * one pop-up that describes an item and confirms a purchase. ChangeTab is the hub: it stores
 * m_tab, from which the other methods derive the shop, the balance and the pictures. A tap on
 * goods passes through _doBuyUp, which keeps the slot in m_selectedSlot and opens the pop-up;
 * _doConfirmUp looks that slot up again, checks the balance and sends the request. Balance notices
 * and answers redraw the page they concern if it is on show, while Update sets the lottery's
 * countdowns and buttons.
 */
#include "UI/Shop/ItemShopFrame.h"
#include "Data/Records/Building.h"

#include <algorithm>
#include <iterator>

#include "App/CmdMgr.h"
#include "App/Format.h"
#include "App/Globals.h"
#include "App/Settings.h"
#include "App/TimeUtil.h"
#include "Data/Records/Item.h"
#include "Data/StaticDB.h"
#include "Model/CItemMgr.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Net/NetCenter/Item.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ShopItemCanvas.h"
#include "UIKit/FrameManager.h"
#include "UIKit/HeldCount.h"
#include "UIKit/LabelUtils.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/PopIn.h"
#include "UIKit/Prices.h"
#include "UIKit/WayLook.h"

namespace {

// Same order as the tabs that _initUI puts in m_tabs when IsHalvexVersion() is false; change both
// together.
constexpr TextId kTabLabels[] = {42066, 34487, 31900};
// The first three follow m_tabs when IsHalvexVersion() is true. The fourth goes to CanvasTab_4,
// which _initUI hides.
constexpr TextId kHalvexTabLabels[] = {42065, 42066, 34487, 42056};
constexpr TextId kScoreOf{31906};
constexpr TextId kUnlocksAt{31902};
constexpr TextId kCrystalTip{31903};
constexpr TextId kPick{31907};
// Over the pick button, reaching inward from its outer edge.
constexpr WayLineLook kPickLine{.width = 440, .fontSize = 14, .lean = true};
constexpr TextId kTooFewBest3{34496};
constexpr TextId kTooFewCrystal{1629};
constexpr TextId kTooFewMerit{42077};
constexpr TextId kFreeAgainIn{42070};
constexpr TextId kFreeDraw{31500};
constexpr TextId kDays{42074};
constexpr TextId kOneDraw{42067};
constexpr TextId kTenDraws{42068};
constexpr TextId kSpecialEnds{42075};
constexpr TextId kSpecialItems{42073};
constexpr TextId kRestock{42901};  // 34158 already reads "Use"
constexpr TextId kSellsOnce{42069};
constexpr TextId kScore{31901};
constexpr TextId kInfoTitle{42063};
constexpr TextId kHeld{42026};

constexpr int kGoodsCellFlags = 7;
constexpr int kPopCellFlags = 7;
constexpr int kHeroPickPage = 6;
// Restocking is open at counts 0 to 9 and stops at 10.
constexpr int kRefreshLimit = 10;
// Seconds before the timer in _doBuyOnce gives the button back; RespItemLottery or Update may do
// so sooner.
constexpr float kDrawPause = 2;
// Ten draws are off once the specials have this many seconds or fewer left: 9 still allows them, 8
// does not.
constexpr int64_t kLastSpecialSeconds = 8;

constexpr const char* kPop = "CanvasPop";
constexpr const char* kList = "SubCanvas.Goods.SubListBox_1";
// The two goods of a row, and their scores in the crystal shop.
constexpr const char* kRowGoods[] = {"ItemCanvas_1", "ItemCanvas_2"};
constexpr const char* kRowScores[] = {"CanvasItem_1", "CanvasItem_2"};
constexpr const char* kBottom = "SubCanvas.BottomCanvas";
constexpr const char* kCrystal = "SubCanvas.BottomCanvas.CrystalCanvas";
constexpr const char* kOnce = "LotteryCanvas.OnceCanvs";
constexpr const char* kMulti = "LotteryCanvas.MulCanvs";
constexpr const char* kSpecial = "LotteryCanvas.SpecialCanvs";

// A shop tab and its shop type share one number, so the two enums must stay in step.
PROPS_SHOP_TYPE ShopOf(E_ItemShopFrameTab tab) {
    return PROPS_SHOP_TYPE{static_cast<int>(tab)};
}

std::string TabPath(int index) {
    return Format("CanvasTab_%d", index + 1);
}

// Above the pop-up's shade, which lies above the form's own controls.
D_Control* OverPopShade(D_Control* control) {
    if (control) control->SetEvtPriority(TouchPriority::kList - 1);
    return control;
}

int MonthCardBonus() {
    return StaticDB::Instance()->GetGlobalValue("watershop_card");
}

// Without a city centre the level counts as 0, which is then what the unlock lookup gets.
int CentreLevel() {
    const Building* centre = GetMainPlayer()->GetCityCenter();
    return centre ? centre->GetLvl() : 0;
}

}  // namespace

ItemShopFrame* ItemShopFrame::m_pThis = nullptr;

ItemShopFrame* ItemShopFrame::Instance() {
    return GlobalFrame(m_pThis);
}

ItemShopFrame::ItemShopFrame() : FormBase("ItemShop.xml", {.centered = true, .mutex = true}) {}

void ItemShopFrame::Show() {
    Show(IsHalvexVersion() ? E_ItemShopFrameTab::Lottery : E_ItemShopFrameTab::Merit, nullptr);
}

// The owner is stored even when the shop is already open, so the latest caller is the one returned
// to. An open shop asked for another tab just switches; otherwise m_tab is set before
// FormBase::Show, because _initData builds the page from it.
void ItemShopFrame::Show(E_ItemShopFrameTab tab, FormBase* owner) {
    m_owner = owner;
    if (IsShow() && tab != m_tab) return ChangeTab(tab);
    m_tab = tab;
    FormBase::Show();
}

void ItemShopFrame::_initUI() {
    FormBase::_initUI();
    if (!m_pFrame) return;
    // The position in this list is the button's place: entry 0 belongs to CanvasTab_1. ChangeTab
    // walks the same list to mark the chosen button.
    m_tabs = IsHalvexVersion()
                 ? std::vector{E_ItemShopFrameTab::Lottery, E_ItemShopFrameTab::Merit, E_ItemShopFrameTab::Best3}
                 : std::vector{E_ItemShopFrameTab::Merit, E_ItemShopFrameTab::Best3, E_ItemShopFrameTab::Crystal};
    // The button's tag is the tab's enum value and not its index, since _tabBtnClick turns the tag
    // straight back into a tab.
    for (int index = 0; index < std::ssize(m_tabs); ++index)
        OverShade(ui().OnClick(TabPath(index), this, &ItemShopFrame::_tabBtnClick, static_cast<int>(m_tabs[index])));
    // Index 3 is CanvasTab_4, which has no entry in m_tabs.
    ui().SetVisible(TabPath(3), false);
    ui().SetVisible("TitleBkgCanvs", false);
    ui().SetVisible("TitleLabel", false);

    OverShade(ui().In(kBottom).OnClick("refreshCanvas", this, &ItemShopFrame::_doRefreshUp));
    OverShade(ui().In(kCrystal).OnClick("PickCanvas", this, &ItemShopFrame::_jumpToPickHero));
    OverShade(ui().In(kOnce).OnClick("BtnCanvs", this, &ItemShopFrame::_doBuyOnce));
    OverShade(ui().In(kMulti).OnClick("BtnCanvs", this, &ItemShopFrame::_doBuyMulti));
    // Tag 0 means that no item is behind the picture yet; RespSpecialItem later replaces it with
    // the item's id.
    for (const char* item : {"item1", "item2", "item3"})
        OverShade(ui().In(kSpecial).OnClick(item, this, &ItemShopFrame::_goShowItemInfo, 0));
    OverShade(ui().OnClick("ShadeBg", this, &ItemShopFrame::_hideItemInfo));
    // The pop-up takes kList, and its own buttons take one less through OverPopShade so that they
    // get the touch before it.
    if (D_Control* pop = ui().Find(kPop)) pop->SetEvtPriority(TouchPriority::kList);
    OverPopShade(ui().In(kPop).OnClick("CloseImg", this, &ItemShopFrame::_hideItemInfo));
    OverPopShade(ui().In(kPop).OnClick("CanvasMain.ComfirmBtn", this, &ItemShopFrame::_doConfirmUp));

    // Emptied before adding, so that building the controls a second time does not make one notice
    // run its handler twice.
    m_listening.Clear();
    m_listening.Add<int>(NC::Cmd::MeritWealthChanged, [this](int) { UpdatePlayMerit(); });
    m_listening.Add<unsigned>(NC::Cmd::ConsumptionScoreChanged, [this](unsigned) { UpdatePlayScore(); });
    m_listening.Add(NC::Cmd::BackToLogin, [this] { OnCMDSetGS2Login(); });
    m_listening.Add<int>(NC::Cmd::CrystalChanged, [this](int) { UpdatePlayCrystalShop(); });
}

void ItemShopFrame::_setText() {
    FormBase::_setText();
    if (IsHalvexVersion()) {
        for (int index = 0; index < std::ssize(kHalvexTabLabels); ++index)
            ui().In(TabPath(index)).SetTextId("Label", kHalvexTabLabels[index]);
    } else {
        for (int index = 0; index < std::ssize(kTabLabels); ++index)
            ui().In(TabPath(index)).SetTextId("Label", kTabLabels[index]);
    }
    const StaticDB& data = *StaticDB::Instance();
    const T_ItemSettings& prices = data.GetItemSettings();
    ui().In(kOnce).SetTextId("Label", kOneDraw);
    // A first value: Update replaces it with the price or the free-draw text once the waiting time
    // is known.
    ui().In(kOnce).SetText("BtnCanvs.Label", Format("%d", Grouped{prices.CashCost1}));
    ui().In(kMulti).SetTextId("Label", kTenDraws);
    ui().In(kMulti).SetText("BtnCanvs.Label", Format("%d", Grouped{prices.CashCost2}));
    ui().In(kSpecial).SetTextId("EndLabel", kSpecialEnds);
    ui().In(kSpecial).SetTextId("Label", kSpecialItems);
    ui().In(kBottom).SetTextId("refreshCanvas.NameLabel", kRestock);
    ui().SetTextId("SubCanvas.SeparateCanvs.Label", kSellsOnce);
    ui().In(kCrystal).SetTextId("LabelScore", kScore);
    ui().In(kPop).SetTextId("TitleLabel", kInfoTitle);
    ui().In(kPop).SetTextId("CanvasMain.ShowNumLabel", kHeld);
}

// Opening goes through the same path as a tap on a tab, with the m_tab that Show stored.
void ItemShopFrame::_initData() {
    _hideItemInfo();
    ChangeTab(m_tab);
}

void ItemShopFrame::_closeClickEvt(D_Control* sender) {
    FormBase::_closeClickEvt(sender);
    // exchange empties m_owner as it hands the form over, so a later close does not return there
    // again. Closing by other ways, through _doClose, does not return to the owner.
    ReturnTo(std::exchange(m_owner, nullptr));
}

void ItemShopFrame::_doClose() {
    _hideItemInfo();
    FormBase::_doClose();
}

// The first press of back takes down the pop-up and counts as handled; with no pop-up showing, the
// base form decides.
bool ItemShopFrame::onBackMenuClick() {
    if (_popShown()) {
        _hideItemInfo();
        return true;
    }
    return FormBase::onBackMenuClick();
}

// After a return to login, closing the shop must not lead to a form that opened it before.
void ItemShopFrame::OnCMDSetGS2Login() {
    m_owner = nullptr;
}

// ---- Tabs

void ItemShopFrame::_tabBtnClick(D_Control* sender) {
    PlayClick();
    ChangeTab(E_ItemShopFrameTab{sender->getTag()});
}

// Also called with the tab already chosen, to rebuild its page after new stock or a crystal
// change. m_tab has to be set first, since hiding the pop-up and filling the page both read it.
void ItemShopFrame::ChangeTab(E_ItemShopFrameTab tab) {
    m_tab = tab;
    for (int index = 0; index < std::ssize(m_tabs); ++index) {
        const Controls button = ui().In(TabPath(index));
        const bool chosen = m_tabs[index] == tab;
        button.SetVisible("ImgSelected", chosen);
        button.SetVisible("Img", !chosen);
    }
    _hideItemInfo();
    const bool lottery = tab == E_ItemShopFrameTab::Lottery;
    ui().SetVisible("LotteryCanvas", lottery);
    ui().SetVisible("SubCanvas", !lottery);
    if (lottery) {
        // Slot -1 means no goods are chosen. A slot kept from another tab would otherwise be
        // looked up when a lottery item is described.
        m_selectedSlot = -1;
        return _showItemLottery();
    }
    if (tab == E_ItemShopFrameTab::Crystal) return _showCrystalShop();
    _showItemShop();
}

// ---- The shops

void ItemShopFrame::_showItemShop() {
    ui().SetVisible("SubCanvas", true);
    // Puts back the bottom bar that the crystal page rearranges: its canvas goes away and the
    // balance returns.
    ui().SetVisible(kCrystal, false);
    ui().In(kBottom).SetVisible("MoneyCanvas", true);
    _addMatterList();
    _refreshBottomCanvas();
    _changeShopCoinImg();
}

void ItemShopFrame::_showCrystalShop() {
    ui().SetVisible("SubCanvas", true);
    ui().SetVisible(kCrystal, true);
    ui().In(kBottom).SetVisible("refreshCanvas", false);
    ui().In(kBottom).SetVisible("MoneyCanvas", false);
    // The card counts while at least one day is left. The tip names the bonus either way and turns
    // green when it applies.
    const bool card = GetMainPlayer()->GetMonthCardLeftDays() >= 1;
    ui().In(kCrystal).SetText("LabelCrystalTip", Format(GetTextInfo(kCrystalTip), MonthCardBonus()));
    ui().In(kCrystal).SetColor("LabelCrystalTip", card ? engine::kGreen : engine::kWhite);
    _showBottomCrystal();
    _addMatterList();
    _changeShopCoinImg();
}

// Lays the goods out two to a row. A shop whose list has not come yet gives a null pointer, which
// counts as no goods and leaves the list empty, save for a possible unlock row.
void ItemShopFrame::_addMatterList() {
    const PROPS_SHOP_TYPE shop = ShopOf(m_tab);
    const std::vector<ShopItem>* entries = CItemMgr::Instance()->GetShopItems(shop);
    const int count = entries ? static_cast<int>(entries->size()) : 0;
    const bool crystal = m_tab == E_ItemShopFrameTab::Crystal;
    // In the crystal shop an even number of goods gets one more row if a further level unlocks
    // something; its first cell tells that level.
    const bool unlockRow =
        crystal && count % 2 == 0 && StaticDB::Instance()->GetNextUnlockCrystalShopLevel(CentreLevel()) >= 1;
    // Rounds up to whole rows: 5 goods take 3 rows and 4 take 2, or 3 with the unlock row.
    const int rows = (count + 1) / 2 + (unlockRow ? 1 : 0);
    // The callback refers to local variables of this method, so it is valid only while FillList is
    // running and must not be kept for later.
    ui().FillList(kList, rows, [&](Controls row, int index) {
        for (int column = 0; column < std::ssize(kRowGoods); ++column) {
            // Row 2, column 1 is place 5. In a list of 5 goods that is past the end, so the cell
            // is hidden and its name emptied.
            const int place = index * 2 + column;
            auto* cell = row.Find<D_ShopItemCanvas>(kRowGoods[column]);
            if (!cell) continue;
            const ShopItem* entry = place < count ? &(*entries)[place] : nullptr;
            const T_ItemInfo* item = entry ? CItemMgr::GetItemDBInfo(entry->itemId) : nullptr;
            const bool shown = item != nullptr;
            cell->setVisible(shown);
            // What each offer is, beside its picture, before the player taps it.
            const std::string name = Format("NameLabel_%d", column + 1);
            row.SetVisible(name, shown);
            row.SetText(name, shown ? GetTextInfo(item->NameId) : std::string());
            if (shown) {
                // Two different numbers: the cell finds its goods by place in the list, while the
                // tap carries the entry's slot, which _doBuyUp passes to GetShopItemByIndex.
                cell->SetItemIndex(static_cast<int>(shop), place, kGoodsCellFlags);
                OverShade(Controls(cell).OnClick("", this, &ItemShopFrame::_doBuyUp, entry->slot));
            }
            const Controls score = row.In("CanvasCrystal").In(kRowScores[column]);
            // Past the end of the goods the first column stays visible, because the unlock row
            // writes its level there.
            score.SetVisible("", crystal && (place < count || column == 0));
            if (crystal) _refreshItemScore(score, place);
        }
        row.SetVisible("CanvasCrystal", crystal);
    });
}

// Fills one score cell in one of three ways: the next unlock level where there is no item, a
// single score without the month card, or the old and the raised score with it.
void ItemShopFrame::_refreshItemScore(Controls cell, int index) {
    const std::vector<ShopItem>* entries = CItemMgr::Instance()->GetShopItems(PROPS_SHOP_TYPE::Crystal);
    const T_ItemInfo* item =
        entries && index < std::ssize(*entries) ? CItemMgr::GetItemDBInfo((*entries)[index].itemId) : nullptr;
    // Hides the labels of the three ways first, so that nothing from an earlier filling shows
    // beside the new one.
    for (const char* path : {"LabelCurrent", "LabelOld", "Img", "LabelNew", "LabelTip"}) cell.SetVisible(path, false);
    if (!item) {
        const int level = StaticDB::Instance()->GetNextUnlockCrystalShopLevel(CentreLevel());
        // Nothing further unlocks, so the cell stays blank.
        if (level < 1) return;
        cell.SetVisible("LabelTip", true);
        return cell.SetText("LabelTip", Format(GetTextInfo(kUnlocksAt), level));
    }
    const int score = item->WaterShopScore;
    if (GetMainPlayer()->GetMonthCardLeftDays() < 1) {
        cell.SetVisible("LabelCurrent", true);
        return cell.SetText("LabelCurrent", Format(GetTextInfo(kScoreOf), score));
    }
    for (const char* path : {"LabelOld", "Img", "LabelNew"}) cell.SetVisible(path, true);
    cell.SetText("LabelOld", Format(GetTextInfo(kScoreOf), score));
    // The bonus is a percentage and the result is cut to a whole number: a score of 15 with a
    // bonus of 10 gives 16.5, shown as 16.
    const auto raised = static_cast<int>(score * (MonthCardBonus() / 100.0 + 1));
    cell.SetText("LabelNew", Format(GetTextInfo(kScoreOf), raised));
}

void ItemShopFrame::_refreshBottomCanvas() {
    const Controls bottom = ui().In(kBottom);
    const PROPS_SHOP_TYPE shop = ShopOf(m_tab);
    const bool canRefresh = CItemMgr::Instance()->GetRefreshCreditNum(shop) < kRefreshLimit;
    if (D_Control* refresh = bottom.Find("refreshCanvas")) refresh->SetTouchEnable(canRefresh);
    bottom.SetGray("refreshCanvas.bgImage", !canRefresh);
    const bool limited = CItemMgr::Instance()->IsShopPropsNumLimit(shop);
    // Restocking shows in the merit shop alone, and there only if its goods are limited in number.
    bottom.SetVisible("refreshCanvas", limited && m_tab == E_ItemShopFrameTab::Merit);
    ui().SetVisible("SubCanvas.SeparateCanvs", limited);
    bottom.SetText("MoneyCanvas.Label", Format("%d", Grouped{_getPayingCapacity()}));
}

void ItemShopFrame::_changeShopCoinImg() {
    const char* coin = m_tab == E_ItemShopFrameTab::Best3     ? "ui/res/best3/best3money.png"
                       : m_tab == E_ItemShopFrameTab::Crystal ? "ui/res/crystal.png"
                                                              : "ui/res/itemshop/exploit.png";
    // The crystal page hides MoneyCanvas, so its picture can stay; the confirm button's picture is
    // set for each of the shops.
    if (m_tab != E_ItemShopFrameTab::Crystal) ui().In(kBottom).SetImage("MoneyCanvas.Image", coin);
    ui().In(kPop).SetImage("CanvasMain.ComfirmBtn.ProduceImage", coin);
}

void ItemShopFrame::_showBottomCrystal() {
    // A negative score is shown as 0, which also keeps the remainder below from being negative.
    const int score = std::max(CItemMgr::Instance()->GetCrystalShopScore(), 0);
    // At least 1, because it divides below. With a score of 250 and 100 for a pick, the bar reads
    // 50/100 and the button offers 2 picks.
    const int perPick = std::max(StaticDB::Instance()->GetGlobalValue("watershop_maxscore"), 1);
    const Controls crystal = ui().In(kCrystal);
    crystal.SetText("LabelProgress", Format("%d/%d", score % perPick, perPick));
    crystal.SetProgress("ProUpgrade", score % perPick, perPick);
    ui().SetVisible("SubCanvas.SeparateCanvs", true);
    const bool picks = score >= perPick;
    crystal.SetText("PickCanvas.Label",
                    picks ? Format("%s (%d)", GetTextInfo(kPick), score / perPick) : GetTextInfo(kPick));
    if (D_Control* pick = crystal.Find("PickCanvas")) pick->SetTouchEnable(picks);
    crystal.SetGray("PickCanvas.bgImage", !picks);
    // A pick leads into the hero screen: while that waits for the Hall of Heroes, the button is grey and says so.
    if (picks) {
        ShowWay(crystal.Find("PickCanvas"), Way::Heroes, WayLine::Above, kPickLine);
    } else {
        HideWhatOpens(crystal.Find("PickCanvas"));
    }
}

// The one place that ties a tab to its currency. The balance label, the price colour, the check
// before buying and the deduction after it all use it, so a new shop tab needs a case here; the
// lottery falls to 0.
int ItemShopFrame::_getPayingCapacity() const {
    const Player& player = *GetMainPlayer();
    switch (m_tab) {
        case E_ItemShopFrameTab::Merit: return player.GetMeritWealth();
        case E_ItemShopFrameTab::Best3: return static_cast<int>(player.GetConsumptiveScore());
        case E_ItemShopFrameTab::Crystal: return player.GetCrystal();
        default: return 0;
    }
}

void ItemShopFrame::_jumpToPickHero() {
    PlayClick();
    // Asks about the same way that ShowWay marks on the button, so the tap and the look of the
    // button follow one condition.
    if (!PassOrRefuse(Way::Heroes)) return;
    HeroFrame::Instance()->Show();
    HeroFrame::Instance()->ChangeTab(kHeroPickPage, 0);
}

void ItemShopFrame::_doRefreshUp() {
    PlayClick();
    const PROPS_SHOP_TYPE shop = ShopOf(m_tab);
    const int used = CItemMgr::Instance()->GetRefreshCreditNum(shop);
    if (used >= kRefreshLimit) return;
    // The price is that of the coming restock: with 3 used, the cost of the fourth is looked up.
    PayAlertFrame::DoPay(E_PayInfoType::Credit, StaticDB::Instance()->GetRItemShopCost(used + 1),
                         E_PayAlertType::RefreshItemShop, {used, kRefreshLimit, static_cast<int>(m_tab)}, this, true,
                         true);
}

// ---- Buying

void ItemShopFrame::_doBuyUp(D_Control* sender) {
    // While the pop-up is up, a tap on goods just closes it and chooses nothing.
    if (_popShown()) return _hideItemInfo();
    // A touch that scrolled the list is not taken as a choice.
    if (auto* list = ui().Find<D_ListBox>(kList); list && list->IsMoved()) return;
    PlayClick();
    const PROPS_SHOP_TYPE shop = ShopOf(m_tab);
    CItemMgr& items = *CItemMgr::Instance();
    const ShopItem* entry = items.GetShopItemByIndex(shop, static_cast<uint16_t>(sender->getTag()));
    const T_ItemInfo* item = entry ? CItemMgr::GetItemDBInfo(entry->itemId) : nullptr;
    const auto terms = entry ? items.GetGoodsDBInfo(shop, entry->itemId) : std::nullopt;
    // The entry, its item record and its terms must all exist, and the item must have room for the
    // number sold, before the pop-up opens.
    if (!item || !terms || items.CheckItemIsFull(entry->itemId, terms->number, this)) return;
    // The slot is kept rather than the pointer, because the shop's list may change before the
    // player confirms.
    m_selectedSlot = entry->slot;
    _showItemInfo(entry->itemId, true);
}

void ItemShopFrame::_doConfirmUp() {
    PlayClick();
    // Hidden whatever comes of the purchase; hiding leaves m_selectedSlot alone, so it can still
    // be read below.
    _hideItemInfo();
    if (m_selectedSlot < 0) return;
    const PROPS_SHOP_TYPE shop = ShopOf(m_tab);
    CItemMgr& items = *CItemMgr::Instance();
    // Looked up and checked afresh, as stock and bag may have changed while the pop-up was open.
    ShopItem* entry = items.GetShopItemByIndex(shop, static_cast<uint16_t>(m_selectedSlot));
    const T_ItemInfo* item = entry ? CItemMgr::GetItemDBInfo(entry->itemId) : nullptr;
    const auto terms = entry ? items.GetGoodsDBInfo(shop, entry->itemId) : std::nullopt;
    if (!item || !terms || items.CheckItemIsFull(entry->itemId, terms->number, this)) return;
    // The price is for one piece: 10 pieces at 250 cost 2500. The product is formed in 64 bits so
    // that large values do not overflow an int. A balance equal to the cost is enough.
    const int64_t cost = int64_t{terms->number} * terms->price;
    if (_getPayingCapacity() < cost) {
        return Toast(m_tab == E_ItemShopFrameTab::Best3     ? kTooFewBest3
                     : m_tab == E_ItemShopFrameTab::Crystal ? kTooFewCrystal
                                                            : kTooFewMerit);
    }
    items.ReqBuyShopItem(shop, entry->slot, 1);
    // Set at once, without waiting for the answer: in a shop with limited goods the entry then
    // gets no confirm button in _showItemInfo. Elsewhere the mark stays 0 and the goods can be
    // bought again.
    entry->bought = items.IsShopPropsNumLimit(shop) ? 1 : 0;
    Player& player = *GetMainPlayer();
    // Worked out before a setter runs, because _getPayingCapacity reads the very balance being
    // changed: 3000 less 2500 leaves 500.
    const auto left = static_cast<int>(std::max<int64_t>(_getPayingCapacity() - cost, 0));
    if (m_tab == E_ItemShopFrameTab::Best3) player.SetConsumptiveScore(static_cast<uint32_t>(left));
    if (m_tab == E_ItemShopFrameTab::Crystal) player.SetCrystal(left);
    if (m_tab == E_ItemShopFrameTab::Merit) player.SetMeritWealth(left);
}

// ---- The pop-up

bool ItemShopFrame::_popShown() const {
    const D_Control* pop = ui().FindOptional(kPop);
    return pop && pop->isVisible();
}

// Describes an item for both the shop and the lottery. The confirm button appears only with
// `buying` set, a chosen slot that still has an entry, no earlier purchase marked on it and a cost
// above 0.
void ItemShopFrame::_showItemInfo(uint16_t itemId, bool buying) {
    const T_ItemInfo* item = CItemMgr::GetItemDBInfo(itemId);
    if (!item) return;
    // The list and the restock button behind the pop-up are stopped here; _hideItemInfo gives them
    // back, so the pop-up has to be taken down through it.
    if (auto* list = ui().Find<D_ListBox>(kList)) list->SetScrollEnabled(false);
    if (D_Control* refresh = ui().In(kBottom).Find("refreshCanvas")) refresh->SetTouchEnable(false);
    const Controls main = ui().In(kPop).In("CanvasMain");
    // Hidden first, so that a button left by the item shown before does not stay when the
    // conditions below fail.
    main.SetVisible("ComfirmBtn", false);
    if (auto* cell = main.Find<D_ItemCanvas>("CanvasItem")) cell->SetItem(itemId, kPopCellFlags);
    main.SetTextId("NameLabel", item->NameId);
    const std::string& text = item->GetText();
    // The text tells what one piece gives, so Data goes in unmultiplied.
    main.SetText("TipLabel", text.find("%d") != std::string::npos ? Format(text, item->Data) : text);
    ShowHeldCount(main, CItemMgr::Instance()->GetItemNumByID(itemId), static_cast<int>(item->StackNum));
    const PROPS_SHOP_TYPE shop = ShopOf(m_tab);
    // The test must come before the cast, since -1 as uint16_t would become slot 65535.
    const ShopItem* entry = m_selectedSlot >= 0
                                ? CItemMgr::Instance()->GetShopItemByIndex(shop, static_cast<uint16_t>(m_selectedSlot))
                                : nullptr;
    const auto terms = entry ? CItemMgr::Instance()->GetGoodsDBInfo(shop, entry->itemId) : std::nullopt;
    const int64_t cost = terms ? int64_t{terms->number} * terms->price : 0;
    if (buying && entry && !entry->bought && cost > 0) {
        main.SetVisible("ComfirmBtn", true);
        main.SetText("ComfirmBtn.NumLabel", Format("%d", Grouped{cost}));
        // The colour follows the same comparison as _doConfirmUp, so a price exactly equal to the
        // balance counts as affordable.
        main.SetColor("ComfirmBtn.NumLabel", PriceColor(cost <= _getPayingCapacity()));
    }
    RaisePop(ui().Find("ShadeBg"), ui().Find(kPop));
}

void ItemShopFrame::_hideItemInfo() {
    // Does nothing until the form has been built, as the controls below belong to it.
    if (!m_pFrame) return;
    ui().SetVisible("ShadeBg", false);
    ui().SetVisible(kPop, false);
    if (auto* list = ui().Find<D_ListBox>(kList)) list->SetScrollEnabled(true);
    // The limit is tested again instead of simply enabling: after 10 restocks the button stays
    // off.
    if (D_Control* refresh = ui().In(kBottom).Find("refreshCanvas"))
        refresh->SetTouchEnable(CItemMgr::Instance()->GetRefreshCreditNum(ShopOf(m_tab)) < kRefreshLimit);
}

// ---- The lottery

void ItemShopFrame::_showItemLottery() {
    ui().SetVisible("LotteryCanvas", true);
    CItemMgr& items = *CItemMgr::Instance();
    // While a time is unknown it is asked for and its button is off, so no draw starts before it
    // is clear whether it is free or whether the specials still run.
    if (items.GetLotteryTime() == CItemMgr::kUnknown) {
        RequestItemLotteryTime();
        ui().In(kOnce).SetEnabled("BtnCanvs", false);
    }
    if (items.GetSpecialLotteryTime() == CItemMgr::kUnknown) {
        RequestSpecialItemInfo();
        ui().In(kMulti).SetEnabled("BtnCanvs", false);
    }
    // Must come before Update: it turns the ten-draw button on, and Update turns it off again if
    // the time is unknown or nearly over.
    RespSpecialItem();
    Update();
}

void ItemShopFrame::_doBuyOnce() {
    PlayClick();
    CItemMgr& items = *CItemMgr::Instance();
    if (items.CheckBagGridIsFull(1, this)) return;
    // Exactly 0 means that the draw is free and can be requested directly; other values go through
    // the question about paying.
    if (items.GetLotteryTime() != 0) return FunctionHelp::WantToDo(FHELP_TYPE::PayAlertOnceLottery, this);
    RequestItemLottery(0);
    D_Control* button = ui().In(kOnce).Find("BtnCanvs");
    if (!button) return;
    button->SetEnabled(false);
    // The button is looked up again when the timer fires, because the control found now may no
    // longer exist by then.
    scheduleOnce("enableDraw", kDrawPause, [this](float) {
        if (D_Control* again = ui().In(kOnce).Find("BtnCanvs")) again->SetEnabled(true);
    });
}

void ItemShopFrame::_doBuyMulti() {
    PlayClick();
    // No draw is requested here: with room in the bag, PayAlertTenLottery takes over.
    if (!CItemMgr::Instance()->CheckBagGridIsFull(1, this))
        FunctionHelp::WantToDo(FHELP_TYPE::PayAlertTenLottery, this);
}

void ItemShopFrame::_goShowItemInfo(D_Control* sender) {
    if (_popShown()) return _hideItemInfo();
    // An empty special has tag 0 and does not open the pop-up. The slot is cleared as well, so no
    // shop goods are mixed into the description.
    if (sender->getTag() >= 1) {
        m_selectedSlot = -1;
        _showItemInfo(static_cast<uint16_t>(sender->getTag()), false);
    }
}

// Tells three cases apart for the single draw: an unknown time disables it, a time above 0 shows
// the price and the countdown, and 0 shows the free text without the coin. It does nothing outside
// the lottery page.
void ItemShopFrame::Update() {
    if (!IsShow() || m_tab != E_ItemShopFrameTab::Lottery) return;
    CItemMgr& items = *CItemMgr::Instance();
    const Controls once = ui().In(kOnce);
    const int64_t free = items.GetLotteryTime();
    if (free == CItemMgr::kUnknown) {
        once.SetVisible("Time", false);
        once.SetEnabled("BtnCanvs", false);
    } else {
        once.SetEnabled("BtnCanvs", true);
        once.SetVisible("Time", free > 0);
        once.SetVisible("BtnCanvs.CashImg", free > 0);
        if (free > 0) {
            once.SetText("BtnCanvs.Label", Format("%d", Grouped{StaticDB::Instance()->GetItemSettings().CashCost1}));
            once.SetText("Time", Format(GetTextInfo(kFreeAgainIn), FormateDateTime(free)));
        } else {
            once.SetTextId("BtnCanvs.Label", kFreeDraw);
        }
    }
    const Controls special = ui().In(kSpecial);
    const int64_t left = items.GetSpecialLotteryTime();
    if (left == CItemMgr::kUnknown) {
        special.SetVisible("Time", false);
        ui().In(kMulti).SetEnabled("BtnCanvs", false);
        // With no time known for the specials there is nothing to count down, so the label stays
        // hidden.
        return;
    }
    ui().In(kMulti).SetEnabled("BtnCanvs", left > kLastSpecialSeconds);
    special.SetVisible("Time", true);
    // Up to and including one day the time goes to FormateDateTime; beyond that whole days are
    // shown, rounded down, so 200000 seconds read as 2.
    special.SetText("Time", left <= kSecondsPerDay ? FormateDateTime(left)
                                                   : Format("%d%s", left / kSecondsPerDay, GetTextInfo(kDays)));
}

// Turns the button off at once; Update turns it on again while the specials have more than
// kLastSpecialSeconds left.
void ItemShopFrame::ReqSepcialLotteryItem() {
    if (IsShow()) ui().In(kMulti).SetEnabled("BtnCanvs", false);
}

void ItemShopFrame::RespItemLottery() {
    // Tests for a built form and not for a visible one, so an answer that comes while the shop is
    // hidden still frees the button.
    if (m_pFrame) ui().In(kOnce).SetEnabled("BtnCanvs", true);
}

void ItemShopFrame::RespSpecialItem() {
    if (!m_pFrame) return;
    ui().In(kMulti).SetEnabled("BtnCanvs", true);
    const std::vector<uint16_t>& specials = CItemMgr::Instance()->GetSpecialItems();
    // The first special goes to item2, the second to item1 and the third to item3.
    constexpr const char* kOrder[] = {"item2", "item1", "item3"};
    for (int index = 0; index < std::ssize(kOrder); ++index) {
        auto* cell = ui().In(kSpecial).Find<D_ItemCanvas>(kOrder[index]);
        if (!cell) continue;
        // With fewer than three specials the remaining cells get id 0, and the same 0 as their tag
        // makes _goShowItemInfo ignore taps on them.
        const uint16_t itemId = index < std::ssize(specials) ? specials[index] : 0;
        cell->SetItem(itemId, kPopCellFlags);
        cell->setTag(itemId);
    }
}

// ---- Balances

void ItemShopFrame::UpdatePlayMerit() {
    // Changes outside this page need no drawing, as ChangeTab reads the balance and goods afresh
    // when the tab is chosen.
    if (!IsShow() || m_tab != E_ItemShopFrameTab::Merit) return;
    _refreshBottomCanvas();
    _addMatterList();
}

void ItemShopFrame::UpdatePlayScore() {
    if (!IsShow() || m_tab != E_ItemShopFrameTab::Best3) return;
    _refreshBottomCanvas();
    _addMatterList();
}

void ItemShopFrame::UpdatePlayCrystalShop() {
    // Rebuilds the whole page through ChangeTab, which also takes down a pop-up whose price colour
    // was set from the old balance.
    if (IsShow() && m_tab == E_ItemShopFrameTab::Crystal) ChangeTab(m_tab);
}

void ItemShopFrame::RespShopItem() {
    // Redraws for the two shops whose page comes from _showItemShop; on the crystal and lottery
    // pages the answer changes nothing here.
    if (IsShow() && (m_tab == E_ItemShopFrameTab::Merit || m_tab == E_ItemShopFrameTab::Best3)) ChangeTab(m_tab);
}

void ItemShopFrame::UpdatePlayCrystalScore() {
    // The collected score appears in the bottom bar alone, so the list of goods is left as it is.
    if (IsShow() && m_tab == E_ItemShopFrameTab::Crystal) _showBottomCrystal();
}
