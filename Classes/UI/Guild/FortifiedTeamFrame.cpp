/*
 * Edits the hero line-ups of the war teams, with a hero list beside a grid of cells. m_teams holds
 * working copies, while CHeroTeamMgr holds the saved teams, their dirty flags and their states.
 * Show fills the copies through _rebuild and then picks a team; after that, taps change the
 * copies, and RefreshListBoxHero and RefreshHeroTeam redraw from them. The save button hands a
 * copy back to the manager, and paging to another team drops unsaved edits. Update keeps the
 * revival panel current and closes the form when the war's time runs out.
 */
#include "UI/Guild/FortifiedTeamFrame.h"

#include <algorithm>
#include <ranges>
#include <set>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/TextUtil.h"
#include "App/TimeUtil.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Skill.h"
#include "Data/Records/Territory.h"
#include "Data/StaticDB.h"
#include "Data/Text.h"
#include "Engine/Actions.h"
#include "Model/CHeroTeamMgr.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Territory.h"
#include "Scene/Effects/UIEffectPlayer.h"
#include "UI/Battle/HeroChoice.h"
#include "UI/City/GameFrame.h"
#include "UI/Guild/FortifiedArmyStatusFrame.h"
#include "UI/Guild/FortifiedWarMapFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/TalentLook.h"
#include "UI/Hero/TeamGrid.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UI/Social/InvitationNotifysFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_Types.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

namespace act = engine::actions;

constexpr TextId kClearCell{56};
constexpr TextId kReset{60308};
constexpr TextId kSave{34246};
constexpr TextId kSaveTeam{34439};
constexpr TextId kTitle{150000};
constexpr TextId kRevive{34675};
constexpr TextId kFallen{34674};
constexpr TextId kHelpTitle{34599};
constexpr TextId kRules{31916};
constexpr TextId kRuleLines[] = {31917, 31918, 31919, 31920, 31921};
constexpr TextId kReady{34682};
constexpr TextId kBusy{34677};
constexpr TextId kBusyTip{34678};
constexpr TextId kDownTip{34676};
constexpr TextId kBuffChoices[] = {34679, 34680, 34681, 34703};
constexpr TextId kBattleBuff{34704}, kHoldersBuff{34705};
constexpr TextId kEmptyTeam{34445};
constexpr TextId kChooseHeroes{44214};
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr engine::Color3 kRed{255, 0, 0};

constexpr int kTeams = CHeroTeamMgr::kWarTeams;
constexpr int kCells = CHeroTeamMgr::kCells;
// The limit for one team. It is kept by RefreshListBoxHero, which disables the hero rows once five
// stand, and by _cellClick, which refuses a disabled row.
constexpr int kMostHeroes = 5;
constexpr int kBuffPairs = 4;
// A team's state: 0 can be edited, 1 to 3 are busy, and 4 is down and waits for revival. _status
// answers -1 when the manager has no state for the team, which counts as ready.
constexpr int kReady0 = 0, kDown = 4;
constexpr int kBkgEffect = 66;
constexpr int kSelectEffects[] = {74, 75};
constexpr float kGridScale = 1.2f;
constexpr float kGridLift = 0.18f;
constexpr float kChosenScale = 1.1f;
constexpr float kTimeGap = 4;
// The help text comes one step before the shade, so a touch on it reaches the text and does not
// close the help.
constexpr int kTouchPriorityShade = -7, kTouchPriorityHelp = -8;

constexpr const char* kListCanvas = "HeroTeamListCanvas";
constexpr const char* kSubCanvas = "HeroTeamListCanvas.HeroTeamListSubCanvas";
constexpr const char* kTemplate = "HeroTeamListCanvas.HeroTeamListSubCanvas.HeroTeamCanvas_1";
constexpr const char* kGrid = "HeroTeamListCanvas.HeroTeamListSubCanvas.HeroTeam0";
constexpr const char* kList = "ListBoxHero";
constexpr const char* kBuffList = "BufferCanvas.ListCanvas.BufferListBox";
constexpr const char* kBuffListCanvas = "BufferCanvas.ListCanvas";
constexpr const char* kMarkerStrong = "ui/res/FortifiedWar/A11.png";
constexpr const char* kMarkerWeak = "ui/res/FortifiedWar/a22.png";

// Heroes with the same Mark shut each other out of the teams, as RefreshListBoxHero applies it. A
// hero without a record gives 0.
int MarkOf(const Hero* hero) {
    return hero && hero->GetHeroInfo() ? hero->GetHeroInfo()->Mark : 0;
}

