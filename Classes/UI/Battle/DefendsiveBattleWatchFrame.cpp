/*
 * Drives a run of defence waves as a chain of statuses, moved on by timeouts and by server
 * replies. Showing the frame enters Prepare; its timeout requests the wave, and the status reply
 * then leads to the defeat report or to a pause, with a random prize request before it if a reward
 * follows. After the pause comes the prize, if there is one, and then the next wave or the final
 * report. The wave number lives in the player's siege data, while the tally of winnings builds up
 * here until the report reads it.
 */
#include "UI/Battle/DefendsiveBattleWatchFrame.h"

#include <random>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "Battle/Presentation/GameAIManager.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Data/Records/Dungeon.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Model/ChoosePlayer.h"
#include "Model/Player.h"
#include "Model/Player/Battle.h"
#include "Net/Messages/Instance.h"
#include "Net/NetCenter/Instance.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

// Length of half a turn: the box closes in 0.15 s and the prize opens in another 0.15 s, so the
// swap takes 0.3 s.
constexpr float kFlipSeconds = 0.15f;
constexpr TextId kWaveHeld{31478};
constexpr int kPrizeChoices = 3;
// These values are the keys under which reward replies are added to m_tally, so they must stay
// equal to the kinds the server sends.
enum TallyKind { kTallyMoney = 0, kTallyCrystal = 1, kTallyExperience = 2, kTallyHeroClips = 3 };

// The panel is the parent of both the box and the prize, so hiding it takes both off the screen
// whatever their own flags say.
constexpr const char* kPanel = "CanvasBox";
constexpr const char* kBox = "CanvasBox.CanvasBox";
constexpr const char* kPrize = "CanvasBox.CanvasReward";

}  // namespace

DefendsiveBattleWatchFrame* g_pDefensiveBattleWatchFrame = nullptr;

DefendsiveBattleWatchFrame* DefendsiveBattleWatchFrame::Instance() {
    return GlobalFrame(g_pDefensiveBattleWatchFrame);
}

DefendsiveBattleWatchFrame::DefendsiveBattleWatchFrame()
    : SiegeWatchFrame("DefensiveBattleWatchFrame.xml", E_Game_State::DefensiveBattle) {}

// The frame keeps no copy of the wave number. Whoever changes it must write it to the player's
// siege data and then call UpdateUI to bring the label up to date.
int DefendsiveBattleWatchFrame::_currentBattle() const {
    return GetMainPlayer()->GetSieges().currentBattle;
}

void DefendsiveBattleWatchFrame::_initData() {
    SiegeWatchFrame::_initData();
    // Outside its own game state the frame keeps its tally and status untouched.
    if (!_inOwnState()) return;
    m_continuing = false;
    m_finished = true;
    m_tally.clear();
    m_status = E_DefensiveBattleStatus::NotStarted;
    ui().SetVisible(kPanel, false);
    UpdateUI();
}

void DefendsiveBattleWatchFrame::Show() {
    SiegeWatchFrame::Show();
    TryStartBattle(_currentBattle());
}

void DefendsiveBattleWatchFrame::UpdateUI() {
    ui().SetText("LabelBattleId", GetMainPlayer()->GetDefensiveBattleName(_currentBattle()));
}

// Looks the kind up without inserting it, so a kind that was never won reads as 0.
int DefendsiveBattleWatchFrame::GetTally(int kind) const {
    const auto found = m_tally.find(kind);
    return found == m_tally.end() ? 0 : found->second;
}

bool DefendsiveBattleWatchFrame::_countsKillsIn(E_Game_State state) const {
    // The team defence's battle reports its kills through this HUD as well.
    return state == E_Game_State::DefensiveBattle || state == E_Game_State::TeamDefendBattle;
}

// ---- The waves

void DefendsiveBattleWatchFrame::TryStartBattle(int battleId) {
    m_finished = true;
    ui().SetVisible(kPanel, false);
    ui().SetVisible("LabelBattleBegin", false);
    GetMainPlayer()->GetSieges().currentBattle = static_cast<uint16_t>(battleId);
    UpdateUI();
    _setStatus(E_DefensiveBattleStatus::Prepare);
}

// A timeout in any other status does nothing here. WaitReward, for example, ends when the reward
// reply arrives.
void DefendsiveBattleWatchFrame::_timeUp(E_DefensiveBattleStatus status) {
    switch (status) {
        case E_DefensiveBattleStatus::Prepare: return StartNextBattle();
        case E_DefensiveBattleStatus::Battle: return RequestFinishBattle();
        case E_DefensiveBattleStatus::BattleDelay: return BattleDelayEnd();
        case E_DefensiveBattleStatus::Reward: return ShowRewardDone();
        default: return;
    }
}

