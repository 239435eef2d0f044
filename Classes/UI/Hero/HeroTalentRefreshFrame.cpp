/*
 * Rolls talents into a pool shared by the player's heroes, and lets a pooled talent be inspected,
 * sold or given to the chosen hero. A roll runs from a button through DoReqRefreshTalent, which
 * asks or sends depending on the payment; AddTalentItem, RefreshHeroTalent and RespSaleTalent then
 * bring the pool up to date. m_selected keeps the tag of the tapped pool cell, talent and slot in
 * one number, for the menu and the pop-ups to read; 0 makes a sale mean the weak talents.
 * m_pending and m_confirmed remember the payment kind, so that a repeated roll can skip the
 * question.
 */
#include "UI/Hero/HeroTalentRefreshFrame.h"

#include <algorithm>

#include "App/CmdMgr.h"
#include "App/Format.h"
#include "App/HeroFilter.h"
#include "Data/Records/Hero.h"
#include "Data/Records/HeroGrowth.h"
#include "Data/Records/Item.h"
#include "Data/Records/Skill.h"
#include "Data/StaticDB.h"
#include "Model/CItemMgr.h"
#include "Model/FunctionHelp.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Talents.h"
#include "Net/NetCenter/Hero.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/HeroTalentUpgradeFrame.h"
#include "UI/Hero/TalentLook.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_Types.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/Prices.h"

namespace {

constexpr TextId kTitle{31360};
constexpr TextId kOk{1};
constexpr TextId kSell{42083};
constexpr TextId kYouGet{42086};
constexpr TextId kUse{34158};
constexpr TextId kUpgrade{52};
constexpr TextId kReplace{34301};
constexpr TextId kDetails{34335};
constexpr TextId kNoGems{44213};
constexpr TextId kNoItem{34493};
constexpr TextId kScoreGained{34495};
constexpr TextId kRefresh{85601};
constexpr TextId kSellWeak{85602};
constexpr TextId kSellWeakTip{85603};
constexpr TextId kReplaceTitle{85604};
constexpr TextId kCurrentTitle{85605};
constexpr TextId kNewTitle{85606};
constexpr TextId kSellTitle{85607};

constexpr int kRefreshItem = 51;
constexpr int kLuckyBag = 91;
constexpr int kPoolSize = 10;
constexpr int kRowCells = 5;
// Inclusive: a talent of level 3 still counts as weak.
constexpr int kWeakLevel = 3;
constexpr int kLeastGems = 300;
// Packs talent and slot into one tag: talent 23 in slot 4 becomes 2300004, which divides back into
// 23 with remainder 4. Slots must stay below this factor.
constexpr int kSlotFactor = 100000;
constexpr int kUpgradeFrom = 5;
constexpr int kUpgradeTopAbove = 7;
// These tags are set on the second pop-up by _openSalePanel; _popConfirmClick compares with this
// one to tell mere details from a sale.
constexpr int kDetailTag = -1;
constexpr int kSellOneTag = 1000;
constexpr int kSellWeakTag = 1001;
constexpr int kTalentEffects[] = {14, 15, 16};
constexpr int kBagEffect = 26;
constexpr int kStrongerEffect = 106;
constexpr int kPayStatistic = 1001;
constexpr int kMenuGap = 0;
[[maybe_unused]] constexpr float kTipGap = 10;

// Above the form's backdrop; the pop-ups above the shade that covers the rest.
constexpr int kOverMain = TouchPriority::kList;
constexpr int kOverPool = -7;  // the menu, which lies over the pool's cells
// Shade, panel and buttons are ranked separately so that a tap on the panel is not taken for one
// on the shade, which closes the pop-up.
constexpr int kPopShade = -7;
constexpr int kPopPanel = -8;
constexpr int kPopButton = -9;

constexpr const char* kMain = "MainCanvs";
constexpr const char* kRefreshBtn = "MainCanvs.ReplaceCanvs.RefreshCanvs";
constexpr const char* kBagBtn = "MainCanvs.ReplaceCanvs.FuDaiCanvs";
constexpr const char* kSaleAll = "MainCanvs.ReplaceCanvs.SaleAllCanvs";
constexpr const char* kUpgradeBtn = "MainCanvs.UpgradeCanvs";
constexpr const char* kHeroList = "MainCanvs.ChoiceCanvs.HeroListBox";
constexpr const char* kFilter = "MainCanvs.ChoiceCanvs.FilterBtn";
constexpr const char* kPool = "MainCanvs.ListBoxTalent";
constexpr const char* kMenu = "MenuCanvas";

int ItemsHeld(int itemId) {
    return CItemMgr::Instance()->CanUseItem(static_cast<uint16_t>(itemId));
}

int RefreshPrice() {
    return StaticDB::Instance()->GetTalentRefreshCash();
}

// The picture to grey has a different name on some buttons, so callers can pass it. A null button
// is ignored.
void SetButtonEnabled(D_Control* button, bool enabled, const char* ground = "Img") {
    if (!button) return;
    button->SetTouchEnable(enabled);
    Controls(button).SetGray(ground, !enabled);
}

D_Control* Prioritised(D_Control* control, int priority) {
    if (control) control->SetEvtPriority(priority);
    return control;
}

}  // namespace