// Sets the touch and the look together. The background picture is named differently from button to
// button, so the name that exists is looked up first.
void Enable(D_Control* button, bool enabled) {
    if (!button) return;
    button->SetTouchEnable(enabled);
    const Controls look(button);
    look.SetGray(look.FindOptional<D_Control>("BkImg") ? "BkImg" : "ImgBkg", !enabled);
}

}  // namespace

FortifiedTeamFrame* FortifiedTeamFrame::m_pThis = nullptr;

FortifiedTeamFrame* FortifiedTeamFrame::Instance() {
    return GlobalFrame(m_pThis);
}

FortifiedTeamFrame::FortifiedTeamFrame() : FormBase("FortifiedTeamFrame.xml", {.centered = true}) {
    // Every team has kCells entries from the start, 0 meaning an empty cell, so the methods can
    // index any cell without checking the size.
    for (std::vector<int>& team : m_teams) team.assign(kCells, 0);
}

void FortifiedTeamFrame::_initUI() {
    FormBase::_initUI();
    const Controls view = ui();
    // These share one handler, which tells them apart by control name. The two list canvases match
    // no name there and end in its last lines, where a tap beside the cells drops the selection.
    for (const char* control :
         {kListCanvas, kSubCanvas, "BtnLastTeam", "BtnNextTeam", "BtnCanvas.BtnReset", "BtnCanvas.BtnClearCell",
          "BtnCanvas.BtnSave", "BtnClose", "TeamStatusCanvas.BtnRevival"})
        OverShade(view.OnClick(control, this, &FortifiedTeamFrame::_buttonClick));
    OverShade(view.OnClick("BtnHelp", this, &FortifiedTeamFrame::_helpClick));
    OverShade(view.OnClick("BufferCanvas.ArrowImg", this, &FortifiedTeamFrame::_arrowClick));
    if (D_Control* shade = view.OnClick("ShadeBg", this, &FortifiedTeamFrame::_shadeClick)) {
        shade->SetEvtPriority(kTouchPriorityShade);
        const engine::Size screen = D_UI::GetScreenSize();
        shade->setContentSize(screen);
    }
    if (D_Control* rules = view.Find("HelpCanvs.RuleCanvs.LabelTip")) rules->SetEvtPriority(kTouchPriorityHelp);
    view.SetVisible("ShadeBg", false);
    view.SetVisible("HelpCanvs", false);
    view.SetVisible("OpTipLabel", false);
    view.SetVisible(kBuffListCanvas, false);
    // The grid has to exist before _placeGrid and RefreshHeroTeam look up its cells by name.
    MakeTeamGrid(view, kTemplate, kSubCanvas, "HeroTeam0", kGrid, this, &FortifiedTeamFrame::_cellClick, 0);
}

void FortifiedTeamFrame::_setText() {
    FormBase::_setText();
    const Controls view = ui();
    view.SetTextId("BtnCanvas.BtnClearCell.Label", kClearCell);
    view.SetTextId("BtnCanvas.BtnReset.Label", kReset);
    view.SetTextId("BtnCanvas.BtnSave.Label", kSave);
    view.SetTextId("CanvasHomeSet.LabelTitle", kTitle);
    view.SetTextId("TeamStatusCanvas.BtnRevival.Label", kRevive);
    view.SetTextId("TeamStatusCanvas.RevivalCanvas.LabelTitle", kFallen);
    view.SetTextId("HelpCanvs.RuleCanvs.SelectNameLabel", kHelpTitle);
    std::string rules = GetTextInfo(kRules);
    for (const TextId line : kRuleLines) rules += "\r\n" + GetTextInfo(line);
    view.SetText("HelpCanvs.RuleCanvs.LabelTip", rules);
    SetTitle(kTitle);
}

void FortifiedTeamFrame::_initData() {
    FormBase::_initData();
    if (IsShown(InvitationNotifysFrame::m_pThis)) InvitationNotifysFrame::m_pThis->Close();
    if (GameFrame::m_pThis) GameFrame::m_pThis->_hideTipBtn(false);
    // The effect of an earlier run is stopped first, so that two do not play on the same picture.
    UIEffectPlayer::GetInstance()->StopEffect(m_bkgEffect);
    m_bkgEffect = UIEffectPlayer::GetInstance()->PlayEffect(kBkgEffect, ui().Find("Bkg"));
    CHeroTeamMgr::Instance()->ClearReqUpdateTeamWays();
}