// The battle's clock counts from the request, not from the wave's arrival.
void DefendsiveBattleWatchFrame::StartNextBattle() {
    // The status leaves Prepare before the request goes out, so a second call stops here and
    // cannot request the same wave twice.
    if (m_status != E_DefensiveBattleStatus::Prepare) return;
    ui().SetVisible(kPanel, false);
    _setStatus(E_DefensiveBattleStatus::Battle);
    // The last argument is 0 until a wave has been held since _initData, and 1 from then on.
    ResquestInstanceInfo(static_cast<uint16_t>(_currentBattle()), m_continuing ? 1 : 0);
}

void DefendsiveBattleWatchFrame::BattleBegin(int units) {
    // Forgets the previous wave's prize. BattleDelayEnd takes -1 to mean no prize, so without this
    // reset a wave that brings none would show the old one again.
    m_rewardKind = -1;
    m_rewardValue = 0;
    m_remaining = units;
    _announce(GetMainPlayer()->GetDefensiveBattleName(_currentBattle()));
}

void DefendsiveBattleWatchFrame::RespInstanceStatus(const MSG_RESP_INSTANCE_STATUS& msg) {
    // A reply that comes late or twice finds another status and is dropped, so a wave cannot be
    // settled twice. A result that is neither lost nor passed leaves the frame waiting.
    if (m_status != E_DefensiveBattleStatus::WaitingStatus) return;
    if (msg.result == MSG_RESP_INSTANCE_STATUS::kLost)
        BattleFail();
    else if (msg.result == MSG_RESP_INSTANCE_STATUS::kPassed)
        BattleComplete(msg.rewardFollows == 1);
}

void DefendsiveBattleWatchFrame::BattleFail() {
    _setStatus(E_DefensiveBattleStatus::BattleReport);
    _showReport(true);
}

void DefendsiveBattleWatchFrame::BattleComplete(bool rewardFollows) {
    m_continuing = true;
    _sayHeld();
    if (!rewardFollows) return _setStatus(E_DefensiveBattleStatus::BattleDelay);
    _setStatus(E_DefensiveBattleStatus::WaitReward);
    // Seeded once and kept between waves. The remainder gives a choice of 0, 1 or 2, so the player
    // is not asked to pick.
    static std::minstd_rand dice{std::random_device{}()};
    RequestInstanceReward(static_cast<uint8_t>(dice() % kPrizeChoices));
}

// A wave that falls as it arrives, such as the two raiders of the first, is over before its banner has faded: the
// banner says that it was held, whole through the pause after it, so that every wave of the level is seen to come and
// to go. The prize's box or the next wave's preparation takes its place.
void DefendsiveBattleWatchFrame::_sayHeld() {
    D_Control* banner = ui().FindOptional("LabelBattleBegin");
    if (!banner) return;
    // Stops the running animation first, as it would go on changing the scale and opacity that are
    // set below.
    banner->stopAllActions();
    ui().SetText("LabelBattleBegin",
                 Format(GetTextInfo(kWaveHeld), GetMainPlayer()->GetDefensiveBattleName(_currentBattle())));
    banner->setScale(1);
    banner->setOpacity(255);
    banner->setVisible(true);
}

void DefendsiveBattleWatchFrame::_entered(E_DefensiveBattleStatus status) {
    using enum E_DefensiveBattleStatus;
    // BattleDelay and WaitReward are left out on purpose: the banner set by _sayHeld has to stay
    // up through both.
    if (status != Prepare && status != Reward && status != BattleReport) return;
    if (D_Control* banner = ui().FindOptional("LabelBattleBegin")) banner->stopAllActions();
    ui().SetVisible("LabelBattleBegin", false);
}

void DefendsiveBattleWatchFrame::RespInstanceReward(const MSG_RESP_INSTANCE_REWARD& msg) {
    if (m_status != E_DefensiveBattleStatus::WaitReward) return;
    // Only the first part of the reward is shown as the prize, but both are tallied. With 50 and
    // 20 of the same kind, the prize reads +50 and the tally grows by 70. These fields must be set
    // before BattleDelay, whose end reads them.
    m_rewardKind = msg.firstKind;
    m_rewardValue = msg.firstAmount;
    if (msg.firstAmount != 0) m_tally[msg.firstKind] += msg.firstAmount;
    if (msg.secondAmount != 0) m_tally[msg.secondKind] += msg.secondAmount;
    _setStatus(E_DefensiveBattleStatus::BattleDelay);
}