HeroTalentRefreshFrame* HeroTalentRefreshFrame::m_pThis = nullptr;

HeroTalentRefreshFrame* HeroTalentRefreshFrame::Instance() {
    return GlobalFrame(m_pThis);
}

HeroTalentRefreshFrame::HeroTalentRefreshFrame()
    : FormBase("HeroTalentRefresh.xml", {.centered = true, .mutex = true}) {}

Hero* HeroTalentRefreshFrame::_hero() const {
    return m_heroId > 0 ? GetMainPlayer()->GetHeroById(static_cast<uint32_t>(m_heroId)) : nullptr;
}

void HeroTalentRefreshFrame::Show(int heroId) {
    // Forgets the confirmed payment, so the first roll after opening asks again.
    m_pending = m_confirmed = REFRESH_COST_NONE;
    // Settles the hero before the lists are filled: the hero list marks the chosen one, and the
    // pool highlights talents by comparison with it.
    UpdateTalent(heroId);
    // Comes before _addHeroList, which filters by the state of this button.
    ResetHeroFilterButton(ui().FindOptional(kFilter));
    _addHeroList();
    _loadTalentList();
}

void HeroTalentRefreshFrame::UpdateTalent(int heroId) {
    const std::vector<Hero*> heroes = TalentHeroes();
    // An id of 0 keeps the hero chosen before. If no hero results, the id becomes 0 and _hero()
    // returns null from then on.
    Hero* hero = TalentHeroOr(heroId != 0 ? heroId : m_heroId, heroes);
    m_heroId = hero ? static_cast<int>(hero->GetID()) : 0;
    // The starting point from which UpdatePlayData works out how much was gained.
    m_score = GetMainPlayer()->GetConsumptiveScore();
    IsShow() ? _initData() : FormBase::Show();
    // An open menu or pop-up may still describe the previous hero or talent, so it is closed on
    // each update.
    _closePopups();
    ui().SetVisible(kUpgradeBtn, _upgradable());
}

bool HeroTalentRefreshFrame::_upgradable() const {
    const Hero* hero = _hero();
    if (!hero) return false;
    const int level = TalentLevel(hero->GetTalentID());
    const int top = TalentTopLevel(hero->GetTalentID());
    // The level must be at least 5 and below the top, and the top above 7: level 5 of 8 qualifies,
    // while 5 of 7 and 8 of 8 do not.
    return level >= kUpgradeFrom && level < top && top > kUpgradeTopAbove;
}

void HeroTalentRefreshFrame::_initUI() {
    FormBase::_initUI();
    const Controls view = ui();
    OverShade(view.OnClick(kMain, this, &HeroTalentRefreshFrame::_flameClicked));
    Prioritised(view.OnClick("BackImg", this, &HeroTalentRefreshFrame::_backClick), kOverMain);
    Prioritised(view.OnClick(kRefreshBtn, this, &HeroTalentRefreshFrame::_refreshEvt), kOverMain);
    Prioritised(view.OnClick(kBagBtn, this, &HeroTalentRefreshFrame::_fuDaiEvt), kOverMain);
    Prioritised(view.OnClick(kUpgradeBtn, this, &HeroTalentRefreshFrame::_upgradeClick), kOverMain);
    Prioritised(view.OnClick(kFilter, this, &HeroTalentRefreshFrame::_filterClick), kOverMain);
    // Shares its handler with the three menu buttons below; _menuClick tells them apart by control
    // name, so renaming one in the layout breaks its action.
    Prioritised(view.OnClick(kSaleAll, this, &HeroTalentRefreshFrame::_menuClick), kOverMain);
    for (const char* button : {"CanvasReplace", "CanvasDetail", "CanvasSale"})
        Prioritised(view.In(kMenu).OnClick(button, this, &HeroTalentRefreshFrame::_menuClick), kOverPool);
    Prioritised(view.OnClick("ShadeBg", this, &HeroTalentRefreshFrame::_flameClicked), kPopShade);
    for (const char* panel : {"PopCanvas1", "PopCanvas2"}) {
        Prioritised(view.Find(panel), kPopPanel);
        Prioritised(view.In(panel).OnClick("CloseImg", this, &HeroTalentRefreshFrame::_flameClicked), kPopButton);
    }
    Prioritised(view.OnClick("PopCanvas1.ReplaceCanvs", this, &HeroTalentRefreshFrame::_replaceConfirmClick),
                kPopButton);
    Prioritised(view.OnClick("PopCanvas2.ComfirmBtn", this, &HeroTalentRefreshFrame::_popConfirmClick), kPopButton);
    ResetHeroFilterButton(view.Find(kFilter));
    view.SetVisible(kMenu, false);
    // Cleared first, so that building the form again does not leave two subscriptions and two
    // messages per change.
    m_listening.Clear();
    m_listening.Add<unsigned>(NC::Cmd::ConsumptionScoreChanged, [](unsigned score) {
        // Goes through the static pointer instead of capturing this, and does nothing while that
        // pointer is null.
        if (m_pThis) m_pThis->UpdatePlayData(score);
    });
}

void HeroTalentRefreshFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    const Controls view = ui();
    view.SetTextId("PopCanvas1.TitleLabel", kReplaceTitle);
    view.SetTextId("PopCanvas1.CurrentCanvs.Title", kCurrentTitle);
    view.SetTextId("PopCanvas1.NewCanvs.Title", kNewTitle);
    view.SetTextId("MenuCanvas.CanvasReplace.Label", kReplace);
    view.SetTextId("MenuCanvas.CanvasDetail.Label", kDetails);
    view.SetTextId("MenuCanvas.CanvasSale.Label", kSell);
    // The amount is left out of the text because _openSalePanel writes it into a label of its own.
    view.SetText("PopCanvas2.ValueCanvs.TipLabel", Format(GetTextInfo(kYouGet), ""));
    view.SetTextId("PopCanvas1.ReplaceCanvs.Txt", kReplace);
    view.SetText(Format("%s.NumLabel", kRefreshBtn), Format("%d", Grouped{RefreshPrice()}));
    view.SetTextId(Format("%s.Label", kUpgradeBtn), kUpgrade);
    view.SetTextId(Format("%s.Label", kSaleAll), kSellWeak);
    view.SetTextId(Format("%s.Label", kRefreshBtn), kRefresh);
}

void HeroTalentRefreshFrame::_initData() {
    _showCurrentTalent();
    UpdateRefreshBtn();
    if (auto* bag = ui().FindOptional<D_ItemCanvas>(Format("%s.CanvasItem", kBagBtn))) {
        bag->SetItem(kLuckyBag, 7);
        m_bagEffect.Restart(kBagEffect, bag);
    }
    _showHead();
}

void HeroTalentRefreshFrame::ShowFrame(int flag) {
    FormBase::ShowFrame(flag);
    if (HeroFrame::m_pThis) HeroFrame::m_pThis->ForgetRefreshTalentMark();  // it is open again already
    // Without a chosen hero there is nothing to bring up to date.
    if (!_hero()) return;
    _showHead();
    // Passing 0 keeps the hero but redraws the talent, button and upgrade state, which may have
    // changed while the frame was hidden.
    UpdateTalent(0);
    if (auto* bag = ui().FindOptional<D_ItemCanvas>(Format("%s.CanvasItem", kBagBtn)))
        m_bagEffect.Restart(kBagEffect, bag);
}

void HeroTalentRefreshFrame::_showHead() {
    auto* head = ui().FindOptional<D_HeroHeadItem>("MainCanvs.HeadCanvs");
    if (!head) return;
    const Hero* hero = _hero();
    // Clears the head so that a hero shown earlier does not linger.
    if (!hero) return head->ClearItem();
    head->SetHero(hero);
    head->SetLevelCanvasVisible(true);
    head->SetStarCanvasVisible(true);
    head->SetStar(hero->GetHeroInfo()->Star);
}

void HeroTalentRefreshFrame::_showCurrentTalent() {
    const Hero* hero = _hero();
    ShowTalent(ui().In("MainCanvs.CurrentTalentCanvs"), hero ? hero->GetTalentID() : 0);
}

// ---- Heroes