void FortifiedTeamFrame::Show(FormBase* owner, int team) {
    FormBase::Show();
    m_owner = owner;
    // Noted at opening for _close, which then refreshes the army status. Two null pointers compare
    // equal as well, so _close tests the pointer again before using it.
    m_fromArmyStatus = owner == FortifiedArmyStatusFrame::m_pThis;
    // Comes before the choice of a team, which draws from the copies filled here.
    _rebuild();
    // A negative team asks for the first empty one; when none is empty, the first team opens.
    if (team < 0) {
        team = CHeroTeamMgr::Instance()->GetJvdianFirstEmptyTeamId();
        if (team < 0) team = 0;
    }
    _selectJvdianTeam(std::clamp(team, 0, kTeams - 1));
}

void FortifiedTeamFrame::_rebuild() {
    ui().SetTextId("BtnCanvas.BtnSave.Label", kSaveTeam);
    // The selected item is a control of the list that is filled again below, so the pointer is
    // dropped before it can go stale.
    m_selectedItem = nullptr;
    m_selectedCell = -1;
    m_homeIndex = 0;
    // Sets m_buff, by which _fillHeroList marks its rows further down.
    _buildBuffList();
    CHeroTeamMgr& manager = *CHeroTeamMgr::Instance();
    for (int team = 0; team < kTeams; ++team) {
        // The copy is about to match the saved team, so there is nothing to save.
        manager.SetWarHeroTeamDirty(team, false);
        m_teams[team].assign(kCells, 0);
        // A saved team shorter than the grid leaves zeros in the remaining cells, and a longer one
        // is cut to kCells.
        if (const std::vector<int>* cells = manager.GetWarHeroTeamInfo(team))
            std::copy_n(cells->begin(), std::min<size_t>(cells->size(), kCells), m_teams[team].begin());
    }
    // The rows must be there before RefreshListBoxHero walks them to enable or grey them.
    _fillHeroList();
    _placeGrid();
    RefreshListBoxHero();
    RefreshHeroTeam();
}

// ---- The buff pairs

void FortifiedTeamFrame::_buildBuffList() {
    m_buff = 1;
    m_buffItems.clear();
    ui().FillList(kBuffList, kBuffPairs, [&](Controls row, int index) {
        D_Control* item = row.Find("ItemCanvas");
        // Choices count from 1, so the tag is index + 1 and the name is found at m_buff - 1: the
        // third row has tag 3 and takes kBuffChoices[2].
        item->setTag(index + 1);
        row.SetTextId("ItemCanvas.Label", kBuffChoices[index]);
        m_buffItems[index + 1] = item;
        OverShade(row.OnClick("ItemCanvas", this, &FortifiedTeamFrame::_buffClick));
    });
    _chooseBuff(1);
}

void FortifiedTeamFrame::_chooseBuff(int choice) {
    m_buff = std::clamp(choice, 1, kBuffPairs);
    const Controls view = ui();
    view.SetVisible(kBuffListCanvas, false);
    if (auto* arrow = view.FindOptional<D_Image>("BufferCanvas.ArrowImg")) arrow->SetFlipY(false);
    view.SetTextId("BufferCanvas.LabelBuffer", kBuffChoices[m_buff - 1]);
    StaticDB& tables = *StaticDB::Instance();
    // A pair or a buff record that is not found leaves its line blank, which also clears the text
    // of the previous choice.
    const JvdianBuffInfo* pair = GetMainPlayer()->GetJvdianBuffInfo(m_buff);
    const T_FortBuffInfo* first = pair ? tables.GetFortBuffInfo(static_cast<int>(pair->first)) : nullptr;
    const T_FortBuffInfo* second = pair ? tables.GetFortBuffInfo(static_cast<int>(pair->second)) : nullptr;
    view.SetText("BufferCanvas.LabelTip1", first ? GetTextInfo(kBattleBuff) + first->GetName(1) : std::string());
    view.SetText("BufferCanvas.LabelTip2", second ? GetTextInfo(kHoldersBuff) + second->GetName(1) : std::string());
    _markBuffs();
}

