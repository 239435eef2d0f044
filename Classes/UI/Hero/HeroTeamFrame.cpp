/*
 * Edits lineups of at most five heroes on a grid of cells, for the home teams or the team dungeon,
 * and draws a friend's lineup read only. The Show methods choose a tab, and _initData passes it to
 * ChangeTab, which loads m_teams and draws list and grid. A hero is placed by choosing a row and
 * then a cell, and moved by choosing two cells; m_selectedListCell and m_selectedCell remember the
 * first half of the move. Edits change m_teams at m_shownIndex at once and leave a request in
 * m_pending, which CommitUpdateHeroTeam sends for the active home team on saving or closing.
 */
#include "UI/Hero/HeroTeamFrame.h"

#include <algorithm>
#include <ranges>
#include <set>

#include "App/Format.h"
#include "Data/Records/Hero.h"
#include "Engine/Actions.h"
#include "Model/CHeroTeamMgr.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "SandTable/PuzzlePlayer.h"
#include "Scene/Effects/UIEffectPlayer.h"
#include "UI/Battle/HeroChoice.h"
#include "UI/City/GameFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/TeamGrid.h"
#include "UI/Social/InvitationNotifysFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_Types.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kRemove{56};
constexpr TextId kReset{60308};
constexpr TextId kSave{34246};
constexpr TextId kMakeActive{34619};
constexpr TextId kTitle{34618};
constexpr TextId kActive{34620};
constexpr TextId kInactive{34621};
constexpr TextId kEmptyTeam{34445};
constexpr TextId kFormTitle{82000};
constexpr engine::Color3 kActiveColour{156, 208, 15};
constexpr engine::Color3 kInactiveColour{174, 173, 173};

constexpr int kBkgEffect = 66;
constexpr int kSelectEffects[] = {74, 75};
constexpr int kTeams = CHeroTeamMgr::kSandTableTeams;
constexpr int kCells = CHeroTeamMgr::kCells;
// Applied twice: RefreshListBoxHero disables the list at this number, and CommitUpdateHeroTeam
// drops a request that exceeds it.
constexpr int kMostHeroes = 5;
constexpr int kTeamSlotsPerTeam = 20;  // a team slot code counts through teams of 20
// A chosen cell is kept as team x 100 + cell, so cell 7 of team 1 is 107, and 107 / 100 and 107 %
// 100 give both back. Teams count from 1, which leaves 0 free for no choice. The touch areas carry
// tags from 100 upwards in the same way.
constexpr int kCellTags = 100;
constexpr float kGridScale = 1.2f;
constexpr float kGridLift = 0.18f;
constexpr float kListHeadScale = 1.0f;
constexpr float kChosenHeadScale = 1.1f;

constexpr const char* kListCanvas = "HeroTeamListCanvas";
constexpr const char* kSubCanvas = "HeroTeamListCanvas.HeroTeamListSubCanvas";
constexpr const char* kTemplate = "HeroTeamListCanvas.HeroTeamListSubCanvas.HeroTeamCanvas_1";
constexpr const char* kGridName = "HeroTeam%d";  // with the team number; the grid has one team page
constexpr const char* kGrid = "HeroTeamListCanvas.HeroTeamListSubCanvas.HeroTeam1";
constexpr const char* kList = "ListBoxHero";
constexpr const char* kListGround = "ListBkg";
constexpr const char* kPower = "CanvasTop.LabelHeroTeamPower";

int MarkOf(const Hero* hero) {
    const T_HeroInfo* info = InfoOf(hero);
    return info ? info->Mark : 0;
}

// The hero must not be null; one without a static record counts as unable to fight.
bool Fights(const Hero* hero) {
    return hero->GetHeroInfo() && !hero->GetHeroInfo()->UnFight;
}

// The heroes of a team that still exist, with their characters.
struct TeamMarks {
    int heroes = 0;
    // A multiset, because MarksRepeat has to see how often a mark occurs.
    std::multiset<int> marks;
};

TeamMarks MarksOf(const std::vector<int>& team) {
    TeamMarks result;
    for (const int id : team) {
        // Empty cells and ids without a living hero are passed over, so they neither use up one of
        // the five places nor block a mark.
        if (const Hero* hero = OwnHero(id)) {
            ++result.heroes;
            result.marks.insert(MarkOf(hero));
        }
    }
    return result;
}

