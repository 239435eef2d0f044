/*
 * Shows what stands at one node of the territory map, in one of two layouts: the player's own
 * teams with buttons to move, attack, revive or edit them, or a paged list of the armies at the
 * node. ShowMyArmyStatus and ShowPointArmyStatus pick the layout, clear it and send the requests;
 * the replies come back through UpdateStrongHoldInfo and UpdateJvdianTeamList, which fill it.
 * m_node and m_ownArmies say what is on show, and a reply that does not match them is dropped.
 * Drawing an own team's row also stores its route and cost in m_plans and m_planCosts, and
 * _doMoveOrAttack gives no order without that plan.
 */
#include "UI/Guild/FortifiedArmyStatusFrame.h"

#include <algorithm>
#include <cmath>

#include "App/Format.h"
#include "App/TextUtil.h"
#include "App/TimeUtil.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Territory.h"
#include "Data/StaticDB.h"
#include "Engine/UserDefault.h"
#include "Model/CHeroTeamMgr.h"
#include "Model/Player.h"
#include "Net/Messages/Guild.h"
#include "Net/NetCenter/Territory.h"
#include "UI/Guild/FortifiedTeamFrame.h"
#include "UI/Guild/FortifiedWarMapFrame.h"
#include "UI/Guild/JvdianMapDB.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_ProgressEx.h"
#include "UIKit/D_ScrollLabel.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/ShadeFrame.h"

namespace {

using Operation = FortifiedArmyStatusFrame::ArmyDataObject::EOperateType;

constexpr TextId kTitle{34717};
constexpr TextId kBuff{34704};
constexpr TextId kRewardBuff{34705};
constexpr TextId kScoreRate{34770};
constexpr TextId kCannotEnter{34685};
constexpr TextId kTimeLeft{34767};
constexpr TextId kArmyCount{34694};
constexpr TextId kStandsHere{34709};
constexpr TextId kInBattle{34706};
constexpr TextId kRevive{34675};
constexpr TextId kMoveFor{34707};
constexpr TextId kAttackFor{34708};
constexpr TextId kEdit{34664};
constexpr TextId kFallen{34674};
constexpr TextId kOnStronghold{34677};
constexpr TextId kAtHome{34711};
constexpr TextId kTiredness{34693};
constexpr TextId kEmptySlot{34710};
constexpr TextId kMoveTip{31961};
constexpr TextId kDoNotAsk{31962};
constexpr TextId kOk{1};
constexpr TextId kRules{34599};
constexpr TextId kNotYours{34764};
constexpr TextId kRouteLost{34718};
constexpr const char* kMoveTipKey = "JvdainMoveTip";
// Two separate scales share this line. kDeadState and kBattleTeamState are compared with a war
// team's status, kOccupying and kBattleState with the state of a node, so a fight is 3 for a team
// but 2 for a node.
constexpr int kDeadState = 4, kBattleTeamState = 3, kOccupying = 1, kBattleState = 2;
constexpr int kPageSize = 9;
constexpr int kFewRows = 4;
constexpr int kHeroes = 5;
// The values step down from the rows to their buttons, the shade, the pop-ups and the controls
// inside a pop-up. Keep the steps distinct and in this order, since these layers lie over one
// another.
constexpr int kRowPriority = -5, kButtonPriority = -6, kShadePriority = -7, kPopPriority = -8, kPopInnerPriority = -9;
constexpr int kShadeZ = 3, kFrameZ = 4;
constexpr engine::Color3 kShort{255, 0, 0};
constexpr engine::Color3 kEnough{255, 255, 255};
constexpr const char* kOwnList = "OpArmyCanvas.ArmyListCanvas.ListBox";
constexpr const char* kNodeList = "ViewArmyCanvas.ArmyListCanvas.ListBox";
constexpr const char* kPages = "ViewArmyCanvas.ArmyListCanvas.PageCanvs";
constexpr const char* kPageButtons[] = {"FristCanvs", "PreCanvs", "NextCanvs", "LastCanvs"};
constexpr const char* kBuffBadge = "ui/res/FortifiedWar/A11.png";
constexpr const char* kWeakBadge = "ui/res/FortifiedWar/a22.png";

Player& Me() {
    return *GetMainPlayer();
}

// A lineup stores 0 while its team is at the player's born place. The real node id is needed
// before it can be compared with m_node.nodeId or used as the start of a route.
int BornOr(int nodeId) {
    return nodeId != 0 ? nodeId : Me().GetMyBornJvdianId();
}

// Fights since the last rest turn into a loss of hit points, in whole percent.
int Tiredness(int fights) {
    const T_FortifiedConfig* config = StaticDB::Instance()->GetFortifiedConfig();
    if (!config) return 0;
    // The configured values are hundredths of a percent. The cap is applied before the division,
    // which drops the remainder: with a debuff of 250 and a cap of 5000, three fights give 750 /
    // 100 = 7 percent.
    return std::min(config->debuff_max, fights * config->debuff) / 100;
}

// The team's count is the highest among its heroes, not the sum: counts of 0, 2 and 1 give 2, and
// a team without heroes gives 0. The hero count is capped at the array's size, so a larger one
// cannot read past its end.
int FightsOf(const JudianLineup& lineup) {
    int fights = 0;
    for (const JudianHero& hero :
         std::span(lineup.heroes).first(std::min<size_t>(lineup.count, std::size(lineup.heroes))))
        fights = std::max(fights, static_cast<int>(hero.hasFought));
    return fights;
}

// Growth counts from the second level on: a hero of level 5 with HP 1000 and HP_Grow 100 has 1000
// + 4 * 100 = 1400. Negative experience is raised to 0 first, as the cast to unsigned would turn
// it into a huge number. An unknown hero has 0, which callers must not use as the maximum of a
// bar.
int MaxHpOf(const JudianHero& hero) {
    StaticDB& data = *StaticDB::Instance();
    const T_HeroInfo* info = data.GetHeroInfo(hero.baseId);
    if (!info) return 0;
    const int level = data.GetHeroLevel(hero.baseId, static_cast<uint32_t>(std::max(0, hero.exp)));
    return info->HP + std::max(0, level - 1) * info->HP_Grow;
}

// Compares the first buff of the node's level with the hero's two lists; when both hold it, the
// strong badge wins. The old badge is cleared before anything else, so a row drawn again for a
// hero without a match does not keep it.
void ShowBadge(const Controls& row, const T_HeroInfo* info, int level) {
    row.SetImage("BufferEffect", "");
    const JvdianBuffInfo* buff = Me().GetJvdianBuffInfo(level);
    if (!info || !buff) return;
    const auto id = static_cast<int>(buff->first);
    if (info->powerful.contains(id))
        row.SetImage("BufferEffect", kBuffBadge);
    else if (info->puniness.contains(id))
        row.SetImage("BufferEffect", kWeakBadge);
}

// Grey look and touch go together, while the colour is the caller's choice, so that a button can
// be red for what the player lacks.
void SetButton(const Controls& button, const std::string& text, bool enabled, engine::Color3 colour) {
    button.SetText("Label", text);
    button.SetColor("Label", colour);
    button.SetGray("ImgBkg", !enabled);
    if (D_Control* root = button.Root()) root->SetTouchEnable(enabled);
}

}  // namespace

