/*
 * Draws the map of the territory war in a live and a history mode from one frame, and turns taps
 * into requests, pop canvases or other frames. ShowMap or ShowHistoryMap sets m_history, switches
 * the canvases and redraws from the Player model; Refresh later redraws single parts. A march runs
 * leg by leg: StartMoveAction animates one, and its arrival callback either requests the next or
 * ends the march. Close merely hides the frame so that ShowFrame can bring it back, while _leave
 * really ends it, which Update also triggers when the time is up. The pop canvases share one shade
 * and one closing handler.
 */
#include "UI/Guild/FortifiedWarMapFrame.h"

#include <algorithm>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/TimeUtil.h"
#include "Data/Records/Territory.h"
#include "Data/StaticDB.h"
#include "Model/Player.h"
#include "Model/Player/Territory.h"
#include "Net/Messages/Territory.h"
#include "Net/Messages/TypedTexts.h"
#include "Net/NetCenter/Territory.h"
#include "UI/Guild/ConsortiaActivityFrame.h"
#include "UI/Guild/FortfiedPointView.h"
#include "UI/Guild/FortifiedArmyStatusFrame.h"
#include "UI/Guild/FortifiedBuffFrame.h"
#include "UI/Guild/FortifiedPointItem.h"
#include "UI/Guild/FortifiedPointMenu.h"
#include "UI/Guild/FortifiedRankFrame.h"
#include "UI/Guild/FortifiedRewardPreviewFrame.h"
#include "UI/Guild/FortifiedTeamFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_EditBox.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_ScrollLabel.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/Isolated.h"
#include "UIKit/ShadeFrame.h"

namespace {

constexpr TextId kHistoryAwards{34721};
constexpr TextId kTeams{34288};
constexpr TextId kRules{34599};
constexpr TextId kGatherTitle{34702};
constexpr TextId kGatherTip{34686};
constexpr TextId kOk{1};
constexpr TextId kCancel{2};
constexpr TextId kLiveHelp{31927};
constexpr int kLiveHelpLines = 11;  // 31928 to 31938 follow it
constexpr TextId kHistoryHelp[] = {31924, 31925, 31926};
constexpr TextId kSpeed{34670};
constexpr TextId kOwnScore{34719};
constexpr TextId kOwnRank{36025};
constexpr TextId kLastWarTime{34720};
constexpr TextId kEndsIn{34584};
constexpr TextId kRouteChanged{34766};
constexpr TextId kGatherHere{34689};
constexpr TextId kBreakTime{34767};
constexpr TextId kBreakTip{34768};
constexpr int kStaminaPrice = 3;
// Compared with the number of supplies already bought: at 0, 1 or 2 the next one is paid in
// crystals, from 3 on in credit.
constexpr int kLastCrystalPurchase = 2;
constexpr int kNoTeamAlert = 13, kPlainAlert = 1;  // alerts that the end of the war leaves open
// The values step down by one per layer: the frame's buttons, the shade over them, a pop canvas,
// the controls inside it. A new control needs the value of its layer, or it no longer fits this
// order.
constexpr int kFramePriority = -6, kShadePriority = -7, kPopPriority = -8, kPopInnerPriority = -9;
constexpr int kShadeZ = 1, kFrameZ = 2;
// Kept as the tag of MsgCanvas, so that its one OK handler knows which face of the canvas is
// showing; -1 stands for closed.
constexpr int kEditTag = 1, kReplaceTag = 2, kViewTag = 3;
constexpr engine::Color3 kOwnGuild{0, 255, 0};
constexpr engine::Color3 kOtherGuild{255, 255, 255};

// _initUI and _closePopCanvas hide exactly these, so a pop canvas missing here would stay open
// when the shade is tapped.
constexpr const char* kPops[] = {"HelpCanvs", "MsgCanvas", "HistAwardCanvas", "BreakInfoCanvas", "AwardCanvas"};

// Dereferences the main player without a test, so the frame may run only while one exists.
Player& Me() {
    return *GetMainPlayer();
}

}  // namespace

FortifiedWarMapFrame* FortifiedWarMapFrame::m_pThis = nullptr;

FortifiedWarMapFrame* FortifiedWarMapFrame::Instance() {
    return GlobalFrame(m_pThis);
}

// The form's own shade is switched off in favour of m_pShade, which lies at z 1 right under the
// frame at z 2. As the shade is kept out of the frame manager, SetHide and _doClose have to show
// and close it by hand.
FortifiedWarMapFrame::FortifiedWarMapFrame()
    : FormBase("FortifiedWarMap.xml", {.centered = true, .mutex = true}), m_pShade(engine::makeRef<ShadeFrame>()) {
    m_animateShow = false;
    m_animateClose = false;
    m_shade = false;
    SetZOrder(kFrameZ);
    m_pShade->SetZOrder(kShadeZ);
    m_pShade->SetIgnoreAppendToFrameMgr(true);
}