// Marks 3, 5, 5 give true, since 5 is counted twice; an empty team gives false.
bool MarksRepeat(const TeamMarks& team) {
    return std::ranges::any_of(team.marks, [&](int mark) { return team.marks.count(mark) > 1; });
}

void SetButtonEnabled(D_Control* button, bool enabled) {
    if (!button) return;
    button->SetTouchEnable(enabled);
    Controls(button).SetGray("ImgBkg", !enabled);
}

}  // namespace

HeroTeamFrame* HeroTeamFrame::m_pThis = nullptr;

HeroTeamFrame* HeroTeamFrame::Instance() {
    return GlobalFrame(m_pThis);
}

HeroTeamFrame::HeroTeamFrame() : FormBase("HeroTeamFrame.xml", {.centered = true}) {
    // Each team has its full number of cells from the start, with 0 for an empty one, so indexing
    // by cell is valid before any data is loaded.
    for (std::vector<int>& team : m_teams) team.assign(kCells, 0);
}

// Tab and hero are stored before the form opens because _initData reads them. A form already on
// screen starts over with the new tab.
void HeroTeamFrame::Show(uint16_t heroId, FormBase* owner) {
    m_showTab = E_HeroTeamFrameTab_HomeSet;
    m_openOnHero = heroId;
    IsShow() ? _initData() : Show();
    m_owner = owner;
}

void HeroTeamFrame::ShowTeamDungeonTeam(FormBase* owner) {
    m_showTab = E_HeroTeamFrameTab_TeamDungeon;
    IsShow() ? _initData() : Show();
    m_owner = owner;
}

void HeroTeamFrame::ShowFriendTeam(int64_t friendId, FormBase* owner) {
    m_showTab = E_HeroTeamFrameTab_Friend;
    m_friendId = friendId;
    IsShow() ? _initData() : Show();
    m_owner = owner;
}

void HeroTeamFrame::_initUI() {
    FormBase::_initUI();
    const Controls view = ui();
    // The two canvases share the buttons' handler: their names match no button there, so a click
    // beside the cells just clears the chosen cell.
    OverShade(view.OnClick(kListCanvas, this, &HeroTeamFrame::_btnClick));
    OverShade(view.OnClick(kSubCanvas, this, &HeroTeamFrame::_btnClick));
    for (const char* button : {"BtnCanvas.BtnReset", "BtnCanvas.BtnClearCell", "BtnCanvas.BtnSave", "BtnClose"})
        OverShade(view.OnClick(button, this, &HeroTeamFrame::_btnClick));
    for (D_Control* button : m_teamPager.Bind(view, "BtnLastTeam", "BtnNextTeam", this, &HeroTeamFrame::_showTeam,
                                              {.ends = Pager::Ends::Wrap, .label = "CanvasHomeSet.LabelTeam"}))
        OverShade(button);
    // The cells lie over the grid's own backdrops, which clear the choice.
    MakeTeamGrid(view, kTemplate, kSubCanvas, Format(kGridName, 1), kGrid, this, &HeroTeamFrame::_cellClick, kCellTags);
}

void HeroTeamFrame::_setText() {
    FormBase::_setText();
    const Controls view = ui();
    view.SetTextId("BtnCanvas.BtnClearCell.Label", kRemove);
    view.SetTextId("BtnCanvas.BtnReset.Label", kReset);
    view.SetTextId("BtnCanvas.BtnSave.Label", kSave);
    view.SetTextId("CanvasHomeSet.LabelTitle", kTitle);
    SetTitle(kFormTitle);
}

void HeroTeamFrame::_initData() {
    if (IsShown(InvitationNotifysFrame::m_pThis)) InvitationNotifysFrame::m_pThis->Close();
    if (GameFrame::m_pThis) GameFrame::m_pThis->_hideTipBtn(false);
    // Stopped before the handle is overwritten; otherwise an effect still running from an earlier
    // pass could no longer be stopped.
    UIEffectPlayer::GetInstance()->StopEffect(m_bkgEffect);
    m_bkgEffect = UIEffectPlayer::GetInstance()->PlayEffect(kBkgEffect, ui().Find("Bkg"));
    CHeroTeamMgr::Instance()->ClearReqUpdateTeamWays();
    // Requests from an earlier use of the form must not be sent with this one.
    m_pending.clear();
    ChangeTab(m_showTab);
}

