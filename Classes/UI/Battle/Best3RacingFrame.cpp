/*
 * Runs a ladder window with three views, of which _changeTab shows one at a time: opponents to
 * fight, a paged ranking with the player's reward, and a table of levels. It draws from the
 * player's stored ladder info, from static tables and from two answers it keeps itself, a ranking
 * page and an opponent's teams. Clicks that need the network send a request and return; the
 * answers come in later through AppendItem, NotifyGetReward and RefreshOpponentLineup, which draw
 * only while the window shows. A fight is not started here: _challenge checks attempts and teams,
 * then passes the opponent's id to Best3TeamFrame.
 */
#include "UI/Battle/Best3RacingFrame.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "App/CmdMgr.h"
#include "App/Format.h"
#include "App/Globals.h"
#include "App/TimeUtil.h"
#include "Data/Records/Competition.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Model/CItemMgr.h"
#include "Model/FunctionHelp.h"
#include "Model/Player.h"
#include "Model/Player/Best3.h"
#include "Net/NetCenter/Best3.h"
#include "Scene/Effects/UIEffectPlayer.h"
#include "UI/Battle/Best3TeamFrame.h"
#include "UI/Shop/ItemShopFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_EditBox.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

namespace act = engine::actions;

constexpr TextId kTitle{34477};
constexpr TextId kLevelTitle{34481};
constexpr TextId kAttemptsLeft{60313};
constexpr TextId kScoreTitle{34484};
constexpr TextId kShop{34480};
constexpr TextId kRanking{1202};
constexpr TextId kTeams{34288};
constexpr TextId kFight{60315};
constexpr TextId kStanding{34135};
constexpr TextId kClaim{40068};
constexpr TextId kHeroLevel{190};
constexpr TextId kNoAttempt{34310};
constexpr TextId kEmptyTeam{34344};

constexpr int kAttemptBars = 5;
constexpr int kBarFull = 100;
constexpr int kAddAttemptItem = 92;
constexpr int kUnknownFace = 441;
// The page count, the rows of the last page and the rank numbers are all worked out from this
// size, so it has to match the pages that the ranking answer carries.
constexpr int kPageSize = 10;
constexpr int kRankedPages = 100;  // the ranks whose page the ranking opens on
constexpr int kPopupSlots = 5;
// In seconds, counted down by Update.
constexpr float kRefreshWait = 3;
constexpr int kDaySeconds = 86400;
constexpr int kRewardEffect = 23;
constexpr int kLevelGlow = 33;
constexpr int kLevelSparkle = 38;
constexpr float kLevelButtonScale = 0.56f;
constexpr float kPopSwell = 1.06f;
constexpr int kLanguageWithBitmapNames = 2;
constexpr engine::Color3 kWaiting{255, 127, 0};
constexpr engine::Color3 kLive{255, 255, 255};

constexpr const char* kTop = "CanvasMain.CanvsTop";
constexpr const char* kLeft = "CanvasMain.CanvsTop.CanvasLeft";
constexpr const char* kRight = "CanvasMain.CanvsTop.CanvasRight";
constexpr const char* kEnemies = "CanvasMain.CanvasEnemy.ListBoxEnemy";
constexpr const char* kRefresh = "CanvasMain.RefreshCanvs";
constexpr const char* kSelf = "RankCanvas.SelfInfoCanvs";
constexpr const char* kMembers = "RankCanvas.MemListBox";
constexpr const char* kPages = "RankCanvas.PageCanvs";
constexpr const char* kPopup = "CanvasPop";

const T_Best3_Settings& Best3Settings() {
    return StaticDB::Instance()->GetBest3Settings();
}

const MSG_RESP_BEST3_INFO& Info() {
    return GetMainPlayer()->GetBest3State().info;
}

// The opponents that the record holds, never past its five places.
std::span<const Best3Opponent> Opponents() {
    const MSG_RESP_BEST3_INFO& info = Info();
    return std::span(info.opponents).first(std::min<size_t>(info.opponentCount, std::size(info.opponents)));
}

// Gives an empty string when the table has no record for the level, so callers can pass the result
// on without a check of their own.
std::string LevelIcon(int level) {
    const T_Best3_Level* record = StaticDB::Instance()->GetBest3LvlInfo(static_cast<uint8_t>(level));
    return record ? record->Icon : std::string();
}

