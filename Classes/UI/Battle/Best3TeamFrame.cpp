/*
 * Edits the player's three teams and, before a fight, sets the order in which they attack.
 * _initData copies the player's lineup into m_saved and m_working; taps on the hero list and the
 * grid change m_working alone, and _commitLineup checks it, sends it and makes it the saved copy.
 * The teams hang in a carousel whose front team is the one being edited, and the order tab lays
 * those same canvases out in a row. There _setOrder records places in m_orderTags, and _attack
 * hands them to the player together with the opponent's id given to Show.
 */
#include "UI/Battle/Best3TeamFrame.h"

#include <algorithm>
#include <cstring>
#include <ranges>
#include <set>
#include <vector>

#include "App/CmdMgr.h"
#include "App/Format.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Data/Records/Hero.h"
#include "Engine/Actions.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Best3.h"
#include "Net/NetCenter/Best3.h"
#include "Scene/Effects/UIEffectPlayer.h"
#include "Scene/Maps/ShadowBase.h"
#include "Scene/Nodes/INode.h"
#include "UI/City/GameFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Social/InvitationNotifysFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

namespace act = engine::actions;

constexpr TextId kTitle{34477};
constexpr TextId kClearCell{56};
constexpr TextId kReset{60308};
constexpr TextId kSave{34246};
constexpr TextId kAttack{60315};
constexpr TextId kOrderTip{34482};
constexpr TextId kEmptyTeam{34483};
constexpr TextId kTeamsSaved{140000};
constexpr TextId kTeamsRefused{140001};

constexpr int kMostPerTeam = 5;
// A cell's tag is team * 100 + cell, so 204 is cell 4 of team 2. Division gives the team back and
// the remainder gives the cell.
constexpr int kCellTags = 100;
// An order tag is team * 10 + place, with places from 0: 21 means that team 2 attacks second.
constexpr int kOrderTags = 10;
// The place of a team that has none yet; it has to lie outside the real places 0 to 2.
constexpr int kNoOrder = 3;
constexpr int kBkgEffect = 66;
constexpr int kSelectEffects[] = {74, 75};
constexpr int kOrderEffects[] = {36, 37};
constexpr int kStand = 10;  // standing, facing down
constexpr int kCheer = 30;  // when the team gets its place
constexpr int kFigureTag = 10000;
constexpr int kFigureZ = 11;
constexpr float kFigureScale = 0.55f;
constexpr float kCarouselAngle = 30;
constexpr float kRotateButtonScale = 0.7f;
constexpr float kOrderScale = 0.75f;
// Fractions of the carousel holder's width, one for each team.
constexpr float kOrderPoints[] = {0.2f, 0.5f, 0.8f};
constexpr float kOrderHeight = 0.52f;
constexpr float kOrderSpare = 4;
constexpr float kFirstOrderDelay = 0.15f;
constexpr float kAfterOrder = 1.0f;
// A delay below this counts as none, and the animation then starts at once.
constexpr float kNoDelay = 1.1920929e-7f;
constexpr float kListHeadScale = 1.0f;
constexpr float kChosenHeadScale = 1.1f;

constexpr const char* kListCanvas = "HeroTeamListCanvas";
constexpr const char* kTemplate = "HeroTeamListCanvas.HeroTeamCanvas_1";
constexpr const char* kRoundView = "HeroTeamListCanvas.RoundView";
constexpr const char* kList = "SettingCanvas.ListBoxHero";
constexpr const char* kPower = "CanvasTop.LabelHeroTeamPower";
constexpr const char* kOrderCanvas = "OrderCanvas";
constexpr const char* kSettingCanvas = "SettingCanvas";
constexpr const char* kLeftRotate = "SettingCanvas.BtnLeftRotate";
constexpr const char* kRightRotate = "SettingCanvas.BtnRightRotate";

// Null stands for an empty cell, and the callers use it as their test for one.
const Hero* OwnHero(int heroId) {
    return heroId == 0 ? nullptr : GetMainPlayer()->GetHeroById(static_cast<uint32_t>(heroId));
}

int MarkOf(const Hero* hero) {
    return hero && hero->GetHeroInfo() ? hero->GetHeroInfo()->Mark : 0;
}

void SetButtonLive(D_Control* button, bool live) {
    if (!button) return;
    button->SetTouchEnable(live);
    Controls(button).SetGray("", !live);
}

// Down and back up, as a cell or a team takes a tap.
engine::IntervalAction* Dip(float down, float upTime, float up) {
    // The two moves need not cancel out: Dip(20, t, 10) ends 10 lower. Negative values turn it
    // round, so Dip(-50, t, -15) rises 50, falls 15 and ends 35 higher.
    return act::sequence({act::moveBy(0.12f, {0, -down}), act::moveBy(upTime, {0, up})});
}

}  // namespace

Best3TeamFrame* Best3TeamFrame::m_pThis = nullptr;

Best3TeamFrame* Best3TeamFrame::Instance() {
    return GlobalFrame(m_pThis);
}

Best3TeamFrame::Best3TeamFrame() : FormBase("Best3Team.xml", {.centered = true, .mutex = true}) {}