FortifiedArmyStatusFrame::ArmyDataObject* FortifiedArmyStatusFrame::ArmyDataObject::create(int nodeId, int team,
                                                                                           EOperateType operation) {
    auto* data = engine::make<ArmyDataObject>();
    data->nodeId = nodeId;
    data->team = team;
    data->operation = operation;
    return data;
}

FortifiedArmyStatusFrame* FortifiedArmyStatusFrame::m_pThis = nullptr;

FortifiedArmyStatusFrame* FortifiedArmyStatusFrame::Instance() {
    return GlobalFrame(m_pThis);
}

FortifiedArmyStatusFrame::FortifiedArmyStatusFrame()
    : FormBase("FortifiedArmyStatus.xml", {.centered = true, .mutex = false}), m_pShade(engine::makeRef<ShadeFrame>()) {
    // The shade is a frame of its own, one z step beneath this one (3 against 4). It is shown in
    // _initData and closed in _doClose, so the two must stay paired.
    m_shade = false;
    SetIgnoreAppendToFrameMgr(true);
    SetZOrder(kFrameZ);
    m_pShade->SetZOrder(kShadeZ);
    m_pShade->SetIgnoreAppendToFrameMgr(true);
}

FortifiedArmyStatusFrame::~FortifiedArmyStatusFrame() = default;

void FortifiedArmyStatusFrame::_initUI() {
    FormBase::_initUI();
    const Controls view = ui();
    if (D_Control* shade = view.OnClick("ShadeBg", this, &FortifiedArmyStatusFrame::_closePopCanvas)) {
        shade->SetEvtPriority(kShadePriority);
        const engine::Size screen = D_UI::GetScreenSize();
        const auto frameWidth = static_cast<float>(GetFrame()->Width());
        // The shade is placed relative to the centred frame, so it starts half the difference in
        // width to the left: a frame 960 wide on a screen 1280 wide gives x = -160, and the shade
        // then spans the whole screen.
        shade->setPosition(engine::Point((frameWidth - screen.width) / 2, 0));
        shade->setContentSize(screen);
    }
    if (D_Control* pop = view.Find("PopCanvas")) pop->SetEvtPriority(kPopPriority);
    for (const char* path : {"PopCanvas.CanvasMain.CheckCanvas.CheckBgImg"})
        if (D_Control* control = view.OnClick(path, this, &FortifiedArmyStatusFrame::_onTickClicked))
            control->SetEvtPriority(kPopInnerPriority);
    if (D_Control* ok = view.OnClick("PopCanvas.CanvasMain.CanvsOK", this, &FortifiedArmyStatusFrame::_onMoveTipOk))
        ok->SetEvtPriority(kPopInnerPriority);
    if (D_Control* close = view.OnClick("PopCanvas.CloseImg", this, &FortifiedArmyStatusFrame::_closePopCanvas))
        close->SetEvtPriority(kPopInnerPriority);
    if (D_Control* close = view.OnClick("HelpCanvs.CloseImg", this, &FortifiedArmyStatusFrame::_closePopCanvas))
        close->SetEvtPriority(kPopInnerPriority);
    if (D_Control* rules = view.Find("HelpCanvs.RuleCanvs.LabelTip")) rules->SetEvtPriority(kPopPriority);
    view.OnClick("BtnHelp", this, &FortifiedArmyStatusFrame::_onHelpClicked);
    for (const char* page : kPageButtons)
        view.In(kPages).OnClick(page, this, &FortifiedArmyStatusFrame::_onPageClicked);
    // The tick's visibility is the only record of the "do not ask" choice until _onMoveTipOk saves
    // it, so it has to start hidden, together with the shade and both pop-ups.
    for (const char* hidden : {"ShadeBg", "PopCanvas", "HelpCanvs", "PopCanvas.CanvasMain.CheckCanvas.CheckImg"})
        view.SetVisible(hidden, false);
}