// Does its work in one language and only while the label has no bitmap font yet, so calling it
// again on the same label changes nothing.
void UseNameFont(const Controls& view, std::string_view path) {
    if (g_Lang != kLanguageWithBitmapNames) return;
    if (auto* label = view.FindOptional<D_Label>(path); label && label->GetBmpFont().empty())
        label->SetBmpFont("font_1.fnt");
}

void Swell(D_Control* control) {
    if (!control) return;
    // Back to the plain size first, since an earlier swell may have been cut off halfway.
    control->setScale(1);
    control->runAction(act::sequence({act::scaleTo(0.1f, kPopSwell), act::scaleTo(0.1f, 1)}));
}

}  // namespace

Best3RacingFrame* Best3RacingFrame::m_pThis = nullptr;

Best3RacingFrame* Best3RacingFrame::Instance() {
    return GlobalFrame(m_pThis);
}

Best3RacingFrame::Best3RacingFrame() : FormBase("Best3Racing.xml", {.centered = true, .mutex = true}) {}

// A window already on screen reloads its data and keeps the current tab; _doClose has put the tab
// back to the opponents for one that was closed.
void Best3RacingFrame::Show() {
    if (IsShow()) return _initData();
    FormBase::Show();
}

void Best3RacingFrame::_initUI() {
    FormBase::_initUI();
    const Controls view = ui();
    OverShade(view.OnClick(Format("%s.LvlCanvs", kRight), this, &Best3RacingFrame::_levelsClick));
    if (D_Control* ground = view.Find(Format("%s.LvlCanvs.BkImg", kRight))) ground->setScale(kLevelButtonScale);
    OverShade(view.OnClick(Format("%s.AddImage", kLeft), this, &Best3RacingFrame::_addClick));
    OverShade(view.OnClick(Format("%s.Reward", kLeft), this, &Best3RacingFrame::_shopClick));
    OverShade(view.OnClick(Format("%s.Ranklist", kLeft), this, &Best3RacingFrame::_rankingClick));
    OverShade(view.OnClick(Format("%s.Team", kLeft), this, &Best3RacingFrame::_teamClick));
    OverShade(view.OnClick(kRefresh, this, &Best3RacingFrame::_refreshClick));
    OverShade(view.OnClick("BackImg", this, &Best3RacingFrame::_backClick));
    // The four page buttons share one handler, which tells them apart by control name, so the
    // names here and in _pageClick must stay the same.
    for (const char* button : {"FristCanvs", "PreCanvs", "NextCanvs", "LastCanvs"})
        OverShade(view.OnClick(Format("%s.%s", kPages, button), this, &Best3RacingFrame::_pageClick));
    OverShade(view.OnClick(Format("%s.CanvasPage.ImgPageSearch", kPages), this, &Best3RacingFrame::_searchClick));
    if (auto* edit = view.FindOptional<D_EditBox>(Format("%s.CanvasPage.EditPage", kPages))) {
        // Eight digits at most, so the number that _searchClick parses stays far inside the range
        // of std::stoll.
        edit->setInputMaxLength(8);
        edit->SetNumberOnly(true);
    }
    OverShade(view.OnClick(Format("%s.GetCanvas", kSelf), this, &Best3RacingFrame::_claimClick));
    OverShade(view.OnClick("CanvasShade.ShadeBg", this, &Best3RacingFrame::_popupCloseClick));
    OverShade(view.OnClick(Format("%s.CloseImg", kPopup), this, &Best3RacingFrame::_popupCloseClick));
    OverShade(view.OnClick(Format("%s.FightCanvas", kPopup), this, &Best3RacingFrame::_popupFightClick));
    UseNameFont(view, Format("%s.TitleLabel", kPopup));
    NC::AddListener(NC::Cmd::DailyReset, this, &Best3RacingFrame::RespInitdailyData);
}

void Best3RacingFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    const Controls view = ui();
    view.SetTextId(Format("%s.TitleLabel", kRight), kLevelTitle);
    view.SetTextId(Format("%s.LeftTimes", kLeft), kAttemptsLeft);
    view.SetTextId(Format("%s.ScoreTitle", kLeft), kScoreTitle);
    view.SetTextId(Format("%s.Reward.LabelTitle", kLeft), kShop);
    view.SetTextId(Format("%s.Ranklist.LabelTitle", kLeft), kRanking);
    view.SetTextId(Format("%s.Team.LabelTitle", kLeft), kTeams);
    view.SetTextId(Format("%s.FightCanvas.Label", kPopup), kFight);
    view.SetTextId(Format("%s.TipLabel", kSelf), kStanding);
    view.SetTextId(Format("%s.GetCanvas.NameLabel", kSelf), kClaim);
}