void Best3TeamFrame::Show(E_Best3TeamFrameTab tab, FormBase* owner, long long opponentId) {
    // The three fields are set before any drawing, since _enterTab picks the view by m_tab.
    m_tab = tab;
    m_owner = owner;
    m_opponentId = opponentId;
    IsShow() ? _initData() : Show();
}

// Replaces both copies from the player's lineup, so edits that were not saved are lost.
void Best3TeamFrame::Refresh() {
    m_saved = _formatTeamLineUp(GetMainPlayer()->GetBest3Lineup());
    m_working = m_saved;
    if (ui() && IsShow()) _enterTab();
}

// Turns a team's list, which names only the filled cells, into a full grid. Cell numbers count
// from 1 and grid places from 0, so an entry with cell 5 lands in grid[team][4]. Cells that no
// entry names get hero 0 but keep their own number, and of two entries for one cell the first is
// taken.
Best3TeamFrame::Grid Best3TeamFrame::_formatTeamLineUp(const Best3Lineup& lineup) {
    Grid grid{};
    for (int team = 0; team < kTeams; ++team) {
        const Best3LineupTeam& block = lineup.teams[team];
        // Only the first entries that the count names, and never past the block.
        const auto used = std::span(block.heroes).first(std::min<size_t>(block.count, std::size(block.heroes)));
        for (int cell = 0; cell < kCells; ++cell) {
            const auto found = std::ranges::find(used, cell + 1, &Best3LineupHero::cell);
            grid[team][cell] = found != used.end() ? *found : Best3LineupHero{.cell = static_cast<uint8_t>(cell + 1)};
        }
    }
    return grid;
}

// ---- Set-up

void Best3TeamFrame::_initUI() {
    FormBase::_initUI();
    const Controls view = ui();
    auto* holder = view.Find<D_Canvas>(kListCanvas);
    auto* area = view.Find<D_Canvas>(kRoundView);
    auto* model = view.Find<D_Canvas>(kTemplate);
    // Without these canvases m_carousel stays unset, which is why other methods test it before
    // use.
    if (!holder || !area || !model) return;
    m_carousel = engine::make<RoundMoveCanvas>(holder->Width(), holder->Height(), kCarouselAngle);
    m_carousel->SetRoundCanvas(area);
    m_carousel->SetTemplate(model);
    m_carousel->SetDelegate(this);
    // The tag holds the team's number, from which _frontTeam tells which team is in front; the
    // flag is true for the last team alone.
    for (int team = 0; team < kTeams; ++team) m_carousel->Append(team == kTeams - 1)->setTag(team);
    holder->Append(m_carousel, "TeamRound");

    for (int team = 0; team < kTeams; ++team) {
        const Controls canvas(_team(team));
        canvas.SetVisible("Bkg", false);
        canvas.SetVisible("NumLabel", false);
        for (int cell = 0; cell < kCells; ++cell) {
            const Controls one(_cell(team, cell));
            one.SetVisible("SelectImg", false);
            one.SetVisible("TouchArea.ImgBack", false);
            one.SetVisible("TouchArea.Label", false);
            // The tag carries both team and cell, and _cellClick reads them back from it.
            OverShade(one.OnClick("TouchArea", this, &Best3TeamFrame::_cellClick, team * kCellTags + cell));
            // The teams are made from one template, so the pictures and heights of the first serve
            // for all three.
            if (team != 0) continue;
            const std::string& file = one.Find<D_Image>("CellImg")->GetImage().name;
            m_emptyCellImage[cell] = file;
            // Puts "_d" before a four-character ending: "cell.png" becomes "cell_d.png". A name
            // shorter than four characters is kept as it is.
            m_heroCellImage[cell] = file.size() >= 4 ? file.substr(0, file.size() - 4) + "_d.png" : file;
            // The resting height, to which _refreshHeroTeam returns a cell that is no longer
            // selected.
            m_cellY[cell] = one.Find("TouchArea")->getPositionY();
        }
    }
    for (const char* rotate : {kLeftRotate, kRightRotate}) {
        view.In(rotate).SetVisible("Img", false);
        OverShade(view.OnClick(rotate, this, &Best3TeamFrame::_rotateClick));
    }
    OverShade(view.OnClick("SettingCanvas.BtnCanvas.BtnReset", this, &Best3TeamFrame::_resetClick));
    OverShade(view.OnClick("SettingCanvas.BtnCanvas.BtnClearCell", this, &Best3TeamFrame::_clearCellClick));
    OverShade(view.OnClick("SettingCanvas.BtnCanvas.BtnSave", this, &Best3TeamFrame::_commitLineup));
    OverShade(view.OnClick("BtnClose", this, &Best3TeamFrame::_closeClick));
    OverShade(view.OnClick("OrderCanvas.BtnCanvas.BtnReset", this, &Best3TeamFrame::_resetOrderClick));
    OverShade(view.OnClick("OrderCanvas.BtnCanvas.BtnAttack", this, &Best3TeamFrame::_attackClick));

    // The order view: three order cells on three points across.
    auto* orders = view.Find<D_Canvas>(kOrderCanvas);
    auto* first = view.Find<D_Canvas>("OrderCanvas.Team1Canvas");
    if (!orders || !first) return;
    for (int team = 1; team < kTeams; ++team) {
        // A cell that the canvas already has is kept, and only a missing one is cloned from the
        // first.
        if (!orders->GetControl(Format("Team%dCanvas", team + 1)))
            orders->Append(first->Clone(), Format("Team%dCanvas", team + 1));
    }
    const auto width = static_cast<float>(holder->Width());
    const auto height = static_cast<float>(holder->Height());
    const float teamWidth = static_cast<float>(model->Width()) * D_UI::Instance()->GetScale();
    for (int team = 0; team < kTeams; ++team) m_orderX[team] = width * kOrderPoints[team];
    // Tests whether the scaled side team is wider than its distance from the middle one. With a
    // width of 1000 and teams 480 wide it is 200 + 360 - 500 = 60, so the outer points move from
    // 200 and 800 to 136 and 864. The centres are then 364 apart, which leaves a gap of 4 between
    // teams 360 wide.
    const float excess = m_orderX[0] + kOrderScale * teamWidth - width / 2;
    if (excess > 0) {
        m_orderX[0] -= excess + kOrderSpare;
        m_orderX[2] += excess + kOrderSpare;
    }
    m_orderY = height * kOrderHeight;
    // Taps lift the order cells, and _resetOrderLayout brings them back to this height.
    m_orderBaseY = first->getPositionY();
    for (int team = 0; team < kTeams; ++team)
        OverShade(Controls(_orderCell(team)).OnClick("", this, &Best3TeamFrame::_orderCellClick, team));

    NC::AddListener(NC::Cmd::DailyReset, this, &Best3TeamFrame::RespInitdailyData);
    NC::AddListener(NC::Cmd::BackToLogin, this, &Best3TeamFrame::OnCMDSetGS2Login);
}

