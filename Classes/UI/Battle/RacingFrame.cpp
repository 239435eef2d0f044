/*
 * Shows the last ladder answer as rows of opponents, past fights and two running clocks, and turns
 * taps on them into fights, replays, refreshes or line-up edits. Show(msg) is the entry: it draws
 * the answer, keeps a copy in m_answer and starts the clocks that Update(dt) counts down. Filling
 * the lists records in two maps which control stands for which opponent or report, and the tap
 * handlers look their control up there. A fight needs both m_selectedId and a non-empty attack
 * line-up from RacingSetting. While the arena's tutorial runs, GuidedLadder() puts invented
 * opponents in place of the real ones, for the rows and for GetRacingEnemyInfo() alike.
 */
#include "UI/Battle/RacingFrame.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

#include "App/Format.h"
#include "App/Settings.h"
#include "App/TextUtil.h"
#include "App/TimeUtil.h"
#include "Battle/Replay/VideoFileManager.h"
#include "Battle/Simulation/SceneArenaRoad.h"
#include "Data/StaticDB.h"
#include "Data/Text.h"
#include "Guide/StepManager.h"
#include "Model/CItemMgr.h"
#include "Model/FunctionHelp.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Racing.h"
#include "Net/Messages/Racing.h"
#include "Net/Messages/Role.h"
#include "UI/Battle/ArenaFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/Battle/RacingSetting.h"
#include "UI/City/GameFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/FrameManager.h"
#include "UIKit/Isolated.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/Prices.h"

namespace {

constexpr TextId kTitle{102510};
constexpr TextId kPerHour{135015};  // the honour that the rank pays, as the rankings show it
constexpr TextId kAttack{102511};
constexpr TextId kLineUp{102512};
constexpr TextId kNoFightsYet{102560};
constexpr TextId kNoOpponents{102561};
constexpr TextId kAttemptsTag{102513};
constexpr TextId kRestoreTag{102514};
constexpr TextId kAttemptsFull{34018};
constexpr TextId kWonPlaces{102515};
constexpr TextId kAttackedHeld{102516};
constexpr TextId kLostPlaces{102517};
constexpr TextId kDefendedHeld{102518};
constexpr TextId kNoLineUp{102519};
constexpr TextId kNoAttempts{60319};
constexpr TextId kReplayFailed{34132};
constexpr TextId kFree{102548};
constexpr TextId kRefreshClosed{102549};
constexpr int kRefreshFromRank = 100;  // opponents are sold only below this rank
// GuidedLadder() walks the names and kGuideHeroes with one index and takes its count from
// kGuideHeroes, so an entry added to or removed from one array must be matched in the other.
constexpr TextId kGuideNames[] = {TextId{102521}, TextId{102522}, TextId{102523}, TextId{102524}, TextId{102525}};
constexpr int kGuideHeroes[] = {311, 482, 491, 213, 243};
constexpr int kGuideCell = 1;
// The add button is offered only while this item can be used, and a tap on it proposes using the
// same item.
constexpr int kAttemptItem = 49;
constexpr uint32_t kInterludeBackDelay = 6;
constexpr size_t kLongestName = 31;

// Control paths are looked up by text in the form's layout, so their odd spellings must match the
// layout letter for letter.
constexpr const char* kRight = "CanvasMain.CanvsTop.CanvasRight";
constexpr TextId kHonourTag{23};
constexpr TextId kRankTag{102500};
constexpr TextId kNextHonourTag{173854};
constexpr const char* kTime = "CanvasMain.CanvsTop.CanvasTime";
constexpr const char* kReports = "CanvasMain.CanvsTop.CanvasReport.ListBoxReport";
constexpr const char* kEnemies = "CanvasMain.CanvasEnemy.ListBoxEnemy";
constexpr const char* kAttackButton = "CanvasMain.CanvsTop.CanvasRight.CanvasHero";
constexpr const char* kRefresh = "CanvasMain.RefreshCanvs";

int FreeRefreshes() {
    return GetMainPlayer()->GetRacingState().freeRefreshes;
}

// Show() and GetRacingEnemyInfo() both ask this, so that the rows on screen and the opponent
// handed to the fight come from the same ladder.
bool ArenaGuideRunning() {
    return StepManager::Instance()->GetCurGuideSub() == GuideSub_Racing;
}

// The battle power of a sparring partner's one hero, at the level it fights at, as the HUD counts a hero's.
int SparringPower(int heroId, int level) {
    // The hero is a local object that lives only for this sum, so the player's own heroes are not
    // touched.
    Hero hero;
    hero.SetBaseID(static_cast<uint16_t>(heroId));
    hero.SetLvl(level);
    hero.SetSkillLvl(1);
    return hero.GetPower();
}

// The five sparring partners of the arena's tutorial, one hero each. Each stands in for a lord of the ladder and
// takes that lord's rank, and shows the power of its own hero, like any row: without them the rows read as blanks.
MSG_RESP_RACINGINFO3 GuidedLadder(MSG_RESP_RACINGINFO3 answer) {
    // The parameter is a copy, so the caller's answer stays as the server sent it.
    const auto lords = Received(answer, answer.opponents, answer.opponentCount);
    std::vector<int32_t> ranks;
    // The ranks are copied out before the loop below, which overwrites the very slots they come
    // from.
    for (const RacingOpponentSlot& lord : lords) ranks.push_back(lord.enemy.rank);
    answer.opponentCount = static_cast<uint8_t>(std::size(kGuideHeroes));
    for (int at = 0; at < answer.opponentCount; ++at) {
        RacingEnemyInfo3& enemy = answer.opponents[at].enemy;
        // User ids run from 1 to 5, the place in the array plus one. With lords at ranks 40 and 41
        // only, the five rows get 40, 41, -1, -1, -1, and _fillOpponents() leaves the rank blank
        // for -1.
        enemy = RacingEnemyInfo3{.userId = at + 1,
                                 .battlePower = SparringPower(kGuideHeroes[at], 1),
                                 .rank = at < static_cast<int>(ranks.size()) ? ranks[at] : -1,
                                 .portraitHeroId = static_cast<int16_t>(kGuideHeroes[at]),
                                 .heroCount = 1,
                                 .name = GetTextInfo(kGuideNames[at])};
        enemy.heroes[0] = {
            .baseId = static_cast<uint16_t>(kGuideHeroes[at]), .level = 1, .cell = kGuideCell, .skillLevel = 1};
    }
    return answer;
}

}  // namespace

