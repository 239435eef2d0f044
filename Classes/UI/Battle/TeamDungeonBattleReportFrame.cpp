/*
 * Shows the result of a co-operative battle and lets the player open one of four reward boxes.
 * Both public entry points reduce their message to a kind, a won flag and the reward rows, and
 * _show stores these and starts the effect and the music. A tap or the end of the countdown leads
 * to _pick, which opens the player's own reward, asks the server for it and spreads the other
 * members' rows over the boxes still closed. Closing the frame makes the same request, and
 * m_rewardRequested keeps the two paths from sending it twice in one showing.
 */
#include "UI/Battle/TeamDungeonBattleReportFrame.h"

#include <cstdlib>

#include "App/AudioManager.h"
#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/TimeUtil.h"
#include "Battle/Presentation/GameAIManager.h"
#include "Model/CItemMgr.h"
#include "Model/Player.h"
#include "Net/Messages/TeamDefend.h"
#include "Net/NetCenter/TeamDefend.h"
#include "Net/NetCenter/TeamDungeon.h"
#include "Scene/Effects/UIEffectPlayer.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/TeamDefendFrame.h"
#include "UI/Battle/TeamDungeonFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/FrameManager.h"
#include "UIKit/PopIn.h"

namespace {

constexpr TextId kExit{67};
constexpr int kWonEffect = 71, kLostEffect = 57, kOpenEffect = 13;
constexpr SoundId kMusicWon = 801, kMusicLost = 802;

// Indexes count from 0 and control names from 1: box 0 is CanvasItem_1 and box 3 is CanvasItem_4.
std::string BoxPath(int box) {
    return Format("RewardCanvas.CanvasItem_%d", box + 1);
}

}  // namespace

TeamDungeonBattleReportFrame* TeamDungeonBattleReportFrame::m_pThis = nullptr;

TeamDungeonBattleReportFrame* TeamDungeonBattleReportFrame::Instance() {
    return GlobalFrame(m_pThis);
}

TeamDungeonBattleReportFrame::TeamDungeonBattleReportFrame()
    : BaseFrame("TeamDungeonBattleReport.xml", {.centered = true, .mutex = true}) {}

void TeamDungeonBattleReportFrame::_initUI() {
    BaseFrame::_initUI();
    const Controls view = ui();
    for (int box = 0; box < kBoxes; ++box) {
        // _boxClick reads the box index, 0 to 3, back from this tag.
        view.SetTag(BoxPath(box), box);
        view.OnClick(BoxPath(box), this, &TeamDungeonBattleReportFrame::_boxClick, box);
    }
    view.OnClick("ExitBtn", this, &TeamDungeonBattleReportFrame::_exitClick);
    view.SetTextId("ExitBtn.Label", kExit);
    // The battle's own controls stay behind, dimmed, and take no taps while the result shows.
    SpreadShade(view.Find("ShadeBg"), *GetFrame());
}

// Puts the boxes back to their closed state. Clearing m_picks and m_rewardRequested together
// allows one pick and one reward request for the new showing.
void TeamDungeonBattleReportFrame::_initData() {
    m_rewards.clear();
    m_rewardRequested = false;
    m_picks = 0;
    m_countDown = kPickSeconds;
    const Controls view = ui();
    view.SetText("LabelTime", FormateSeconds(m_countDown));
    for (int box = 0; box < kBoxes; ++box) {
        const Controls one = view.In(BoxPath(box));
        // _openBox turns touch off on a box it opens, so it has to be turned on again here.
        if (one.Root()) one.Root()->SetTouchEnable(true);
        one.SetVisible("BoxCanvas", true);
        one.SetVisible("RewardCanvas", false);
        one.SetText("LabelName", "");
        if (auto* item = one.Find<D_ItemCanvas>("RewardCanvas.CanvasItem")) item->SetInvisible();
        one.SetText("RewardCanvas.LabelNum", "");
    }
}

void TeamDungeonBattleReportFrame::Show(const MSG_RESP_ROOM_DUNGEON_RESULT& msg) {
    _show(kTeamDungeon, msg.won != 0, Received(msg, msg.rows, msg.count));
}

void TeamDungeonBattleReportFrame::ShowRespTeamDefendResult(const MSG_RESP_TEAM_DEFEND_RESULT& msg) {
    _show(kTeamDefend, msg.won != 0, Received(msg, msg.rows, msg.count));
}

// The rows are stored after Show, since _initData empties m_rewards. The kind is set first, as
// _sendRequestReward and _exitClick choose by it.
void TeamDungeonBattleReportFrame::_show(Kind kind, bool won, std::span<const CoopRewardRow> rows) {
    m_kind = kind;
    // The battle is over once its result shows: its clock stops behind the result rather than counting on.
    if (g_pBattleFrame) g_pBattleFrame->SetStatus(E_BattleStatus::Ended);
    BaseFrame::Show();
    // Only the rows that arrived, and at most four of them.
    m_rewards.assign(rows.begin(), rows.begin() + std::min<size_t>(rows.size(), kBoxes));
    D_Control* canvas = ui().Find("RewardCanvas");
    // The returned key is kept so that Close can stop the effect.
    m_effects.push_back(UIEffectPlayer::GetInstance()->PlayEffect(won ? kWonEffect : kLostEffect, canvas));
    _showRewardBox(won);
    AudioManager::Instance()->PlayBackground(won ? kMusicWon : kMusicLost, false);
}