void Best3TeamFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    const Controls view = ui();
    view.SetTextId("SettingCanvas.BtnCanvas.BtnClearCell.Label", kClearCell);
    view.SetTextId("SettingCanvas.BtnCanvas.BtnReset.Label", kReset);
    view.SetTextId("SettingCanvas.BtnCanvas.BtnSave.Label", kSave);
    view.SetTextId("OrderCanvas.BtnCanvas.BtnReset.Label", kReset);
    view.SetTextId("OrderCanvas.BtnCanvas.BtnAttack.Label", kAttack);
    view.SetTextId("CanvasTop.LabelOrderTip", kOrderTip);
}

void Best3TeamFrame::_initData() {
    if (IsShown(InvitationNotifysFrame::m_pThis)) InvitationNotifysFrame::m_pThis->Close();
    if (GameFrame::m_pThis) GameFrame::m_pThis->_hideTipBtn(false);
    // The window can be loaded again while shown, so the earlier background effect is stopped
    // before another starts.
    UIEffectPlayer::GetInstance()->StopEffect(m_bkgEffect);
    m_bkgEffect = UIEffectPlayer::GetInstance()->PlayEffect(kBkgEffect, ui().Find("Bkg"));
    // Has to come before the lineup is read, so that both copies start from the corrected teams.
    GetMainPlayer()->MakeBest3LineupValid();
    m_saved = _formatTeamLineUp(GetMainPlayer()->GetBest3Lineup());
    m_working = m_saved;
    _enterTab();
    m_rememberedItem = nullptr;
}

void Best3TeamFrame::_enterTab() {
    m_tab == E_Best3TeamFrameTab::Lineup ? _enterLineupTab() : _enterOrderTab();
}

// ---- The teams

D_Canvas* Best3TeamFrame::_team(int team) const {
    // The carousel names its items from 1, the teams count from 0. Gives null when there is no
    // carousel.
    return m_carousel ? dynamic_cast<D_Canvas*>(m_carousel->GetControl(Format("Item%d", team + 1))) : nullptr;
}

D_Control* Best3TeamFrame::_cell(int team, int cell) const {
    // The controls are named from Cell0, unlike the cell numbers in the lineup data, which start
    // at 1.
    return Controls(_team(team)).Find(Format("CellCanvas.Cell%d", cell));
}

D_Control* Best3TeamFrame::_orderCell(int team) const {
    return ui().Find(Format("OrderCanvas.Team%dCanvas", team + 1));
}

int Best3TeamFrame::_frontTeam() const {
    // Read from the tag of the carousel's top child, so it is right only once a turn has ended.
    // Without a front child it is team 0.
    const D_Control* front = m_carousel ? m_carousel->GetTopChild() : nullptr;
    return front ? std::clamp(front->getTag(), 0, kTeams - 1) : 0;
}

void Best3TeamFrame::_lockCells(int team, bool touchable) {
    // With the areas of the side teams switched off, editing is confined to the team in front.
    for (int cell = 0; cell < kCells; ++cell)
        if (D_Control* area = Controls(_cell(team, cell)).Find("TouchArea")) area->SetTouchEnable(touchable);
}

