/*
 * Shows a hero's current talent beside the talents held in that hero's memory, and sends the
 * requests to store, put back or delete one. Show sets the hero, draws the current talent and asks
 * for the memory; Refresh rebuilds the list from the player's data. Each list cell carries its
 * meaning in its tag, and m_selected points at the chosen cell, so it has to be dropped whenever
 * the list is emptied or rebuilt. Replacing and removing can pass through one shared pop-up, whose
 * purpose is kept in m_box and whose removal countdown is driven by Update.
 */
#include "UI/Hero/HeroTalentHistoryFrame.h"

#include <algorithm>
#include <cmath>

#include "App/Format.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Skill.h"
#include "Data/Records/Territory.h"
#include "Data/StaticDB.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Talents.h"
#include "Net/NetCenter/Hero.h"
#include "UI/Hero/TalentLook.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_Types.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/Prices.h"

namespace {

constexpr TextId kTitle{34790};
constexpr TextId kNotice{68};
constexpr TextId kCancel{2};
constexpr TextId kOk{1};
constexpr TextId kStore{34781};
constexpr TextId kRemove{56};
constexpr TextId kReplace{34298};
constexpr TextId kCurrent{34788};
constexpr TextId kForget{34782};
constexpr TextId kChangeTop{34783};
constexpr TextId kChangeLower{34784};
constexpr TextId kStoredAlready{34785};
constexpr TextId kNotTop{34786};
constexpr TextId kNoPlace{34787};
constexpr int kMemoryPrice = 4;
constexpr float kRemoveWait = 5;
constexpr float kChosenScale = 1.2f;
constexpr int kZOrder = 99;

constexpr int kOverMain = TouchPriority::kList;
constexpr int kBoxShade = -8;
constexpr int kBoxPanel = -7;
constexpr int kBoxButton = -9;

constexpr const char* kMain = "MainCanvs";
constexpr const char* kList = "MainCanvs.ListBoxTalent";
constexpr const char* kReplaceBtn = "MainCanvs.BottomCanvs.ReplaceCanvs";
constexpr const char* kRemoveBtn = "MainCanvs.BottomCanvs.RemoveCanvs";
constexpr const char* kConfirm = "PopCanvas.ComfirmBtn";

// Touch and grey look change together, so a button that ignores taps also looks disabled. A null
// button is ignored.
void SetButtonEnabled(D_Control* button, bool enabled) {
    if (!button) return;
    button->SetTouchEnable(enabled);
    Controls(button).SetGray("ImgBkg", !enabled);
}

// Hands the control back so that the call can wrap OnClick or Find directly; null passes through.
D_Control* Prioritised(D_Control* control, int priority) {
    if (control) control->SetEvtPriority(priority);
    return control;
}

// Numbered from 1 because a cell without a talent stores its negated kind as tag: an empty cell
// gets -2 and a locked one -3, which cannot be confused with a positive talent id.
enum CellKind { kTalentCell = 1, kEmptyCell = 2, kLockedCell = 3 };

}  // namespace

HeroTalentHistoryFrame* HeroTalentHistoryFrame::m_pThis = nullptr;

HeroTalentHistoryFrame* HeroTalentHistoryFrame::Instance() {
    return GlobalFrame(m_pThis);
}

HeroTalentHistoryFrame::HeroTalentHistoryFrame() : FormBase("HeroTalentHistory.xml", {.centered = true, .mutex = true}) {}

// Looks the hero up afresh on each call instead of keeping a pointer; the result is null while no
// hero id is set.
Hero* HeroTalentHistoryFrame::_hero() const {
    return m_heroId > 0 ? GetMainPlayer()->GetHeroById(static_cast<uint32_t>(m_heroId)) : nullptr;
}