// Defined here, where FortifiedPointMenu is a complete type, because std::unique_ptr needs that to
// destroy its object.
FortifiedWarMapFrame::~FortifiedWarMapFrame() = default;

void FortifiedWarMapFrame::_initUI() {
    FormBase::_initUI();
    const Controls view = ui();
    if (m_pCloseImg) {
        // Earlier handlers go first, so that a tap on the cross runs _clickEvt and through it
        // _leave, and no other way of closing.
        m_pCloseImg->RemoveAllEvent();
        view.OnClick("CloseImg", this, &FortifiedWarMapFrame::_clickEvt)->SetEvtPriority(kFramePriority);
    }
    // _clickEvt sees just the last part of a path: "RankCanvas.BtnImg" arrives there as "BtnImg"
    // and "SpPropsCanvs.ImageAdd" as "ImageAdd".
    for (const char* path : {"HelpImg", "AwardBtnCanvas", "HistAwardBtnCanvas", "SpPropsCanvs.ImageAdd", "TeamCanvas",
                             "RankCanvas.BtnImg"})
        if (D_Control* control = view.OnClick(path, this, &FortifiedWarMapFrame::_clickEvt))
            control->SetEvtPriority(kFramePriority);
    view.SetVisible("SpPropsCanvs.LabelTime", false);

    D_Control* shadeBg = view.OnClick("ShadeBg", this, &FortifiedWarMapFrame::_closePopCanvas);
    if (shadeBg) {
        shadeBg->SetEvtPriority(kShadePriority);
        const engine::Size screen = D_UI::GetScreenSize();
        const auto frameWidth = static_cast<float>(GetFrame()->Width());
        // The shade is a child of the frame but has to span the screen. With a frame 960 wide on a
        // screen of 1280 it starts at (960 - 1280) / 2 = -160, so it sticks out by 160 on both
        // sides.
        shadeBg->setPosition(engine::Point((frameWidth - screen.width) / 2, 0));
        shadeBg->setContentSize(screen);
    }
    for (const char* pop : {"HistAwardCanvas", "AwardCanvas", "BreakInfoCanvas"})
        if (D_Control* canvas = view.Find(pop)) canvas->SetEvtPriority(kPopPriority);
    if (D_Control* canvas = view.Find("MsgCanvas")) canvas->SetEvtPriority(kPopInnerPriority);
    if (D_Control* label = view.Find("HelpCanvs.RuleCanvs.LabelTip")) label->SetEvtPriority(kPopPriority);
    // Crosses, Cancel and the OK of the read-only message just close; the two OK buttons wired
    // further down have handlers of their own because they send a request first.
    for (const char* close :
         {"HistAwardCanvas.CloseImg", "AwardCanvas.CloseImg", "MsgCanvas.CloseImg", "BreakInfoCanvas.CloseImg",
          "MsgCanvas.CanvasEdit.CanvsCancel", "MsgCanvas.CanvasView.CanvsOK", "HelpCanvs.CloseImg"})
        if (D_Control* control = view.OnClick(close, this, &FortifiedWarMapFrame::_closePopCanvas))
            control->SetEvtPriority(kPopInnerPriority);
    for (const char* list : {"HistAwardCanvas.ListBox", "AwardCanvas.ListBox"})
        if (D_Control* control = view.Find(list)) control->SetEvtPriority(kPopInnerPriority);
    if (D_Control* ok =
            view.OnClick("MsgCanvas.CanvasEdit.CanvsOK", this, &FortifiedWarMapFrame::_onEditMarkMsgOkBtnClicked))
        ok->SetEvtPriority(kPopInnerPriority);
    if (D_Control* ok =
            view.OnClick("BreakInfoCanvas.CanvasMain.CanvsOK", this, &FortifiedWarMapFrame::_onBreakOkBtnClicked))
        ok->SetEvtPriority(kPopInnerPriority);
    // The byte limit is taken from the text field of the gather request itself, so it follows
    // along if that field changes size.
    if (auto* edit = view.Find<D_EditBox>("MsgCanvas.CanvasEdit.ContEditBox"))
        edit->setInputLimits(TypedText::kGatheringCall, kFieldBytes<decltype(MSG_REQUEST_TERRITORYGATHER::text)>);
    for (const char* pop : kPops) view.SetVisible(pop, false);
    view.SetVisible("ShadeBg", false);

    // Without the canvas or the cell template no map view is made and m_pMapView stays null, which
    // is why its users test it first.
    auto* mapCanvas = view.Find<D_Canvas>("MapBkgCanvas");
    auto* cellTemplate = view.Find<FortifiedPointItem>("MapBkgCanvas.ItemTemplate");
    if (mapCanvas && cellTemplate) {
        // The template serves just as the pattern handed to the map view, so it must not show up
        // as a cell itself.
        cellTemplate->SetShowTextured(false);
        cellTemplate->setVisible(false);
        auto* mapView = engine::make<FortfiedPointView>(mapCanvas->getContentSize(), this, cellTemplate);
        mapCanvas->addChild(mapView);
        m_pMapView = mapView;
    }
    m_menu = std::make_unique<FortifiedPointMenu>(view.Find<D_Canvas>("CanvasItemMenu"), this);
}