RacingFrame* g_pRacingFrame = nullptr;

RacingFrame* RacingFrame::Instance() {
    return GlobalFrame(g_pRacingFrame);
}

RacingFrame::RacingFrame() : FormBase("Racing.xml", {.centered = true, .mutex = true}) {}

// ---- Set-up

void RacingFrame::_initUI() {
    FormBase::_initUI();
    const Controls right = ui().In(kRight);
    OverShade(right.OnClick("CanvasHero", this, &RacingFrame::_doBattle));
    OverShade(right.OnClick("CanvasSet", this, &RacingFrame::_setClick));
    OverShade(ui().In(kTime).OnClick("ImgAdd", this, &RacingFrame::_addCountUp));
    OverShade(ui().Find(kReports));
    OverShade(ui().Find(kEnemies));
    OverShade(ui().OnClick(kRefresh, this, &RacingFrame::_refreshClick));
    // Fresh lists of opponents are sold in the regional edition only.
    ui().SetVisible(kRefresh, IsHalvexVersion());
}

void RacingFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    const Controls right = ui().In(kRight);
    right.SetTextId("CanvasHero.LabelTitle", kAttack);
    right.SetTextId("CanvasSet.Label", kLineUp);
    // What each figure of the side counts.
    right.SetTextId("CanvasItem1.TagLabel", kHonourTag);
    right.SetTextId("CanvasItem2.TagLabel", kRankTag);
    right.SetTextId("RewardTimeTag", kNextHonourTag);
    ui().In(kTime).SetTextId("LabelNumTag", kAttemptsTag);
    ui().In(kTime).SetTextId("LabelTimeTag", kRestoreTag);
    if (auto* reports = ui().Find<D_ListBox>(kReports)) reports->SetEmptyText(GetTextInfo(kNoFightsYet));
    if (auto* enemies = ui().Find<D_ListBox>(kEnemies)) enemies->SetEmptyText(GetTextInfo(kNoOpponents));
}