void HeroTalentHistoryFrame::Show(int heroId) {
    // Set before anything is drawn, because _hero() and the drawing below read it.
    m_heroId = heroId;
    // A frame that is already open is only reset, which empties its list; a closed one is opened
    // through the base class.
    IsShow() ? _initData() : FormBase::Show();
    Hero* hero = _hero();
    if (!hero) return;
    if (auto* head = ui().FindOptional<D_HeroHeadItem>("MainCanvs.HeadCanvs")) {
        head->SetHero(hero);
        head->SetLevelCanvasVisible(true);
        head->SetStarCanvasVisible(true);
        head->SetStar(hero->GetHeroInfo()->Star);
    }
    _showCurrentTalent();
    // Only the head and the current talent are drawn by this method. The stored talents are drawn
    // by Refresh, from what the player's data holds at that time.
    RequestQueryHeroMemoryTalent(heroId);
}

void HeroTalentHistoryFrame::_initUI() {
    FormBase::_initUI();
    const Controls view = ui();
    OverShade(view.OnClick(kMain, this, &HeroTalentHistoryFrame::_closeBoxClick));
    Prioritised(view.OnClick("BackImg", this, &HeroTalentHistoryFrame::_backClick), kOverMain);
    Prioritised(view.OnClick("MainCanvs.StoreCanvs", this, &HeroTalentHistoryFrame::_storeClick), kOverMain);
    Prioritised(view.OnClick(kReplaceBtn, this, &HeroTalentHistoryFrame::_replaceClick), kOverMain);
    Prioritised(view.OnClick(kRemoveBtn, this, &HeroTalentHistoryFrame::_removeClick), kOverMain);
    Prioritised(view.OnClick("ShadeBg", this, &HeroTalentHistoryFrame::_closeBoxClick), kBoxShade);
    Prioritised(view.Find("PopCanvas"), kBoxPanel);
    Prioritised(view.OnClick("PopCanvas.CloseImg", this, &HeroTalentHistoryFrame::_closeBoxClick), kBoxButton);
    Prioritised(view.OnClick("PopCanvas.CancelBtn", this, &HeroTalentHistoryFrame::_closeBoxClick), kBoxButton);
    Prioritised(view.OnClick(kConfirm, this, &HeroTalentHistoryFrame::_confirmClick), kBoxButton);
    if (GetFrame()) GetFrame()->GetRoot()->setZOrder(kZOrder);
}

void HeroTalentHistoryFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    const Controls view = ui();
    view.SetTextId("PopCanvas.TitleLabel", kNotice);
    view.SetTextId("PopCanvas.CancelBtn.Label", kCancel);
    view.SetTextId("PopCanvas.ComfirmBtn.Label", kOk);
    view.SetTextId("MainCanvs.StoreCanvs.Label", kStore);
    view.SetTextId(Format("%s.Label", kRemoveBtn), kRemove);
    view.SetTextId(Format("%s.Label", kReplaceBtn), kReplace);
    view.SetTextId("MainCanvs.CurrentTalentCanvs.TitleLabel", kCurrent);
}

void HeroTalentHistoryFrame::_initData() {
    ui().SetVisible(kRemoveBtn, false);
    ui().SetVisible(kReplaceBtn, false);
    // The pointer refers to a cell of the list, so it is cleared before the rows go; otherwise
    // _select could later rescale a cell that no longer exists.
    m_selected = nullptr;
    ui().Find<D_ListBox>(kList)->RemoveAll();
    _closeBox();
}

// Redraws from the player's data each time, so changes made while the frame was out of sight show
// up.
void HeroTalentHistoryFrame::ShowFrame(int flag) {
    FormBase::ShowFrame(flag);
    Refresh();
}

void HeroTalentHistoryFrame::Refresh() {
    if (!ui()) return;
    _showCurrentTalent();
    _loadTalentList();
}

// The conditions are the ones _storeClick tests one by one to name the reason for a refusal;
// change both together.
bool HeroTalentHistoryFrame::_storable() const {
    const Player& player = *GetMainPlayer();
    return m_talentId > 0 && TalentLevel(m_talentId) == TalentTopLevel(m_talentId) &&
           !player.IsTalentStored(m_heroId, m_talentId) && player.GetEmptyMemoryGridNum(m_heroId) > 0;
}

