/*
 * Shows either the page of tabs or the goods of one tab; m_tab says which, and a change of page
 * runs through _openTab, _refreshShopSubData and _listGoods. The goods come from m_tabs, which
 * Show, ShowBuilding and RefreshBuildNum have LoadConfig fill before they use it. Taps carry their
 * meaning in the control's tag: a tab's type, a building's id, an index into the goods or a step.
 * UpdatePlayerInfoData brings in new balances, and RefreshBuildNum passes the count of placeable
 * buildings to the city's display even while the shop is hidden.
 */
#include "UI/Shop/ShopFrame.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "App/AuthManager.h"
#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/PlatformImpl.h"
#include "App/Settings.h"
#include "App/TextUtil.h"
#include "Engine/Actions.h"
#include "Model/Player.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"
#include "UIKit/Ticks.h"

using namespace engine::actions;

namespace {

constexpr TextId kShopTitle{1607};
// The web shop's button: two lines of two words.
constexpr std::pair<const char*, TextId> kWebShopWords[] = {
    {"Label1", 716}, {"Label2", 717}, {"Label3", 718}, {"Label4", 719}};
constexpr const char* kWebShop = "ButtomCanvas.ArabMvpCanvas";
constexpr const char* kWebShopPath = "/project/shop/";
constexpr int kFingerMaskPriority = -10;
constexpr const char* kCards = "SubCanvas.SubListBox";
constexpr const char* kMoreBefore = "SubCanvas.MoreBeforeImg";
constexpr const char* kMoreAfter = "SubCanvas.MoreAfterImg";
constexpr int kCountSteps = 50;
constexpr float kCountInterval = 0.02f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kPulseScale = 1.1f;

std::string TabPath(int place) {
    return Format("MainCanvas.MainCanvas_%d", place);
}

}  // namespace

ShopFrame* ShopFrame::m_pThis = nullptr;

ShopFrame* ShopFrame::Instance() {
    return GlobalFrame(m_pThis);
}

ShopFrame::ShopFrame() : FormBase("shop.xml", {.centered = true, .mutex = true}) {}

// A failed read leaves m_tabs empty and m_loaded false, so the next call tries again; a successful
// one is kept until RefreshAll clears the flag.
bool ShopFrame::LoadConfig() {
    if (m_loaded) return true;
    std::optional<ShopTabs> tabs = ReadShopConfig();
    m_loaded = tabs.has_value();
    m_tabs = std::move(tabs).value_or(ShopTabs());
    return m_loaded;
}

// Clearing the flag makes RefreshBuildNum read the file again, which replaces m_tabs: a pointer
// got from _currentTab before this call dangles after it.
void ShopFrame::RefreshAll() {
    m_loaded = false;
    RefreshBuildNum(true);
}

void ShopFrame::_initUI() {
    FormBase::_initUI();
    if (!m_pFrame) return;
    for (const char* path :
         {"BackImg", "FreeGemImg", "FingerMask", "ButtomCanvas.ChatCanvas", "ButtomCanvas.MvpCanvas", kWebShop})
        OverShade(ui().OnClick(path, this, &ShopFrame::_ctrlClick));
    for (const char* path : {"ButtomCanvas.ChatCanvas", "ButtomCanvas.MvpCanvas", kWebShop})
        ui().SetVisible(path, false);
    if (D_Control* mask = ui().Find("FingerMask")) mask->SetEvtPriority(kFingerMaskPriority);
    // The cards rest whole after a drag, and arrows at the list's edges tell of more cards and step to them.
    if (auto* cards = ui().Find<D_ListBox>(kCards)) {
        cards->SetRestsOnItems(true);
        cards->SetMoreHints(OverShade(ui().OnClick(kMoreBefore, this, &ShopFrame::_stepCards, -1)),
                            OverShade(ui().OnClick(kMoreAfter, this, &ShopFrame::_stepCards, 1)));
    }
    int place = 0;
    // The map runs in order of type, so types 1, 2 and 4 would land on MainCanvas_1, _2 and _3.
    // The tap carries the type, not the place. _setText walks the map in the same way, which puts
    // each name on the card with its icon.
    for (const auto& [type, tab] : m_tabs) {
        const Controls card = ui().Optional().In(TabPath(++place));
        OverShade(card.OnClick("", this, &ShopFrame::_mainListClick, type));
        card.SetImage("ItemImage", tab.icon);
        card.SetVisible("NumCanvas", false);
    }
}