// Marks each hero in the list as strong or weak under the first buff of the chosen pair; the
// second buff plays no part. It runs after a new choice and again after the list is filled, since
// either changes the result.
void FortifiedTeamFrame::_markBuffs() {
    const JvdianBuffInfo* pair = GetMainPlayer()->GetJvdianBuffInfo(m_buff);
    const int buff = pair ? static_cast<int>(pair->first) : 0;
    auto* list = ui().FindOptional<D_ListBox>(kList);
    if (!list) return;
    for (int index = 0; index < list->Count(); ++index) {
        const Controls row(static_cast<D_Control*>(list->Data(index)));
        const Hero* hero = OwnHero(row.Find("ItemCanvas")->getTag());
        const T_HeroInfo* info = hero ? hero->GetHeroInfo() : nullptr;
        const char* marker = nullptr;
        // Strong is tested first, so a hero whose record names the buff in both sets gets the
        // strong marker. With no buff or no hero record the marker is hidden.
        if (buff != 0 && info)
            marker = info->powerful.contains(buff)   ? kMarkerStrong
                     : info->puniness.contains(buff) ? kMarkerWeak
                                                     : nullptr;
        row.SetVisible("ItemCanvas.BufferEffect", marker != nullptr);
        if (marker) row.SetImage("ItemCanvas.BufferEffect", marker);
    }
}

void FortifiedTeamFrame::_buffClick(D_Control* item) {
    // A drag that ends on an item scrolls the list and must not count as a choice.
    if (ui().Find<D_ListBox>(kBuffList)->IsDragged()) return;
    PlayClick();
    _chooseBuff(item->getTag());
}

void FortifiedTeamFrame::_arrowClick(D_Control*) {
    PlayClick();
    const Controls view = ui();
    const bool open = !view.Find(kBuffListCanvas)->isVisible();
    view.SetVisible(kBuffListCanvas, open);
    if (auto* arrow = view.FindOptional<D_Image>("BufferCanvas.ArrowImg")) arrow->SetFlipY(open);
}

// ---- The heroes

void FortifiedTeamFrame::_fillHeroList() {
    std::vector<Hero*> heroes;
    // Heroes without a record, or whose record sets UnFight, are not offered at all.
    for (Hero* hero : std::views::values(GetMainPlayer()->GetHeroes()))
        if (hero->GetHeroInfo() && !hero->GetHeroInfo()->UnFight) heroes.push_back(hero);
    // The stable sort keeps heroes that SortHero ranks equal in the order of the player's
    // collection, so they do not change places between openings.
    std::ranges::stable_sort(heroes, SortHero);
    m_selectedItem = nullptr;
    ui().FillList(kList, heroes, [&](Controls row, Hero* hero) {
        D_Control* item = row.Find("ItemCanvas");
        // The tag carries the hero's id: _cellClick writes it into the team, and the refresh
        // methods find the hero by it.
        item->setTag(static_cast<int>(hero->GetID()));
        item->setScale(1);
        ShowHeroInList(row, hero);
        const T_SkillInfo* talent = TalentSkill(hero->GetTalentID());
        row.SetVisible("ItemCanvas.TalentImg", talent != nullptr);
        if (talent) row.SetImage("ItemCanvas.TalentImg", talent->Icon);
        OverShade(row.OnClick("ItemCanvas", this, &FortifiedTeamFrame::_heroClick));
    });
    _markBuffs();
}

void FortifiedTeamFrame::_placeGrid() {
    const Controls view = ui();
    auto* grid = view.Find(kGrid);
    grid->stopAllActions();
    grid->setScale(kGridScale);
    // The grid is raised by 18 percent of its height: one 200 high stands at y = 36.
    grid->setPositionY(kGridLift * static_cast<float>(grid->Height()));
    view.SetVisible(std::string(kGrid) + ".Bkg", false);
    for (int cell = 0; cell < kCells; ++cell) Controls(_cell(cell)).Find("TouchArea")->SetTouchEnable(true);
    const D_Control* model = view.Find(kTemplate);
    // Centres the grid at its enlarged scale: with a canvas 600 wide and a template 300 wide, 300
    // - 1.2 * 300 / 2 gives x = 120.
    view.Find(kSubCanvas)
        ->setPositionX(static_cast<float>(view.Find(kListCanvas)->Width()) / 2 -
                       kGridScale * static_cast<float>(model->Width()) / 2);
}

int FortifiedTeamFrame::_status() const {
    const CHeroTeamMgr::WarTeamStatus* status = CHeroTeamMgr::Instance()->GetWarTeamStatus(m_shownTeam);
    return status ? status->state : -1;
}