void HeroTalentHistoryFrame::_showCurrentTalent() {
    const Hero* hero = _hero();
    // Cached for _storable and the click handlers, so it must be updated before the label's colour
    // is chosen below. Without a hero it becomes 0, which those checks treat as no talent.
    m_talentId = hero ? hero->GetTalentID() : 0;
    ShowTalent(ui().In("MainCanvs.CurrentTalentCanvs"), m_talentId);
    // The colour is only a hint: the button stays clickable so that _storeClick can tell the
    // player what is missing.
    ui().SetColor("MainCanvs.StoreCanvs.Label", PriceColor(_storable()));
}

void HeroTalentHistoryFrame::_loadTalentList() {
    m_selected = nullptr;
    const Controls view = ui();
    for (const char* button : {kReplaceBtn, kRemoveBtn}) {
        // _confirmClick disables both buttons when it sends a request, so a rebuild has to enable
        // them again. They stay hidden until _select finds a talent in the chosen cell.
        SetButtonEnabled(view.Find(button), true);
        view.SetVisible(button, false);
    }
    view.SetText("MainCanvs.SelTalentCanvs.NameLabel", "");
    view.SetText("MainCanvs.SelTalentCanvs.CommentLabel", "");
    view.SetVisible("MainCanvs.SelTalentCanvs.SkillLvl", false);
    const TalentMemory* memory = GetMainPlayer()->GetMemoryTalentInfo(m_heroId);
    // A talent, an empty place, and at most one locked place, which ends the list.
    std::vector<std::pair<CellKind, int>> cells;
    // Without a memory record the list is a single locked cell, which is where the first place can
    // be bought.
    if (!memory) {
        cells.emplace_back(kLockedCell, 0);
    } else {
        // With talents {12, 0, 0, ...} and two unlocked places, the cells are talent 12, one empty
        // and one locked, and the loop stops there. The talent is tested first, so a filled place
        // is shown whatever the unlocked count says.
        for (int place = 0; place < TalentMemory::kPlaces; ++place) {
            const int talent = memory->talentIds[place];
            if (talent != 0) {
                cells.emplace_back(kTalentCell, talent);
            } else if (place < memory->unlockedPlaces) {
                cells.emplace_back(kEmptyCell, 0);
            } else {
                cells.emplace_back(kLockedCell, 0);
                break;
            }
        }
    }
    D_Control* first = nullptr;
    ui().FillList(kList, cells, [&](Controls row, const std::pair<CellKind, int>& cell) {
        D_Control* item = row.Find("ItemCanvs");
        item->setScale(1.0f);
        // The tag is all the click handlers get to see: above 0 it is the talent id, below 0 the
        // negated kind.
        item->setTag(cell.first == kTalentCell ? cell.second : -static_cast<int>(cell.first));
        // An empty place offers nothing to select or buy, so it takes no touches.
        item->SetTouchEnable(cell.first != kEmptyCell);
        row.SetVisible("ItemCanvs.TenlentCanvs", cell.first == kTalentCell);
        row.SetVisible("ItemCanvs.GrildImg", cell.first != kTalentCell);
        if (cell.first == kTalentCell) {
            const T_SkillInfo* skill = TalentSkill(cell.second);
            row.SetImage("ItemCanvs.TenlentCanvs.Icon", skill ? skill->Icon : "");
            row.SetText("ItemCanvs.TenlentCanvs.LvLabel", TalentLevels(cell.second));
            if (!first) first = item;
        } else {
            row.SetImage("ItemCanvs.GrildImg", cell.first == kEmptyCell ? "ui/res/bag/noitem.png" : "ui/res/bag/lock.png");
        }
        Prioritised(row.OnClick("ItemCanvs", this, &HeroTalentHistoryFrame::_cellClick), kOverMain);
    });
    // Done after the reset above, which would otherwise hide the buttons again. If place 0 is
    // empty nothing is preselected, even when a later place holds a talent.
    if (first && memory && memory->talentIds[0] != 0) _select(first);
}