void FortifiedArmyStatusFrame::_setText() {
    FormBase::_setText();
    SetTitle(std::string());
    const Controls view = ui();
    view.SetTextId("PopCanvas.CanvasMain.TipLabel", kMoveTip);
    view.SetTextId("PopCanvas.CanvasMain.CheckCanvas.Label", kDoNotAsk);
    view.SetTextId("PopCanvas.CanvasMain.CanvsOK.Label", kOk);
    view.SetTextId("HelpCanvs.RuleCanvs.SelectNameLabel", kRules);
    const auto text = [](TextId id) { return GetTextInfo(id); };
    const auto with = [](TextId id, const auto& value) { return Format(GetTextInfo(id), value); };
    const std::string one = "1";
    // Texts 31946 and 31941 are formatted with the number 1, the other formatted ones with the
    // string. Keep each id with its kind of argument when this list is changed.
    std::string help = text(31966) + "\r\n\r\n" + with(31944, one) + "\r\n" + with(31939, one) + "\r\n\r\n" +
                       with(31945, one) + "\r\n" + with(31940, one) + "\r\n\r\n" + with(31946, 1) + "\r\n" +
                       with(31941, 1) + "\r\n\r\n" + with(31947, one) + "\r\n" + with(31942, one) + "\r\n" +
                       with(31948, one) + "\r\n" + with(31943, one) + "\r\n\r\n" + text(31965) + "\r\n\r\n" +
                       text(34740) + "\r\n" + text(34760) + "\r\n\r\n" + text(34741) + "\r\n" + text(34761) +
                       "\r\n\r\n" + text(34742) + "\r\n" + text(34762);
    if (auto* rules = view.Find<D_ScrollLabel>("HelpCanvs.RuleCanvs.LabelTip")) rules->SetText(help);
}

void FortifiedArmyStatusFrame::_initData() {
    m_pShade->Show();
}

void FortifiedArmyStatusFrame::_doClose() {
    FormBase::_doClose();
    m_pShade->Close();
}

void FortifiedArmyStatusFrame::_clear() {
    const Controls view = ui();
    // Both layouts' lists are emptied, whichever is shown next, so that no rows of the last node
    // stay on screen while the reply is on its way.
    for (const char* path : {kOwnList, kNodeList})
        if (auto* list = view.Find<D_ListBox>(path)) list->RemoveAll();
    for (const char* label : {"InfoCanvas.EffTitLabel", "InfoCanvas.AwardEffTitLabel", "InfoCanvas.ScoreTitLabel",
                              "InfoCanvas.GuildNameLabel", "InfoCanvas.TimeValLabel"})
        view.SetText(label, "");
    view.SetVisible("InfoCanvas.TipLabel", false);
    view.SetVisible("InfoCanvas.ProTime", false);
}

// Only the id in m_node is set here; the other fields come with the reply. The team rows wait for
// it too, because they depend on the node's owner and state.
void FortifiedArmyStatusFrame::ShowMyArmyStatus(int nodeId) {
    Show();
    _clear();
    ui().SetVisible("OpArmyCanvas", true);
    ui().SetVisible("ViewArmyCanvas", false);
    m_ownArmies = true;
    m_node.nodeId = nodeId;
    m_page = m_pages = 0;
    m_waiting = true;
    RequestStrongHoldInfo(nodeId);
}

void FortifiedArmyStatusFrame::ReshowMyArmyStatus() {
    ShowMyArmyStatus(m_node.nodeId);
}

// Sends two requests whose replies are handled apart: one fills the top of the screen, the other
// the list. Until a page arrives, the page buttons are off and the label reads 0/0.
void FortifiedArmyStatusFrame::ShowPointArmyStatus(int nodeId) {
    Show();
    _clear();
    ui().SetVisible("OpArmyCanvas", false);
    ui().SetVisible("ViewArmyCanvas", true);
    m_ownArmies = false;
    m_node.nodeId = nodeId;
    m_page = m_pages = 0;
    m_waiting = true;
    _setPageButtons(false);
    ui().In(kPages).SetText("PageLabel", Format("%d/%d", 0, 0));
    RequestStrongHoldInfo(nodeId);
    Me().RequestJvdianTeamInfo(1, nodeId);
}

void FortifiedArmyStatusFrame::_request() {
    m_waiting = true;
    RequestStrongHoldInfo(m_node.nodeId);
    // m_page is 0 until a first page has come, and then page 1 is asked for. Later requests ask
    // for the page on show, so a refresh does not throw the player back to the start.
    if (!m_ownArmies) Me().RequestJvdianTeamInfo(std::max(1, m_page), m_node.nodeId);
}

// Panel asks the server for everything again; Team redraws just the rows of one team from the
// player's data. For Team, `data` must point to an int with the team's number, which is matched
// with the tag that _updateMyArmyItem put on the row.
void FortifiedArmyStatusFrame::Refresh(ERefreshType kind, const void* data) {
    if (!IsShow()) return;
    if (kind == ERefreshType::Panel) return _request();
    if (kind != ERefreshType::Team || !data || !m_ownArmies) return;
    const int team = *static_cast<const int*>(data);
    auto* list = ui().Find<D_ListBox>(kOwnList);
    if (!list) return;
    for (int index = 0; index < list->Count(); ++index)
        if (D_Canvas* row = list->Data(index); row && row->getTag() == team) _updateMyArmyItem(row, team);
}

// The node and the layout are kept from the last time; the contents are cleared and requested
// anew.
void FortifiedArmyStatusFrame::ShowFrame(int kind) {
    FormBase::ShowFrame(kind);
    _clear();
    _request();
}

void FortifiedArmyStatusFrame::UpdateStrongHoldInfo(const MSG_RESP_STRONG_HOLD_INFO& msg) {
    // One reply is taken for a request, and just for the node on show. Without this check a late
    // reply for a node the player has left would replace m_node and, with it, the target of the
    // next order.
    if (!m_waiting || msg.nodeId != m_node.nodeId) return;
    m_waiting = false;
    m_node = msg;
    _showTopInfo();
    // The rows can be built only after m_node has been replaced, as they read its owner, state and
    // second node.
    if (m_ownArmies) _loadMyArmyList();
    // _showTopInfo has hidden the countdown, and this call brings it back at once instead of at
    // the next update.
    Update(0);
}