void RacingFrame::_initData() {
    // Empties the opponents' list and drops the choice with it, so the attack button stays dead
    // until a row is tapped.
    ui().FillList(kEnemies, 0, [](Controls, int) {});
    m_selectedId = -1;
    m_selectedItem = nullptr;
    _showAttackButton(false);
    // Loads the stored line-ups even if the settings form was never opened; _doBattle() reads the
    // attack line-up from there.
    RacingSetting::Instance()->InitHeros();
    if (!IsHalvexVersion()) return;
    // With a free refresh left the button shows only the word for free; otherwise it shows the
    // price and its icon.
    const bool free = FreeRefreshes() > 0;
    const Controls refresh = ui().In(kRefresh);
    refresh.SetVisible("CashFreeLabel", free);
    refresh.SetVisible("CashLabel", !free);
    refresh.SetVisible("CashImg", !free);
    if (free)
        refresh.SetTextId("CashFreeLabel", kFree);
    else
        refresh.SetCount("CashLabel", StaticDB::Instance()->GetRacingRefreshCash());
}

void RacingFrame::_showAttackButton(bool enabled) {
    // Touch and grey are switched together, so the button's look tells whether it answers. A
    // second tap on a chosen row reaches _doBattle() without this button, which is why that method
    // makes its own checks.
    if (D_Control* button = ui().Find(kAttackButton)) button->SetTouchEnable(enabled);
    ui().SetGray(std::string(kAttackButton) + ".ImgBkg", !enabled);
}

// ---- The ladder answer

void RacingFrame::Show(const MSG_RESP_RACINGINFO3* msg) {
    // A null answer leaves the frame and the kept answer as they were.
    if (!msg) return;
    // Both maps are keyed by controls of the previous fill. They are cleared before the lists are
    // filled again, so that no tap finds an entry of an old row.
    m_opponentItems.clear();
    m_reportItems.clear();
    m_selectedItem = nullptr;
    FormBase::Show();

    const bool guided = ArenaGuideRunning();
    // Only the opponents' rows use the tutorial's ladder. The figures, the reports and m_answer
    // keep to the real answer.
    const MSG_RESP_RACINGINFO3 shown = guided ? GuidedLadder(*msg) : *msg;
    m_attemptSeconds = static_cast<float>(msg->secondsToAttempt);
    ui().In(kTime).SetNumber("LabelNum", msg->attemptsLeft);
    ui().In(kRight).SetText("CanvasItem1.LabelNum", Format(GetTextInfo(kPerHour), msg->honourPerHour));
    ui().In(kRight).SetNumber("CanvasItem2.LabelNum", msg->rank);
    _fillOpponents(shown);
    _fillReports(*msg);
    // One free refresh is enough, whatever the player's credit. The tutorial keeps the button
    // touchable without either, while its colours still follow what he can pay.
    const bool affordable =
        FreeRefreshes() > 0 || GetMainPlayer()->GetCredit() >= StaticDB::Instance()->GetRacingRefreshCash();
    if (D_Control* refresh = ui().Find(kRefresh)) refresh->SetTouchEnable(affordable || guided);
    ui().In(kRefresh).SetColor("CashLabel", PriceColor(affordable));
    ui().In(kRefresh).SetGray("BtnImg", !affordable);
    SetRacingRewardTime(static_cast<int>(msg->secondsToHonour));
    m_answer = *msg;
    m_hasAnswer = true;
    // Draws the clocks and the add button at once instead of at the next tick. It must follow
    // FormBase::Show(), since Update() does nothing while the frame is hidden.
    Update(0);
}

void RacingFrame::_fillOpponents(const MSG_RESP_RACINGINFO3& msg) {
    const auto opponents = Received(msg, msg.opponents, msg.opponentCount);
    ui().FillList(kEnemies, opponents, [&](Controls row, const RacingOpponentSlot& slot) {
        const RacingEnemyInfo3& enemy = slot.enemy;
        D_Control* item = OverShade(row.OnClick("CanvasItem", this, &RacingFrame::_battleClick));
        if (!item) return;
        // The row's control leads back to the opponent's user id; _battleClick() and BattleGuide()
        // depend on this entry.
        m_opponentItems[item] = enemy.userId;
        if (auto* head = row.Find<D_HeroHeadItem>("CanvasItem.HeroHead")) {
            head->SetHeroId(enemy.portraitHeroId);
            head->SetSelected(false);
        }
        row.SetVisible("CanvasItem.ImageSelected_1", false);
        // A rank of zero or less means none is known, and the label stays empty.
        row.SetText("CanvasItem.LabelRank", enemy.rank > 0 ? Format("%d", enemy.rank) : std::string());
        row.SetText("CanvasItem.LabelName", std::string(CutUtf8(enemy.name.view(), kLongestName)));
        // The opponent's battle power, as the power board and the player's own HUD count it, so that the choice is
        // not blind and one figure means one thing wherever it stands.
        const int power = static_cast<int>(enemy.battlePower);
        row.SetVisible("CanvasItem.PowerCanvas", power > 0);
        row.SetText("CanvasItem.PowerCanvas.LabelPower", FormatCount(power));
    });
}