void Best3RacingFrame::_initData() {
    // The keys are controls of rows drawn earlier, so they go before anything is drawn anew.
    m_opponentCells.clear();
    m_page = -1;
    m_pageCount = 0;
    // Dropping the held page makes the next visit to the ranking ask for a fresh one, because
    // _changeTab asks when rankedCount is 0. The refresh cooldown is left alone and goes on across
    // a redraw.
    m_ranking = Stamped<MSG_RESP_BEST3_RANKING>();
    ui().FillList(kMembers, 0, [](Controls, int) {});
    _changeTab(m_tab);
}

// ---- The views

void Best3RacingFrame::_changeTab(E_Best3RacingFrameTab tab) {
    // Set before anything is drawn, because Update, which _showRacingInfo calls, looks at m_tab.
    m_tab = tab;
    // An open popup has the opponent list disabled; closing it here enables the list again before
    // another view takes over.
    _closePopup();
    const Controls view = ui();
    view.SetVisible("CanvasMain", tab == E_Best3RacingFrameTab::Opponents);
    view.SetVisible("BackImg", tab != E_Best3RacingFrameTab::Opponents);
    view.SetVisible("RankCanvas", tab == E_Best3RacingFrameTab::Ranking);
    view.SetVisible("CanvasIntro", tab == E_Best3RacingFrameTab::Levels);
    switch (tab) {
        case E_Best3RacingFrameTab::Opponents:
            _showRacingInfo();
            _showOpponents();
            // The wait may still be running from before the tab was left, so the button's state is
            // taken from the cooldown and not simply switched on.
            _setRefreshLive(m_refreshCooldown <= 0);
            break;
        case E_Best3RacingFrameTab::Ranking: {
            _showOwnRank();
            _showRanking();
            // A count of 0 means that no page is held yet. A page already held has just been drawn
            // and is not asked for again.
            if (m_ranking.rankedCount != 0) break;
            // Comes after _showRanking, which hides this label.
            view.SetVisible("RankCanvas.LabelLoading", true);
            const uint32_t rank = Info().rank;
            // Opens on the player's own page when the rank is 1 to 100: rank 37 gives (37 - 1) /
            // 10 = 3, the page with ranks 31 to 40. Rank 0 or 101 opens page 0.
            _askPage(rank >= 1 && rank <= kRankedPages ? (rank - 1) / kPageSize : 0);
            break;
        }
        case E_Best3RacingFrameTab::Levels: _showLevels(); break;
    }
}

void Best3RacingFrame::_showRacingInfo() {
    const Controls view = ui();
    const MSG_RESP_BEST3_INFO& info = Info();
    UpdateAddTimeBtn();
    // Held at 0 so that a used count above the maximum does not show as a negative number.
    const int refreshesLeft = std::max(0, Best3Settings().RefreshNumberMax - info.refreshesUsed);
    view.SetText(Format("%s.CashFreeLabel", kRefresh),
                 Format("%d/%d", refreshesLeft, Best3Settings().RefreshNumberMax));
    view.SetCount(Format("%s.LabelNum", kLeft), info.score);
    view.SetVisible(Format("%s.Ranklist.ImgCircular", kLeft), info.rewardPending > 0);
    view.SetImage(Format("%s.LvlCanvs.LvlImg", kRight),
                  LevelIcon(StaticDB::Instance()->GetBest3Level(std::max(0, info.score))));
    // The old effect is stopped and its handle set to -1 before a new one may start, so redrawing
    // does not pile effects on the button. _showOwnRank uses the same handle for its claim button.
    UIEffectPlayer::GetInstance()->StopEffect(std::exchange(m_rewardEffect, -1));
    if (info.rewardPending > 0)
        m_rewardEffect =
            UIEffectPlayer::GetInstance()->PlayEffect(kRewardEffect, view.Find(Format("%s.Ranklist", kLeft)));
    // Draws the remaining time at once and does not wait for the next tick; a step of 0 leaves the
    // cooldown as it is.
    Update(0);
}