void HeroTalentRefreshFrame::_addHeroList() {
    std::vector<Hero*> heroes = TalentHeroes();
    // Narrows the local vector in place, so the chosen hero may drop out of the list while
    // m_heroId still names it. In that case chosen stays -1 and the list is not scrolled.
    HeroFilter(heroes, ui().Find<D_Canvas>(kFilter));
    int chosen = -1;
    D_ListBox* list = ui().FillList(kHeroList, heroes, [&](Controls row, Hero* hero) {
        const bool current = static_cast<int>(hero->GetID()) == m_heroId;
        D_Control* cell = ShowTalentHeroCell(row, *hero, current);
        if (current) chosen = Controls::RowIndex(cell);
        Prioritised(row.OnClick("HeroCanvs", this, &HeroTalentRefreshFrame::_heroClick), kOverMain);
    });
    // Leaves up to four rows before the chosen one: row 10 scrolls to 6, while rows 0 to 4 scroll
    // to the start.
    if (list && chosen >= 0) list->AdjustViewAtPos(std::max(chosen - 4, 0));
}

void HeroTalentRefreshFrame::_heroClick(D_Control* cell) {
    if (ui().Find<D_ListBox>(kHeroList)->IsDragged()) return;
    PlayClick();
    // The cell's tag is the hero's id; tapping the current hero again needs no redraw.
    if (cell->getTag() == m_heroId) return;
    m_heroId = cell->getTag();
    // Only the mark moves; the list is not refilled.
    MarkTalentHero(*ui().Find<D_ListBox>(kHeroList), m_heroId);
    _showHead();
    _showCurrentTalent();
    ui().SetVisible(kUpgradeBtn, _upgradable());
    // The pool itself does not depend on the hero, but its highlights do, since they compare
    // levels with the hero's talent.
    _loadTalentList();
}

void HeroTalentRefreshFrame::_filterClick() {
    PlayClick();
    // The filter has to advance before the list is refilled from it.
    NextHeroFilter(ui().Find(kFilter));
    _addHeroList();
}

// ---- The pool

void HeroTalentRefreshFrame::_showPooled(D_Control* cell, int talentId, int slot) {
    const Controls parts(cell);
    cell->setVisible(true);
    // The slot goes along with the talent because requests name the slot, and the same talent may
    // sit in several slots. Talents come from bytes, so even 255 fits easily into the int.
    cell->setTag(talentId * kSlotFactor + slot);
    const T_SkillInfo* skill = TalentSkill(talentId);
    parts.SetImage("Icon", skill ? skill->Icon : "");
    parts.SetText("LvLabel", TalentLevels(talentId));
    const Hero* hero = _hero();
    // Only levels are compared, not the kind of talent; an equal level gets no highlight.
    if (hero && TalentLevel(talentId) > TalentLevel(hero->GetTalentID()))
        m_highlights.emplace_back().Start(kStrongerEffect, parts.Find("Icon"));
}

void HeroTalentRefreshFrame::_loadTalentList() {
    // Effects sit on the icons of the old cells, so they are stopped before the rows are refilled.
    for (EffectSlot& effect : m_highlights) effect.Stop();
    m_highlights.clear();
    std::vector<std::pair<int, int>> pooled;  // talent, slot
    const std::span<const uint8_t> rolled = GetMainPlayer()->GetHeroRefreshTalentId();
    // Slots count from 1 while the array starts at 0, and a 0 entry is an empty slot. From {7, 0,
    // 9} come the pairs (7, 1) and (9, 3), so a cell's position on screen is not its slot.
    for (int slot = 1; slot <= std::ssize(rolled); ++slot)
        if (rolled[slot - 1] != 0) pooled.emplace_back(rolled[slot - 1], slot);
    // Rounds up: 7 talents need (7 + 4) / 5 = 2 rows, and an empty pool needs none.
    const int rows = (static_cast<int>(pooled.size()) + kRowCells - 1) / kRowCells;
    ui().FillList(kPool, rows, [&](Controls row, int index) {
        for (int place = 0; place < kRowCells; ++place) {
            D_Control* cell = row.Find(Format("ItemCanvs%d", place + 1));
            Prioritised(
                row.OnClick(Format("ItemCanvs%d", place + 1), this, &HeroTalentRefreshFrame::_talentItemClickEvt),
                kOverMain);
            // Row 1, place 2 is entry 7 of the packed list.
            const size_t at = static_cast<size_t>(index * kRowCells + place);
            if (at < pooled.size()) {
                _showPooled(cell, pooled[at].first, pooled[at].second);
            } else {
                // Spare cells of the last row are hidden, not removed; AddTalentItem later finds
                // free cells by looking for hidden ones.
                cell->setVisible(false);
            }
        }
    });
    UpdateRefreshBtn();
}