void Best3TeamFrame::_enterLineupTab() {
    const Controls view = ui();
    view.SetVisible("SettingCanvas", true);
    view.SetVisible(kOrderCanvas, false);
    view.SetVisible("CanvasTop.LabelOrderTip", false);
    view.SetVisible(kPower, true);
    view.SetVisible("CanvasTop.ImgPower", true);
    for (const char* rotate : {kLeftRotate, kRightRotate}) view.SetEnabled(rotate, true);
    if (!m_carousel) return;
    m_carousel->SetTouchEnable(true);
    // Undoes what the order tab did to the same canvases: running moves are stopped and the anchor
    // is set before the carousel puts the teams back in their places.
    for (int team = 0; team < kTeams; ++team) {
        D_Canvas* canvas = _team(team);
        canvas->stopAllActions();
        canvas->setAnchorPoint(engine::kCenterAnchor);
    }
    m_carousel->RelocateContainer(false);
    // Needs the teams in their final places, so it follows RelocateContainer.
    _placeRotateButtons();
    const int front = _frontTeam();
    for (int team = 0; team < kTeams; ++team) _lockCells(team, team == front);
    m_selectedCell = -1;
    // Runs before the list is filled again, because it still touches the old row.
    _unselectItem();
    _refreshAllTeams();
    _initListBoxHero();
    // Greys the rows that _initListBoxHero has just made, so the two go in this order.
    _refreshListBoxHero();
    _updateSaveButton();
}

// Each rotate button lies over a side team: a tap on the team to the left turns it to the front, and so on the right.
void Best3TeamFrame::_placeRotateButtons() {
    auto* settings = ui().Find(kSettingCanvas);
    if (!settings || !m_carousel) return;
    D_Canvas* leftmost = nullptr;
    D_Canvas* rightmost = nullptr;
    for (int team = 0; team < kTeams; ++team) {
        D_Canvas* canvas = _team(team);
        if (!canvas) continue;
        // The side teams are found by where they stand and not by number, since any team may be in
        // front when the tab opens.
        if (!leftmost || canvas->getPositionX() < leftmost->getPositionX()) leftmost = canvas;
        if (!rightmost || canvas->getPositionX() > rightmost->getPositionX()) rightmost = canvas;
    }
    for (const auto& [path, team] : {std::pair{kLeftRotate, leftmost}, std::pair{kRightRotate, rightmost}}) {
        D_Control* button = ui().Find(path);
        if (!button || !team) continue;
        // The team's corners in the buttons' canvas give its place and its size as drawn.
        const engine::Point low = settings->convertToNodeSpace(team->convertToWorldSpace({0, 0}));
        const engine::Point high = settings->convertToNodeSpace(
            team->convertToWorldSpace({static_cast<float>(team->Width()), static_cast<float>(team->Height())}));
        const engine::Point drawn(high.x - low.x, high.y - low.y);
        button->setAnchorPoint({0, 0});
        // Set in by a sixth of the drawn size: a team drawn 300 wide from x 100 gets a button that
        // starts at 150.
        button->setPosition(low.x + drawn.x / 6, low.y + drawn.y / 6);
        button->ResetSize(static_cast<int>(kRotateButtonScale * static_cast<float>(team->Width())),
                          static_cast<int>(kRotateButtonScale * static_cast<float>(team->Height())));
    }
}

void Best3TeamFrame::_refreshAllTeams() {
    for (int team = 0; team < kTeams; ++team) _refreshHeroTeam(team);
}

// Rebuilds one team from m_working: figures, cell pictures, the selection frame and the power.
// Changes to the working copy or to m_selectedCell become visible only through this call.
void Best3TeamFrame::_refreshHeroTeam(int team) {
    if (!ui() || !_team(team)) return;
    int power = 0;
    const float uiScale = D_UI::Instance()->GetScale();
    for (int cell = 0; cell < kCells; ++cell) {
        const Controls one(_cell(team, cell));
        D_Control* picture = one.Find("ImgHero");
        if (!picture) continue;
        // Drops the figure of the last drawing, which would otherwise stay under the new one.
        picture->removeAllChildren();
        const Hero* hero = OwnHero(m_working[team][cell].heroId);
        if (hero) {
            power += hero->GetPower();
            if (INode* figure = ActionPlayer::GetInstance()->GetHeroNode(hero, false)) {
                figure->PlayWithoutMap();
                figure->Play(kStand);
                auto* shadows = engine::make<ShadowBase>();
                shadows->AddShadow(figure, 0, 0);
                auto* body = engine::make<engine::Node>();
                // One layer below the figure, so that the shadow lies under its feet.
                body->addChild(shadows, kFigureZ - 1);
                body->addChild(figure, kFigureZ);
                body->setScale(kFigureScale * figure->getScale() * uiScale);
                body->setPosition(static_cast<float>(picture->Width()) / 2, static_cast<float>(picture->Height()) / 2);
                // _animateOrder finds the figure again by this tag.
                picture->addChild(body, kFigureZ, kFigureTag);
            }
        }
        if (auto* frame = one.Find<D_Image>("CellImg"))
            frame->SetImage(hero ? m_heroCellImage[cell] : m_emptyCellImage[cell]);
        const bool selected = m_selectedCell == team * kCellTags + cell;
        one.SetVisible("SelectImg", selected);
        // The tap that selected the cell left its area 10 lower, so a cell without the selection
        // is put back to its own height.
        if (!selected) one.Find("TouchArea")->setPositionY(m_cellY[cell]);
    }
    // The lineup tab has a single power label, which belongs to the front team; on the order tab a
    // team has its own.
    if (m_tab == E_Best3TeamFrameTab::Lineup && team == _frontTeam())
        ui().SetText(kPower, Format("%d", Grouped{power}));
    if (m_tab == E_Best3TeamFrameTab::AttackOrder)
        Controls(_orderCell(team)).SetText("LabelPower", Format("%d", Grouped{power}));
}