// Hides the parts that differ between tabs and then shows those the new tab needs. The friend tab
// leaves early: it has no list, no buttons and no use for m_teams.
void HeroTeamFrame::ChangeTab(E_HeroTeamFrameTab tab) {
    m_tab = tab;
    const Controls view = ui();
    for (const char* part : {"BtnLastTeam", "BtnNextTeam", "CanvasHomeSet", kList, kListGround, "BtnCanvas"})
        view.SetVisible(part, false);
    if (tab == E_HeroTeamFrameTab_Friend) {
        m_selectedCell = 0;
        return _initFriendTeam();
    }
    m_selectedListCell = nullptr;
    m_selectedCell = 0;
    m_teamNumber = 1;
    m_dirty = false;
    view.SetVisible(kList, true);
    view.SetVisible(kListGround, true);
    view.SetVisible("BtnCanvas", true);
    if (tab == E_HeroTeamFrameTab_TeamDungeon) {
        view.SetTextId("BtnCanvas.BtnSave.Label", kSave);
        // The dungeon has a single team, held at index 0; the others are emptied so that no home
        // team is left behind in them.
        for (std::vector<int>& team : m_teams) team.assign(kCells, 0);
        const std::vector<int>& dungeon = CHeroTeamMgr::Instance()->GetTeamDungeonTeam();
        std::copy_n(dungeon.begin(), std::min<size_t>(dungeon.size(), kCells), m_teams[0].begin());
        m_activeIndex = m_shownIndex = 0;
    } else {
        view.SetVisible("CanvasHomeSet", true);
        view.SetTextId("BtnCanvas.BtnSave.Label", kMakeActive);
        // Data first, since the labels and the save button depend on m_shownIndex and
        // m_activeIndex.
        _initHomeTeamSetData();
        _updateHomeTeamSetUI();
    }
    // The rows must exist before RefreshListBoxHero can disable the heroes that the team rules
    // out.
    InitListBoxHero();
    InitHeroTeam();
    RefreshListBoxHero();
    RefreshAllHeroTeam();
    RefreshHeroTeam(1);
}

void HeroTeamFrame::_initHomeTeamSetData() {
    CHeroTeamMgr& teams = *CHeroTeamMgr::Instance();
    // Team ids count from 1 and indexes from 0: id 1 gives index 0, while id 0 would give -1 and
    // is clamped to 0.
    m_activeIndex = std::clamp(teams.GetEnableTeamId(EType_Team::SandTable) - 1, 0, kTeams - 1);
    for (int index = 0; index < kTeams; ++index) {
        const std::vector<int>* team = teams.GetSandTableHomeTeam(index);
        // Filled with zeros before copying, so a missing team is empty and a short one has no
        // stale heroes in its last cells.
        m_teams[index].assign(kCells, 0);
        if (team) std::copy_n(team->begin(), std::min<size_t>(team->size(), kCells), m_teams[index].begin());
    }
    m_shownIndex = m_activeIndex;
    // A form opened for a hero starts at the first team that contains it, and at the active team
    // when none does.
    if (m_openOnHero != 0) {
        for (int index = 0; index < kTeams; ++index) {
            if (std::ranges::count(m_teams[index], m_openOnHero) > 0) {
                m_shownIndex = index;
                break;
            }
        }
    }
    // Good for one opening only; a later reload shows the active team again.
    m_openOnHero = 0;
}

void HeroTeamFrame::_updateHomeTeamSetUI() {
    const Controls view = ui();
    m_teamPager.SetPage(m_shownIndex, kTeams);
    const bool active = m_shownIndex == m_activeIndex;
    view.SetTextId("CanvasHomeSet.LabelActive", active ? kActive : kInactive);
    view.SetColor("CanvasHomeSet.LabelActive", active ? kActiveColour : kInactiveColour);
    // On this tab the button makes the shown team the active one, so it is disabled where that is
    // already so. Edits to the active team go out on closing instead.
    SetButtonEnabled(view.Find("BtnCanvas.BtnSave"), !active);
}

// The message itself is not read: the teams are loaded again from CHeroTeamMgr, which also drops
// the current choice.
void HeroTeamFrame::RespMsgSetHeroLineup(const MSG_RESP_SETHEROLINEUP&) {
    if (IsShow()) ChangeTab(E_HeroTeamFrameTab_HomeSet);
}

// The grid knows just team 1, whichever home team is on show. The pointer stays on that team's
// cells even after the pager moves on.
const std::vector<int>* HeroTeamFrame::GetHeroTeamInfo(int team) const {
    return team == 1 ? &m_teams[m_shownIndex] : nullptr;
}