void HeroTalentRefreshFrame::AddTalentItem(int talentId, int slot) {
    // Called up front because filling a free cell returns before the end of the method.
    UpdateRefreshBtn();
    // A closed frame needs no cell; Show fills the pool from the player's data.
    if (!IsShow()) return;
    auto* list = ui().Find<D_ListBox>(kPool);
    if (list->Count() > 0) {
        // Cells are filled in order, so only the last row can have a free one.
        const Controls last(static_cast<D_Control*>(list->Data(list->Count() - 1)));
        for (int place = 1; place <= kRowCells; ++place) {
            D_Control* cell = last.Find(Format("ItemCanvs%d", place));
            if (!cell->isVisible()) return _showPooled(cell, talentId, slot);
        }
    }
    // Reached when the pool has no rows or the last one is full.
    const Controls row(list->Append(false));
    for (int place = 1; place <= kRowCells; ++place) {
        // The whole new row starts hidden, and _showPooled then reveals the first cell; the other
        // four stay available for later talents.
        row.Find(Format("ItemCanvs%d", place))->setVisible(false);
        Prioritised(row.OnClick(Format("ItemCanvs%d", place), this, &HeroTalentRefreshFrame::_talentItemClickEvt),
                    kOverMain);
    }
    _showPooled(row.Find("ItemCanvs1"), talentId, slot);
    UpdateRefreshBtn();
}

// Returns slots counted from 1, as the sale request takes them; subtract 1 to index the rolled
// talents.
std::vector<int> HeroTalentRefreshFrame::_weakSlots() const {
    std::vector<int> slots;
    const std::span<const uint8_t> rolled = GetMainPlayer()->GetHeroRefreshTalentId();
    for (int slot = 1; slot <= std::ssize(rolled); ++slot) {
        const int talent = rolled[slot - 1];
        if (talent != 0 && TalentLevel(talent) <= kWeakLevel) slots.push_back(slot);
    }
    return slots;
}

// ---- Rolling

void HeroTalentRefreshFrame::UpdateRefreshBtn() {
    if (!IsShow() || !_hero()) return;
    const Controls button = ui().In(kRefreshBtn);
    // A roll can be paid with an item or with credit. While items are held the button shows their
    // count, otherwise the price, so the two sets of labels exclude each other.
    const int cards = ItemsHeld(kRefreshItem);
    button.SetVisible("Label", cards == 0);
    button.SetVisible("NumLabel", cards == 0);
    button.SetVisible("ProduceImage", cards == 0);
    button.SetVisible("HaveLabel", cards > 0);
    if (cards > 0) {
        button.SetText("HaveLabel", Format("%s (%d)", GetTextInfo(kUse), cards));
    } else {
        button.SetText("NumLabel", Format("%d", Grouped{RefreshPrice()}));
        button.SetColor("NumLabel", PriceColor(GetMainPlayer()->GetCredit() >= kLeastGems));
    }
    const auto rolled = GetMainPlayer()->GetHeroRefreshTalentId();
    // A 0 entry is a free slot; with every slot taken a new talent would have no place.
    const bool room = std::ranges::count(rolled, 0) > 0;
    // Also what turns the roll buttons back on after _refreshEvt or _fuDaiEvt disabled them.
    SetRefreshEnable(room && GetMainPlayer()->GetTalentState().mayRoll);
}

void HeroTalentRefreshFrame::SetRefreshEnable(bool enable) {
    if (!ui()) return;
    SetButtonEnabled(ui().Find(kRefreshBtn), enable);
    SetButtonEnabled(ui().Find(kBagBtn), enable);
    // Independent of the argument: selling depends only on whether the pool holds a weak talent,
    // so it stays possible when rolling is not.
    SetButtonEnabled(ui().Find(kSaleAll), !_weakSlots().empty());
}

void HeroTalentRefreshFrame::ConfirmReqRefreshCostType() {
    // From here on _refreshEvt picks its payment by this value and can skip the question for the
    // same kind.
    m_confirmed = m_pending;
}

// DoReqRefreshTalent returns this answer for the payment kinds it knows, and false for others.
bool HeroTalentRefreshFrame::IsFirReqRefresh(int payment) {
    return payment == REFRESH_COST_FIRST_ITEM || payment == REFRESH_COST_FIRST_GEMS ||
           payment == REFRESH_COST_LUCKY_BAG;
}