void FortifiedArmyStatusFrame::_showTopInfo() {
    const Controls view = ui();
    const Controls info = view.In("InfoCanvas");
    SetTitle(m_node.level > 0 ? Format(GetTextInfo(kTitle), m_node.level) : std::string());
    info.SetVisible("ProTime", false);
    info.SetVisible("TimeValLabel", false);
    info.SetVisible("TipLabel", false);
    // Level 0 is a home, not a stronghold, so there are no buffs to name and the player's own
    // guild stands in the name label.
    if (m_node.level <= 0) {
        info.SetText("EffTitLabel", "");
        info.SetText("AwardEffTitLabel", "");
        info.SetText("GuildNameLabel", Me().GetConsortia().name.str());
        return;
    }
    StaticDB& data = *StaticDB::Instance();
    if (const JvdianBuffInfo* buff = Me().GetJvdianBuffInfo(m_node.level)) {
        const T_FortBuffInfo* fighters = data.GetJudianBuffInfoByType(static_cast<int>(buff->first));
        const T_FortBuffInfo* holders = data.GetJudianBuffInfoByType(static_cast<int>(buff->second));
        info.SetText("EffTitLabel", GetTextInfo(kBuff) + (fighters ? fighters->GetName(1) : std::string()));
        info.SetText("AwardEffTitLabel", GetTextInfo(kRewardBuff) + (holders ? holders->GetName(1) : std::string()));
    } else {
        info.SetText("EffTitLabel", "");
        info.SetText("AwardEffTitLabel", "");
    }
    // The level is limited before it is narrowed to eight bits: 300 becomes 255, where a plain
    // cast would wrap it round to 44 and find another level's record.
    const T_FortifiedHole* hole = data.GetFortifiedHoleInfo(static_cast<uint8_t>(std::clamp(m_node.level, 0, 255)));
    const T_FortifiedConfig* config = data.GetFortifiedConfig();
    // The score is shown per minute in whole minutes: a score_time of 600 is 10 minutes, and a
    // score of 50 then shows as 5. A missing config or a period under 60 seconds gives 0 minutes,
    // which leaves the label empty and avoids a division by zero.
    const int minutes = config ? config->score_time / 60 : 0;
    info.SetText("ScoreTitLabel",
                 hole && minutes > 0 ? Format(GetTextInfo(kScoreRate), hole->score / minutes) : std::string());
    // The warning is for the player's own teams alone, and needs both that the node cannot be
    // reached and that it is in battle.
    if (m_ownArmies && !Me().CheckCanArrivedNode(m_node.nodeId) && m_node.state == kBattleState) {
        info.SetVisible("TipLabel", true);
        info.SetTextId("TipLabel", kCannotEnter);
    }
    // Update fills this bar with seconds, so HP or HP_zl serves here as the full length of the
    // countdown. The maximum has to be set before Update sets the value.
    if (hole)
        if (auto* bar = info.Find<D_ProgressEx>("ProTime")) bar->SetMaximum(m_node.timedOut ? hole->HP_zl : hole->HP);
    info.SetText("GuildNameLabel", m_node.ownerName.str());
}

void FortifiedArmyStatusFrame::Update(float) {
    if (!IsShow()) return;
    const Controls info = ui().In("InfoCanvas");
    // openTime is a moment on the server's clock, so the present time is taken off it: 5000 at
    // server time 4880 leaves 120 seconds. battleSeconds is a length already and is used as it is.
    // In other states, and when less than a second is left or the moment has passed, the bar and
    // the label are hidden.
    int64_t remaining = 0;
    if (m_node.state == kOccupying)
        remaining = static_cast<int64_t>(m_node.openTime) - Me().GetServerTimeLong();
    else if (m_node.state == kBattleState)
        remaining = m_node.battleSeconds;
    const bool counts = remaining >= 1;
    info.SetVisible("ProTime", counts);
    info.SetVisible("TimeValLabel", counts);
    if (!counts) return;
    info.SetText("TimeValLabel", Format(GetTextInfo(kTimeLeft), FormateTime(remaining)));
    if (auto* bar = info.Find<D_ProgressEx>("ProTime")) bar->SetContentValue(static_cast<int>(remaining));
}

// ---- The player's own teams

void FortifiedArmyStatusFrame::_loadMyArmyList() {
    // The path states are brought up to date before the rows are drawn, since the rows ask the
    // same map for their routes.
    JvdianMapDB::Instance()->UpdatePathMapStatus();
    std::vector<int> teams;
    int standing = 0;
    for (const auto& [team, lineup] : Me().GetJudianLineupMap()) {
        // Lineups without heroes get no row and are not counted. The number shown leaves out
        // fallen teams, but a team with no status counts as standing: three teams with one fallen
        // show 2.
        if (lineup.count == 0) continue;
        teams.push_back(team);
        const auto* status = CHeroTeamMgr::Instance()->GetWarTeamStatus(team);
        if (!status || status->state != kDeadState) ++standing;
    }
    const Controls view = ui();
    view.SetText("OpArmyCanvas.ArmyNumLabel", Format(GetTextInfo(kArmyCount), Format("%d", standing)));
    // -1 stands for an empty slot, in which a new team can be set up. Four teams get five rows,
    // the last of them empty; five teams get five and no empty one.
    const bool withEmpty = teams.size() <= kFewRows;
    if (withEmpty) teams.push_back(-1);
    view.FillList(kOwnList, teams, [&](Controls row, int team) { _updateMyArmyItem(row.Root(), team); });
}