// A hero id of 0 empties the cell. Neither the limit of five nor repeated marks are checked here;
// the list prevents them beforehand and CommitUpdateHeroTeam checks again.
void HeroTeamFrame::SetHero(int heroId, int team, int cell) {
    if (team != 1 || cell < 0 || cell >= kCells) return;
    _shownTeam()[cell] = heroId;
    m_dirty = true;
    RefreshHeroTeam(team);
    PushUpdateCurrentHeroTeamRequest();
}

void HeroTeamFrame::ClearCell() {
    if (m_selectedCell == 0) return;
    SetHero(0, m_selectedCell / kCellTags, m_selectedCell % kCellTags);
    // Cleared only after SetHero has taken team and cell from it, hence the second redraw to
    // remove the mark.
    m_selectedCell = 0;
    RefreshHeroTeam(1);
    RefreshListBoxHero();
}

void HeroTeamFrame::ResetHeroTeam() {
    m_selectedCell = 0;
    _shownTeam().assign(kCells, 0);
    m_dirty = true;
    // An emptied team is queued like any other edit, as a request with no entries, and that passes
    // the checks on sending.
    PushUpdateCurrentHeroTeamRequest();
    RefreshHeroTeam(1);
    RefreshListBoxHero();
}

void HeroTeamFrame::SetHeroTeamUpdateFlag(bool dirty) {
    m_dirty = dirty;
}

// Takes a picture of the whole shown team instead of a single change. m_pending keeps one request
// per team index, so a later edit replaces the earlier one, and edits to several teams wait side
// by side.
void HeroTeamFrame::PushUpdateCurrentHeroTeamRequest() {
    if (!m_dirty) return;
    MSG_REQUEST_SETHEROLINEUP request{.team = 1};
    for (int cell = 0; cell < kCells; ++cell) {
        const int id = _shownTeam()[cell];
        // Empty cells are left out and each hero carries its cell: heroes in cells 2 and 7 make
        // two entries with cells 2 and 7.
        if (id != 0)
            request.entries[request.count++] = {.heroId = static_cast<uint8_t>(id), .cell = static_cast<uint8_t>(cell)};
    }
    m_pending[m_shownIndex] = request;
}

// Sends the waiting request of the active team, provided it has no more than five heroes and no
// mark twice. The others are discarded with the map; their teams reach CHeroTeamMgr through
// UpdateTeam, which the callers run next.
void HeroTeamFrame::CommitUpdateHeroTeam(bool explicitSave) {
    for (const auto& [index, request] : m_pending) {
        if (request.count > kMostHeroes || index != m_activeIndex) continue;
        std::vector<int> heroes;
        for (const HeroLineupEntry& entry : std::span(request.entries).first(request.count))
            heroes.push_back(entry.heroId);
        if (MarksRepeat(MarksOf(heroes))) continue;
        CHeroTeamMgr::Instance()->RequestUpdateHeroTeam(
            request, explicitSave ? EReqWay_UpdateTeam::Save : EReqWay_UpdateTeam::Other);
    }
    m_pending.clear();
    m_dirty = false;
}

// ---- The grid

D_Control* HeroTeamFrame::_cell(int cell) const {
    return ui().Find(Format("%s.CellCanvas.Cell%d", kGrid, cell));
}

void HeroTeamFrame::InitHeroTeam() {
    m_teamNumber = 1;
    const Controls view = ui();
    auto* grid = view.Find<D_Canvas>(kGrid);
    auto* list = view.Find(kListCanvas);
    const D_Control* model = view.Find(kTemplate);
    grid->setScale(kGridScale);
    // Lifts the grid by 18 percent of its height: 500 high gives 90.
    grid->setPositionY(kGridLift * static_cast<float>(grid->Height()));
    for (int cell = 0; cell < kCells; ++cell) Controls(_cell(cell)).Find("TouchArea")->SetTouchEnable(true);
    D_Control* sub = view.Find(kSubCanvas);
    // Centres the enlarged grid, measured on the template: a list 960 wide and a template 400 wide
    // give 480 - 240 = 240.
    sub->setPositionX(static_cast<float>(list->Width()) / 2 - kGridScale * static_cast<float>(model->Width()) / 2);
}

void HeroTeamFrame::RefreshAllHeroTeam() {
    RefreshHeroTeam(1);
}