void Best3RacingFrame::UpdateAddTimeBtn() {
    const Controls view = ui();
    // Public, so it may be called when there is no view to draw on.
    if (!view) return;
    const int used = Info().attemptsUsed;
    const int left = Best3Settings().BattleNumberMax - used;
    for (int bar = 1; bar <= kAttemptBars; ++bar) {
        // With 3 attempts left, bars 1 to 3 are full and bars 4 and 5 are empty.
        view.SetProgress(Format("%s.CountCanvs.CountProgress%d", kLeft, bar), bar <= left ? kBarFull : 0, kBarFull);
        view.SetVisible(Format("%s.CountCanvs.LightSwordImg%d", kLeft, bar), false);
    }
    // The add button needs two things: an attempt already used, so that there is something to give
    // back, and an item that can be used now.
    const bool canAdd = used > 0 && CItemMgr::Instance()->CanUseItem(kAddAttemptItem) != 0;
    view.SetVisible(Format("%s.AddImage", kLeft), canAdd);
    // A prompt for the item may still be open from when the button could be used, so it is closed
    // together with the button.
    if (!canAdd) CItemMgr::Instance()->CloseUseItemAlertFrame(kAddAttemptItem);
}

// Fills the list and records which user each control stands for. The cell and the face on it are
// both entered, so either click handler finds the opponent from the control it is given.
void Best3RacingFrame::_showOpponents() {
    m_opponentCells.clear();
    ui().FillList(kEnemies, Opponents(), [&](Controls row, const Best3Opponent& opponent) {
        D_Control* cell = row.Find("CanvasItem");
        m_opponentCells[cell] = opponent.userId;
        OverShade(row.OnClick("CanvasItem", this, &Best3RacingFrame::_opponentClick));
        if (D_Control* face = row.OnClick("CanvasItem.HeroHead", this, &Best3RacingFrame::_opponentFaceClick)) {
            m_opponentCells[face] = opponent.userId;
            // The face lies within a cell that takes taps too, so it gets a priority of its own,
            // one below that of buttons.
            face->SetEvtPriority(TouchPriority::kButton - 1);
        }
        // A face id of 0 is replaced with the unknown face.
        if (auto* head = row.FindOptional<D_HeroHeadItem>("CanvasItem.HeroHead"))
            head->SetHeroId(opponent.faceHeroId != 0 ? opponent.faceHeroId : kUnknownFace);
        row.SetVisible("CanvasItem.ImageSelected_1", false);
        row.SetNumber("CanvasItem.LabelRank", opponent.rank);
        row.SetText("CanvasItem.LabelName", opponent.name.str());
        UseNameFont(row, "CanvasItem.LabelName");
    });
}

// Draws nothing on the other tabs; going back to the opponents fills the list from the stored info
// anyway.
void Best3RacingFrame::RefreshOpponent() {
    if (IsShown(m_pThis) && m_tab == E_Best3RacingFrameTab::Opponents) _showOpponents();
}

// Switches the refresh button between ready, with a label such as "3/5" for refreshes left, and
// waiting, with the seconds still to go. Whoever passes false must have set m_refreshCooldown
// first, as the label is made from it.
void Best3RacingFrame::_setRefreshLive(bool live) {
    const Controls view = ui();
    D_Control* button = view.Find(kRefresh);
    if (!button) return;
    button->SetTouchEnable(live);
    view.SetGray(Format("%s.BtnImg", kRefresh), !live);
    const std::string label = Format("%s.CashFreeLabel", kRefresh);
    if (live) {
        m_refreshCooldown = 0;
        const int left = std::max(0, Best3Settings().RefreshNumberMax - Info().refreshesUsed);
        view.SetText(label, Format("%d/%d", left, Best3Settings().RefreshNumberMax));
        view.SetColor(label, kLive);
    } else {
        // Rounded up, so 2.4 shows as 3 and the label does not reach 0 while the button is still
        // waiting.
        view.SetText(label, Format("%d", static_cast<int>(std::ceil(m_refreshCooldown))));
        view.SetColor(label, kWaiting);
    }
}