void RacingFrame::_fillReports(const MSG_RESP_RACINGINFO3& msg) {
    const auto reports = Received(msg, msg.reports, msg.reportCount);
    // The answer lists the oldest fight first, so a reversed copy is shown: reports 7, 8, 9 become
    // rows 9, 8, 7.
    const std::vector<RacingReportInfo> newestFirst(reports.rbegin(), reports.rend());
    const bool replays = (GetMainPlayer()->GetOptionBits() & RoleOption::kArenaReplays) != 0;
    ui().FillList(kReports, newestFirst, [&](Controls row, const RacingReportInfo& report) {
        // Four texts come from two questions, who attacked and whether places changed. An attacker
        // with 5 places changed gets kWonPlaces and the number 5; with 0 he gets kAttackedHeld. A
        // defender with -3 gets kLostPlaces and the number 3, since the sign is dropped and the
        // text itself tells the direction.
        const bool moved = report.placesChanged != 0;
        const TextId kind =
            report.attacker == 1 ? (moved ? kWonPlaces : kAttackedHeld) : (moved ? kLostPlaces : kDefendedHeld);
        // An age of 0 is raised to 1, so a fight of this very second still reads as a span of
        // time.
        const std::string age = FormateTimeSince(std::max<uint32_t>(report.ageSeconds, 1), 0);
        const std::string name = Isolated(report.otherName.view());
        row.SetText("CanvasItem.LabelContent",
                    moved ? Format(GetTextInfo(kind), age, name, std::abs(report.placesChanged))
                          : Format(GetTextInfo(kind), age, name));
        row.SetTag("CanvasItem", static_cast<int>(report.reportId));
        D_Control* play = OverShade(
            row.OnClick("CanvasItem.ImgPlay", this, &RacingFrame::_reportBtnClick, static_cast<int>(report.reportId)));
        // Without replays kept there is nothing to play: the button is not offered at all.
        row.SetVisible("CanvasItem.ImgPlay", replays);
        if (!play) return;
        play->SetTouchEnable(replays);
        // The whole report is copied, not just its id, because ReplayBack() later needs to know
        // who attacked and whether places changed.
        m_reportItems[play] = report;
    });
}

void RacingFrame::GetRacingEnemyInfo(RacingEnemyInfo3& opponent) const {
    // Zero heroes is the answer for "not found": it stands when no ladder has arrived yet or when
    // no slot carries the wanted id.
    opponent.heroCount = 0;
    if (!m_hasAnswer) return;
    const int64_t wanted = GetMainPlayer()->GetRacingState().lastBattle.opponentId;
    // m_answer holds the real lords, whose ids a tutorial fight does not use, so the guided ladder
    // is built again here to make ids 1 to 5 findable.
    const MSG_RESP_RACINGINFO3 kept = ArenaGuideRunning() ? GuidedLadder(m_answer) : m_answer;
    for (const RacingOpponentSlot& slot : Received(kept, kept.opponents, kept.opponentCount)) {
        if (slot.enemy.userId != wanted) continue;
        opponent = slot.enemy;
        return;
    }
}

int RacingFrame::_attemptsLeft() const {
    return GetMainPlayer()->GetRacingNum();
}

// ---- Clocks

void RacingFrame::SetRacingRewardTime(int seconds) {
    // A negative time from the caller counts as zero, so the clock starts at its end rather than
    // below it.
    m_honourSeconds = static_cast<float>(std::max(seconds, 0));
}

void RacingFrame::UpdateRacingNum(const MSG_RESP_ADDRACINGNUM& msg) {
    // The number comes straight from the message. Update(0) then redraws the restore clock and the
    // add button, both of which go by the player's own count of attempts.
    ui().In(kTime).SetNumber("LabelNum", msg.attemptsLeft);
    Update(0);
}