void FortifiedWarMapFrame::_setText() {
    FormBase::_setText();
    const Controls view = ui();
    view.SetTextId("HistAwardBtnCanvas.Label", kHistoryAwards);
    view.SetTextId("TeamCanvas.Label", kTeams);
    // The menu labels its own buttons; it exists only once _initUI has built it.
    if (m_menu) m_menu->SetTexts();
    view.SetTextId("HelpCanvs.RuleCanvs.SelectNameLabel", kRules);
    view.SetTextId("HistAwardCanvas.TitleLabel", kHistoryAwards);
    view.SetTextId("MsgCanvas.TitleLabel", kGatherTitle);
    view.SetTextId("MsgCanvas.CanvasEdit.TextLabel", kGatherTip);
    view.SetTextId("MsgCanvas.CanvasEdit.CanvsOK.Label", kOk);
    view.SetTextId("MsgCanvas.CanvasEdit.CanvsCancel.Label", kCancel);
    view.SetTextId("MsgCanvas.CanvasView.CanvsOK.Label", kOk);
    view.SetTextId("BreakInfoCanvas.CanvasMain.CanvsOK.Label", kOk);
}

void FortifiedWarMapFrame::_initData() {
    if (m_pMapView) m_pMapView->GotoMyBornPos();
}

// Undoes whatever ShowHistoryMap left behind, since both modes share one frame: a canvas switched
// in one of the two methods must be switched in the other as well. SetHide(false) is needed
// because an earlier Close may have left the frame hidden.
void FortifiedWarMapFrame::ShowMap() {
    m_history = false;
    Show();
    SetHide(false);
    if (m_pMapView) m_pMapView->SetHistoryMode(false);
    const Controls view = ui();
    for (const char* shown : {"AwardBtnCanvas", "RankCanvas", "TeamCanvas", "SpPropsCanvs", "TimeCanvas"})
        view.SetVisible(shown, true);
    view.SetVisible("HistAwardBtnCanvas", false);
    std::string help = GetTextInfo(kLiveHelp);
    // Relies on the text ids being consecutive: the first text and the eleven after it make twelve
    // lines.
    for (int line = 1; line <= kLiveHelpLines; ++line) help += "\r\n" + GetTextInfo(kLiveHelp + line);
    if (auto* rules = view.Find<D_ScrollLabel>("HelpCanvs.RuleCanvs.LabelTip")) rules->SetText(help);
    _refreshAll();
}

// TimeCanvas stays visible in this mode too; Update then words it as the time of the last war.
void FortifiedWarMapFrame::ShowHistoryMap() {
    m_history = true;
    Show();
    SetHide(false);
    if (m_pMapView) m_pMapView->SetHistoryMode(true);
    const Controls view = ui();
    view.SetVisible("HistAwardBtnCanvas", true);
    view.SetVisible("TimeCanvas", true);
    for (const char* hidden : {"AwardBtnCanvas", "RankCanvas", "TeamCanvas", "SpPropsCanvs"})
        view.SetVisible(hidden, false);
    std::string help;
    // The line break goes in front of the second and third text only, as help is still empty at
    // the first.
    for (const TextId line : kHistoryHelp) help += (help.empty() ? "" : "\r\n") + GetTextInfo(line);
    if (auto* rules = view.Find<D_ScrollLabel>("HelpCanvs.RuleCanvs.LabelTip")) rules->SetText(help);
    _refreshAll();
}

void FortifiedWarMapFrame::_refreshAll() {
    // This makes the stamina button touchable even when no supplies are left; _updateStamina,
    // which runs later, disables it again, so keep the two in this order.
    SetFreezeTouch(false);
    _setHelpVisible(false);
    HideNodeMenu();
    _updatecScoreBroadcastList();
    _updateStamina();
    _updateMyScore();
    if (!m_pMapView) return;
    m_pMapView->UpdateAllHoleStatus();
    m_pMapView->HideFingerNode();
    m_pMapView->UpdatePathDotStatus();
}

// For Node, data must point to an int with the node's id; with null just the path dots are
// redrawn. The other kinds ignore data.
void FortifiedWarMapFrame::Refresh(RefreshType kind, const void* data) {
    switch (kind) {
        case RefreshType::All: return _refreshAll();
        case RefreshType::Stamina: return _updateStamina();
        case RefreshType::Node:
            if (!m_pMapView) return;
            if (data) m_pMapView->UpdateHoleStatus(*static_cast<const int*>(data));
            return m_pMapView->UpdatePathDotStatus();
        case RefreshType::Scores: _updateMyScore(); return _updatecScoreBroadcastList();
        default: return;
    }
}