// Draws one row from the present state, both when the list is filled and when Refresh redraws a
// single team. A row may have shown something else before, so parts are hidden first and then
// shown as the case needs. Touch starts off and is turned on again just for a real team.
void FortifiedArmyStatusFrame::_updateMyArmyItem(D_Control* rowControl, int team) {
    const Controls row(rowControl);
    if (!rowControl) return;
    rowControl->SetTouchEnable(false);
    Player& me = Me();
    const JudianLineup* lineup = team >= 0 ? me.GetJudianLineup(team) : nullptr;
    const auto* status = team >= 0 ? CHeroTeamMgr::Instance()->GetWarTeamStatus(team) : nullptr;
    // A team that has lost its heroes or its status is drawn as an empty slot as well. The tag -1
    // makes _onArmyItemClicked ignore the row, and on the button it leads to the editor for a new
    // team.
    if (!lineup || lineup->count == 0 || !status) {
        rowControl->setTag(-1);
        row.SetVisible("CanvasPage1", false);
        row.SetVisible("CanvasPage2", true);
        row.SetTextId("CanvasPage2.TipLabel", kEmptySlot);
        row.SetTextId("CanvasPage2.EditBtnCanvas.Label", kEdit);
        if (D_Control* edit = row.OnClick("CanvasPage2.EditBtnCanvas", this,
                                          &FortifiedArmyStatusFrame::_onArmyOperateBtnClicked, -1)) {
            edit->SetEvtPriority(kButtonPriority);
            SetButton(Controls(edit), GetTextInfo(kEdit), true, kEnough);
        }
        return;
    }
    rowControl->setTag(team);
    rowControl->SetTouchEnable(true);
    rowControl->SetEvtPriority(kRowPriority);
    rowControl->SetZoomEnable(false);
    row.OnClick("", this, &FortifiedArmyStatusFrame::_onArmyItemClicked, team);
    const Controls page = row.In("CanvasPage1");
    row.SetVisible("CanvasPage1", true);
    row.SetVisible("CanvasPage2", false);
    page.SetText("NumLabel", Format("%d", team + 1));
    page.SetVisible("Op1Canvas", false);
    page.SetVisible("Op2Canvas", false);
    page.SetVisible("TipLabel", false);
    const int here = BornOr(lineup->nodeId);
    // The first case that fits wins, so at most one of the tip, Op1Canvas and Op2Canvas is shown.
    // A team that already stands on this node gets the tip whatever its status is.
    if (here == m_node.nodeId) {
        page.SetVisible("TipLabel", true);
        page.SetTextId("TipLabel", kStandsHere);
    } else if (status->state == kBattleTeamState) {
        page.SetVisible("TipLabel", true);
        page.SetTextId("TipLabel", kInBattle);
    } else if (status->state == kDeadState) {
        page.SetVisible("Op2Canvas", true);
        const Controls revive = page.In("Op2Canvas.RevivalBtnCanvas");
        // The tag packs the team and the operation into one number, which _onArmyOperateBtnClicked
        // takes apart with / 10 and % 10. This works as long as the operations' values stay below
        // 10.
        if (D_Control* button =
                page.OnClick("Op2Canvas.RevivalBtnCanvas", this, &FortifiedArmyStatusFrame::_onArmyOperateBtnClicked,
                             team * 10 + static_cast<int>(Operation::Revive)))
            button->SetEvtPriority(kButtonPriority);
        const int cost = me.GetRetriveJvdianHeroTeamCost(team);
        page.SetText("Op2Canvas.CostCanvas.Label", Format("%d", Grouped{cost}));
        const bool affordable = me.GetCredit() >= cost;
        // Reviving needs both the credit and a revival left. If either is missing, the button is
        // off and the cost turns red too, even when the player could pay it.
        const bool allowed = affordable && me.GetLeftManualReliveTimes() > 0;
        SetButton(revive, GetTextInfo(kRevive), allowed, allowed ? kEnough : kShort);
        page.SetColor("Op2Canvas.CostCanvas.Label", allowed ? kEnough : kShort);
    } else {
        page.SetVisible("Op1Canvas", true);
        int cost = 0;
        // The search also gives the cost in battle points. An empty route means that the team
        // cannot get here, and the button is hidden instead of greyed.
        const std::list<int> route = JvdianMapDB::Instance()->FindWayPoint(here, m_node.nodeId, &cost, false);
        const Controls move = page.In("Op1Canvas.MvBtnCanvas");
        page.SetVisible("Op1Canvas.MvBtnCanvas", !route.empty());
        if (!route.empty()) {
            // A march to the guild's own node, or to one whose second node is the player's born
            // place, is a move; others are attacks. Both are ordered in the same way and differ in
            // the button's text and the kind of the tip.
            const bool moves =
                me.IsMyBornJvdianId(m_node.secondNodeId) || m_node.owner == static_cast<uint32_t>(me.GetConsortiaId());
            const Operation operation = moves ? Operation::Move : Operation::Attack;
            if (D_Control* button =
                    page.OnClick("Op1Canvas.MvBtnCanvas", this, &FortifiedArmyStatusFrame::_onArmyOperateBtnClicked,
                                 team * 10 + static_cast<int>(operation)))
                button->SetEvtPriority(kButtonPriority);
            const std::string text = Format(GetTextInfo(moves ? kMoveFor : kAttackFor), cost);
            const bool enough = me.GetJvdianBattleSP() >= cost;
            SetButton(move, text, enough, enough ? kEnough : kShort);
            // The plan keeps what the player was shown: the route with its nodes' states at this
            // moment, and the cost. _doMoveOrAttack compares those states with the later ones to
            // find out whether the way has changed.
            if (enough) {
                SJvdianTeamMove plan{.team = static_cast<uint32_t>(team),
                                     .destination = static_cast<uint32_t>(m_node.nodeId)};
                plan.route = me.GetJvdianStatusList(std::vector<int>(route.begin(), route.end()));
                plan.firstNode = plan.route.empty() ? 0u : plan.route.front().nodeId;
                m_plans[team] = plan;
                m_planCosts[team] = cost;
            }
        }
        const bool home = me.IsMyBornJvdianId(here);
        // A team can be edited only at home, with no fights since its last rest and no march
        // queued, so its heroes cannot change while it is on the way.
        const bool editable = FightsOf(*lineup) == 0 && home && !me.IsTroopMoveInQueue(team);
        page.SetVisible("Op1Canvas.EditBtnCanvas", editable);
        if (editable) {
            if (D_Control* edit =
                    page.OnClick("Op1Canvas.EditBtnCanvas", this, &FortifiedArmyStatusFrame::_onArmyOperateBtnClicked,
                                 team * 10 + static_cast<int>(Operation::Edit)))
                edit->SetEvtPriority(kButtonPriority);
            SetButton(page.In("Op1Canvas.EditBtnCanvas"), GetTextInfo(kEdit), true, kEnough);
        }
    }
    // The team's heroes, power and tiredness.
    const JvdianMapDB* map = JvdianMapDB::Instance();
    // Being fallen comes before the place. After that a level above 0 is a stronghold and 0 a
    // home.
    if (status->state == kDeadState) {
        page.SetTextId("StatusLabel", kFallen);
    } else if (const int level = map->GetJvdianLevel(here); level > 0) {
        page.SetTextId("StatusLabel", kOnStronghold);
    } else if (level == 0) {
        page.SetTextId("StatusLabel", kAtHome);
    }
    const auto heroes = std::span(lineup->heroes).first(std::min<size_t>(lineup->count, std::size(lineup->heroes)));
    int power = 0;
    for (const JudianHero& hero : heroes) power += me.GetJvdianHeroPower(hero);
    page.SetText("BtlPowerValLabel", FormatCount(power));
    const int tired = Tiredness(FightsOf(*lineup));
    page.SetText("TiredValLabel", Format(GetTextInfo(kTiredness), tired));
    StaticDB& data = *StaticDB::Instance();
    page.FillList("HeroListBox", static_cast<int>(heroes.size()), [&](Controls heroRow, int index) {
        const JudianHero& hero = heroes[static_cast<size_t>(index)];
        const int level = data.GetHeroLevel(hero.baseId, static_cast<uint32_t>(std::max(0, hero.exp)));
        if (auto* head = heroRow.Find<D_HeroHeadItem>("HeadCanvs")) {
            head->SetHeroId(hero.baseId);
            head->SetCareer(0);
            head->SetStarCanvasVisible(false);
            head->SetNameCanvasVisible(false);
            head->SetLevelCanvasVisible(true);
            head->SetLevel(level);
        }
        ShowBadge(heroRow, data.GetHeroInfo(hero.baseId), m_node.level);
        const int most = MaxHpOf(hero);
        // A hero who has not fought is shown at full strength, whatever its stored life. Otherwise
        // tiredness lowers the ceiling: with 1000 at most and 25 percent tiredness the ceiling is
        // 750, so a life of 900 shows as 750 and a life of 300 stays 300.
        const int left =
            hero.hasFought == 0 ? most : std::min(hero.life, static_cast<int>(std::trunc(most * (1 - tired * 0.01))));
        // An unknown hero has a maximum of 0, so the bar's maximum is raised to 1.
        heroRow.SetProgress("ProgressHp", left, std::max(1, most));
        // Having nothing left is not enough to be marked as fallen: a hero whose maximum is 0
        // would look dead in a team that has never fought.
        const bool fallen = left == 0 && FightsOf(*lineup) != 0;
        heroRow.SetVisible("ImgDead", fallen);
        if (auto* head = heroRow.Find<D_HeroHeadItem>("HeadCanvs")) head->SetGray(fallen);
    });
}