// Live while the working copy differs from the saved one; updated after every change, so that the first hero
// placed in an empty set makes it live.
void Best3TeamFrame::_updateSaveButton() {
    SetButtonLive(ui().Find("SettingCanvas.BtnCanvas.BtnSave"), std::memcmp(&m_saved, &m_working, sizeof(Grid)) != 0);
}

void Best3TeamFrame::_clearCellSelection() {
    m_selectedCell = -1;
}

void Best3TeamFrame::_stopSelectEffects() {
    // Setting the handles to -1 as they are stopped keeps a later call from stopping an effect
    // twice.
    for (int& effect : m_selectEffects) UIEffectPlayer::GetInstance()->StopEffect(std::exchange(effect, -1));
}

void Best3TeamFrame::_playSelectEffects(D_Control* cell) {
    // One pair of handles serves the whole grid, so the effects leave the old cell before they
    // play on the new one.
    _stopSelectEffects();
    D_Control* picture = Controls(cell).Find("ImgHero");
    for (size_t index = 0; index < std::size(kSelectEffects); ++index)
        m_selectEffects[index] = UIEffectPlayer::GetInstance()->PlayEffect(kSelectEffects[index], picture);
}

// ---- The list of heroes

void Best3TeamFrame::_initListBoxHero() {
    std::vector<Hero*> heroes;
    // Heroes without a record and those marked UnFight are not offered.
    for (Hero* hero : std::views::values(GetMainPlayer()->GetHeroes()))
        if (hero->GetHeroInfo() && !hero->GetHeroInfo()->UnFight) heroes.push_back(hero);
    // Stable, so heroes that SortHero does not tell apart stay in the order they were found in.
    std::ranges::stable_sort(heroes, SortHero);
    // Both pointers name rows of the list that is about to be filled anew, so they are dropped
    // first.
    m_selectedItem = nullptr;
    m_rememberedItem = nullptr;
    ui().FillList(kList, heroes, [&](Controls row, Hero* hero) {
        D_Control* item = row.Find("ItemCanvas");
        // The tag is the hero's id; _cellClick and _refreshListBoxHero read it back.
        item->setTag(static_cast<int>(hero->GetID()));
        item->setScale(kListHeadScale);
        if (auto* head = row.FindOptional<D_HeroHeadItem>("ItemCanvas.HeroHead")) {
            head->SetHero(hero);
            head->SetLevelCanvasVisible(true);
            head->SetSelected(false);
        }
        OverShade(row.OnClick("ItemCanvas", this, &Best3TeamFrame::_btnHeroSelectClick));
    });
}

void Best3TeamFrame::_refreshListBoxHero() {
    // Decides which heroes can still be picked. A hero is out when one with the same Mark stands
    // in any of the three teams, not just the one in front, and the whole list is out when the
    // front team has five.
    if (!ui()) return;
    std::set<int> marks;
    for (const auto& team : m_working)
        for (const Best3LineupHero& entry : team)
            if (const Hero* hero = OwnHero(entry.heroId)) marks.insert(MarkOf(hero));
    const int front = _frontTeam();
    const auto inFront =
        std::ranges::count_if(m_working[front], [](const Best3LineupHero& entry) { return OwnHero(entry.heroId); });
    auto* list = ui().Find<D_ListBox>(kList);
    for (int index = 0; list && index < list->Count(); ++index) {
        const Controls row(static_cast<D_Control*>(list->Data(index)));
        D_Control* item = row.Find("ItemCanvas");
        const bool enabled = inFront < kMostPerTeam && !marks.contains(MarkOf(OwnHero(item->getTag())));
        item->SetTouchEnable(enabled);
        if (auto* head = row.FindOptional<D_HeroHeadItem>("ItemCanvas.HeroHead")) head->SetGray(!enabled);
    }
}

void Best3TeamFrame::_unselectItem() {
    if (!m_selectedItem) return;
    if (auto* head = Controls(m_selectedItem).FindOptional<D_HeroHeadItem>("HeroHead")) head->SetSelected(false);
    // Resets the looks of the row as well as the pointer, so the enlarged row and m_selectedItem
    // stay in step.
    m_selectedItem->setScale(kListHeadScale);
    m_selectedItem = nullptr;
}

void Best3TeamFrame::_selectItem(D_Control* item) {
    // The former choice goes back to normal first, so no more than one hero is in hand.
    _unselectItem();
    m_selectedItem = item;
    if (auto* head = Controls(item).FindOptional<D_HeroHeadItem>("HeroHead")) head->SetSelected(true);
    item->setScale(kChosenHeadScale);
}

void Best3TeamFrame::_btnHeroSelectClick(D_Control* item) {
    if (auto* list = ui().Find<D_ListBox>(kList); list && list->IsDragged()) return;
    PlayClick();
    // A new choice replaces the hero that was kept over a turn.
    m_rememberedItem = nullptr;
    _selectItem(item);
    // With a hero in hand the next tap on a cell places that hero, so an earlier cell selection
    // must not take part in it.
    _clearCellSelection();
    _refreshHeroTeam(_frontTeam());
}