// Lists the guilds in the order of the war map's own array, without sorting. Without a war
// configuration the list is emptied.
void FortifiedWarMapFrame::_updatecScoreBroadcastList() {
    const Controls view = ui();
    if (!StaticDB::Instance()->GetFortifiedConfig()) {
        view.FillList("ScoreCanvas.ScoreListBox", 0, [](Controls, int) {});
        return;
    }
    const Player& me = Me();
    struct Row {
        int number;
        const TerritoryGuildEntry* guild;
        const ConsortiaBronInfo* birth;
    };
    // The rows point into the player's map data and the fill callback captures locals by
    // reference, so neither may be kept beyond this call.
    std::vector<Row> rows;
    int number = 0;
    for (const TerritoryGuildEntry& guild : me.GetTERRIROTY_MAP().guilds) {
        if (guild.name.view().empty()) continue;
        // Counted before the birth record is looked up, so that the numbers agree with the rank in
        // _updateMyScore. Named guilds A, B and C, with no record for B, appear as 1 and 3.
        ++number;
        if (const ConsortiaBronInfo* birth = me.GetConsortiaBronInfo(guild.guildId))
            rows.push_back({number, &guild, birth});
    }
    const auto mine = static_cast<uint32_t>(me.GetConsortiaId());
    view.FillList("ScoreCanvas.ScoreListBox", rows, [&](Controls row, const Row& entry) {
        row.SetText("idLabel", Format(IsArial() ? ".%d" : "%d.", entry.number));
        row.SetImage("Img", entry.birth->flagImage);
        std::string text = Format("%s %d ", Isolated(entry.guild->name.view()), entry.guild->score);
        // The speed is part of the live war; in history mode a row ends with the score.
        if (!m_history) text += Format(GetTextInfo(kSpeed), me.GetConsortiaTotalSpeed(entry.guild->guildId));
        row.SetText("Label", text);
        const engine::Color3 colour = entry.guild->guildId == mine ? kOwnGuild : kOtherGuild;
        row.SetColor("idLabel", colour);
        row.SetColor("Label", colour);
    });
}

// The player's score, and the place of the guild among the war's guilds.
void FortifiedWarMapFrame::_updateMyScore() {
    const Player& me = Me();
    const auto mine = static_cast<uint32_t>(me.GetConsortiaId());
    // The rank stays 0 when the player's guild is not on the map.
    int rank = 0, place = 0;
    for (const TerritoryGuildEntry& guild : me.GetTERRIROTY_MAP().guilds) {
        if (guild.name.view().empty()) continue;
        // Unnamed entries take no place: with A, an unnamed entry and then the player's guild, the
        // rank is 2.
        ++place;
        if (guild.guildId == mine) rank = place;
    }
    ui().SetText("MyInfoCanvas.ScoreCanvas.Label1",
                 GetTextInfo(kOwnScore) + Format("%d", Grouped{me.GetJvdianScore()}));
    ui().SetText("MyInfoCanvas.RankCanvas.Label1", GetTextInfo(kOwnRank) + Format("%d", rank));
}

void FortifiedWarMapFrame::_updateStamina() {
    const Player& me = Me();
    const T_FortifiedConfig* config = StaticDB::Instance()->GetFortifiedConfig();
    // Without a configuration the maximum is 0, so stamina cannot count as below it and the add
    // button is hidden.
    const int most = config ? config->maxsta : 0;
    const int stamina = me.GetJvdianBattleSP();
    const Controls sp = ui().In("SpPropsCanvs");
    sp.SetText("Label", Format("%d/%d", stamina, most));
    const bool below = stamina < most;
    sp.SetVisible("ImageAdd", below);
    if (!below) return;
    D_Control* add = sp.Find("ImageAdd");
    const bool supplies = me.GetLeftJvdianSpSupplyTimes() > 0;
    // The touch flag doubles as the record of the grey look, so the button is repainted only when
    // the flag has to change.
    if (add && add->IsTouchEnable() != supplies) {
        add->SetTouchEnable(supplies);
        sp.SetGray("ImageAdd", !supplies);
    }
}