bool HeroTalentRefreshFrame::DoReqRefreshTalent(int payment) {
    // A lucky bag leaves the remembered payment alone, so using one does not decide whether the
    // next ordinary roll asks.
    if (payment != REFRESH_COST_LUCKY_BAG) m_pending = payment;
    switch (payment) {
        case REFRESH_COST_FIRST_ITEM:
        case REFRESH_COST_FIRST_GEMS:
            FunctionHelp::WantToDo(FHELP_TYPE::RefreshTalent, std::vector{m_heroId}, this);
            break;
        case REFRESH_COST_ITEM:
            FunctionHelp::WantToDo(FHELP_TYPE::AlertUseItem, std::vector{m_heroId, kRefreshItem, 1}, this);
            GetMainPlayer()->SetRefreshHeroTalent(false);
            break;
        case REFRESH_COST_GEMS:
            // Checked here as well as in _refreshEvt, because this public method can be called
            // directly.
            if (GetMainPlayer()->GetCredit() < RefreshPrice()) {
                Toast(kNoGems);
                break;
            }
            RequestRefreshHeroTalent(static_cast<uint32_t>(m_heroId));
            GetMainPlayer()->SetRefreshHeroTalent(false);
            // Recorded only on this branch, the one where credit is spent directly.
            PayAlertFrame::StatisticPayCredit(kPayStatistic, RefreshPrice());
            break;
        case REFRESH_COST_LUCKY_BAG:
            if (ItemsHeld(kLuckyBag) > 0)
                FunctionHelp::WantToDo(FHELP_TYPE::AlertUseItem, std::vector{m_heroId, kLuckyBag}, this);
            break;
        default: return false;
    }
    return IsFirReqRefresh(payment);
}

void HeroTalentRefreshFrame::_refreshEvt() {
    PlayClick();
    if (!GetMainPlayer()->GetTalentState().mayRoll) return;
    const bool cards = ItemsHeld(kRefreshItem) > 0;
    // Credit matters only when no item is held, since items are used first.
    if (!cards && GetMainPlayer()->GetCredit() < RefreshPrice()) return Toast(kNoGems);
    // By the payment last confirmed: the first roll of a visit, and the first after a change of payment, asks first.
    static constexpr int kWithCard[] = {REFRESH_COST_FIRST_ITEM, REFRESH_COST_ITEM, REFRESH_COST_FIRST_ITEM,
                                        REFRESH_COST_ITEM, REFRESH_COST_FIRST_ITEM};
    // Both tables are indexed by the number of the confirmed payment and must stay in step with
    // that enumeration. Entries 1 and 3 skip the question for items, 2 and 4 for credit. So after
    // a confirmed item roll, running out of items leads to REFRESH_COST_FIRST_GEMS, which asks
    // again.
    static constexpr int kWithGems[] = {REFRESH_COST_FIRST_GEMS, REFRESH_COST_FIRST_GEMS, REFRESH_COST_GEMS,
                                        REFRESH_COST_FIRST_GEMS, REFRESH_COST_GEMS};
    // Keeps the index within the five entries whatever was confirmed: 7 would become 4.
    const int confirmed = std::clamp(m_confirmed, 0, 4);
    // Both ways of rolling are blocked while this one is under way, so a quick second tap cannot
    // start another; UpdateRefreshBtn decides when they open again.
    SetButtonEnabled(ui().Find(kRefreshBtn), false);
    SetButtonEnabled(ui().Find(kBagBtn), false);
    DoReqRefreshTalent(cards ? kWithCard[confirmed] : kWithGems[confirmed]);
}

void HeroTalentRefreshFrame::_fuDaiEvt() {
    PlayClick();
    if (!GetMainPlayer()->GetTalentState().mayRoll) return;
    if (ItemsHeld(kLuckyBag) == 0) {
        const T_ItemInfo* bag = StaticDB::Instance()->GetItemDBInfo(kLuckyBag);
        // Names the missing item in the message; without a record for it the name is left blank.
        return Toast(kNoItem, bag ? GetTextInfo(bag->NameId) : "");
    }
    SetButtonEnabled(ui().Find(kRefreshBtn), false);
    SetButtonEnabled(ui().Find(kBagBtn), false);
    DoReqRefreshTalent(REFRESH_COST_LUCKY_BAG);
}

void HeroTalentRefreshFrame::RefreshHeroTalent() {
    D_Control* icon = ui().Find("MainCanvs.CurrentTalentCanvs.IconImg");
    // The three effects play together on one icon, each in its own slot, so a repeat restarts
    // them.
    for (int index = 0; index < 3; ++index) m_talentEffects[index].Restart(kTalentEffects[index], icon);
    _loadTalentList();
}

void HeroTalentRefreshFrame::RespSaleTalent() {
    // Refilling the pool also refreshes the buttons, as the sale has freed slots and may have
    // taken the last weak talent.
    _loadTalentList();
}