// ---- The armies on a node

void FortifiedArmyStatusFrame::UpdateJvdianTeamList(const SJvdianTeamInfo& armies) {
    // The player may have gone to another node or to the own teams since the request, and such a
    // page must not change the page numbers or the list.
    if (m_ownArmies || armies.nodeId != static_cast<uint32_t>(m_node.nodeId)) return;
    m_page = static_cast<int>(armies.value16);
    // value20 and value22 are the numbers of armies on the two sides, which share the pages. The
    // sum is rounded up: 7 and 5 armies give (12 + 8) / 9 = 2 pages, and none give 0.
    m_pages = (static_cast<int>(armies.value20) + static_cast<int>(armies.value22) + kPageSize - 1) / kPageSize;
    _loadPointArmyList(armies);
    const Controls pages = ui().In(kPages);
    pages.SetText("PageLabel", Format("%d/%d", m_page, m_pages));
    // The order is that of kPageButtons: first, previous, next, last. On page 1 of 2 the first two
    // are off and the last two on.
    const bool enabled[] = {m_page > 1, m_page > 1, m_page < m_pages, m_pages != m_page};
    for (int index = 0; index < 4; ++index) {
        const Controls button = pages.In(kPageButtons[index]);
        if (D_Control* root = button.Root()) root->SetTouchEnable(enabled[index]);
        button.SetGray("Img", !enabled[index]);
    }
}