// Decides which heroes can be chosen for the team shown, from the working copies and not the saved
// teams, so an unsaved placement counts at once. It has to run after each change to m_teams.
void FortifiedTeamFrame::RefreshListBoxHero() {
    auto* list = ui() ? ui().FindOptional<D_ListBox>(kList) : nullptr;
    if (!list) return;
    // Ids that no longer belong to one of the player's heroes do not use up a place.
    int standing = 0;
    for (const int id : m_teams[m_shownTeam])
        if (id > 0 && OwnHero(id)) ++standing;
    // Collected over all teams, not just the one shown: a hero with Mark 7 standing in the second
    // team disables every row with Mark 7 while the first team is open.
    std::set<int> marks;
    for (const std::vector<int>& team : m_teams)
        for (const int id : team)
            if (const Hero* hero = id > 0 ? OwnHero(id) : nullptr) marks.insert(MarkOf(hero));
    const int status = _status();
    for (int index = 0; index < list->Count(); ++index) {
        const Controls row(static_cast<D_Control*>(list->Data(index)));
        D_Control* item = row.Find("ItemCanvas");
        const Hero* hero = OwnHero(item->getTag());
        // A row needs all three: room in the team, a Mark not yet in use, and a team that is
        // ready. With five heroes standing, the whole list goes grey.
        const bool enabled =
            standing < kMostHeroes && !marks.contains(MarkOf(hero)) && (status == kReady0 || status < 0);
        item->SetTouchEnable(enabled);
        if (auto* head = row.FindOptional<D_HeroHeadItem>("ItemCanvas.HeadCanvs")) head->SetGray(!enabled);
        if (row.Find("ItemCanvas.TalentImg")->isVisible()) row.SetGray("ItemCanvas.TalentImg", !enabled);
        if (row.Find("ItemCanvas.BufferEffect")->isVisible()) row.SetGray("ItemCanvas.BufferEffect", !enabled);
    }
}

// ---- The grid

D_Control* FortifiedTeamFrame::_cell(int cell) const {
    return ui().Find(Format("%s.CellCanvas.Cell%d", kGrid, cell));
}

void FortifiedTeamFrame::_showHeroIn(int cell, const Hero* hero) {
    D_Control* picture = Controls(_cell(cell)).Find("ImgHero");
    StandHeroOnCell(*picture, hero, 0);
}

// Redraws the grid of the team shown, its power, the counter and the state panel from the working
// copy. The selection effects are stopped first, so a caller that wants them must start them after
// this call.
void FortifiedTeamFrame::RefreshHeroTeam() {
    _stopSelectEffects();
    if (m_shownTeam < 0 || m_shownTeam >= kTeams || !ui()) return;
    m_cells.Record(ui().In(kGrid));
    const int status = _status();
    int power = 0;
    for (int cell = 0; cell < kCells; ++cell) {
        const Controls one(_cell(cell));
        one.Find("TouchArea")->SetTouchEnable(status < 0 || status == kReady0);
        const int id = m_teams[m_shownTeam][cell];
        const Hero* hero = id > 0 ? OwnHero(id) : nullptr;
        // An id in the copy that is not one of the player's heroes shows as an empty cell and adds
        // no power.
        if (hero) power += hero->GetPower();
        _showHeroIn(cell, hero);
        m_cells.Show(one, cell, hero != nullptr, cell == m_selectedCell);
    }
    // Must precede _updateWarTeamStatus below, which turns the button off again for a busy or
    // fallen team even if it has edits.
    Enable(ui().Find("BtnCanvas.BtnSave"), CHeroTeamMgr::Instance()->IsWarHeroTeamDirty(m_shownTeam));
    ui().SetText("CanvasTop.LabelHeroTeamPower", Format("%d", Grouped{power}));
    _updateCounter();
    _updateWarTeamStatus();
}

void FortifiedTeamFrame::_updateCounter() {
    const Controls view = ui();
    view.SetText("CanvasHomeSet.LabelTeam", Format("%d/%d", m_homeIndex + 1, kTeams));
    // The arrows go grey at both ends: on the first team only the next one works, on the last only
    // the previous one.
    Enable(view.Find("BtnLastTeam"), m_homeIndex > 0);
    Enable(view.Find("BtnNextTeam"), m_homeIndex + 1 < kTeams);
}