void HeroTalentHistoryFrame::_select(D_Control* cell) {
    // The old cell shrinks before the new one grows, so choosing the same cell twice leaves it
    // enlarged.
    if (m_selected) m_selected->setScale(1.0f);
    m_selected = cell;
    cell->setScale(kChosenScale);
    const int talent = cell->getTag();
    // A locked cell is enlarged but leaves the texts and buttons of the previous choice as they
    // were, which is why the button handlers check the tag again.
    if (talent <= 0) return;
    const Controls view = ui();
    const T_SkillInfo* skill = TalentSkill(talent);
    view.SetText("MainCanvs.SelTalentCanvs.NameLabel", skill ? GetTextInfo(skill->NameId) : "");
    view.SetText("MainCanvs.SelTalentCanvs.CommentLabel", skill ? GetTextInfo(skill->TextId) : "");
    view.SetVisible(kReplaceBtn, true);
    view.SetVisible(kRemoveBtn, true);
    // Putting back the talent the hero already has would change nothing, so that choice is
    // disabled.
    SetButtonEnabled(view.Find(kReplaceBtn), talent != m_talentId);
}

void HeroTalentHistoryFrame::_cellClick(D_Control* cell) {
    // The end of a scroll gesture must not count as a choice.
    if (ui().Find<D_ListBox>(kList)->IsDragged()) return;
    PlayClick();
    _select(cell);
    if (cell->getTag() == -kLockedCell) _buyPlace();
}

void HeroTalentHistoryFrame::_buyPlace() {
    const int unlocked = GetMainPlayer()->GetUnlockGridNum(m_heroId);
    if (unlocked >= GetMainPlayer()->GetTelentMemoryMaxLimitGridNum()) return;
    // Prices are looked up by the number of the place being bought: with two places unlocked, the
    // entry for 3 is read. A missing entry ends the purchase quietly.
    const T_ResPriceMeta* price = StaticDB::Instance()->GetResPriceMeta(kMemoryPrice, unlocked + 1);
    if (!price) return;
    // The first place is paid in a different currency from the later ones.
    const E_PayInfoType currency = unlocked == 0 ? E_PayInfoType::HeroClip : E_PayInfoType::Credit;
    PayAlertFrame::DoPay(currency, price->Cost_num, E_PayAlertType::AddMemoryLock, {m_heroId}, this, false, true);
}

void HeroTalentHistoryFrame::_storeClick() {
    PlayClick();
    const Player& player = *GetMainPlayer();
    if (m_talentId <= 0 || TalentLevel(m_talentId) != TalentTopLevel(m_talentId)) return Toast(kNotTop);
    if (player.IsTalentStored(m_heroId, m_talentId)) return Toast(kStoredAlready);
    if (player.GetEmptyMemoryGridNum(m_heroId) <= 0) return Toast(kNoPlace);
    // The id travels as a single byte, so talent ids have to stay below 256.
    RequestMemoryTalent(m_heroId, static_cast<uint8_t>(m_talentId));
}

void HeroTalentHistoryFrame::_replaceClick() {
    PlayClick();
    if (!m_selected || m_selected->getTag() <= 0) return;
    const int chosen = m_selected->getTag();
    // The current talent is in memory already, so nothing is lost by replacing it and the request
    // goes out without a question. Otherwise the pop-up asks first, with a text that depends on
    // whether the current talent is at its top level.
    if (GetMainPlayer()->IsTalentStored(m_heroId, m_talentId))
        return RequestChangeMemoryTalent(m_heroId, static_cast<uint8_t>(chosen));
    const bool top = m_talentId > 0 && TalentLevel(m_talentId) == TalentTopLevel(m_talentId);
    _openBox(BoxMode::Change, GetTextInfo(top ? kChangeTop : kChangeLower));
    // A removal box closed during its countdown leaves this button disabled, so it is enabled
    // explicitly here.
    SetButtonEnabled(ui().Find(kConfirm), true);
}