void FortifiedWarMapFrame::Update(float) {
    if (!IsShow()) return;
    const Player& me = Me();
    const Controls view = ui();
    if (!m_history) {
        const T_FortifiedConfig* config = StaticDB::Instance()->GetFortifiedConfig();
        const int most = config ? config->maxsta : 0;
        const int64_t refresh = me.GetJvdianSpLeftRefreshTime();
        // The count-down to the next point shows only while stamina is below the maximum and at
        // least 1 is left on the clock; at full stamina there is nothing to wait for.
        const bool counts = me.GetJvdianBattleSP() < most && refresh >= 1;
        view.SetVisible("SpPropsCanvs.LabelTime", counts);
        if (counts) view.SetText("SpPropsCanvs.LabelTime", FormateTime(refresh));
    }
    const int64_t left = me.GetFortifiedActivityTime();
    // Holds in both modes: once nothing is left the frame closes itself, and no time is written
    // any more.
    if (left <= 0) return _timeOut();
    const std::string time = FormateTime(left);
    view.SetText("TimeCanvas.Label",
                 m_history ? Format(GetTextInfo(kLastWarTime), time) : GetTextInfo(kEndsIn) + " " + time);
}

// Clears away what may lie over the map before leaving it, since those frames are separate and
// would otherwise stay on the screen.
void FortifiedWarMapFrame::_timeOut() {
    if (IsShown(PayAlertFrame::m_pThis)) PayAlertFrame::m_pThis->Close();
    if (IsShown(AlertFrame::m_pThis)) {
        const int type = static_cast<int>(AlertFrame::m_pThis->GetType());
        if (type != kNoTeamAlert && type != kPlainAlert) AlertFrame::m_pThis->Close();
    }
    HideNodeMenu();
    _setHelpVisible(false);
    if (IsShown(FortifiedRankFrame::m_pThis)) {
        FortifiedRankFrame::m_pThis->Close();
        // Opening this frame froze the map's controls, so closing it from here has to release
        // them.
        SetFreezeTouch(false);
    }
    if (IsShown(FortifiedRewardPreviewFrame::m_pThis)) {
        FortifiedRewardPreviewFrame::m_pThis->Close();
        SetFreezeTouch(false);
    }
    CloseIfPresent(FortifiedArmyStatusFrame::m_pThis);
    _leave();
}

// The real way out. It calls FormBase::Close directly because this class's own Close only hides.
// The marches are dropped from the player and stopped on the map, so no arrival callback is left
// to run for a closed frame.
void FortifiedWarMapFrame::_leave() {
    Me().SetIsInJvdianWarScene(false);
    Me().ClearJvdainTroopMove();
    if (m_pMapView) m_pMapView->StopAllMoveAction();
    FormBase::Close(true);
    ConsortiaActivityFrame::Instance()->ShowFrame(0);
}

void FortifiedWarMapFrame::_clickEvt(D_Control* control) {
    if (!control) return;
    PlayClick();
    if (m_pMapView) m_pMapView->HideFingerNode();
    const std::string& name = control->GetName();
    if (name == "HelpImg") return _setHelpVisible(true);
    // Compared by pointer and not by name, since the pop canvases have controls called CloseImg
    // too.
    if (control == m_pCloseImg) return _leave();
    if (name == "HistAwardBtnCanvas") return _setHistAwardCanvasVisible(true);
    if (name == "AwardBtnCanvas") {
        // The map stays visible under the reward and rank frames, so its controls are frozen until
        // one of the paths that close them calls SetFreezeTouch(false).
        SetFreezeTouch(true);
        return FortifiedRewardPreviewFrame::Instance()->Show();
    }
    if (name == "TeamCanvas") {
        // Hides the map without ending it; the marches and the map view survive while the team
        // editor, which gets this frame as its owner, is open. The 0 opens its first team.
        Close(false);
        return FortifiedTeamFrame::Instance()->Show(this, 0);
    }
    if (name == "BtnImg") {
        SetFreezeTouch(true);
        return FortifiedRankFrame::Instance()->Show();
    }
    if (name == "ImageAdd") {
        const int bought = Me().GetJvdianSpSupplyTimes();
        const T_ResPriceMeta* price = StaticDB::Instance()->GetResPriceMeta(kStaminaPrice, bought);
        // No price record for this number of purchases means there is nothing to sell, so the tap
        // has no effect.
        if (!price) return;
        const T_FortifiedConfig* config = StaticDB::Instance()->GetFortifiedConfig();
        PayAlertFrame::DoPay(bought <= kLastCrystalPurchase ? E_PayInfoType::Crystal : E_PayInfoType::Credit,
                             price->Cost_num, E_PayAlertType::BuyJudianStamina, {config ? config->maxsta : 0}, this,
                             false, true);
    }
}

// Takes back one layer per press: the node menu, the help, the rank or reward frame, the army
// status, and the map itself when none of these is open. It returns true in each case, so the
// press counts as handled.
bool FortifiedWarMapFrame::onBackMenuClick() {
    if (m_menu && m_menu->IsVisible()) {
        HideNodeMenu();
    } else if (const D_Control* help = ui().FindOptional("HelpCanvs"); help && help->isVisible()) {
        _setHelpVisible(false);
    } else if (IsShown(FortifiedRankFrame::m_pThis) || IsShown(FortifiedRewardPreviewFrame::m_pThis)) {
        if (IsShown(FortifiedRankFrame::m_pThis))
            FortifiedRankFrame::m_pThis->Close();
        else
            FortifiedRewardPreviewFrame::m_pThis->Close();
        SetFreezeTouch(false);
    } else if (IsShown(FortifiedArmyStatusFrame::m_pThis)) {
        FortifiedArmyStatusFrame::m_pThis->Close();
        // Besides redrawing, this releases the touch of the map's controls.
        _refreshAll();
    } else {
        _leave();
    }
    return true;
}

