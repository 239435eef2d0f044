/*
 * Fills the VIP window from two separate levels: the browsed one in m_level drives the level
 * numbers, the privilege list and the side arrows, while the player's own drives the progress bar.
 * _initData starts m_level at the player's level, the arrows move it through _loadLevel between 0
 * and the top level, and Refresh redraws around the level being browsed. The rules and the main
 * page share the window, and _showRules swaps them. FillPrivileges is static and keeps no state,
 * so another window can fill its own list with it.
 */
#include "UI/Shop/VipFrame.h"

#include <algorithm>

#include "App/Format.h"
#include "Data/Records/Reward.h"
#include "Data/StaticDB.h"
#include "Model/Player.h"
#include "UI/Shop/GiftShopFrame.h"
#include "UI/Shop/ShopFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_Progress.h"
#include "UIKit/D_ProgressEx.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr TextId kRulesTitle{34599};
constexpr TextId kMonthCard{869};
constexpr TextId kRefillPacks{47001};
constexpr TextId kBuyGems{1611};
constexpr TextId kTip{908};
constexpr TextId kTopLevel{879};
constexpr TextId kPlunder{906};
constexpr TextId kSandTable{905};
constexpr TextId kMonthBonus{907};
constexpr TextId kNoPrivileges{174272};
constexpr TextId kRules[] = {918, 919, 920, 921};
constexpr int kGemsTab = 4;
constexpr int kQuickRaid = 1, kQuickSandTable = 2;

constexpr const char* kMain = "MainCanvas";
constexpr const char* kTop = "MainCanvas.ContCanvas.TopCanvas";
constexpr const char* kList = "MainCanvas.ContCanvas.AttListBox";

bool MonthCardRuns() {
    return GetMainPlayer()->GetMonthCardLeftDays() > 0;
}

}  // namespace

VipFrame* VipFrame::m_pThis = nullptr;

VipFrame* VipFrame::Instance() {
    return GlobalFrame(m_pThis);
}

VipFrame::VipFrame() : FormBase("Vip.xml", {.centered = true, .mutex = true}) {}

// A level without a record gives an empty span and so a list without rows. The bonus colour
// depends on two things, the ground behind the list and whether a month card is running, which
// makes four colours.
void VipFrame::FillPrivileges(Controls list, int level, bool darkGround) {
    const T_VipInfo* info = StaticDB::Instance()->GetVipInfo(level);
    const auto privileges = info ? std::span(info->Privileges) : std::span<const T_VipPrivilege>();
    const bool bonus = MonthCardRuns();
    const engine::Color3 colour = darkGround ? (bonus ? engine::Color3(160, 112, 75) : engine::Color3(160, 160, 164))
                                             : (bonus ? engine::Color3(61, 25, 13) : engine::Color3(85, 85, 85));
    list.FillList("", privileges, [&](Controls row, const T_VipPrivilege& privilege) {
        const bool counted = privilege.type == kQuickRaid || privilege.type == kQuickSandTable;
        // Blanked first, because a privilege of another type still takes a row and must show
        // nothing in it.
        for (const char* label : {"Label1", "Label2", "Label3"}) row.SetText(label, "");
        if (!counted) return;
        // The type picks the sentence, and the privilege's own word is set into it.
        row.SetText("Label1", Format(GetTextInfo(privilege.type == kQuickRaid ? kPlunder : kSandTable),
                                     GetTextInfo(privilege.wordid)));
        row.SetText("Label2", Format("%d", privilege.param2));
        row.SetText("Label3", Format(GetTextInfo(kMonthBonus), privilege.param3));
        row.SetColor("Label3", colour);
    });
}

void VipFrame::_initUI() {
    FormBase::_initUI();
    if (!m_pFrame) return;
    ui().OnClick("HelpImg", this, &VipFrame::_clickedEvt);
    if (D_Control* back = ui().OnClick("BackImg", this, &VipFrame::_clickedEvt))
        back->SetEvtPriority(TouchPriority::kButton);
    const Controls bottom = ui().In(kMain).In("BtmCanvas");
    for (const char* button : {"BuyCardBtn", "GiftBtn", "BuyGemBtn"})
        bottom.OnClick(button, this, &VipFrame::_clickedEvt);
    const Controls content = ui().In(kMain).In("ContCanvas");
    content.OnClick("PreCanvas.PreImg", this, &VipFrame::_preLvEvt);
    content.OnClick("NexCanvas.NexImg", this, &VipFrame::_nexLvEvt);
}

void VipFrame::_setText() {
    FormBase::_setText();
    SetTitle(std::string("VIP"));
    ui().SetTextId("HelpCanvs.RuleCanvs.SelectNameLabel", kRulesTitle);
    std::string rules;
    // The separator goes before a rule unless it is the first, so the four rules get three blank
    // lines between them and none at the end.
    for (const TextId rule : kRules) rules += (rules.empty() ? "" : "\r\n\r\n") + GetTextInfo(rule);
    ui().SetText("HelpCanvs.RuleCanvs.LabelTip", rules);
    const Controls bottom = ui().In(kMain).In("BtmCanvas");
    bottom.SetTextId("BuyCardBtn.Label", kMonthCard);
    bottom.SetTextId("GiftBtn.Label", kRefillPacks);
    bottom.SetTextId("BuyGemBtn.Label", kBuyGems);
    bottom.SetTextId("TipLabel", kTip);
}