void Best3RacingFrame::Update(float dt) {
    // Nothing moves while the window is closed, the refresh cooldown included.
    if (!IsShown(m_pThis)) return;
    const Controls view = ui();
    if (m_tab == E_Best3RacingFrameTab::Opponents) {
        const auto left = static_cast<int64_t>(GetMainPlayer()->GetBest3State().secondsLeft);
        // From one day upwards the time is formatted to the minute, below that to the second:
        // 90000 seconds use the first form, 86399 the second.
        view.SetText(Format("%s.TimeLabel", kRight),
                     FormateTime(left, left >= kDaySeconds ? E_FormateTimeType::Minute : E_FormateTimeType::Second));
        // An empty list means that the effects on the level button are not playing. They are
        // started here once and go on until _stopEffects empties the list; the sparkle is added
        // from level 2 upwards.
        if (m_rankEffects.empty()) {
            UIEffectPlayer& effects = *UIEffectPlayer::GetInstance();
            m_rankEffects.push_back(effects.PlayEffect(kLevelGlow, view.Find(Format("%s.LvlCanvs.BkImg", kRight))));
            if (StaticDB::Instance()->GetBest3Level(std::max(0, Info().score)) > 1)
                m_rankEffects.push_back(
                    effects.PlayEffect(kLevelSparkle, view.Find(Format("%s.LvlCanvs.LvlImg", kRight))));
        }
    }
    // Stands outside the tab check, so the wait also runs down while the ranking or the levels are
    // shown. With a step of 1 the label goes 3, 2, 1 and the button is then ready.
    if (m_refreshCooldown > 0) {
        m_refreshCooldown -= dt;
        m_refreshCooldown <= 0 ? _setRefreshLive(true) : _setRefreshLive(false);
    }
}

// ---- The opponents

void Best3RacingFrame::_challenge(int64_t opponentId) {
    // Both checks come before the window changes, so a refused challenge leaves the player on the
    // ladder with a toast. One empty team is enough to refuse.
    if (GetMainPlayer()->GetBest3BattleNum() >= Best3Settings().BattleNumberMax) return Toast(kNoAttempt);
    if (GetMainPlayer()->GetBest3EmptyLineup() >= 1) return Toast(kEmptyTeam);
    // Passing this as the owner lets the team window bring the ladder back when it is closed.
    Best3TeamFrame::Instance()->Show(E_Best3TeamFrameTab::AttackOrder, this, opponentId);
}

void Best3RacingFrame::_opponentClick(D_Control* cell) {
    // Letting go after scrolling the list is not a tap on a cell.
    if (auto* list = ui().Find<D_ListBox>(kEnemies); list && list->IsDragged()) return;
    PlayClick();
    if (const auto found = m_opponentCells.find(cell); found != m_opponentCells.end()) _challenge(found->second);
}

// The face shows the opponent's teams first.
void Best3RacingFrame::_opponentFaceClick(D_Control* face) {
    if (auto* list = ui().Find<D_ListBox>(kEnemies); list && list->IsDragged()) return;
    PlayClick();
    // Only asks; the popup opens when the answer reaches RefreshOpponentLineup.
    if (const auto found = m_opponentCells.find(face); found != m_opponentCells.end())
        RequestBest3OpponentLineup(found->second);
}

void Best3RacingFrame::_refreshClick() {
    PlayClick();
    // A request that was not made starts no wait, and the button stays ready.
    if (!GetMainPlayer()->ReqBest3Refresh()) return;
    m_refreshCooldown = kRefreshWait;
    _setRefreshLive(false);
}

void Best3RacingFrame::_addClick() {
    PlayClick();
    // The same test as in UpdateAddTimeBtn, made again because the attempts or the item may have
    // changed since the button was drawn.
    if (Info().attemptsUsed > 0 && CItemMgr::Instance()->CanUseItem(kAddAttemptItem) != 0)
        FunctionHelp::WantToDo(FHELP_TYPE::AlertUseItem, kAddAttemptItem, this);
}

void Best3RacingFrame::_shopClick() {
    PlayClick();
    ItemShopFrame::Instance()->Show(E_ItemShopFrameTab::Best3, this);
}

void Best3RacingFrame::_rankingClick() {
    PlayClick();
    _changeTab(E_Best3RacingFrameTab::Ranking);
}

void Best3RacingFrame::_levelsClick() {
    PlayClick();
    _changeTab(E_Best3RacingFrameTab::Levels);
}

void Best3RacingFrame::_backClick() {
    PlayClick();
    _changeTab(E_Best3RacingFrameTab::Opponents);
}