void RacingFrame::Update(float dt) {
    // The clocks stand still while the frame is hidden.
    if (!IsShow()) return;
    // Each clock stops at zero, so a late answer from the server never shows a negative time. The
    // seconds are cut, not rounded: 59.9 is shown as 59.
    m_honourSeconds = std::max(0.0f, m_honourSeconds - dt);
    m_attemptSeconds = std::max(0.0f, m_attemptSeconds - dt);
    const auto honour = static_cast<int64_t>(m_honourSeconds);
    // From a full day upwards the time is written in the Minute format, below that in the Second
    // format.
    ui().In(kRight).SetText(
        "RewardTimeLabel",
        FormateTime(honour, honour >= kSecondsPerDay ? E_FormateTimeType::Minute : E_FormateTimeType::Second));
    // With kMostAttemptsForClock at 4, a fifth attempt counts as full, while 4 attempts still show
    // the running clock.
    const bool full = _attemptsLeft() > kMostAttemptsForClock;
    // Nothing comes next while the attempts are full, so the words stand without their "next in" tag.
    ui().In(kTime).SetVisible("LabelTimeTag", !full);
    if (full) {
        ui().In(kTime).SetTextId("LabelTime", kAttemptsFull);
    } else {
        ui().In(kTime).SetText("LabelTime",
                               FormateTime(static_cast<int64_t>(m_attemptSeconds), E_FormateTimeType::Second));
    }
    _updateAddTimeBtn();
}

void RacingFrame::_updateAddTimeBtn() {
    // The same two conditions are tested again in _addCountUp(), since the attempts or the items
    // may have changed after the button was last drawn.
    const bool offered =
        _attemptsLeft() <= kMostAttemptsForClock && CItemMgr::Instance()->CanUseItem(kAttemptItem) != 0;
    ui().In(kTime).SetVisible("ImgAdd", offered);
}

// ---- Choosing and attacking

void RacingFrame::_battleClick(D_Control* item) {
    // A touch that the surrounding list does not count as a click must not choose a row.
    if (auto* list = D_ListBox::Around(item); list && !list->IsClicked()) return;
    const auto found = m_opponentItems.find(item);
    if (found == m_opponentItems.end()) return;
    // The id is set before the mark moves, because _changeSelCanvas() goes straight into the fight
    // when the row is already the chosen one.
    m_selectedId = found->second;
    _showAttackButton(true);
    _changeSelCanvas(item);
}

void RacingFrame::_changeSelCanvas(D_Control* item) {
    // The first tap on a row chooses it; a second tap on the same row attacks, as the attack
    // button would.
    if (item == m_selectedItem) return _doBattle();
    // One pass clears the old row and marks the new one. The old row is null for the first choice
    // and is skipped.
    for (D_Control* each : {m_selectedItem, item}) {
        if (!each) continue;
        const bool chosen = each == item;
        if (auto* head = Controls(each).FindOptional<D_HeroHeadItem>("HeroHead")) head->SetSelected(chosen);
        Controls(each).SetVisible("ImageSelected_1", chosen);
    }
    m_selectedItem = item;
}

void RacingFrame::_doBattle() {
    PlayClick();
    // The checks run from choice to attempts to line-up, and the first that fails ends the call. A
    // missing choice is passed over in silence; the other two tell the player why nothing happens.
    if (m_selectedId == -1) return;
    if (_attemptsLeft() <= 0) return Toast(kNoAttempts);
    if (RacingSetting::Instance()->GetAttackHeroes().empty()) return Toast(kNoLineUp);
    GetMainPlayer()->RacingBattle(m_selectedId);
}

void RacingFrame::_addCountUp() {
    PlayClick();
    if (_attemptsLeft() > kMostAttemptsForClock || CItemMgr::Instance()->CanUseItem(kAttemptItem) == 0) return;
    FunctionHelp::WantToDo(FHELP_TYPE::AlertUseItem, kAttemptItem, this);
}

void RacingFrame::_setClick() {
    PlayClick();
    // The closing animation is turned off for this one close, as the settings form takes the
    // frame's place, and turned on again for later closes.
    m_animateClose = false;
    Close(false);
    m_animateClose = true;
    RacingSetting::Instance()->Show();
}