// Switches between the revival panel of a fallen team and the edit buttons of a ready one. A busy
// team gets neither, just a tip.
void FortifiedTeamFrame::_updateWarTeamStatus() {
    const Controls view = ui();
    view.SetVisible("TeamStatusCanvas", false);
    // The manager's update comes before _status reads the state, so the panel does not follow an
    // outdated one.
    CHeroTeamMgr::Instance()->UpdateWarTeamStatus(m_homeIndex);
    const int status = _status();
    if (status == kDown) {
        view.SetVisible("TeamStatusCanvas", true);
        view.SetText("CanvasTop.StatusLabel", "");
        view.SetTextId("OpTipLabel", kDownTip);
        view.SetVisible("OpTipLabel", true);
        view.SetVisible("BtnCanvas", false);
        Enable(view.Find("BtnCanvas.BtnSave"), false);
        const Player& me = *GetMainPlayer();
        const int price = me.GetRetriveJvdianHeroTeamCost(m_homeIndex);
        const Controls panel = view.In("TeamStatusCanvas");
        panel.SetText("RevivalCostCanvas.Label", FormatCount(price));
        const bool left = me.GetLeftManualReliveTimes() > 0;
        panel.SetColor("RevivalCostCanvas.Label", left || price <= me.GetCredit() ? kWhite : kRed);
        Enable(panel.Find("BtnRevival"), left);
        panel.SetText(
            "RevivalCanvas.LabelTime",
            FormateTime(CHeroTeamMgr::Instance()->GetWarTeamRevivalLeftTime(m_homeIndex), E_FormateTimeType::Second));
        auto* title = panel.FindOptional<D_Label>("RevivalCanvas.LabelTitle");
        auto* time = panel.FindOptional<D_Label>("RevivalCanvas.LabelTime");
        // The time is placed against the drawn words and not the label's box. With the title at x
        // = 100, its box 200 wide, the text 80 wide and scale 1, the time goes to 100 + 80 + 4 =
        // 184. In the mirrored case the text begins at 100 + 200 - 80 = 220, and a time label 60
        // wide goes to 220 - 4 - 60 = 156.
        if (title && time) {
            const float width = title->getFontContentSize().width;
            const float scale = D_UI::Instance()->GetScale();
            if (IsArial()) {
                const float start = title->getPositionX() + title->getContentSize().width - width;
                time->setPositionX(start - kTimeGap * scale - time->getContentSize().width);
            } else {
                time->setPositionX(title->getPositionX() + width + kTimeGap * scale);
            }
        }
        // Returns with the edit buttons hidden; the lines below would show them or replace the
        // tip.
        return;
    }
    const bool ready = status == kReady0 || status < 0;
    view.SetTextId("CanvasTop.StatusLabel", ready ? kReady : kBusy);
    view.SetVisible("OpTipLabel", !ready);
    if (!ready) view.SetTextId("OpTipLabel", kBusyTip);
    view.SetVisible("BtnCanvas", ready);
    if (!ready) Enable(view.Find("BtnCanvas.BtnSave"), false);
}

void FortifiedTeamFrame::_selectJvdianTeam(int team) {
    // Both indexes are set together, so methods that read one agree with those that read the
    // other.
    m_shownTeam = m_homeIndex = std::clamp(team, 0, kTeams - 1);
    m_selectedCell = -1;
    RefreshListBoxHero();
    RefreshHeroTeam();
}

void FortifiedTeamFrame::_stopSelectEffects() {
    // Each id is replaced by -1 as it is stopped, so a second call does not stop the same id
    // again.
    for (int& effect : m_selectEffects) UIEffectPlayer::GetInstance()->StopEffect(std::exchange(effect, -1));
}

// ---- Touches

void FortifiedTeamFrame::_heroClick(D_Control* item) {
    if (ui().Find<D_ListBox>(kList)->IsDragged()) return;
    PlayClick();
    // The row chosen before gets its normal look back, as only one hero can be selected.
    if (m_selectedItem) {
        if (auto* head = Controls(m_selectedItem).FindOptional<D_HeroHeadItem>("HeadCanvs")) head->SetSelected(false);
        m_selectedItem->setScale(1);
    }
    m_selectedItem = item;
    if (auto* head = Controls(item).FindOptional<D_HeroHeadItem>("HeadCanvs")) head->SetSelected(true);
    item->setScale(kChosenScale);
    // Clears the cell as well: otherwise a tap on the cell selected before would end at the early
    // return in _cellClick, and the hero would not be placed.
    m_selectedCell = -1;
    RefreshHeroTeam();
}