void HeroTeamFrame::_showHeroIn(int cell, const Hero* hero) {
    D_Control* picture = Controls(_cell(cell)).Find("ImgHero");
    StandHeroOnCell(*picture, hero, static_cast<float>(picture->Height()) / 2);
}

// Leaves the friend tab alone, as it would draw the player's own team over the friend's. It also
// stops the selection effects, so whoever wants them must start them after this call.
void HeroTeamFrame::RefreshHeroTeam(int team) {
    if (m_tab == E_HeroTeamFrameTab_Friend || team != 1 || !ui()) return;
    _stopSelectEffects();
    int power = 0;
    m_cells.Record(ui().In(kGrid));
    for (int cell = 0; cell < kCells; ++cell) {
        const Hero* hero = OwnHero(_shownTeam()[cell]);
        if (hero) power += hero->GetPower();
        _showHeroIn(cell, hero);
        // The mark is compared in the coded form, so cell 7 matches a choice of 107.
        m_cells.Show(Controls(_cell(cell)), cell, hero != nullptr, m_selectedCell == team * kCellTags + cell);
    }
    ui().SetText(kPower, Format("%d", Grouped{power}));
}

void HeroTeamFrame::_stopSelectEffects() {
    for (int& effect : m_selectEffects) {
        UIEffectPlayer::GetInstance()->StopEffect(effect);
        // The handle is reset so that a further stop does not use it again.
        effect = UIEffectPlayer::kNotPlayed;
    }
}

// Overwrites both handles, so the previous pair must have been stopped; RefreshHeroTeam does that
// just before each call.
void HeroTeamFrame::_playSelectEffects(int cell) {
    D_Control* picture = Controls(_cell(cell)).Find("ImgHero");
    for (int index = 0; index < 2; ++index)
        m_selectEffects[index] = UIEffectPlayer::GetInstance()->PlayEffect(kSelectEffects[index], picture);
}

// ---- The list of heroes

void HeroTeamFrame::InitListBoxHero() {
    std::vector<Hero*> heroes;
    for (Hero* hero : std::views::values(GetMainPlayer()->GetHeroes()))
        if (Fights(hero)) heroes.push_back(hero);
    // Stable, so heroes that SortHero ranks equal keep the order in which the player's collection
    // gives them.
    std::ranges::stable_sort(heroes, SortHero);
    // It points into a row of the old list and must not outlive the refill.
    m_selectedListCell = nullptr;
    ui().FillList(kList, heroes, [&](Controls row, Hero* hero) {
        D_Control* cell = row.Find("ItemCanvas");
        // The tag is the row's only link to its hero; RefreshListBoxHero and _cellClick read the
        // id back from it.
        cell->setTag(static_cast<int>(hero->GetID()));
        cell->SetTouchEnable(true);
        cell->setScale(kListHeadScale);
        ShowHeroInList(row, hero);
        OverShade(row.OnClick("ItemCanvas", this, &HeroTeamFrame::_btnHeroSelectClick));
    });
}

bool HeroTeamFrame::_listCellEnabled(const D_Control* cell) const {
    return cell && cell->IsTouchEnable();
}

// A row can be used while the shown team has fewer than five heroes and none with the same mark.
// With marks 4 and 9 in the team, a hero of mark 9 is greyed and one of mark 6 is not. Heroes
// already placed are ruled out by their own mark.
void HeroTeamFrame::RefreshListBoxHero() {
    if (!ui()) return;
    const TeamMarks team = MarksOf(m_teams[m_shownIndex]);
    auto* list = ui().Find<D_ListBox>(kList);
    for (int index = 0; index < list->Count(); ++index) {
        const Controls row(static_cast<D_Control*>(list->Data(index)));
        D_Control* cell = row.Find("ItemCanvas");
        const bool enabled = team.heroes < kMostHeroes && !team.marks.contains(MarkOf(OwnHero(cell->getTag())));
        cell->SetTouchEnable(enabled);
        if (auto* head = row.FindOptional<D_HeroHeadItem>("ItemCanvas.HeadCanvs")) head->SetGray(!enabled);
    }
}