// ---- Marches

void FortifiedWarMapFrame::StartMoveAction(int team, int fromNode, int toNode) {
    if (m_pMapView)
        m_pMapView->DoMove(team, fromNode, toNode, [this](engine::Node* figure) { _onWaypointArrived(figure); });
}

void FortifiedWarMapFrame::OnMoveActionEnd(int team) {
    if (m_pMapView) m_pMapView->OnTeamArrive(team);
}

// Decides at the end of each leg how a march goes on. The node is redrawn first; then the march
// ends if no leg is left, goes on if both ends of the next leg still have the owners they had when
// the route was planned, or is called off with an alert.
void FortifiedWarMapFrame::_onWaypointArrived(engine::Node* figure) {
    if (!figure || !m_pMapView) return;
    Player& me = Me();
    // The figure's tag carries the index of its team.
    const int team = figure->getTag();
    if (const JudianLineup* lineup = me.GetJudianLineup(team))
        m_pMapView->UpdateHoleStatus(lineup->nodeId != 0 ? lineup->nodeId : me.GetMyBornJvdianId());
    const SJvdianTeamMove* move = me.GetJvdianTeamMove(team);
    int from = -1, to = -1;
    if (!move || !me.GetJvdianTroopNextMoveWay(team, from, to, false)) {
        m_pMapView->OnTeamArrive(team);
        me.RemoveJvdainTroopMove(team);
        return;
    }
    const HoldSimInfo* fromNode = me.GetHoldSimInfo(from);
    const HoldSimInfo* toNode = me.GetHoldSimInfo(to);
    if (!fromNode || !toNode) return;
    // Looks up the owner noted in the route for a node, or 0 if the node is not in it. It reads
    // through move, so it must not be called after RemoveJvdainTroopMove has dropped that record.
    const auto planned = [&](int id) {
        const auto snapshot = std::ranges::find(move->route, static_cast<uint32_t>(id), &SJvdainStatus::nodeId);
        return snapshot != move->route.end() ? snapshot->owner : 0u;
    };
    // Say the next leg goes from 5 to 8, planned with owners 10 and 0. If guild 20 has taken 8 by
    // now, 20 differs from 0 and the march is called off; otherwise the request for 8 is sent.
    if (fromNode->owner == planned(from) && toNode->owner == planned(to)) return RequestTerrirotyMapMove(team, to);
    me.RemoveJvdainTroopMove(team);
    m_pMapView->OnTeamArrive(team);
    // Teams count from 0 in the code and from 1 for the player, so team 0 is named as 1.
    AlertFrame::Instance()->Show(Format(GetTextInfo(kRouteChanged), team + 1), this, false, true);
}

void FortifiedWarMapFrame::GotoJvdian(int nodeId) {
    if (m_pMapView) m_pMapView->GotoJvdian(nodeId, true);
}

// ---- Showing and hiding

void FortifiedWarMapFrame::SetFreezeTouch(bool freeze) {
    const bool touch = !freeze;
    if (m_pMapView) m_pMapView->SetTouchEnable(touch);
    const Controls view = ui();
    for (const char* path : {"RankCanvas.BtnImg", "AwardBtnCanvas", "HistAwardBtnCanvas", "HelpImg", "TeamCanvas",
                             "SpPropsCanvs.ImageAdd", "ScoreCanvas.ScoreListBox"})
        if (D_Control* control = view.FindOptional(path)) control->SetTouchEnable(touch);
    if (m_pCloseImg) m_pCloseImg->SetTouchEnable(touch);
}

// Hides or shows the frame's node while the form itself stays open. The separate shade would
// remain on the screen if it were not closed along with it.
void FortifiedWarMapFrame::SetHide(bool hide) {
    m_hidden = hide;
    if (GetFrame()) GetFrame()->SetVisible(!hide);
    hide ? m_pShade->Close() : m_pShade->Show();
    SetFreezeTouch(hide);
}

// Overrides closing with hiding, whatever the argument, so that the map can come back as it was.
// Use _leave to end it.
void FortifiedWarMapFrame::Close(bool) {
    SetHide(true);
}

// The way back from a frame that was opened over the hidden map. Data may have changed meanwhile,
// so the map and an army status frame that is still open are both redrawn.
void FortifiedWarMapFrame::ShowFrame(int kind) {
    FormBase::ShowFrame(kind);
    SetHide(false);
    _refreshAll();
    if (IsShown(FortifiedArmyStatusFrame::m_pThis))
        FortifiedArmyStatusFrame::m_pThis->Refresh(FortifiedArmyStatusFrame::ERefreshType::Panel);
}