// A tap does one of three things. With a hero chosen in the list, it puts the hero in the cell;
// with nothing chosen, it selects a filled cell; with another cell selected, it swaps the two.
// Example: cell 2 holds hero 15 and is selected, and a tap on the empty cell 4 leaves 15 in cell 4
// and 0 in cell 2.
void FortifiedTeamFrame::_cellClick(D_Control* area) {
    const int cell = area->getTag();
    if (cell < 0 || cell >= kCells) return;
    const int previous = m_selectedCell;
    m_selectedCell = cell;
    if (previous == cell) return;
    std::vector<int>& team = m_teams[m_shownTeam];
    if (m_selectedItem) {
        // The row can have been disabled since it was chosen, as Refresh may run between the two
        // taps.
        if (!m_selectedItem->IsTouchEnable()) return;
        // Replaces whoever stood in the cell. That hero is then in no team, so RefreshListBoxHero
        // below frees its row again. The cell stays selected, and a tap on another one moves the
        // new hero there.
        team[cell] = m_selectedItem->getTag();
        m_selectedItem->SetTouchEnable(false);
        if (auto* head = Controls(m_selectedItem).FindOptional<D_HeroHeadItem>("HeadCanvs")) head->SetSelected(false);
        m_selectedItem->setScale(1);
        m_selectedItem = nullptr;
        RefreshListBoxHero();
        RefreshHeroTeam();
    } else if (previous == -1) {
        if (team[cell] > 0 && OwnHero(team[cell])) {
            RefreshListBoxHero();
            return RefreshHeroTeam();
        }
        // An empty cell is not kept as the selection, since there would be nothing to move from
        // it.
        m_selectedCell = -1;
        return Toast(kChooseHeroes);
    } else {
        if (team[previous] <= 0) return;
        std::swap(team[previous], team[cell]);
        m_selectedCell = -1;
        area->runAction(act::sequence({act::moveBy(0.12f, {0, -20}), act::moveBy(0.08f, {0, 20})}));
        RefreshListBoxHero();
        RefreshHeroTeam();
    }
    if (m_selectedCell != previous)
        area->runAction(act::sequence({act::moveBy(0.12f, {0, -20}), act::moveBy(0.007f, {0, 10})}));
    D_Control* picture = Controls(_cell(cell)).Find("ImgHero");
    // Started only now because RefreshHeroTeam, which has run on both ways to this line, stops
    // these effects.
    for (size_t index = 0; index < m_selectEffects.size(); ++index)
        m_selectEffects[index] = UIEffectPlayer::GetInstance()->PlayEffect(kSelectEffects[index], picture);
    // Reached only after a placement or a swap; a tap that merely selects has returned above and
    // leaves the team clean.
    CHeroTeamMgr::Instance()->SetWarHeroTeamDirty(m_shownTeam, true);
    // RefreshHeroTeam set the button before the flag was raised, so it is enabled here once more.
    Enable(ui().Find("BtnCanvas.BtnSave"), true);
}