void TeamDungeonBattleReportFrame::_showRewardBox(bool shown) {
    const Controls view = ui();
    for (int box = 0; box < kBoxes; ++box) view.SetVisible(BoxPath(box), shown);
    view.SetVisible("LabelTime", shown);
}

// The step is rounded to whole seconds, so this expects a call about once a second: 1.0 takes one
// off, while 0.4 takes nothing. From 5, five such calls give 4, 3, 2, 1 and then a random box is
// opened.
void TeamDungeonBattleReportFrame::Update(float seconds) {
    if (!IsShow() || m_countDown <= 0) return;
    const int left = m_countDown - static_cast<int>(seconds + 0.5f);
    if (left < 1) {
        m_countDown = 0;
        _pick(static_cast<int>(lrand48() % kBoxes));
    } else {
        m_countDown = left;
    }
    ui().SetText("LabelTime", FormateSeconds(m_countDown));
}

void TeamDungeonBattleReportFrame::_boxClick(D_Control* sender) {
    PlayClick();
    if (sender) _pick(sender->getTag());
}

// Item 0, or an id without a record, still opens the box and shows the member's name, but no icon
// or count.
void TeamDungeonBattleReportFrame::_openBox(int box, const std::string& name, uint32_t itemId, int count) {
    const Controls one = ui().In(BoxPath(box));
    one.SetVisible("BoxCanvas", false);
    one.SetVisible("RewardCanvas", true);
    m_effects.push_back(UIEffectPlayer::GetInstance()->PlayEffect(kOpenEffect, one.Root()));
    one.SetText("LabelName", name);
    if (one.Root()) one.Root()->SetTouchEnable(false);
    if (itemId != 0 && CItemMgr::GetItemDBInfo(static_cast<uint16_t>(itemId))) {
        if (auto* item = one.Find<D_ItemCanvas>("RewardCanvas.CanvasItem"))
            item->SetItem(static_cast<uint16_t>(itemId), D_ItemCanvas::kIcon | D_ItemCanvas::kFrame);
        one.SetText("RewardCanvas.LabelNum", Format("%d", count));
    }
}

// The first pick is final: m_picks turns away later taps and the countdown alike. A player without
// a row gets item 0, so the box opens empty.
void TeamDungeonBattleReportFrame::_pick(int box) {
    if (m_picks > 0 || box < 0 || box >= kBoxes) return;
    const int64_t own = GetMainPlayer()->GetUserId();
    const auto mine = std::ranges::find(m_rewards, own, &CoopRewardRow::userId);
    _openBox(box, GetMainPlayer()->GetName(), mine != m_rewards.end() ? mine->itemId : 0,
             mine != m_rewards.end() ? mine->count : 0);
    ui().SetVisible("LabelTime", false);
    m_picks = 1;
    m_countDown = 0;
    _sendRequestReward();
    // Rows with user id 0 belong to no member and are passed over.
    std::vector<const CoopRewardRow*> others;
    for (const CoopRewardRow& row : m_rewards)
        if (row.userId != 0 && row.userId != own) others.push_back(&row);
    std::vector<int> closed;
    // A random start followed by four steps modulo 4 visits each box once: a start of 6 gives 2,
    // 3, 0, 1.
    const long start = lrand48() % 10;
    for (int step = 0; step < kBoxes; ++step) {
        const int candidate = static_cast<int>((start + step) % kBoxes);
        // The picked box has already lost its lid in _openBox, so this test leaves it out.
        if (D_Control* lid = ui().Find(BoxPath(candidate) + ".BoxCanvas"); lid && lid->isVisible()) closed.push_back(candidate);
    }
    for (size_t index = 0; index < others.size() && index < closed.size(); ++index)
        _openBox(closed[index], others[index]->name.str(), others[index]->itemId, others[index]->count);
}

void TeamDungeonBattleReportFrame::_sendRequestReward() {
    if (m_rewardRequested) return;
    m_rewardRequested = true;
    m_kind == kTeamDefend ? RequestTeamDefendReward() : RequestRoomDungeonReward();
}

// A player who leaves without opening a box still has the reward requested here.
void TeamDungeonBattleReportFrame::Close(bool animate) {
    for (const int key : m_effects) UIEffectPlayer::GetInstance()->StopEffect(key);
    m_effects.clear();
    BaseFrame::Close(animate);
    _sendRequestReward();
}

void TeamDungeonBattleReportFrame::_exitClick(D_Control*) {
    PlayClick();
    Close(false);
    // m_kind outlives Close and decides the way back: the dungeon path restores the home state and
    // the player's own city before its frame opens, the defence path first closes a battle frame
    // still on show.
    if (m_kind == kTeamDungeon) {
        GameLogic::Instance()->SetGameState(E_Game_State::Home);
        GameAIManager::Instance()->setCurrHome(GetMainPlayer());
        TeamDungeonFrame::Instance()->Show();
    } else if (m_kind == kTeamDefend) {
        if (IsShown(g_pBattleFrame)) g_pBattleFrame->Close(true);
        TeamDefendFrame::Instance()->Show(nullptr);
    }
}