void Best3RacingFrame::_teamClick() {
    PlayClick();
    // The opponent is 0 because the teams are being edited here and nobody is being attacked.
    Best3TeamFrame::Instance()->Show(E_Best3TeamFrameTab::Lineup, this, 0);
}

// ---- The ranking

void Best3RacingFrame::_showOwnRank() {
    // Draws the player's own row in one of two states. With a reward pending it shows the claim
    // button and the amount waiting; otherwise it shows the standing text and the credit that the
    // present rank would bring, or 0 when the score is 0.
    const Controls self = ui().In(kSelf);
    const MSG_RESP_BEST3_INFO& info = Info();
    const bool waiting = info.rewardPending > 0;
    self.SetImage("LvlImg", LevelIcon(info.rewardLevel));
    self.SetNumber("RankLabel", info.rank);
    self.SetCount("NumCanvas.NumLabel", m_ranking.ownScore);
    self.SetVisible("TipLabel", !waiting);
    self.SetVisible("GetCanvas", waiting);
    self.SetEnabled("GetCanvas", waiting);
    // The effect may still be playing on the ranking button of the main view; it is stopped so
    // that the one handle can serve the claim button.
    UIEffectPlayer::GetInstance()->StopEffect(std::exchange(m_rewardEffect, -1));
    if (waiting) {
        self.SetCount("CashCanvas.NumLabel", info.rewardPending);
        m_rewardEffect = UIEffectPlayer::GetInstance()->PlayEffect(kRewardEffect, self.Find("GetCanvas"));
    } else {
        const int credit =
            m_ranking.ownScore != 0 ? StaticDB::Instance()->GetBest3CreditReward(info.rewardLevel, info.rank) : 0;
        self.SetCount("CashCanvas.NumLabel", credit);
    }
}

void Best3RacingFrame::_showRanking() {
    const Controls view = ui();
    view.SetVisible("RankCanvas.LabelLoading", false);
    m_page = m_ranking.page;
    // Pages count from 0 inside and from 1 in the field.
    view.SetText(Format("%s.CanvasPage.EditPage", kPages), Format("%d", static_cast<int>(m_page) + 1));
    const auto ranked = static_cast<int64_t>(m_ranking.rankedCount);
    // Without ranked players the list is emptied, and a page count of 0 leaves the Next and Last
    // buttons and the search without effect.
    if (ranked == 0) {
        m_pageCount = 0;
        view.FillList(kMembers, 0, [](Controls, int) {});
        return;
    }
    // Rounds up: 43 ranked players need (43 + 9) / 10 = 5 pages.
    m_pageCount = static_cast<int>((ranked + kPageSize - 1) / kPageSize);
    // Only a last page that is not full is shorter: with 43 ranked, page 4 has 3 rows, while with
    // 40 the last page, 3, keeps its ten.
    const int rows =
        m_page == m_pageCount - 1 && ranked % kPageSize != 0 ? static_cast<int>(ranked % kPageSize) : kPageSize;
    // Bounded by the entries in the message too, so a larger page size here could not read past
    // them.
    view.FillList(kMembers, std::min<int>(rows, std::size(m_ranking.entries)), [&](Controls row, int index) {
        const Best3RankEntry& entry = m_ranking.entries[index];
        // The rank is not read from the entry but follows from its place: page 4, index 2 is rank
        // 43.
        const auto rank = static_cast<uint32_t>(m_page * kPageSize + index + 1);
        row.SetVisible("ItemCanvs", true);
        row.SetNumber("ItemCanvs.TopLabel", rank);
        row.SetText("ItemCanvs.Name", entry.name.view().empty() ? std::string("???") : entry.name.str());
        UseNameFont(row, "ItemCanvs.Name");
        row.SetCount("ItemCanvs.NumCanvas.NumLabel", entry.score);
        const int credit =
            entry.score != 0 ? StaticDB::Instance()->GetBest3CreditReward(m_ranking.rewardLevel, rank) : 0;
        row.SetCount("ItemCanvs.CashCanvas.NumLabel", credit);
        row.SetVisible("ItemCanvs.ViewCanvs", false);
    });
}

// With no page held there is no page to go to.
void Best3RacingFrame::_askPage(int64_t page) {
    // The Last button and the search pass m_pageCount - 1, which is -1 as long as no page has
    // come.
    if (page < 0) return;
    RequestBest3Ranking(static_cast<uint32_t>(page));
}