// Also the answer to a tap on FingerMask, so the finger and the mask go together.
void ShopFrame::_initData() {
    if (m_pFinger) m_pFinger->removeFromParent();
    m_pFinger = nullptr;
    ui().SetVisible("FingerMask", false);
}

void ShopFrame::_setText() {
    FormBase::_setText();
    SetTitle(kShopTitle);
    ui().SetImage("FreeGemImg", IsArial() ? "ui/res/shop/free_ar.png" : "ui/res/shop/free.png");
    for (const auto& [label, text] : kWebShopWords) ui().In(kWebShop).SetTextId(label, text);
    int place = 0;
    for (const auto& [type, tab] : m_tabs) ui().Optional().In(TabPath(++place)).SetTextId("NameLabel", tab.nameId);
}

void ShopFrame::Show(int tab) {
    if (!LoadConfig()) return;
    FormBase::Show();
    if (!IsShow()) return;
    ui().SetVisible("ButtomCanvas.MvpCanvas", false);
    ui().SetVisible(kWebShop, g_bCashShowFlag);
    _openTab(tab, true);
    GameLogic::Instance()->CheckShopInfoInfo();
}

void ShopFrame::ShowMonthCard() {
    Show(kShopTreasure);
    ui().SetVisible("FingerMask", true);
    _showMonthcardFinger();
}

// Opens the first tab that lists the building and scrolls to it; a building on no tab opens
// nothing. The position in buildings serves as the row, because the list has one row for each
// building.
void ShopFrame::ShowBuilding(int baseId) {
    LoadConfig();
    for (const auto& [type, tab] : m_tabs) {
        const auto found = std::ranges::find(tab.buildings, baseId);
        if (type == kShopTabs || found == tab.buildings.end()) continue;
        Show(type);
        return _scrollTo("SubCanvas.SubListBox", static_cast<int>(found - tab.buildings.begin()));
    }
}

// The list moves by whole cards from where it starts, as near as that comes to centring the row: the row stands whole
// in view, and the card at the list's first edge is whole too.
void ShopFrame::_scrollTo(const char* listName, int row) {
    auto* list = ui().Find<D_ListBox>(listName);
    const D_Canvas* item = list ? list->Data(row) : nullptr;
    if (!item || item->Width() <= 0) return;
    // With a list 500 wide, cards 120 wide, the row at x 600 and a first offset of 0, centring
    // would need -410. That is -3.4 cards, rounded to -3, so the list moves to -360 and the card
    // stands from 240 to 360. The width check above keeps the division from meeting zero.
    const auto width = static_cast<float>(item->Width());
    const float centred = (static_cast<float>(list->Width()) - width) / 2.0f - item->getPosition().x;
    const float first = list->GetViewFirstOffset().x;
    const float cards = std::round((centred - first) / width);
    list->AdjustViewOffset({first + cards * width, list->GetViewOffset().y});
}

// Inside a tab, going back does what a tap on BackImg does and returns to the page of tabs; on
// that page the form decides.
bool ShopFrame::onBackMenuClick() {
    if (m_tab == kShopTabs) return FormBase::onBackMenuClick();
    _ctrlClick(ui().Find("BackImg"));
    return true;
}

// Null on the page of tabs and for a type that the configuration lacks; _openTab then falls back
// on the shop's own title, and _listGoods hides both lists.
const T_ShopData* ShopFrame::_currentTab() const {
    const auto found = m_tabs.find(static_cast<uint8_t>(m_tab));
    return m_tab == kShopTabs || found == m_tabs.end() ? nullptr : &found->second;
}

void ShopFrame::_openTab(int tab, bool full) {
    m_tab = tab;
    SetTitle(_currentTab() ? _currentTab()->nameId : kShopTitle);
    _refreshShopSubData(full);
}