void FortifiedTeamFrame::_buttonClick(D_Control* button) {
    PlayClick();
    const std::string& name = button->GetName();
    CHeroTeamMgr& manager = *CHeroTeamMgr::Instance();
    const int status = _status();
    // Answers whether the edit is refused and shows the matching tip. Clearing and resetting ask
    // it before they touch the copy.
    const auto refusedWhileBusy = [&] {
        if (status >= 1 && status <= 3) return Toast(kBusyTip), true;
        if (status == kDown) return Toast(kDownTip), true;
        return false;
    };
    if (name == "BtnLastTeam" || name == "BtnNextTeam") {
        // The edits of the team left are dropped.
        m_teams[m_shownTeam].assign(kCells, 0);
        if (const std::vector<int>* cells = manager.GetWarHeroTeamInfo(m_shownTeam))
            std::copy_n(cells->begin(), std::min<size_t>(cells->size(), kCells), m_teams[m_shownTeam].begin());
        manager.SetWarHeroTeamDirty(m_shownTeam, false);
        // Going back is done as kTeams - 1 steps forward, which keeps the sum from turning
        // negative: with five teams, team 2 goes to (2 + 4) % 5 = 1.
        const int step = name == "BtnLastTeam" ? kTeams - 1 : 1;
        return _selectJvdianTeam((m_shownTeam + step) % kTeams);
    }
    if (name == "BtnClearCell") {
        if (refusedWhileBusy()) return;
        if (m_selectedCell < 0) return Toast(kChooseHeroes);
        m_teams[m_shownTeam][m_selectedCell] = 0;
        manager.SetWarHeroTeamDirty(m_shownTeam, true);
        m_selectedCell = -1;
        RefreshHeroTeam();
        // The hero taken out is free again, so the list is refreshed along with the grid.
        return RefreshListBoxHero();
    }
    if (name == "BtnReset") {
        if (refusedWhileBusy()) return;
        m_selectedCell = -1;
        std::vector<int>& team = m_teams[m_shownTeam];
        // Tested before the cells are emptied: resetting a team that holds no hero does not mark
        // it as changed.
        if (std::ranges::any_of(team, [](int id) { return id >= 1; })) manager.SetWarHeroTeamDirty(m_shownTeam, true);
        team.assign(kCells, 0);
        RefreshHeroTeam();
        return RefreshListBoxHero();
    }
    if (name == "BtnSave") {
        // A team without heroes is not sent; the tip appears and the dirty flag is left as it was.
        if (std::ranges::all_of(m_teams[m_homeIndex], [](int id) { return id < 1; })) {
            Toast(kEmptyTeam);
        } else {
            // The manager gets the cells first and the commit second, as the commit names just the
            // team and not its contents.
            manager.ModifyWarHeroTeamItem(m_shownTeam, m_teams[m_homeIndex]);
            manager.CommitFortifiedHeamteam(m_shownTeam);
        }
        m_selectedCell = -1;
        return RefreshHeroTeam();
    }
    if (name == "BtnRevival")
        return PayAlertFrame::DoPay(E_PayInfoType::Credit, GetMainPlayer()->GetRetriveJvdianHeroTeamCost(m_homeIndex),
                                    E_PayAlertType::ReviveJudianLineUp, {m_homeIndex}, this, false, true);
    if (name == "BtnClose") return _close();
    // Reached by the list canvases, whose names match none of the cases above.
    m_selectedCell = -1;
    RefreshHeroTeam();
}

void FortifiedTeamFrame::_helpClick(D_Control*) {
    PlayClick();
    ui().SetVisible("ShadeBg", true);
    ui().SetVisible("HelpCanvs", true);
}

void FortifiedTeamFrame::_shadeClick(D_Control*) {
    ui().SetVisible("ShadeBg", false);
    ui().SetVisible("HelpCanvs", false);
}

// The one way out for the close button, Back and the end of the war. The form closes first, then
// the map is shown, and the army status is refreshed if the form was opened from there. The owner
// is forgotten last, because the flag is still needed until then.
void FortifiedTeamFrame::_close() {
    _stopSelectEffects();
    Close(false);
    FortifiedWarMapFrame::Instance()->ShowFrame(0);
    if (m_fromArmyStatus && FortifiedArmyStatusFrame::m_pThis) FortifiedArmyStatusFrame::m_pThis->ReshowMyArmyStatus();
    m_owner = nullptr;
    m_fromArmyStatus = false;
}

// ---- The clock and the model

void FortifiedTeamFrame::Update(float) {
    if (!IsShow()) return;
    // While a revival is counting down, the panel is redrawn to move its clock; with no time left
    // this costs nothing.
    if (CHeroTeamMgr::Instance()->GetWarTeamRevivalLeftTime(m_shownTeam) > 0) _updateWarTeamStatus();
    // Less than one second left counts as the end of the war.
    if (GetMainPlayer()->GetFortifiedActivityTime() < 1) _ontimeout();
}

void FortifiedTeamFrame::_ontimeout() {
    // The payment window and the help go before the form, so neither is left standing over the
    // map.
    CloseIfPresent(PayAlertFrame::m_pThis, false);
    if (ui().Find("HelpCanvs")->isVisible()) _shadeClick(nullptr);
    _close();
}

// Redraws from the working copies without reading the saved teams again, so edits in progress
// survive.
void FortifiedTeamFrame::Refresh() {
    if (!IsShow()) return;
    RefreshListBoxHero();
    RefreshHeroTeam();
}

bool FortifiedTeamFrame::onBackMenuClick() {
    if (!IsShow()) return FormBase::onBackMenuClick();
    if (ui().Find("HelpCanvs")->isVisible()) {
        _shadeClick(nullptr);
        return true;
    }
    // Goes through _close and not the base class, which would not bring the war map back.
    _close();
    return true;
}

void FortifiedTeamFrame::_doClose() {
    // The id is given up as the effect stops, so the next _initData has no old one to stop.
    UIEffectPlayer::GetInstance()->StopEffect(std::exchange(m_bkgEffect, -1));
    FormBase::_doClose();
}