void Best3TeamFrame::_restoreRememberedItem() {
    // Cleared whether or not the hero can be taken up again, so it is tried once.
    D_Control* item = std::exchange(m_rememberedItem, nullptr);
    if (!item) return;
    const int front = _frontTeam();
    const auto inFront =
        std::ranges::count_if(m_working[front], [](const Best3LineupHero& entry) { return OwnHero(entry.heroId); });
    // A hero is not put back in hand for a team that is already full.
    if (inFront < kMostPerTeam) _selectItem(item);
}

// ---- Taps on the grid

void Best3TeamFrame::_cellClick(D_Control* area) {
    // A tap has one of four results. With a hero in hand the hero is placed. Without one, a first
    // tap selects the cell; a second tap after a filled cell swaps the two, or ends the selection
    // if it is the same cell; and a second tap after an empty cell moves the selection.
    const int previous = m_selectedCell;
    const int team = area->getTag() / kCellTags;
    const int cell = area->getTag() % kCellTags;
    if (team < 0 || team >= kTeams || cell < 0 || cell >= kCells) return;
    m_selectedCell = area->getTag();
    // A selection left in another team takes no part in a swap, so nothing moves between teams.
    if (previous >= 0 && previous / kCellTags != team) return;
    // Ends 10 lower than it began, which marks the cell as selected until _refreshHeroTeam puts it
    // back.
    if (m_selectedCell != previous) area->runAction(Dip(20, 0.007f, 10));
    D_Control* cellCanvas = _cell(team, cell);
    if (m_selectedItem) {
        // A row that can no longer be touched stands for a hero who may not be placed.
        if (!m_selectedItem->IsTouchEnable()) return;
        m_working[team][cell].heroId = static_cast<uint8_t>(m_selectedItem->getTag());
        m_selectedItem->SetTouchEnable(false);
        // The cell stays selected after the hero leaves the hand, so tapping another cell next
        // moves the hero there.
        _unselectItem();
        _refreshListBoxHero();
        _refreshHeroTeam(team);
        _updateSaveButton();
        return _playSelectEffects(cellCanvas);
    }
    if (previous < 0) {
        _refreshListBoxHero();
        return _refreshHeroTeam(team);
    }
    const int from = previous % kCellTags;
    if (m_working[team][from].heroId != 0) {
        // With tag 102 selected and 105 tapped, cells 2 and 5 of team 1 trade heroes; an empty
        // cell makes it a plain move. Only the ids change places, because an entry's cell number
        // belongs to the grid.
        if (from != cell) std::swap(m_working[team][from].heroId, m_working[team][cell].heroId);
        _clearCellSelection();
        area->runAction(Dip(20, 0.08f, 20));
    }
    _refreshListBoxHero();
    _refreshHeroTeam(team);
    _updateSaveButton();
    _playSelectEffects(cellCanvas);
}

void Best3TeamFrame::_clearCellClick() {
    PlayClick();
    if (m_selectedCell >= 0) {
        // A turn ends the selection and only the front team takes taps, so the selected cell
        // belongs to the front team.
        const int team = _frontTeam();
        m_working[team][m_selectedCell % kCellTags].heroId = 0;
        _clearCellSelection();
        _stopSelectEffects();
        _refreshHeroTeam(team);
        _refreshListBoxHero();
        _updateSaveButton();
    }
    // With a place freed, a hero kept from before may be taken in hand again.
    _restoreRememberedItem();
}

void Best3TeamFrame::_resetClick() {
    PlayClick();
    const int team = _frontTeam();
    // Empties the front team in the working copy alone; the saved teams stay until Save. Cell
    // numbers are written again so that an empty team matches one made by _formatTeamLineUp.
    for (int cell = 0; cell < kCells; ++cell) m_working[team][cell] = {.cell = static_cast<uint8_t>(cell + 1)};
    _clearCellSelection();
    _stopSelectEffects();
    _refreshHeroTeam(team);
    _updateSaveButton();
    _refreshListBoxHero();
    _restoreRememberedItem();
}

// ---- The carousel

void Best3TeamFrame::_rotateClick(D_Control* button) {
    // A turn in progress is left to finish; taps during it are ignored.
    if (m_rotating || !m_carousel) return;
    PlayClick();
    button->GetName() == "BtnLeftRotate" ? m_carousel->AnticlockwiseRotate() : m_carousel->ClockwiseRotate();
}

void Best3TeamFrame::RoundMoveCanvasStartRotate() {
    // The carousel calls this as it begins to turn. The selection belongs to the team that is
    // leaving the front, so it is dropped, while the hero in hand is kept for the team that comes
    // next.
    m_rotating = true;
    _clearCellSelection();
    _stopSelectEffects();
    if (m_selectedItem) {
        // Has to come before _unselectItem, which clears m_selectedItem.
        m_rememberedItem = m_selectedItem;
        _unselectItem();
    }
    // No cell takes taps until RoundMoveCanvasEndRotate knows the new front team.
    for (int team = 0; team < kTeams; ++team) _lockCells(team, false);
}

void Best3TeamFrame::RoundMoveCanvasRotating() {}