void HeroTeamFrame::_btnHeroSelectClick(D_Control* cell) {
    if (ui().Find<D_ListBox>(kList)->IsDragged()) return;
    PlayClick();
    if (m_selectedListCell) {
        if (auto* head = Controls(m_selectedListCell).FindOptional<D_HeroHeadItem>("HeadCanvs"))
            head->SetSelected(false);
        m_selectedListCell->setScale(kListHeadScale);
    }
    m_selectedListCell = cell;
    if (auto* head = Controls(cell).FindOptional<D_HeroHeadItem>("HeadCanvs")) head->SetSelected(true);
    cell->setScale(kChosenHeadScale);
    // Drops a cell chosen earlier, so that the next cell click places this hero instead of
    // swapping two cells.
    m_selectedCell = 0;
    RefreshHeroTeam(1);
}

// Handles three cases: a hero chosen in the list goes into the cell; a first cell is just marked;
// a second cell swaps with the first if that one held a hero. An empty first cell passes the
// choice on to the new one.
void HeroTeamFrame::_cellClick(D_Control* touchArea) {
    const int previous = m_selectedCell;
    const int cell = touchArea->getTag() - kCellTags;
    if (cell < 0 || cell >= kCells) return;
    m_selectedCell = m_teamNumber * kCellTags + cell;
    if (m_selectedCell != previous)
        touchArea->runAction(engine::actions::sequence(
            {engine::actions::moveBy(0.12f, {0, -20}), engine::actions::moveBy(0.007f, {0, 10})}));
    if (m_selectedListCell) {
        // The row may have been disabled since it was chosen, as paging to another team applies
        // that team's marks to the list.
        if (!_listCellEnabled(m_selectedListCell)) return;
        // A hero already in the cell is replaced, and the list refresh below makes its mark
        // available again.
        SetHero(m_selectedListCell->getTag(), m_teamNumber, cell);
        m_selectedListCell->SetTouchEnable(false);
        if (auto* head = Controls(m_selectedListCell).FindOptional<D_HeroHeadItem>("HeadCanvs"))
            head->SetSelected(false);
        m_selectedListCell->setScale(kListHeadScale);
        m_selectedListCell = nullptr;
        RefreshListBoxHero();
        RefreshHeroTeam(1);
        return _playSelectEffects(cell);
    }
    if (previous == 0) {
        RefreshListBoxHero();
        return RefreshHeroTeam(1);
    }
    const int from = previous % kCellTags;
    if (_shownTeam()[from] != 0) {
        // A second click on the same cell moves nothing and just ends the choice.
        if (from != cell) {
            // Both ids are read before either cell is written. After the first SetHero one hero
            // stands in both cells, but the second call replaces that waiting request with the
            // finished swap.
            const int moved = _shownTeam()[from];
            const int there = _shownTeam()[cell];
            SetHero(there, m_teamNumber, from);
            SetHero(moved, m_teamNumber, cell);
        }
        m_selectedCell = 0;
        touchArea->runAction(engine::actions::sequence(
            {engine::actions::moveBy(0.12f, {0, -20}), engine::actions::moveBy(0.08f, {0, 20})}));
    }
    RefreshListBoxHero();
    RefreshHeroTeam(1);
    // After the refresh, which would otherwise stop these effects at once.
    _playSelectEffects(cell);
}

// Requests waiting for the team just left stay in m_pending under its index. A hero chosen in the
// list also stays chosen, while a chosen cell does not.
void HeroTeamFrame::_showTeam() {
    PlayClick();
    m_shownIndex = m_teamPager.GetPage();
    m_selectedCell = 0;
    RefreshListBoxHero();
    RefreshHeroTeam(1);
    _updateHomeTeamSetUI();
}

void HeroTeamFrame::_btnClick(D_Control* sender) {
    PlayClick();
    const std::string& name = sender->GetName();
    if (name == "BtnClearCell") return ClearCell();
    if (name == "BtnReset") return ResetHeroTeam();
    if (name == "BtnClose") {
        _stopSelectEffects();
        return Close(true);
    }
    if (name == "BtnSave" && m_tab == E_HeroTeamFrameTab_HomeSet) {
        // Set before sending, because CommitUpdateHeroTeam passes over every team but the active
        // one.
        m_activeIndex = m_shownIndex;
        // Marked as changed even without an edit, since making a team active needs a request of
        // its own.
        m_dirty = true;
        PushUpdateCurrentHeroTeamRequest();
        CommitUpdateHeroTeam(true);
        const std::vector<std::vector<int>> teams(std::begin(m_teams), std::end(m_teams));
        CHeroTeamMgr::Instance()->UpdateTeam(EType_Team::SandTable, &teams, false);
        _updateHomeTeamSetUI();
    } else if (name == "BtnSave" && m_tab == E_HeroTeamFrameTab_TeamDungeon) {
        // An empty dungeon team is refused with a message. This tab hands its team over here and
        // not on closing, so unsaved edits are lost.
        if (std::ranges::none_of(m_teams[0], [](int id) { return id > 0; })) {
            Toast(kEmptyTeam);
        } else {
            const std::vector<std::vector<int>> teams(std::begin(m_teams), std::end(m_teams));
            CHeroTeamMgr::Instance()->UpdateTeam(EType_Team::TeamDungeon, &teams, true);
        }
    }
    m_selectedCell = 0;
    RefreshHeroTeam(1);
}