void FortifiedArmyStatusFrame::_loadPointArmyList(const SJvdianTeamInfo& armies) {
    auto* list = ui().Find<D_ListBox>(kNodeList);
    if (!list) return;
    list->RemoveAll();
    const int first = static_cast<int>(armies.value20);
    // The armies of both sides form one run across the pages, the first side's coming first. With
    // 12 armies on the first side, page 2 starts at 9, so its rows 0 to 2 still belong to that
    // side and the second side begins at row 3. A page number of 0 is treated as 1.
    const int start = (std::max(1, m_page) - 1) * kPageSize;
    StaticDB& data = *StaticDB::Instance();
    int number = 0;
    for (size_t index = 0; index < armies.armies.size(); ++index) {
        const int overall = start + static_cast<int>(index);
        const bool firstSide = overall < first;
        // The first side's bar is repeated at the top of each page that begins with its armies,
        // with the side's full number and not the number on the page.
        if (index == 0 && firstSide) {
            const Controls bar(list->Append(false, "SplitBar"));
            bar.SetText("GuildNameLabel", armies.firstText);
            bar.SetText("ArmyNumLabel", Format("%d", first));
            bar.SetImage("BkgImg", "ui/res/Consortia/consortia_search_bk_green.png");
        }
        // The second side's bar goes right before its first army. When the first side has none,
        // this is true at the very first row, and the list opens with this bar.
        if (overall == first) {
            const Controls bar(list->Append(false, "SplitBar"));
            bar.SetText("GuildNameLabel", armies.secondText);
            bar.SetText("ArmyNumLabel", Format("%d", armies.value22));
            bar.SetImage("BkgImg", "ui/res/Consortia/consortia_search_bk.png");
        }
        // The entry's bytes are read as a JudianTeamInfo. std::bit_cast demands types of equal
        // size that can be copied trivially, so a change to the size of just one of them stops the
        // build instead of shifting the fields.
        const auto team = std::bit_cast<JudianTeamInfo>(armies.armies[index]);
        const Controls row(list->Append(false, "ContItem"));
        row.SetText("NumLabel", Format("%d", ++number));
        row.SetText("StatusLabel", team.ownerName.str());
        row.SetText("BtlPowerValLabel", FormatCount(team.power));
        row.SetText("TiredValLabel", Format(GetTextInfo(kTiredness), Tiredness(team.tiredness)));
        // The count comes with the message, so it is limited to the five heroes that a row is
        // meant for.
        const auto heroes = std::span(team.heroes).first(std::min<size_t>(team.heroCount, kHeroes));
        row.FillList("HeroListBox", static_cast<int>(heroes.size()), [&](Controls heroRow, int at) {
            const JudianTeamHero& hero = heroes[static_cast<size_t>(at)];
            if (auto* head = heroRow.Find<D_HeroHeadItem>("HeadCanvs")) {
                head->SetHeroId(hero.baseId);
                head->SetStarCanvasVisible(false);
                head->SetNameCanvasVisible(false);
                head->SetLevelCanvasVisible(true);
                head->SetLevel(hero.level);
                head->SetGray(hero.hp == 0);
            }
            ShowBadge(heroRow, data.GetHeroInfo(hero.baseId), m_node.level);
            // Life and maximum are taken from the message as they are, with no tiredness worked in
            // as for the player's own heroes. The maximum is at least 1 here too.
            heroRow.SetProgress("ProgressHp", static_cast<int>(hero.hp), static_cast<int>(std::max(1u, hero.maxHp)));
            heroRow.SetVisible("ImgDead", hero.hp == 0);
        });
    }
}

void FortifiedArmyStatusFrame::_setPageButtons(bool enabled) {
    const Controls pages = ui().In(kPages);
    for (const char* name : kPageButtons) {
        const Controls button = pages.In(name);
        if (D_Control* root = button.Root()) root->SetTouchEnable(enabled);
        button.SetGray("Img", !enabled);
    }
}

void FortifiedArmyStatusFrame::_onPageClicked(D_Control* button) {
    if (!button) return;
    PlayClick();
    const std::string& name = button->GetName();
    // The buttons stay off until UpdateJvdianTeamList turns them on for the page that arrives, so
    // quick clicks cannot send several requests worked out from the same m_page.
    _setPageButtons(false);
    // 0 means that there is nowhere to go, and nothing is requested. m_page itself changes only
    // with the reply.
    int page = 0;
    if (name == "FristCanvs" && m_page > 1) page = 1;
    if (name == "PreCanvs" && m_page > 1) page = m_page - 1;
    if (name == "NextCanvs" && m_page < m_pages) page = m_page + 1;
    if (name == "LastCanvs" && m_page != m_pages) page = m_pages;
    if (page > 0) Me().RequestJvdianTeamInfo(page, m_node.nodeId);
}

// ---- Operations

void FortifiedArmyStatusFrame::_onArmyItemClicked(D_Control* row) {
    if (!row || row->getTag() < 0) return;
    const JudianLineup* lineup = Me().GetJudianLineup(row->getTag());
    if (!lineup) return;
    // The node is looked up before the frame closes. The map screen is then shown first and
    // scrolled to the team afterwards.
    const int node = BornOr(lineup->nodeId);
    _backToMap();
    FortifiedWarMapFrame::Instance()->GotoJvdian(node);
}

void FortifiedArmyStatusFrame::_onArmyOperateBtnClicked(D_Control* button) {
    if (!button) return;
    PlayClick();
    const int tag = button->getTag();
    // A tag of 32 is team 3 with operation 2. A negative tag needs its own case because -1 / 10 is
    // 0 in C++, which would pick the first team.
    m_buttonTeam = tag < 0 ? -1 : tag / 10;
    m_buttonOperation = tag < 0 ? Operation::Edit : static_cast<Operation>(tag % 10);
    m_buttonNode = tag < 0 ? -1 : m_node.nodeId;
    // The clicked button is locked against a second click until its row is drawn again. Reviving
    // is left out, as the frame stays open beneath the payment prompt.
    if (m_buttonOperation != Operation::Revive) {
        button->SetTouchEnable(false);
        Controls(button).SetGray("ImgBkg", true);
    }
    if (m_buttonTeam < 0) {
        Close();
        return FortifiedTeamFrame::Instance()->Show(FortifiedWarMapFrame::Instance(), -1);
    }
    if (!Me().GetJudianLineup(m_buttonTeam)) return;
    switch (m_buttonOperation) {
        case Operation::Edit:
            Close();
            FortifiedWarMapFrame::Instance()->Close(false);
            return FortifiedTeamFrame::Instance()->Show(FortifiedWarMapFrame::Instance(), m_buttonTeam);
        case Operation::Revive:
            // The cost is asked for again at the click, so the prompt does not depend on the
            // number drawn in the row.
            return PayAlertFrame::DoPay(E_PayInfoType::Credit, Me().GetRetriveJvdianHeroTeamCost(m_buttonTeam),
                                        E_PayAlertType::ReviveJudianLineUp, {m_buttonTeam}, this, false, true);
        case Operation::Move:
        case Operation::Attack:
            // If the tip comes up, the order waits for _onMoveTipOk, which finds the team in
            // m_buttonTeam. Otherwise it is given at once.
            if (!_showMoveTip(m_buttonOperation == Operation::Move ? 1 : 2)) _doMoveOrAttack(m_buttonTeam);
            return;
    }
}