void Best3RacingFrame::AppendItem(const MSG_RESP_BEST3_RANKING* msg) {
    if (!msg) return;
    // Kept even when another tab is open, so that the ranking can be drawn from it later without a
    // new request.
    m_ranking = *msg;
    if (!IsShown(m_pThis) || m_tab != E_Best3RacingFrameTab::Ranking) return;
    _showOwnRank();
    _showRanking();
}

void Best3RacingFrame::_pageClick(D_Control* button) {
    PlayClick();
    const std::string& name = button->GetName();
    if (name == "FristCanvs") return _askPage(0);
    // On the first page Pre does nothing, and on the last page Next does nothing.
    if (name == "PreCanvs" && m_page > 0) return _askPage(m_page - 1);
    if (name == "NextCanvs" && m_page + 1 < m_pageCount) return _askPage(m_page + 1);
    if (name == "LastCanvs") return _askPage(m_pageCount - 1);
}

void Best3RacingFrame::_searchClick() {
    PlayClick();
    const std::string typed = ui().GetText(Format("%s.CanvasPage.EditPage", kPages));
    // std::stoll throws on text without a number, so anything but plain digits is turned away
    // first.
    if (typed.empty() || !std::ranges::all_of(typed, [](char c) { return c >= '0' && c <= '9'; })) return;
    const int64_t wanted = std::stoll(typed);
    // Typed pages count from 1, and one past the end goes to the last page: 12 typed with 5 pages
    // gives min(11, 4) = 4. A typed 0 is ignored.
    if (wanted > 0) _askPage(std::min<int64_t>(wanted - 1, m_pageCount - 1));
}

void Best3RacingFrame::_claimClick() {
    PlayClick();
    // Disabled before the request goes out, so a second tap cannot send another. _showOwnRank
    // enables it again if a reward is still pending when it next draws.
    ui().SetEnabled(Format("%s.GetCanvas", kSelf), false);
    RequestBest3Reward();
}

void Best3RacingFrame::NotifyGetReward() {
    if (!IsShown(m_pThis)) return;
    _showOwnRank();
    // _showOwnRank does not touch the mark on the ranking button, so it is hidden here.
    ui().SetVisible(Format("%s.Ranklist.ImgCircular", kLeft), false);
}

// ---- The levels

void Best3RacingFrame::_showLevels() {
    const auto& levels = StaticDB::Instance()->GetBest3Levels();
    auto* list = ui().Find<D_ListBox>("CanvasIntro.ListBoxLevel");
    // The rows come from static data, so they are built on the first visit and kept.
    if (!list || list->Count() > 0) return;
    int start = 1;
    std::vector<const T_Best3_Level*> rows;
    for (const auto& level : std::views::values(levels)) rows.push_back(&level);
    ui().FillList("CanvasIntro.ListBoxLevel", rows, [&](Controls row, const T_Best3_Level* level) {
        row.SetImage("CanvasRankItem.ImgNobility", level->Icon);
        // Shows the score at which a level begins: 1 for the first row, then the MaxScore of the
        // row before. With maxima of 100 and 250 the first three rows show 1, 100 and 250, so the
        // rows must be filled in order.
        row.SetCount("CanvasRankItem.ScoreCanvas.LabelNum", start);
        start = level->MaxScore;
        row.SetText("CanvasRankItem.MoneyCanvas.LabelNum", Format("%d%%", level->Addition));
        int least = 0, most = 0;
        for (const T_Best3_Reward& reward : level->Rewards) {
            // Rewards without credit do not count towards the lower end: credits of 0, 50 and 20
            // give 20~50.
            if (reward.Credit != 0 && (least == 0 || reward.Credit < least)) least = reward.Credit;
            most = std::max(most, reward.Credit);
        }
        row.SetText("CanvasRankItem.CashCanvas.LabelNum",
                    IsArial() ? Format("%d~%d", most, least) : Format("%d~%d", least, most));
    });
}

// ---- The opponent's teams