void HeroTalentRefreshFrame::UpdatePlayData(unsigned score) {
    // The new total arrives, so the gain is the difference: from 120 to 150 the message says 30.
    // The total is stored even while the frame is hidden, or the next message would count the same
    // points again.
    if (IsShow()) Toast(kScoreGained, static_cast<int>(score - m_score));
    m_score = score;
}

// ---- The menu and the pop-ups

void HeroTalentRefreshFrame::_talentItemClickEvt(D_Control* cell) {
    if (ui().Find<D_ListBox>(kPool)->IsDragged()) return;
    // Remembered for the menu buttons, which get only themselves as sender.
    m_selected = cell->getTag();
    const int talent = m_selected / kSlotFactor;
    const T_SkillInfo* skill = TalentSkill(talent);
    if (!skill) return;
    D_Control* menu = ui().Find(kMenu);
    // Cell and menu have different parents, and the cell moves with the scrolled list, so its
    // centre is taken to world coordinates and then into the space of the menu's parent.
    const engine::Point centre = cell->getParent()->convertToWorldSpace(
        engine::Point(cell->getPositionX() + static_cast<float>(cell->Width()) / 2,
                      cell->getPositionY() + static_cast<float>(cell->Height()) / 2));
    const engine::Point inMenuParent = menu->getParent()->convertToNodeSpace(centre);
    // Lowered by half the menu's height: a centre at 300 and a height of 120 give 240.
    menu->setPosition(inMenuParent.x + kMenuGap, inMenuParent.y - static_cast<float>(menu->Height()) / 2);
    menu->setVisible(true);
    const Controls parts(menu);
    parts.SetTextId("NameLabel", skill->NameId);
    parts.SetText("LvLabel", TalentLevels(talent));
}

void HeroTalentRefreshFrame::_openSalePanel(int tag, int title, int worth) {
    const Controls view = ui();
    view.SetVisible("ShadeBg", true);
    view.SetVisible("PopCanvas2", true);
    // Tells _popConfirmClick what the confirm button stands for.
    view.Find("PopCanvas2")->setTag(tag);
    view.SetTextId("PopCanvas2.TitleLabel", title);
    // A negative worth means that there is no price to show; 0 is still shown as a price.
    view.SetVisible("PopCanvas2.ValueCanvs", worth >= 0);
    if (worth < 0) return;
    const Controls value = view.In("PopCanvas2.ValueCanvs");
    value.SetImage("ProduceImage", "ui/res/blueCrystal.png");
    value.SetCount("NumLabel", worth);
}

void HeroTalentRefreshFrame::_menuClick(D_Control* button) {
    PlayClick();
    const std::string& name = button->GetName();
    const Controls view = ui();
    const int talent = m_selected / kSlotFactor;
    if (name == "SaleAllCanvs") {
        // No single talent is meant; DoReqSaleTalent takes 0 as the order to sell the weak ones.
        m_selected = 0;
        view.SetVisible(kMenu, false);
        int worth = 0;
        for (const int slot : _weakSlots()) {
            const T_TalentInfo* info =
                StaticDB::Instance()->GetTalentInfo(GetMainPlayer()->GetHeroRefreshTalentId()[slot - 1]);
            // A talent without a record adds nothing to the sum but is still among those sold.
            worth += info ? info->BuleCrystal : 0;
        }
        _openSalePanel(kSellWeakTag, kSellWeak, worth);
        view.SetVisible("PopCanvas2.SkillCanvs", false);
        view.SetVisible("PopCanvas2.TipCanvs", true);
        view.SetTextId("PopCanvas2.TipCanvs.TxtLabel", kSellWeakTip);
        view.SetTextId("PopCanvas2.ComfirmBtn.Label", kSell);
        return;
    }
    // The three menu actions need a tapped talent; the bulk sale above does not.
    if (m_selected == 0) return;
    view.SetVisible(kMenu, false);
    if (name == "CanvasReplace") {
        view.SetVisible("ShadeBg", true);
        view.SetVisible("PopCanvas1", true);
        const Hero* hero = _hero();
        ShowTalent(view.In("PopCanvas1.CurrentCanvs"), hero ? hero->GetTalentID() : 0);
        ShowTalent(view.In("PopCanvas1.NewCanvs"), talent);
        // The comparison can be shown without a hero, but there is then nobody to give the talent
        // to.
        SetButtonEnabled(view.Find("PopCanvas1.ReplaceCanvs"), hero != nullptr, "ImgBkg");
        return;
    }
    const T_TalentInfo* info = StaticDB::Instance()->GetTalentInfo(static_cast<uint16_t>(talent));
    const bool sale = name == "CanvasSale";
    // Details and a single sale share one panel; details pass -1 as worth, which hides the price,
    // and so does a sale without a talent record.
    _openSalePanel(sale ? kSellOneTag : kDetailTag, sale ? kSellTitle : kDetails,
                   sale && info ? info->BuleCrystal : -1);
    view.SetVisible("PopCanvas2.SkillCanvs", true);
    ShowTalent(view.In("PopCanvas2.SkillCanvs"), talent);
    view.SetVisible("PopCanvas2.TipCanvs", false);
    view.SetTextId("PopCanvas2.ComfirmBtn.Label", sale ? kSell : kOk);
}