void RacingFrame::_refreshClick() {
    PlayClick();
    // At rank 100 or better the player only gets a message; from 101 on he is asked to confirm.
    // Nothing is spent here, as RefreshEnemy() does the work after the answer.
    if (GetMainPlayer()->GetRacingRank() <= kRefreshFromRank) {
        return Toast(kRefreshClosed, StaticDB::Instance()->GetCloseRacingRefreshRankId());
    }
    const E_AlertType kind = FreeRefreshes() > 0 ? E_AlertType::LadderRefresh : E_AlertType::LadderRefreshForGems;
    AlertFrame::Instance()->Show(kind, {}, this, true, true);
}

void RacingFrame::RefreshEnemy() {
    // The free count is lowered here, 3 to 2 for example, so that the button is right before the
    // server answers. At 0 it is left alone: 0 - 1 cast to uint8_t would become 255 free
    // refreshes.
    if (const int free = FreeRefreshes(); free > 0)
        GetMainPlayer()->SetFreeRacingRefreshes(static_cast<uint8_t>(free - 1));
    GetMainPlayer()->GetRacingInfo();
}

void RacingFrame::_closeClickEvt(D_Control* sender) {
    FormBase::_closeClickEvt(sender);
    _close();
}

void RacingFrame::_close() {
    // The base handler has run before this and may have closed the frame already, hence the
    // question before closing.
    if (IsShow()) Close();
    if (GameFrame::m_pThis) GameFrame::m_pThis->RefreshTipBtn(false);
}

// ---- Replays

void RacingFrame::_reportBtnClick(D_Control* button) {
    const auto found = m_reportItems.find(button);
    if (found == m_reportItems.end()) return;
    PlayClick();
    InterludeFrame::Instance()->PlayStart(kInterludeBackDelay, this);
    // The report outlives the list it was tapped in. GetRacingReportInfo() hands it out, and
    // ReplayBack() reads it when the replay is over or could not be fetched.
    m_report = found->second;
    VideoFileManager::Instance()->RequestDownload(m_report.reportId, VideoFileManager::kFromRanking);
}

void RacingFrame::ReplayBack(int failed) {
    // On failure the interlude begun in _reportBtnClick() has to be ended here and the frame
    // brought back, or the player would be left in front of it.
    if (failed != 0) {
        InterludeFrame::Instance()->PlayEnd();
        ShowFrame(0);
        return Toast(kReplayFailed);
    }
    // A change of places means that the attacker won. Attacker with 4 places changed: true ==
    // true, won. Attacker with 0: lost. Defender with 0: false == false, won, because he held his
    // place. Defender with a change: lost.
    const bool won = (m_report.attacker == 1) == (m_report.placesChanged != 0);
    if (g_pArenaFrame)
        g_pArenaFrame->BattleEnd(SceneArenaRoad::Instance()->GetHonor(won),
                                 won ? MSG_REQUEST_RACINGBATTLEEND::kWon : MSG_REQUEST_RACINGBATTLEEND::kLost,
                                 m_report.attacker == 1);
}

// ---- The tutorial

void RacingFrame::BattleGuide() {
    auto* list = ui().FindOptional<D_ListBox>(kEnemies);
    // The tutorial needs a filled list; without a first row that is known in m_opponentItems
    // nothing is started.
    if (!list || list->Count() == 0) return;
    D_Control* first = Controls(list->Data(0)).FindOptional("CanvasItem");
    const auto found = first ? m_opponentItems.find(first) : m_opponentItems.end();
    if (found == m_opponentItems.end()) return;
    m_selectedId = found->second;
    _showAttackButton(true);
    _changeSelCanvas(first);
    // No request goes out. A granted answer with result 0 is made up here and given to the handler
    // of real answers, so the tutorial's fight takes the same way from there on.
    MSG_RESP_RACINGBATTLE guided =
        Stamped(MSG_RESP_RACINGBATTLE{.result = 0, .reportId = 0, .opponentId = found->second});
    GetMainPlayer()->Server_RespRacingBattle(guided);
}

void RacingFrame::BattleClickGuide(D_Control* item) {
    // Marks the row without making up an answer as BattleGuide() does. If the row is already the
    // marked one, _changeSelCanvas() goes on to _doBattle() and its checks.
    _showAttackButton(true);
    _changeSelCanvas(item);
}