void Best3TeamFrame::RoundMoveCanvasEndRotate() {
    m_rotating = false;
    _clearCellSelection();
    const int front = _frontTeam();
    // The power label and the list both depend on the team in front, so they are drawn again for
    // the new one.
    _refreshAllTeams();
    _refreshListBoxHero();
    for (int team = 0; team < kTeams; ++team) _lockCells(team, team == front);
    // Comes last, when the list already shows who can join the new front team.
    _restoreRememberedItem();
}

// ---- Saving

void Best3TeamFrame::_commitLineup() {
    PlayClick();
    Best3Lineup lineup{};
    for (int team = 0; team < kTeams; ++team) {
        Best3LineupTeam& block = lineup.teams[team];
        for (const Best3LineupHero& entry : m_working[team]) {
            if (entry.heroId == 0 || block.count == kMostPerTeam) continue;
            // Packs the filled cells together from the start of the block: heroes in cells 1 and 5
            // become entries 0 and 1 with a count of 2. The position is not lost, as the entry
            // carries its cell number.
            block.heroes[block.count++] = entry;
        }
    }
    // A single empty team stops the save before anything is sent, and the edits stay on screen.
    if (std::ranges::any_of(lineup.teams, [](const Best3LineupTeam& team) { return team.count == 0; }))
        return Toast(kEmptyTeam);
    // The player's own copy must accept the teams before they are sent. After a refusal m_saved is
    // unchanged, so the Save button stays live for the edits.
    if (!GetMainPlayer()->SetBest3Lineup(&lineup, true)) {
        Toast(kTeamsRefused);
    } else {
        Toast(kTeamsSaved);
        RequestBest3SetLineup(lineup);
        // The two copies are equal again, so _updateSaveButton turns the button off below.
        m_saved = m_working;
        // While the held info gives no rank, it is asked for again once the teams have been sent.
        if (GetMainPlayer()->GetBest3State().info.rank == 0) RequestBest3Info();
    }
    _clearCellSelection();
    _refreshHeroTeam(_frontTeam());
    _updateSaveButton();
}

// ---- The order of attack

void Best3TeamFrame::_enterOrderTab() {
    const Controls view = ui();
    view.SetVisible("SettingCanvas", false);
    view.SetVisible(kOrderCanvas, true);
    view.SetVisible("CanvasTop.LabelOrderTip", true);
    view.SetVisible(kPower, false);
    view.SetVisible("CanvasTop.ImgPower", false);
    if (m_carousel) m_carousel->SetTouchEnable(false);
    // Runs before _refreshAllTeams: it empties the power labels, and the refresh then fills them.
    _resetOrderLayout(true);
    _refreshAllTeams();
}

// Brings the order tab to its start: teams in a row, no places given, both buttons live. The Reset
// button passes false to keep the power labels, because no refresh follows there to write them
// again.
void Best3TeamFrame::_resetOrderLayout(bool clearPower) {
    _stopOrderEffects();
    for (int team = 0; team < kTeams; ++team) {
        D_Canvas* canvas = _team(team);
        D_Control* order = _orderCell(team);
        if (!canvas || !order) continue;
        // A move still running would carry the team away from the place it is given next.
        canvas->stopAllActions();
        canvas->setAnchorPoint({0.5f, 0.5f});
        canvas->setPosition(m_orderX[team], m_orderY);
        canvas->setScale(kOrderScale);
        _lockCells(team, false);
        order->stopAllActions();
        // The points are the carousel's; each order cell stands under its team.
        const D_Control* orders = ui().Find(kOrderCanvas);
        const float x = orders->convertToNodeSpace(m_carousel->convertToWorldSpace({m_orderX[team], m_orderY})).x;
        // Moved left by half the width so that the cell's middle stands under the team.
        order->setPosition(x - order->getContentSize().width / 2, m_orderBaseY);
        order->SetTouchEnable(true);
        Controls(order).SetText("LabelOrder", "");
        if (clearPower) Controls(order).SetText("LabelPower", "");
        // Team 2 gets 23, which reads as team 2 with no place.
        m_orderTags[team] = team * kOrderTags + kNoOrder;
        order->setTag(team);
    }
    m_nextOrder = 0;
    // An attack waiting at the end of an animation is given up with the order it belonged to.
    for (auto& callback : m_orderCallbacks) callback = nullptr;
    for (const char* button : {"OrderCanvas.BtnCanvas.BtnReset", "OrderCanvas.BtnCanvas.BtnAttack"})
        ui().SetEnabled(button, true);
}

void Best3TeamFrame::_orderCellClick(D_Control* cell) {
    const int team = cell->getTag();
    // A team that already has its place ignores further taps; only a reset frees it.
    if (team < 0 || team >= kTeams || m_orderTags[team] % kOrderTags != kNoOrder) return;
    PlayClick();
    _setOrder(team, 0, nullptr);
    for (const int effect : kOrderEffects)
        m_orderEffects.push_back(UIEffectPlayer::GetInstance()->PlayEffect(effect, Controls(cell).Find("LabelOrder")));
    // After two picks the third follows by itself: with team 2 and then team 0 tapped, team 1 is
    // placed last after a short delay. The fight still waits for the attack button.
    if (m_nextOrder != kTeams - 1) return;
    for (int last = 0; last < kTeams; ++last)
        if (m_orderTags[last] % kOrderTags == kNoOrder) _setOrder(last, kFirstOrderDelay, nullptr);
}