void HeroTalentHistoryFrame::_removeClick() {
    PlayClick();
    if (!m_selected || m_selected->getTag() <= 0) return;
    const T_SkillInfo* skill = TalentSkill(m_selected->getTag());
    _openBox(BoxMode::Remove, Format(GetTextInfo(kForget), skill ? GetTextInfo(skill->NameId) : ""));
    SetButtonEnabled(ui().Find(kConfirm), false);
    m_countdown = kRemoveWait;
    // Shows the full wait at once instead of on the next tick: 5 minus 0 gives the label 5. The
    // box must be open in Remove mode by then, or Update would return before writing the label.
    Update(0);
}

void HeroTalentHistoryFrame::_openBox(BoxMode mode, const std::string& text) {
    m_box = mode;
    ui().SetVisible("ShadeBg", true);
    ui().SetVisible("PopCanvas", true);
    ui().SetText("PopCanvas.TxtLabel", text);
    // Replaces a number that an interrupted countdown may have left on the button.
    ui().SetTextId("PopCanvas.ComfirmBtn.Label", kOk);
}

void HeroTalentHistoryFrame::_confirmClick() {
    PlayClick();
    if (!m_selected || m_selected->getTag() <= 0) return;
    const auto chosen = static_cast<uint8_t>(m_selected->getTag());
    // Both stay disabled until _loadTalentList runs again, so the same choice cannot be sent twice
    // in the meantime.
    SetButtonEnabled(ui().Find(kReplaceBtn), false);
    SetButtonEnabled(ui().Find(kRemoveBtn), false);
    if (m_box == BoxMode::Remove) RequestDeleteMemoryTalent(m_heroId, chosen);
    if (m_box == BoxMode::Change) RequestChangeMemoryTalent(m_heroId, chosen);
    // Last, because closing resets m_box, which the two tests above read.
    _closeBox();
}

void HeroTalentHistoryFrame::_closeBoxClick() {
    PlayClick();
    _closeBox();
}

void HeroTalentHistoryFrame::_closeBox() {
    ui().SetVisible("ShadeBg", false);
    ui().SetVisible("PopCanvas", false);
    // Stops the countdown, so that Update does not enable the button of a closed box. The chosen
    // cell is kept.
    m_countdown = 0;
    m_box = BoxMode::None;
}

void HeroTalentHistoryFrame::Update(float dt) {
    if (!GetFrame() || m_countdown <= 0) return;
    m_countdown -= dt;
    if (m_box != BoxMode::Remove || !ui().Find("PopCanvas")->isVisible()) return;
    // Rounding up keeps 0 off the button: 4.2 seconds left shows 5, and 0.3 shows 1.
    if (m_countdown > 0) return ui().SetText("PopCanvas.ComfirmBtn.Label", Format("%d", static_cast<int>(std::ceil(m_countdown))));
    // Reached once per countdown, on the tick that brings it to 0 or below; after that the first
    // test returns early.
    SetButtonEnabled(ui().Find(kConfirm), true);
    ui().SetTextId("PopCanvas.ComfirmBtn.Label", kOk);
}

void HeroTalentHistoryFrame::_backClick() {
    PlayClick();
    // Going back with the box open closes only the box; a second press leaves the screen.
    if (ui().Find("PopCanvas")->isVisible()) return _closeBox();
    BackToHeroScreen(this, _hero());
}

// The device's back key follows the same two steps as the on-screen button; true reports the press
// as handled.
bool HeroTalentHistoryFrame::onBackMenuClick() {
    if (!IsShow()) return FormBase::onBackMenuClick();
    _backClick();
    return true;
}