void ShopFrame::_refreshShopSubData(bool full) {
    if (full) {
        const Player& player = *GetMainPlayer();
        _showBalance("ButtomCanvas.MoneyCanvas.Label", player.GetMoney(), false);
        _showBalance("ButtomCanvas.CrystalCanvas.Label", player.GetCrystal(), false);
        _showBalance("ButtomCanvas.CashCanvas.Label", player.GetCredit(), false);
        RefreshBuildNum(false);
    }
    const bool onTabs = m_tab == kShopTabs;
    ui().SetVisible("MainCanvas", onTabs);
    ui().SetVisible("FreeGemImg", onTabs && g_bTapJoy);
    ui().SetVisible("SubCanvas", !onTabs);
    ui().SetVisible("BackImg", !onTabs);
    _listGoods(false);
}

void ShopFrame::_listGoods(bool keepOffset) {
    m_packCells.clear();
    m_pMonthCardCell = nullptr;
    // Withdraws a list of buildings still waiting for LoadFrame, which would fill SubListBox from
    // whatever tab is open by then.
    m_buildingsPending = false;
    const T_ShopData* tab = _currentTab();
    ui().SetVisible("SubCanvas.SubListBox", tab && m_tab != kShopTreasure);
    ui().SetVisible("SubCanvas.SubListBox_1", tab && m_tab == kShopTreasure);
    // The arrows belong to SubListBox, so they are hidden by hand where that list is not the one
    // shown.
    if (!tab || m_tab == kShopTreasure) {
        ui().SetVisible(kMoreBefore, false);
        ui().SetVisible(kMoreAfter, false);
    }
    if (!tab) return;
    if (m_tab == kShopTreasure) return _listTreasures(*tab, keepOffset);
    if (m_tab == kShopProtection) return _listProtection(*tab, keepOffset);
    _show_Building();
}

// The shade appears after the form, and so would win a tap against a control of the usual priority.
void ShopFrame::_mainListClick(D_Control* sender) {
    PlayClick();
    _openTab(sender->getTag(), false);
}

// The tag is a building's id on a tab of buildings, but an index into the goods on the treasure
// and protection tabs, hence the range check once the buildings have gone their own way.
void ShopFrame::_subListClick(D_Control* sender) {
    PlayClick();
    const T_ShopData* tab = _currentTab();
    const int tag = sender->getTag();
    if (!tab) return;
    if (m_tab != kShopTreasure && m_tab != kShopProtection) return _buyBuilding(static_cast<uint16_t>(tag));
    if (tag < 0 || tag >= std::ssize(tab->goods)) return;
    // A copy, so the good outlives a reread of m_tabs during the purchase.
    const T_PayData good = tab->goods[tag];
    if (m_tab == kShopTreasure) return _buyTreasure(good);
    PayAlertFrame::DoPay(E_PayInfoType::Credit, static_cast<int>(good.price), E_PayAlertType::BuyProtection,
                         {tag, static_cast<int>(good.value)});
    Close();
}

void ShopFrame::_stepCards(D_Control* sender) {
    PlayClick();
    if (auto* cards = ui().Find<D_ListBox>(kCards)) cards->StepItems(sender->getTag());
}

void ShopFrame::_ctrlClick(D_Control* sender) {
    PlayClick();
    if (sender == ui().Find("BackImg")) return _openTab(kShopTabs, false);
    if (sender == ui().Find("FingerMask")) return _initData();
    if (sender == ui().Find("FreeGemImg")) return _openOffers();
    if (sender == ui().Find(kWebShop) || sender == ui().Find("ButtomCanvas.MvpCanvas")) return _openWebShop();
}

void ShopFrame::_openOffers() {
    const BuildSettings& settings = Settings();
    if (settings.editionsWithCashOffers.contains(g_GameID))
        return AlertFrame::Instance()->Show(E_AlertType::CashOffers, std::vector<int>(), this);
    if (g_GameID == settings.editionWithVideoOffers && g_bVideoOfferShowFlag)
        return AlertFrame::Instance()->Show(E_AlertType::VideoOffers, std::vector<int>(), this);
    PlatformImpl::getInstance()->TapjoyLink(std::to_string(GetMainPlayer()->GetUserId()));
}