void DefendsiveBattleWatchFrame::BattleDelayEnd() {
    if (m_rewardKind == -1) return TryStartNextBattle();
    ShowReward();
}

// ---- The prize

void DefendsiveBattleWatchFrame::ShowReward() {
    if (m_status != E_DefensiveBattleStatus::BattleDelay) return;
    _setStatus(E_DefensiveBattleStatus::Reward);
    ui().SetVisible(kPanel, true);
    ui().SetVisible(kBox, true);
    ui().SetVisible(kPrize, false);
    const Controls prize = ui().In(kPrize);
    prize.SetText("LabelRewardNum", Format("+%d", Grouped{m_rewardValue}));
    if (const T_DefensiveBattleRewardInfo* record =
            StaticDB::Instance()->GetDefensiveBattleRewardInfo(static_cast<uint16_t>(m_rewardKind))) {
        prize.SetTextId("LabelReward", record->TextId);
        prize.SetImage("RewardImg", record->Image);
    }
    // Starts with the closed box visible and the prize hidden, then turns one into the other.
    _listItemRotationEndEvt(ui().Find(kBox));
}

// The box turns on its edge and the prize turns out of it; and the other way round.
void DefendsiveBattleWatchFrame::_listItemRotationEndEvt(D_Control* node) {
    if (!node) return;
    D_Control* other = nullptr;
    if (node == ui().FindOptional(kBox))
        other = ui().FindOptional(kPrize);
    else if (node == ui().FindOptional(kPrize))
        other = ui().FindOptional(kBox);
    if (!other) return;
    using namespace engine::actions;
    // Drops a turn still under way on this node, so that two sequences do not fight over its
    // scale.
    node->stopAllActions();
    node->runAction(sequence({scaleTo(kFlipSeconds, 0, 1), call([node, other] {
                                  node->setVisible(false);
                                  // The hidden side gets its full width back, ready for the next
                                  // showing. The other side is flattened before it becomes
                                  // visible, or it would flash at full width for a moment.
                                  node->setScaleX(1);
                                  other->setScaleX(0);
                                  other->setVisible(true);
                                  other->runAction(scaleTo(kFlipSeconds, 1, 1));
                              })}));
}

void DefendsiveBattleWatchFrame::ShowRewardDone() {
    if (m_status != E_DefensiveBattleStatus::Reward) return;
    ui().SetVisible(kPanel, false);
    // The last wave of all goes straight to the report. After any other, TryStartNextBattle
    // decides by the level's own end.
    if (_currentBattle() != StaticDB::Instance()->GetDefensiveBattleNum()) return TryStartNextBattle();
    _setStatus(E_DefensiveBattleStatus::BattleReport);
    _showReport(false);
}

void DefendsiveBattleWatchFrame::TryStartNextBattle() {
    m_finished = true;
    const int battle = _currentBattle();
    const T_DefensiveBattleInfo* level =
        StaticDB::Instance()->GetDefensiveBattleInfoByBattleID(static_cast<uint16_t>(battle));
    if (!level) return;
    // EndID is the level's last wave and is itself played: with an EndID of 5, wave 4 leads to 5,
    // and wave 5 leads to the report.
    if (battle < level->EndID) {
        GetMainPlayer()->GetSieges().currentBattle = static_cast<uint16_t>(battle + 1);
        UpdateUI();
        _setStatus(E_DefensiveBattleStatus::Prepare);
        return;
    }
    _setStatus(E_DefensiveBattleStatus::BattleReport);
    _showReport(false);
}

// Passes 1 for a defeat and 0 for a win, with the winnings of all waves since _initData, so a
// defeat still lists what earlier waves brought.
void DefendsiveBattleWatchFrame::_showReport(bool defeat) {
    BattleReportFrame::Instance()->Show(defeat ? 1 : 0, GetTally(kTallyExperience), GetTally(kTallyMoney),
                                        GetTally(kTallyCrystal), GetTally(kTallyHeroClips));
    SceneBattleProcessor::Instance()->EndBattle();
}

// ---- Leaving

void DefendsiveBattleWatchFrame::EndBattle(bool finish) {
    if (finish)
        RequestFinishBattle();
    else
        ReturnHome();
}

void DefendsiveBattleWatchFrame::ReturnHome() {
    // Does nothing once the game is in another state, so a late call cannot pull the player out of
    // a different screen.
    if (!_inOwnState()) return;
    GameLogic::Instance()->SetGameState(E_Game_State::Home);
    GameAIManager::Instance()->setCurrHome(GetMainPlayer());
    GetChoosePlayer()->ResetAll();
    GetMainPlayer()->ReflashHeroTower();
}