void HeroTalentRefreshFrame::_replaceConfirmClick() {
    PlayClick();
    const Hero* hero = _hero();
    // Sends nothing yet: it only opens the alert, and the request itself is made in
    // DoReqRePlaceTalent.
    if (hero && TalentSkill(hero->GetTalentID()))
        AlertFrame::Instance()->Show(E_AlertType::ReplaceTalent, std::vector<int>{}, this);
}

void HeroTalentRefreshFrame::DoReqRePlaceTalent() {
    // Checked again because the selection or the hero may be gone by the time the alert is
    // answered.
    if (m_selected == 0 || !_hero()) return;
    SetButtonEnabled(ui().Find("PopCanvas1.ReplaceCanvs"), false, "ImgBkg");
    // Sends the slot, not the talent: 2300004 becomes slot 4.
    RequestReplaceHeroTalent(static_cast<uint32_t>(m_heroId), m_selected % kSlotFactor);
}

void HeroTalentRefreshFrame::_popConfirmClick() {
    PlayClick();
    // Must run before the pop-ups close and only for a sale; in the details view the button merely
    // closes.
    if (ui().Find("PopCanvas2")->getTag() != kDetailTag) DoReqSaleTalent();
    _closePopups();
}

void HeroTalentRefreshFrame::DoReqSaleTalent() {
    std::vector<int> slots;
    const int slot = m_selected % kSlotFactor;
    if (m_selected != 0) {
        // Slots outside 1 to 10 are dropped, and with no slot left no request is sent.
        if (slot >= 1 && slot <= kPoolSize) slots.push_back(slot);
    } else {
        // Worked out again from the pool as it is now, not kept from when the pop-up opened.
        slots = _weakSlots();
    }
    if (!slots.empty()) RequestSellTalent(slots);
}

void HeroTalentRefreshFrame::_closePopups() {
    // The chosen talent is left as it is; only the controls are hidden.
    if (!ui()) return;
    for (const char* part : {kMenu, "ShadeBg", "PopCanvas1", "PopCanvas2"}) ui().SetVisible(part, false);
}

// Closes one layer per tap: the menu first, then the replace pop-up, then the sale or details one.
void HeroTalentRefreshFrame::_flameClicked(D_Control* sender) {
    const Controls view = ui();
    if (view.Find(kMenu)->isVisible()) {
        view.SetVisible(kMenu, false);
        // Only a tap on the main background drops the choice as well; other senders just hide the
        // menu.
        if (sender == view.Find(kMain)) m_selected = 0;
        return;
    }
    if (view.Find("PopCanvas1")->isVisible()) {
        view.SetVisible("PopCanvas1", false);
        view.SetVisible("ShadeBg", false);
        return;
    }
    view.SetVisible("PopCanvas2", false);
    view.SetVisible("ShadeBg", false);
}

void HeroTalentRefreshFrame::_upgradeClick() {
    PlayClick();
    HeroTalentUpgradeFrame::Instance()->Show(m_heroId, this);
}

void HeroTalentRefreshFrame::_backClick() {
    PlayClick();
    BackToHeroScreen(this, _hero());
}

bool HeroTalentRefreshFrame::onBackMenuClick() {
    // With the back button hidden, the key is left to the base class, so it cannot do what the
    // screen does not offer.
    if (!IsShow() || !ui().Find("BackImg")->isVisible()) return FormBase::onBackMenuClick();
    _backClick();
    return true;
}

void HeroTalentRefreshFrame::_doClose() {
    // These effects play on controls of this form, so they are stopped before the base class
    // closes it.
    for (EffectSlot& effect : m_talentEffects) effect.Stop();
    m_bagEffect.Stop();
    if (D_Control* upgrade = ui().FindOptional(kUpgradeBtn)) upgrade->stopAllActions();
    FormBase::_doClose();
}