// Gives the team the next free place. The tag and the number change at once, and only the
// animation waits for the delay, so several calls in a row hand out places correctly. The callback
// is kept in m_orderCallbacks and runs when the animation is over.
void Best3TeamFrame::_setOrder(int team, float delay, std::function<void()> then) {
    m_orderTags[team] = team * kOrderTags + m_nextOrder;
    Controls(_orderCell(team)).SetText("LabelOrder", Format("%d", m_nextOrder + 1));
    ++m_nextOrder;
    m_orderCallbacks[team] = std::move(then);
    if (delay < kNoDelay) return _animateOrder(team);
    _orderCell(team)->runAction(act::sequence({act::delay(delay), act::call([this, team] { _animateOrder(team); })}));
}

void Best3TeamFrame::_animateOrder(int team) {
    D_Canvas* canvas = _team(team);
    D_Control* order = _orderCell(team);
    if (!canvas || !order) return;
    // The team ends 35 higher than it stood, which sets it apart from those without a place.
    canvas->runAction(Dip(-50, 0.007f, -15));
    order->runAction(act::sequence({Dip(-50, 0.007f, -15), act::delay(kAfterOrder), act::call([this, team] {
                                        // Taken out before it is called, so it runs once even if
                                        // it leads back into this window. It comes a second after
                                        // the move, which leaves time for the cheer.
                                        if (auto then = std::exchange(m_orderCallbacks[team], nullptr)) then();
                                    })}));
    for (int cell = 0; cell < kCells; ++cell) {
        const Controls one(_cell(team, cell));
        D_Control* picture = one.Find("ImgHero");
        auto* body = picture ? picture->getChildByTag(kFigureTag) : nullptr;
        if (!body) continue;
        // The body holds a shadow beside the figure, so the cast picks out the parts that can play
        // an action.
        for (engine::Node* part : body->getChildren())
            if (auto* figure = dynamic_cast<INode*>(part)) figure->Play(kCheer);
    }
}

void Best3TeamFrame::_attackClick() {
    PlayClick();
    // Neither a reset nor a second attack may come in while the remaining teams are still being
    // placed.
    for (const char* button : {"OrderCanvas.BtnCanvas.BtnReset", "OrderCanvas.BtnCanvas.BtnAttack"})
        ui().SetEnabled(button, false);
    float delay = kFirstOrderDelay;
    bool waiting = false;
    for (int team = 0; team < kTeams; ++team) {
        if (m_orderTags[team] % kOrderTags != kNoOrder) continue;
        // Worked out before _setOrder, which moves m_nextOrder on.
        const bool last = m_nextOrder == kTeams - 1;
        // Teams without a place follow in their own order with delays that double: with none
        // picked they start after 0.15, 0.3 and 0.6 seconds. The last one carries the attack, so
        // the fight begins after its animation.
        _setOrder(team, delay, last ? std::function<void()>([this] { _attack(); }) : nullptr);
        waiting = waiting || last;
        delay *= 2;
    }
    // With the places all given beforehand there is no animation to wait for.
    if (!waiting) _attack();
}

void Best3TeamFrame::_attack() {
    int order[kTeams];
    // Indexed by team and holding places from 0: tags 1, 12 and 20 give 1, 2, 0, so team 2 goes
    // first.
    for (int team = 0; team < kTeams; ++team) order[team] = m_orderTags[team] % kOrderTags;
    const long long opponent = m_opponentId;
    // After an attack the window that opened this one is not to be brought back by closing.
    m_owner = nullptr;
    GetMainPlayer()->AttackBest3Player(opponent, order, kTeams);
}

void Best3TeamFrame::_resetOrderClick() {
    PlayClick();
    _resetOrderLayout(false);
}

void Best3TeamFrame::_stopOrderEffects() {
    for (const int effect : std::exchange(m_orderEffects, {})) UIEffectPlayer::GetInstance()->StopEffect(effect);
}

// ---- Closing

void Best3TeamFrame::_closeClick() {
    PlayClick();
    Close(false);
    // The owner is taken out as it is used, so it is shown again once. Only this way of closing
    // leads back to it.
    if (FormBase* owner = std::exchange(m_owner, nullptr)) {
        owner->ShowFrame(0);
        if (GameFrame::m_pThis) GameFrame::m_pThis->_hideTipBtn(false);
    }
}

bool Best3TeamFrame::onBackMenuClick() {
    if (!IsShow()) return FormBase::onBackMenuClick();
    // The back key does the same as the close button, so the owner is shown again here too.
    _closeClick();
    return true;
}

void Best3TeamFrame::_doClose() {
    _stopSelectEffects();
    UIEffectPlayer::GetInstance()->StopEffect(std::exchange(m_bkgEffect, -1));
    // Edits that were not saved end with the window.
    m_working = m_saved;
    m_opponentId = 0;
    _stopOrderEffects();
    FormBase::_doClose();
}

void Best3TeamFrame::RespInitdailyData() {
    if (!IsShown(m_pThis)) return;
    Close(false);
    // The daily reset also closes the ladder, so there is no window left to go back to.
    m_owner = nullptr;
}

void Best3TeamFrame::OnCMDSetGS2Login() {
    // The owner belongs to the session that has ended, so it is not kept for a later close.
    m_owner = nullptr;
}