void VipFrame::_initData() {
    m_level = GetMainPlayer()->GetVipLevel();
    _loadLevel(m_level);
    _updateProg();
    _showRules(false);
    ui().SetVisible("MainCanvas.BtmCanvas.BuyCardBtn", !MonthCardRuns());
}

// Keeps the level being browsed instead of going back to the player's own, so news from the server
// does not turn the page.
void VipFrame::Refresh() {
    if (!IsShow()) return;
    _loadLevel(m_level);
    _updateProg();
    ui().SetVisible("MainCanvas.BtmCanvas.BuyCardBtn", !MonthCardRuns());
}

void VipFrame::_loadLevel(int level) {
    m_level = level;
    const int top = std::max(StaticDB::Instance()->GetMaxVipLevel(), 0);
    const Controls content = ui().In(kMain).In("ContCanvas");
    content.SetText("TopCanvas.LvLab", Format("%d", level));
    // The neighbours are held within 0 and the top level. At either end the held figure would
    // repeat the current level, but _updatePreNexBtnStatus hides that side.
    content.SetText("PreCanvas.PreLvLab", Format("%d", std::max(level - 1, 0)));
    content.SetText("NexCanvas.NexLvLab", Format("%d", std::min(level + 1, top)));
    _loadPrivilegeList(level);
    _updatePreNexBtnStatus();
}

// Towards the level after the player's own, whichever level is browsed.
void VipFrame::_updateProg() {
    const Player& player = *GetMainPlayer();
    // The total is unsigned, so it is capped at the largest int before the cast; a larger one
    // would otherwise turn negative.
    const int total = static_cast<int>(std::min<uint32_t>(player.GetTotalChargeCredit(), INT32_MAX));
    const T_VipLevelInfo* next = StaticDB::Instance()->GetVipLevelInfo(player.GetVipLevel() + 1);
    const Controls top = ui().In(kTop);
    const Controls bottom = ui().In(kMain).In("BtmCanvas");
    // With 300 gems charged and 500 needed, the bar stands at 300 of 500 and 200 are left. With
    // 650, the bar stops at 500, the label says 650/500 and 0 are left. Without a next level, or
    // with one that needs no gems, the top-level text is shown over an empty bar.
    if (next && next->gems > 0) {
        top.SetProgress("ProExp", std::min(total, next->gems), next->gems);
        top.SetText("CashLabel1", Format("%d/%d", total, next->gems));
        bottom.SetText("CashLabel", Format("%d", Grouped{std::max(next->gems - total, 0)}));
    } else {
        top.SetProgress("ProExp", 0, 100);
        top.SetTextId("CashLabel1", kTopLevel);
        bottom.SetText("CashLabel", "0");
    }
}

void VipFrame::_loadPrivilegeList(int level) {
    FillPrivileges(ui().In(kList), level, false);
    if (auto* list = ui().FindOptional<D_ListBox>(kList)) list->SetEmptyText(GetTextInfo(kNoPrivileges));
}

void VipFrame::_updatePreNexBtnStatus() {
    const Controls content = ui().In(kMain).In("ContCanvas");
    content.SetVisible("PreCanvas", m_level > 0);
    content.SetVisible("NexCanvas", m_level < StaticDB::Instance()->GetMaxVipLevel());
}

void VipFrame::_showRules(bool rules) {
    ui().SetVisible("HelpCanvs", rules);
    ui().SetVisible("BackImg", rules);
    ui().SetVisible(kMain, !rules);
    ui().SetVisible("HelpImg", !rules);
}

// One handler serves the window's buttons and tells them apart by control name, so a control
// renamed in the layout must be renamed here as well.
void VipFrame::_clickedEvt(D_Control* sender) {
    PlayClick();
    const std::string& name = sender->GetName();
    if (name == "HelpImg") return _showRules(true);
    if (name == "BackImg") return _showRules(false);
    if (name == "BuyGemBtn") return ShopFrame::Instance()->Show(kGemsTab);
    if (name == "BuyCardBtn") return ShopFrame::Instance()->ShowMonthCard();
    if (name == "GiftBtn") GiftShopFrame::Instance()->Show();
}

void VipFrame::_preLvEvt(D_Control*) {
    PlayClick();
    _loadLevel(std::max(m_level - 1, 0));
}

void VipFrame::_nexLvEvt(D_Control*) {
    PlayClick();
    _loadLevel(std::min(m_level + 1, std::max(StaticDB::Instance()->GetMaxVipLevel(), 0)));
}

// The back key first leads from the rules to the main page and reports the press as used; on the
// main page the base class handles it.
bool VipFrame::onBackMenuClick() {
    if (m_pFrame && ui().Find("BackImg")->isVisible()) {
        _showRules(false);
        return true;
    }
    return BaseFrame::onBackMenuClick();
}