// Returns whether the player has to confirm first. Once the "do not ask" choice is saved, it is
// false and no pop-up is shown.
bool FortifiedArmyStatusFrame::_showMoveTip(int kind) {
    if (engine::UserDefault::instance().getBool(kMoveTipKey)) return false;
    const Controls view = ui();
    view.SetVisible("ShadeBg", true);
    view.SetVisible("PopCanvas", true);
    view.SetTag("PopCanvas", kind);
    return true;
}

void FortifiedArmyStatusFrame::_onHelpClicked() {
    PlayClick();
    ui().SetVisible("ShadeBg", true);
    ui().SetVisible("HelpCanvs", true);
}

void FortifiedArmyStatusFrame::_onTickClicked() {
    const Controls view = ui();
    const Controls tick = view.In("PopCanvas.CanvasMain.CheckCanvas");
    const D_Control* image = tick.Find("CheckImg");
    tick.SetVisible("CheckImg", !(image && image->isVisible()));
}

void FortifiedArmyStatusFrame::_onMoveTipOk() {
    PlayClick();
    const D_Control* image = ui().Find("PopCanvas.CanvasMain.CheckCanvas.CheckImg");
    // The choice is saved with OK alone. Leaving the pop-up through the shade or its close button
    // saves nothing and gives no order.
    engine::UserDefault::instance().setBool(kMoveTipKey, image && image->isVisible());
    _closePopCanvas();
    _doMoveOrAttack(m_buttonTeam);
}

// Gives the order after checking again what the row was drawn from, as the map may have changed
// while the frame or the tip was open. Checks that find the picture out of date tell the player
// and ask for fresh data, which draws new rows and plans.
void FortifiedArmyStatusFrame::_doMoveOrAttack(int team) {
    Player& me = Me();
    const JudianLineup* lineup = me.GetJudianLineup(team);
    if (!lineup) return;
    const int here = BornOr(lineup->nodeId);
    // The team may have arrived here since the row was drawn.
    if (here == m_node.nodeId) {
        Toast(kStandsHere);
        return _request();
    }
    const auto plan = m_plans.find(team);
    if (plan == m_plans.end() || plan->second.route.empty()) return;
    // The team is already on its way here, so there is nothing to send.
    if (me.IsSameDestTroopMoveInQueue(team, m_node.nodeId)) return _backToMap();
    // A team at its born place has node 0 and skips this check. On any other node a battle there
    // holds the team back.
    if (lineup->nodeId != 0) {
        const HoldSimInfo* standing = me.GetHoldSimInfo(lineup->nodeId);
        if (standing && standing->state == kBattleState) {
            Toast(kInBattle);
            return _request();
        }
    }
    const auto mine = static_cast<uint32_t>(me.GetConsortiaId());
    // A node in battle can be entered only by the two guilds involved, its owner and the second
    // guild.
    if (m_node.state == kBattleState && m_node.owner != mine && m_node.secondGuild != mine) {
        Toast(kNotYours);
        return _request();
    }
    // The states stored with the plan are compared with the present ones. A text means that
    // something on the way has changed, and the player is asked to look again before any points
    // are spent.
    if (const std::string changed = me.CheckWaylistStatusChange(plan->second.route); !changed.empty()) {
        AlertFrame::Instance()->Show(changed, this, false, true);
        return _request();
    }
    const int cost = m_planCosts[team];
    if (me.GetJvdianBattleSP() < cost) return;
    // A marching team has its queued way replaced, and no request is sent from here. The stored
    // plan is not used: the route is searched anew from where the team is now, and when none is
    // left the queued march is dropped.
    if (me.IsTroopMoveInQueue(team)) {
        int sp = 0;
        const std::list<int> route = JvdianMapDB::Instance()->FindWayPoint(here, m_node.nodeId, &sp, true);
        if (route.empty()) {
            Toast(kRouteLost);
            me.RemoveJvdainTroopMove(team);
        } else {
            me.AddJvdianTroopMoveWay(team, m_node.nodeId,
                                     me.GetJvdianStatusList(std::vector<int>(route.begin(), route.end())));
        }
        return _backToMap();
    }
    // The whole way is queued on the player's side before the request goes out, and the request
    // names just the next step. A route of 5, 8, 12 sends 8; a route with a single node sends -1.
    me.AddJvdianTroopMoveWay(team, m_node.nodeId, plan->second.route);
    const auto second =
        plan->second.route.size() >= 2 ? static_cast<int>(std::next(plan->second.route.begin())->nodeId) : -1;
    RequestTerrirotyMapMove(team, second);
    _backToMap();
}

void FortifiedArmyStatusFrame::_closePopCanvas() {
    const Controls view = ui();
    for (const char* pop : {"ShadeBg", "PopCanvas", "HelpCanvs"}) view.SetVisible(pop, false);
}

void FortifiedArmyStatusFrame::_backToMap() {
    Close();
    FortifiedWarMapFrame::Instance()->ShowFrame(0);
}

// Closing the frame leads back to the map screen, the same way as after an order.
void FortifiedArmyStatusFrame::_closeClickEvt(D_Control*) {
    _backToMap();
}

bool FortifiedArmyStatusFrame::onBackMenuClick() {
    // ShadeBg is shown with either pop-up, so its visibility tells whether one is open. The first
    // press of back then closes the pop-up, and the next one leaves for the map.
    if (const D_Control* shade = ui().FindOptional("ShadeBg"); shade && shade->isVisible()) {
        _closePopCanvas();
    } else {
        _backToMap();
    }
    return true;
}