void Best3RacingFrame::RefreshOpponentLineup(const MSG_RESP_BEST3_OPPONENT_LINEUP* msg) {
    // An answer can come after the player has moved on, so it is dropped unless the opponents are
    // on screen and the message really carries teams.
    if (!msg || !IsShown(m_pThis) || m_tab != E_Best3RacingFrameTab::Opponents ||
        msg->result != MSG_RESP_BEST3_OPPONENT_LINEUP::kLineupFollows)
        return;
    m_lineup = *msg;
    // Works as a switch: an answer that comes while the popup is open closes it.
    m_popupShown ? _closePopup() : _openPopup();
}

void Best3RacingFrame::_openPopup() {
    const Controls view = ui();
    m_popupShown = true;
    // Keeps taps from reaching the cells behind the popup until _closePopup enables the list
    // again.
    view.SetEnabled(kEnemies, false);
    view.SetVisible("CanvasShade", true);
    view.SetVisible(kPopup, true);
    Swell(view.Find(kPopup));
    for (int team = 0; team < Best3TeamFrame::kTeams; ++team) {
        const Best3LineupTeam& block = m_lineup.lineup.teams[team];
        // The count comes from the message and is held to the five slots that the popup has.
        const int shown = std::min<int>(block.count, kPopupSlots);
        for (int slot = 0; slot < kPopupSlots; ++slot) {
            // The layout calls the very first slot "CanvasItem"; the others carry team and slot,
            // as in "Item0_1" or "Item2_4".
            const Controls item =
                view.In(Format("%s.CanvasMain.%s", kPopup,
                               team == 0 && slot == 0 ? "CanvasItem" : Format("Item%d_%d", team, slot).c_str()));
            const bool used = slot < shown;
            item.SetVisible("HeroHead", used);
            item.SetVisible("LabelLv", used);
            item.SetVisible("EmptyBkImg", !used);
            if (!used) continue;
            const Best3LineupHero& hero = block.heroes[slot];
            if (auto* head = item.FindOptional<D_HeroHeadItem>("HeroHead"))
                head->SetHeroId(hero.baseId != 0 ? hero.baseId : kUnknownFace);
            // A negative exp would turn into a huge value when made unsigned, so it counts as 0.
            item.SetText("LabelLv", Format(GetTextInfo(kHeroLevel),
                                           StaticDB::Instance()->GetHeroLevel(
                                               hero.baseId, static_cast<uint32_t>(std::max(0, hero.exp)))));
        }
    }
    const auto opponents = Opponents();
    // The lineup is matched to the list by user id for the name. If the list no longer holds that
    // opponent, the title keeps its former text.
    const auto named = std::ranges::find(opponents, m_lineup.opponentId, UserIdOf);
    if (named != opponents.end()) view.SetText(Format("%s.TitleLabel", kPopup), named->name.str());
}

// Also called by _changeTab when no popup is open, so it has to do no harm then.
void Best3RacingFrame::_closePopup() {
    const Controls view = ui();
    m_popupShown = false;
    view.SetVisible("CanvasShade", false);
    view.SetVisible(kPopup, false);
    view.SetEnabled(kEnemies, true);
}

void Best3RacingFrame::_popupCloseClick() {
    PlayClick();
    _closePopup();
}

void Best3RacingFrame::_popupFightClick() {
    PlayClick();
    _closePopup();
    // m_lineup outlives the popup, so the opponent's id can still be read after closing.
    _challenge(m_lineup.opponentId);
}

// ---- Closing

bool Best3RacingFrame::onBackMenuClick() {
    if (!IsShow()) return FormBase::onBackMenuClick();
    // From the ranking or the levels the back key leads to the opponents first, and true tells the
    // caller that the key has been used.
    if (m_tab != E_Best3RacingFrameTab::Opponents) {
        _backClick();
        return true;
    }
    return FormBase::onBackMenuClick();
}

void Best3RacingFrame::_stopEffects() {
    UIEffectPlayer::GetInstance()->StopEffect(std::exchange(m_rewardEffect, -1));
    // The exchange leaves the list empty, which is the sign for Update to start the effects again
    // when the window is next shown.
    for (const int effect : std::exchange(m_rankEffects, {})) UIEffectPlayer::GetInstance()->StopEffect(effect);
}

void Best3RacingFrame::_doClose() {
    _stopEffects();
    // The next opening then starts with the opponents, since _initData shows whatever tab is set
    // here.
    m_tab = E_Best3RacingFrameTab::Opponents;
    FormBase::_doClose();
}

void Best3RacingFrame::RespInitdailyData() {
    if (IsShown(m_pThis)) Close(false);
}