bool HeroTeamFrame::onBackMenuClick() {
    if (!IsShow()) return FormBase::onBackMenuClick();
    _stopSelectEffects();
    Close(true);
    return true;
}

void HeroTeamFrame::_doClose() {
    UIEffectPlayer::GetInstance()->StopEffect(m_bkgEffect);
    m_bkgEffect = UIEffectPlayer::kNotPlayed;
    _stopSelectEffects();
    FormBase::_doClose();
    // The home tab saves by itself on closing: first the active team's waiting request, then all
    // teams together. The flag false marks the request as not asked for by the save button.
    if (m_tab == E_HeroTeamFrameTab_HomeSet) {
        CommitUpdateHeroTeam(false);
        const std::vector<std::vector<int>> teams(std::begin(m_teams), std::end(m_teams));
        CHeroTeamMgr::Instance()->UpdateTeam(EType_Team::SandTable, &teams, true);
    }
    // Taken out of the member before it is shown, so closing again does not bring the same owner
    // back twice.
    if (FormBase* owner = std::exchange(m_owner, nullptr)) {
        owner->ShowFrame(0);
        if (GameFrame::m_pThis) GameFrame::m_pThis->_hideTipBtn(false);
    }
}

// ---- A friend's team

// Read only: the heroes are made for the drawing and go again at once.
void HeroTeamFrame::_initFriendTeam() {
    const MSG_RESP_SANDTABLEINVITEFRIENDLINEUPINFO* line = GetPuzzlePlayer()->GetFrdLine(m_friendId);
    if (!line) return Close(false);
    InitHeroTeam();
    m_cells.Record(ui().In(kGrid));
    for (int cell = 0; cell < kCells; ++cell) {
        const Controls one(_cell(cell));
        one.SetVisible("TouchArea.ImgBack", false);
        // InitHeroTeam has just made the cells touchable, so this has to follow it.
        one.Find("TouchArea")->SetTouchEnable(false);
    }
    std::vector<Hero*> heroes;
    for (const FriendLineupHero& entry : Received(*line, line->heroes, line->heroCount)) {
        Hero* hero = GameObjectManager::Instance()->CreateHero(entry.baseId);
        // An entry for which no hero can be made is left out, and the rest of the team is still
        // drawn.
        if (!hero) continue;
        hero->SetExp(entry.exp);
        hero->SetSkillExp(entry.skillExp);
        hero->SetTalentID(entry.talentId);
        // The slot code starts at 1, with 0 for a hero in no team. Code 20 gives 19 / 20 + 1 =
        // team 1, cell 19; code 27 gives 26 / 20 + 1 = team 2, cell 6.
        if (entry.teamSlot > 0)
            hero->SetHeroTeamId((entry.teamSlot - 1) / kTeamSlotsPerTeam + 1, (entry.teamSlot - 1) % kTeamSlotsPerTeam);
        heroes.push_back(hero);
    }
    int power = 0;
    for (const Hero* hero : heroes) power += hero->GetPower();
    for (int cell = 0; cell < kCells; ++cell) {
        // Of the friend's teams just the first is drawn; a cell without a match is drawn empty.
        const auto placed = std::ranges::find_if(
            heroes, [&](const Hero* hero) { return hero->GetHeroTeamId() == 1 && hero->GetHeroTeamPosId() == cell; });
        const Hero* hero = placed == heroes.end() ? nullptr : *placed;
        _showHeroIn(cell, hero);
        m_cells.Show(Controls(_cell(cell)), cell, hero != nullptr, false);
    }
    ui().SetText(kPower, Format("%d", Grouped{power}));
    // Comes last because the power and the pictures are taken from these objects. They are never
    // put into m_teams, so no edit can refer to them afterwards.
    for (Hero* hero : heroes) GameObjectManager::Instance()->DestoryObject(hero);
}