void FortifiedWarMapFrame::_doClose() {
    FormBase::_doClose();
    m_pShade->Close();
}

void FortifiedWarMapFrame::HideNodeMenu() {
    // A node id of -1 means no node, which hides the menu.
    if (m_menu) m_menu->SetVisible(-1, 0);
}

void FortifiedWarMapFrame::_onClickFortPointItem(FortifiedPointItem* cell) {
    if (!cell || !m_menu || !m_pMapView) return;
    m_menu->SetVisible(cell->GetID(), cell->GetLevel());
    const float zoom = m_pMapView->GetZoomScale();
    const engine::Point offset = m_pMapView->GetViewOffset();
    const engine::Size size = m_menu->GetContentSize();
    const engine::Point at = cell->getPosition();
    // Turns the cell's place on the map into a place in the view, then takes off half the menu's
    // size. A cell at x 400 with zoom 0.5, offset 20 and a menu 200 wide gives 400 * 0.5 + 20 -
    // 100 = 120.
    engine::Point place{at.x * zoom + offset.x - size.width / 2, at.y * zoom + offset.y - size.height / 2};
    // Near an edge of the map the menu stays whole inside the view.
    const engine::Size view = m_pMapView->getContentSize();
    // In a view 800 wide, a menu of 200 at zoom 0.5 can start at 700 at most. The inner max keeps
    // the upper bound from falling below 0, which std::clamp does not allow; a menu wider than the
    // view starts at 0.
    place.x = std::clamp(place.x, 0.0f, std::max(0.0f, view.width - size.width * zoom));
    place.y = std::clamp(place.y, 0.0f, std::max(0.0f, view.height - size.height * zoom));
    m_menu->SetPosition(place, zoom);
}

// ---- The pop canvases

void FortifiedWarMapFrame::_showShade(bool show) {
    ui().SetVisible("ShadeBg", show);
}

void FortifiedWarMapFrame::_setHelpVisible(bool show) {
    HideNodeMenu();
    ui().SetVisible("HelpCanvs", show);
    _showShade(show);
}

// Collects the lines first and makes the rows afterwards. Two guilds, the first with two buffs and
// the second with none, give a title, two values, a rule and a title.
void FortifiedWarMapFrame::_setHistAwardCanvasVisible(bool show) {
    HideNodeMenu();
    const Controls view = ui();
    view.SetVisible("HistAwardCanvas", show);
    _showShade(show);
    if (!show) return;
    struct Line {
        int kind;  // 0 a rule, 1 a guild's name, 2 a buff
        std::string text;
    };
    std::vector<Line> lines;
    const Player& me = Me();
    if (const MSG_RESP_TERRIROTY_HISTORY_MAP* history = me.GetTerrirotyHistoryMap()) {
        for (const TerritoryHistoryGuild& guild : history->guilds) {
            const std::string name = me.GetBornJvdianConsortiaName(guild.guildId);
            // Tested before the rule is added, so a guild without a name leaves no stray rule
            // behind.
            if (name.empty()) continue;
            if (!lines.empty()) lines.push_back({0, {}});
            lines.push_back({1, name});
            for (int level = 1; level <= 4; ++level) {
                const JvdianBuffInfo* buff = me.GetJvdianBuffInfo(level);
                if (!buff || buff->first == 0 || buff->second == 0) continue;
                const T_FortBuffInfo* record =
                    StaticDB::Instance()->GetJudianBuffInfoByType(static_cast<int>(buff->first));
                if (!record) break;
                lines.push_back(
                    {2, Format(GetTextInfo(record->dis),
                               FortifiedBuffFrame::ValueText(record->BuffType, static_cast<int>(buff->second)))});
            }
        }
    }
    const Controls list = view.In("HistAwardCanvas");
    auto* box = list.Find<D_ListBox>("ListBox");
    if (!box) return;
    box->RemoveAll();
    for (const Line& line : lines) {
        // Indexed by Line::kind, so the order here must match its numbering. The rule at index 0
        // gets no text.
        const char* templates[] = {"LineTempl", "Title1Templ", "ValeTempl"};
        if (D_Control* row = box->Append(true, templates[line.kind]); row && line.kind != 0)
            Controls(row).SetText("Label", line.text);
    }
}

void FortifiedWarMapFrame::_setAwardCanvasVisible(bool show) {
    HideNodeMenu();
    ui().SetVisible("AwardCanvas", show);
    _showShade(show);
}