// The web shop signs the player in with the account service's key, so it is sent only to that page.
void ShopFrame::_openWebShop() {
    if (g_WPshopUrl.empty()) return;
    PlatformImpl::getInstance()->OpenGrowserSkip(Format("%s%s?g_id=%d&signed_key=%s", g_WPshopUrl, kWebShopPath,
                                                        g_GameID, UrlEncode(AuthManager::Instance()->GetAccessKey())));
}

// A change of any kind lists the goods of an open treasure or protection tab afresh, asking to
// keep the scroll offset. Credit is set at once, while money and crystal can count towards the new
// figure.
void ShopFrame::UpdatePlayerInfoData(E_UpdatePlayerType changed, bool animate) {
    using enum E_UpdatePlayerType;
    const Player& player = *GetMainPlayer();
    if (changed == Credit) _showBalance("ButtomCanvas.CashCanvas.Label", player.GetCredit(), false);
    if (changed == Money) _showBalance("ButtomCanvas.MoneyCanvas.Label", player.GetMoney(), animate);
    if (changed == Crystal) _showBalance("ButtomCanvas.CrystalCanvas.Label", player.GetCrystal(), animate);
    if (IsShow() && (m_tab == kShopTreasure || m_tab == kShopProtection)) _listGoods(true);
}

// Each label counts on a timer named after its path.
void ShopFrame::_showBalance(const std::string& path, int balance, bool animate) {
    D_Control* label = ui().Find(path);
    if (!label) return;
    // A count already running aims at an older balance, and its pulse can be caught at a size
    // between 1 and 1.1, so both are ended and the scale is reset before a figure is shown.
    unschedule(path);
    label->stopAllActions();
    label->setScale(1);
    // The label keeps the figure it shows as its tag: its grouped text does not read back as a number.
    const int from = label->getTag();
    if (!animate || from == balance) return _showFigure(path, balance);

    // From 1000 to 1500 the step is 10, and 50 ticks of 0.02 seconds take about a second. From
    // 1000 to 1030 the division gives 0, so the step becomes 1 and the count takes 30 ticks; with
    // a step of 0 the figure would stand still.
    const int evenStep = (balance - from) / kCountSteps;
    const int step = evenStep != 0 ? evenStep : balance > from ? 1 : -1;
    label->runAction(repeatForever(sequence({scaleTo(kPulseSeconds, kPulseScale), scaleTo(kPulseSeconds, 1)})));
    schedule(path, kCountInterval, [this, path, balance, step, ticks = Ticks(kCountInterval)](float elapsed) mutable {
        const int passed = ticks.Passed(elapsed);
        if (passed == 0) return;
        const D_Control* shown = ui().Find(path);
        // A late frame makes up for several ticks at once. If the label is gone, the count starts
        // from the balance itself, so the test below ends it.
        const int next = (shown ? shown->getTag() : balance) + step * passed;
        if (step > 0 ? next < balance : next > balance) return _showFigure(path, next);
        // Ends on the exact balance, which a step could overshoot. The path is copied because
        // _showBalance unschedules this very timer, which can destroy the lambda and its captured
        // path while the path is still in use.
        _showBalance(std::string(path), balance, false);
    });
}

// Text and tag change together, because the next count starts from the tag.
void ShopFrame::_showFigure(const std::string& path, int figure) {
    ui().SetCount(path, figure);
    ui().SetTag(path, figure);
}

void ShopFrame::RefreshBuildNum(bool recount) {
    LoadConfig();
    int total = 0;
    int place = 0;
    for (const auto& [type, tab] : m_tabs) {
        if (type < kShopEconomy || type > kShopDecoration) continue;
        // The check also records buildings in m_relatedBuildings, through CheckBuildingNumLimit,
        // so IsRelatedBuilding can have answers before the shop is first opened.
        const auto count = std::ranges::count_if(tab.buildings, [this](uint16_t id) { return _countsForBadge(id); });
        total += static_cast<int>(count);
        if (!IsShow()) continue;
        // Types 1 to 3 sort before 4 and 5, so counting these alone gives the places used in
        // _initUI, provided they are the map's first entries.
        const Controls card = ui().Optional().In(TabPath(++place));
        card.SetVisible("NumCanvas", count > 0);
        card.SetNumber("NumCanvas.Label", count);
    }
    GameFrame::Instance()->SetShopNum(total, recount);
}