// Shows MsgCanvas either with an input box or as plain text to read. An empty path addresses the
// canvas itself. On hiding, the remembered node and the tag both go back to -1.
void FortifiedWarMapFrame::_setAssembleInfoCanvasVisible(bool show, const std::string& text, bool edit, int nodeId) {
    HideNodeMenu();
    const Controls message = ui().In("MsgCanvas");
    message.SetVisible("", show);
    _showShade(show);
    m_gatherNode = show ? nodeId : -1;
    if (!show) return message.SetTag("", -1);
    message.SetTag("", edit ? kEditTag : kViewTag);
    message.SetVisible("CanvasEdit", edit);
    message.SetVisible("CanvasView", !edit);
    if (edit) {
        message.SetVisible("CanvasEdit.ContEditBox", true);
        if (auto* box = message.Find<D_EditBox>("CanvasEdit.ContEditBox")) box->SetText(text);
        // The label and the input box share CanvasEdit with the replace question, which shows them
        // the other way round, so both have to be set each time.
        message.SetVisible("CanvasEdit.TextLabel", false);
        message.SetVisible("CanvasEdit.TipLabel", true);
    } else {
        message.SetText("CanvasView.TxtLabel", text);
    }
}

// Asks whether an existing call shall be replaced, using CanvasEdit with its label in place of the
// input box. The node is remembered because OK goes on to the editor for the same one.
void FortifiedWarMapFrame::_setAssembleInfoReplaceTipVisible(bool show, int nodeId) {
    HideNodeMenu();
    const Controls message = ui().In("MsgCanvas");
    message.SetVisible("", show);
    _showShade(show);
    if (!show) return;
    message.SetTag("", kReplaceTag);
    message.SetVisible("CanvasEdit", true);
    message.SetVisible("CanvasEdit.TextLabel", true);
    message.SetVisible("CanvasEdit.ContEditBox", false);
    message.SetVisible("CanvasEdit.TipLabel", false);
    message.SetVisible("CanvasView", false);
    m_gatherNode = nodeId;
}

// One button for two steps: OK on the replace question opens the editor with a suggested text, and
// OK in the editor sends the call.
void FortifiedWarMapFrame::_onEditMarkMsgOkBtnClicked() {
    PlayClick();
    const Controls message = ui().In("MsgCanvas");
    const int tag = message.Root() ? message.Root()->getTag() : -1;
    if (tag == kEditTag) {
        const auto* box = message.Find<D_EditBox>("CanvasEdit.ContEditBox");
        const auto earliest = static_cast<int>(Me().GetEarliestJvdainGatherJvdianId());
        // Names the earliest call as the one to replace, unless it is at this very node. For node
        // 12 with the earliest at 7 it sends 7; with the earliest at 12 it sends 0. This must come
        // before the canvas is hidden, as that resets m_gatherNode to -1.
        RequestTerritoryGather(m_gatherNode, earliest == m_gatherNode ? 0 : earliest,
                               box ? box->GetText() : std::string());
        _setAssembleInfoCanvasVisible(false);
    } else if (tag == kReplaceTag) {
        _setAssembleInfoCanvasVisible(true, GetTextInfo(kGatherHere), true, m_gatherNode);
    }
}

void FortifiedWarMapFrame::_setBreadCityInfoCanvasVisible(bool show, int nodeId) {
    HideNodeMenu();
    const Controls pop = ui().In("BreakInfoCanvas");
    pop.SetVisible("", show);
    _showShade(show);
    m_breakNode = nodeId;
    if (!show) return;
    const Player& me = Me();
    if (const HoldSimInfo* node = me.GetHoldSimInfo(nodeId)) {
        // Computed in signed 64 bits, so a time already past comes out negative and is shown as
        // zero: opening at 1000 with the server at 1060 gives -60, then 0.
        const int64_t left = static_cast<int64_t>(node->openTime) - me.GetServerTimeLong();
        pop.SetText("CanvasMain.TimeLabel", Format(GetTextInfo(kBreakTime), FormateTime(std::max<int64_t>(left, 0))));
        if (const T_FortifiedConfig* config = StaticDB::Instance()->GetFortifiedConfig())
            pop.SetText("CanvasMain.TipLabel",
                        Format(GetTextInfo(kBreakTip), FormateTime(config->broken), me.GetJvdianBrokenTimes()));
    }
}

void FortifiedWarMapFrame::_onBreakOkBtnClicked() {
    PlayClick();
    // The request goes out only while attempts remain; the canvas closes either way.
    if (Me().GetJvdianBrokenTimes() > 0) RequestBrokenHold(m_breakNode);
    _setBreadCityInfoCanvasVisible(false, m_breakNode);
}

// Serves the shade and the closing buttons alike. It hides the whole list, so it need not know
// which canvas is open, and forgets the gather node that belonged to the message.
void FortifiedWarMapFrame::_closePopCanvas() {
    const Controls view = ui();
    for (const char* pop : kPops) view.SetVisible(pop, false);
    _showShade(false);
    m_gatherNode = -1;
}
