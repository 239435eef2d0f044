/*
 * Runs the screen of one hero trial as a state machine over m_status, from the preparation to the
 * result and the way home. Timers move it on through _timeUp and server replies through the Resp
 * methods; several steps first check for the status they expect, so a late or repeated call
 * changes nothing. A passed trial goes through Prepare, Battle, WaitingStatus, WaitReward,
 * BattleDelay, Reward and BattleReport, while a failed one goes from WaitingStatus straight to
 * BattleReport. Hero kind and level are read from the player's SiegeProgress, which must be filled
 * before Show and is cleared on leaving.
 */
#include "UI/Battle/HeroBattleWatchFrame.h"

#include <algorithm>

#include "App/AudioManager.h"
#include "App/Format.h"
#include "App/GameLogic.h"
#include "Battle/Presentation/GameAIManager.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Data/Records/Dungeon.h"
#include "Data/Records/Hero.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Model/ChoosePlayer.h"
#include "Model/Player.h"
#include "Model/Player/Battle.h"
#include "Net/Messages/Instance.h"
#include "Net/NetCenter/Instance.h"
#include "UI/Battle/HeroBattleFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr TextId kReturn{67};
constexpr TextId kEndBattle{1504};
constexpr TextId kPassed{132040};
constexpr TextId kFailed{132041};
constexpr int kPassedEffect = 56;
constexpr int kFailedEffect = 57;
constexpr SoundId kPassedMusic = 801;
constexpr SoundId kFailedMusic = 802;
constexpr float kBoxOffset = 200;  // points right of the middle, where the box first stands
// Seconds for one scaling step of the box, used both for its bounce on appearing and for its
// shrinking after it opens.
constexpr float kPop = 0.1f;
constexpr float kPopScale = 1.2f;
constexpr float kPrizeRise = 0.5f;
constexpr float kPrizeJump = 200;
constexpr float kPrizeStartScale = 0.1f;
constexpr float kBoxShakeSeconds = 0.08f;
// One shake swings to 8 and then to -8 degrees, so three take 3 * 2 * 0.08 = 0.48 seconds; turning
// upright again adds 0.08.
constexpr int kBoxShakes = 3;
constexpr float kBoxShakeDegrees = 8;
constexpr float kReshowDelay = 0.1f;
constexpr int kItemCellFlags = 0;

constexpr const char* kResult = "ResultCanvas";
constexpr const char* kBoxArea = "ResultCanvas.CanvasBox1";
constexpr const char* kBox = "ResultCanvas.CanvasBox1.ImgBox";
constexpr const char* kPrize = "ResultCanvas.CanvasBox1.CanvasReward";
constexpr const char* kReturnButton = "ResultCanvas.BtnReturnHome";
constexpr const char* kEnd = "CanvasCenter.BtnEndBattle";
constexpr const char* kClosedBox = "ui/res/defensivebattle/close_box.png";
constexpr const char* kOpenBox = "ui/res/defensivebattle/open_box.png";

// Indexed by the numeric value of the status, so the order must follow E_DefensiveBattleStatus.
// The BattleDelay line holds two placeholders and is logged with two integers.
const char* const kStatusLines[] = {
    "Status:Prepare", "Status:Battle",      "Status:WaitingStatus", "Status:WaitReward", "Status:BattleDelay %d, %d",
    "Status:Reward",  "Status:BattleReport"};

}  // namespace

HeroBattleWatchFrame* g_pHeroBattleWatchFrame = nullptr;

HeroBattleWatchFrame* HeroBattleWatchFrame::Instance() {
    return GlobalFrame(g_pHeroBattleWatchFrame);
}

HeroBattleWatchFrame::HeroBattleWatchFrame() : SiegeWatchFrame("HeroBattleWatchFrame.xml", E_Game_State::HeroTrial) {}

void HeroBattleWatchFrame::_initUI() {
    SiegeWatchFrame::_initUI();
    ui().OnClick(kReturnButton, this, &HeroBattleWatchFrame::ReturnHome);
    ui().SetVisible(kResult, false);
    ui().SetVisible(kBoxArea, false);
    if (auto* cell = ui().FindOptional<D_ItemCanvas>(std::string(kPrize) + ".CanvasItem")) cell->SetInvisible();
    ui().SetVisible(std::string(kPrize) + ".CanvasItem", false);
}

// Gives the hero's name and the level, as in "Name-L3". With a kind that the table lacks, the name
// is empty and "-L3" remains.
std::string HeroBattleWatchFrame::_trialName() const {
    const SiegeProgress& trial = GetMainPlayer()->GetSieges();
    const T_HeroInfo* hero = StaticDB::Instance()->GetHeroInfo(static_cast<uint16_t>(trial.trialHeroKind));
    return Format("%s-L%d", hero ? GetTextInfo(hero->NameID) : std::string(), trial.trialLevel);
}

void HeroBattleWatchFrame::_initData() {
    SiegeWatchFrame::_initData();
    if (!_inOwnState()) return;
    m_finished = true;
    m_heroesAsked = false;
    // BattleFail and ShowReward switch this button's touch off, so a new trial has to switch it on
    // again.
    if (D_Control* end = ui().FindOptional(kEnd)) end->SetTouchEnable(true);
    ui().SetTextId(std::string(kEnd) + ".Label", kEndBattle);
    ui().SetTextId(std::string(kReturnButton) + ".Label", kReturn);
    m_status = E_DefensiveBattleStatus::NotStarted;
    ui().SetText("LabelBattleId", _trialName());
    ui().SetVisible(kResult, false);
    ui().SetVisible(kPrize, false);
    ui().SetVisible(kBoxArea, false);
}

void HeroBattleWatchFrame::Show() {
    SiegeWatchFrame::Show();
    // Drops a return to the entrance still pending from ReturnHome; otherwise the entrance could
    // open over a trial begun within that short delay.
    unschedule(&HeroBattleWatchFrame::_reshowEntrance);
    const SiegeProgress& trial = GetMainPlayer()->GetSieges();
    TryStartBattle(trial.trialHeroKind, trial.trialLevel);
}

void HeroBattleWatchFrame::_entered(E_DefensiveBattleStatus status) {
    const int index = static_cast<int>(status);
    // A status without a line in the table is not logged, which also keeps a negative value from
    // indexing the array.
    if (index < 0 || index >= static_cast<int>(std::size(kStatusLines))) return;
    if (status == E_DefensiveBattleStatus::BattleDelay)
        Log(kStatusLines[index], m_rewardKind, m_rewardValue);
    else
        Log(kStatusLines[index]);
}

// ---- The trial

void HeroBattleWatchFrame::TryStartBattle(int, int) {
    ui().SetVisible(kResult, false);
    ui().SetVisible("LabelBattleBegin", false);
    ui().SetText("LabelBattleId", _trialName());
    _setStatus(E_DefensiveBattleStatus::Prepare);
}

// Maps the status whose time ran out to its next step. WaitingStatus and WaitReward have no case
// because a server reply ends them, and BattleReport lasts until the player presses the return
// button.
void HeroBattleWatchFrame::_timeUp(E_DefensiveBattleStatus status) {
    switch (status) {
        case E_DefensiveBattleStatus::Prepare: return StartNextBattle();
        case E_DefensiveBattleStatus::Battle: return RequestFinishBattle();
        case E_DefensiveBattleStatus::BattleDelay: return ShowReward();
        case E_DefensiveBattleStatus::Reward: return ShowRewardDone(false);
        default: return;
    }
}

void HeroBattleWatchFrame::StartNextBattle() {
    if (m_status != E_DefensiveBattleStatus::Prepare) return;
    ui().SetVisible(kResult, false);
    // The heroes are requested once per trial; _initData clears the flag. The status stays Prepare
    // until BattleBegin, so a second call in between would otherwise send the request again.
    if (m_heroesAsked) return;
    RequestHeroBattleHero();
    m_heroesAsked = true;
}

void HeroBattleWatchFrame::BattleBegin(int units) {
    m_remaining = units;
    // Clears the prize of an earlier trial; RespHeroBattleReward fills both fields once this one
    // is passed.
    m_rewardKind = -1;
    m_rewardValue = 0;
    _announce(_trialName());
    _setStatus(E_DefensiveBattleStatus::Battle);
}

void HeroBattleWatchFrame::RespHeroBattleResult(const MSG_RESP_HERO_INVADE_RESULT& msg) {
    // A result counts while one is awaited, so a duplicate arriving after the status has moved on
    // cannot replay the outcome or request the reward twice.
    if (m_status != E_DefensiveBattleStatus::WaitingStatus) return;
    if (msg.result == MSG_RESP_HERO_INVADE_RESULT::kFailed)
        BattleFail();
    else if (msg.result == MSG_RESP_HERO_INVADE_RESULT::kPassed)
        BattleComplete();
}

void HeroBattleWatchFrame::BattleFail() {
    _setStatus(E_DefensiveBattleStatus::BattleReport);
    ui().SetVisible(kResult, true);
    ui().SetVisible(kPrize, false);
    ui().SetVisible(kReturnButton, true);
    ui().SetTextId("ResultCanvas.LabelResult", kFailed);
    SceneBattleProcessor::Instance()->EndBattle();
    if (D_Control* end = ui().FindOptional(kEnd)) end->SetTouchEnable(false);
    m_outcome.Restart(kFailedEffect, ui().FindOptional(kResult));
    AudioManager::Instance()->PlayBackground(kFailedMusic);
}

void HeroBattleWatchFrame::BattleComplete() {
    SiegeProgress& trial = GetMainPlayer()->GetSieges();
    const int levels = static_cast<int>(StaticDB::Instance()->GetHeroBattleLevels().size());
    // Replaying a lower level must not lower the record, and the record cannot exceed the number
    // of levels in the table. With 18 levels and a record of 7, passing level 5 keeps 7 and
    // passing level 8 gives 8.
    trial.trialHighest = std::min(std::max(trial.trialLevel, trial.trialHighest), levels);
    _setStatus(E_DefensiveBattleStatus::WaitReward);
    RequestHeroBattleReward();
}

void HeroBattleWatchFrame::RespHeroBattleReward(const MSG_RESP_HERO_INVADE_REWARD& msg) {
    if (m_status != E_DefensiveBattleStatus::WaitReward) return;
    // Without a prize the trial is still passed, and the player must be able to leave it.
    if (msg.status != MSG_RESP_HERO_INVADE_REWARD::kRewardFollows) return ShowRewardDone(true);
    // Stored before the status changes, since _entered logs both values for BattleDelay and the
    // box animation reads them later.
    m_rewardKind = msg.kind;
    m_rewardValue = static_cast<int>(msg.value);
    _setStatus(E_DefensiveBattleStatus::BattleDelay);
}

// ---- The treasure box

void HeroBattleWatchFrame::_placeAtCentre(const char* path, float offset) {
    D_Control* area = ui().FindOptional(kBoxArea);
    D_Control* node = ui().FindOptional(path);
    if (!area || !node) return;
    // Centres the node in the box area, taking x as its left edge, then shifts it by the offset.
    // In an area 800 wide, a node 100 wide with offset 200 lands at 400 - 50 + 200 = 550.
    node->setPositionX(area->getContentSize().width / 2 - node->getContentSize().width / 2 + offset);
}

void HeroBattleWatchFrame::ShowReward() {
    if (m_status != E_DefensiveBattleStatus::BattleDelay) return;
    _setStatus(E_DefensiveBattleStatus::Reward);
    for (const char* shown : {kResult, kBoxArea, kBox}) ui().SetVisible(shown, true);
    ui().SetTextId("ResultCanvas.LabelResult", kPassed);
    ui().SetImage(kBox, kClosedBox);
    ui().SetVisible(kPrize, false);
    _placeAtCentre(kBox, kBoxOffset);
    _placeAtCentre(kPrize, kBoxOffset);
    // The way out stays hidden while the box plays; ShowRewardDone brings it back when the Reward
    // time is up.
    ui().SetVisible(kReturnButton, false);
    if (D_Control* end = ui().FindOptional(kEnd)) end->SetTouchEnable(false);
    m_outcome.Restart(kPassedEffect, ui().FindOptional(kResult));
    AudioManager::Instance()->PlayBackground(kPassedMusic);
    D_Control* box = ui().FindOptional(kBox);
    if (!box) return;
    using namespace engine::actions;
    // An earlier run leaves the box hidden at a tenth of its size, so running actions are stopped
    // and the scale is reset before the bounce. _boxShowFinish follows after two steps of 0.1
    // seconds.
    box->stopAllActions();
    box->setScale(1);
    box->runAction(sequence({scaleTo(kPop, kPopScale), scaleTo(kPop, 1), call([this] { _boxShowFinish(); })}));
}

// Fills the prize while the box is still closed. The meaning of m_rewardValue depends on the kind:
// a hero id, an item id, or an amount of the resource that the kind names in the reward table.
void HeroBattleWatchFrame::_boxShowFinish() {
    const Controls prize = ui().In(kPrize);
    const bool hero = m_rewardKind == MSG_RESP_HERO_INVADE_REWARD::kHero;
    const bool item = m_rewardKind == MSG_RESP_HERO_INVADE_REWARD::kItem;
    prize.SetVisible("HeroCanvs", hero);
    prize.SetVisible("ResourceCanvs", !hero);
    prize.SetVisible("CanvasItem", item);
    if (hero) {
        if (auto* head = prize.Find<D_HeroHeadItem>("HeroCanvs.HeadCanvs")) {
            head->SetHeroId(m_rewardValue);
            head->SetNameCanvasVisible(true);
            head->SetStarCanvasVisible(true);
            head->SetLevelCanvasVisible(false);
        }
    } else if (item) {
        if (auto* cell = prize.Find<D_ItemCanvas>("CanvasItem"))
            cell->SetItem(static_cast<uint16_t>(m_rewardValue), kItemCellFlags);
        // The resource canvas stays visible for every prize but a hero, so its parts are hidden
        // one by one for an item. The resource branch shows the number and image again, as an item
        // may have hidden them before.
        for (const char* hidden :
             {"ResourceCanvs.LabelRewardNum", "ResourceCanvs.LabelReward", "ResourceCanvs.RewardImg"})
            prize.SetVisible(hidden, false);
    } else {
        for (const char* shown : {"ResourceCanvs.LabelRewardNum", "ResourceCanvs.RewardImg"})
            prize.SetVisible(shown, true);
        prize.SetText("ResourceCanvs.LabelRewardNum", Format("+%d", Grouped{m_rewardValue}));
        if (const T_DefensiveBattleRewardInfo* record =
                StaticDB::Instance()->GetDefensiveBattleRewardInfo(static_cast<uint16_t>(m_rewardKind))) {
            prize.SetTextId("ResourceCanvs.LabelReward", record->TextId);
            prize.SetImage("ResourceCanvs.RewardImg", record->Image);
        }
        prize.SetVisible("ResourceCanvs.LabelReward", false);
    }
    if (D_Control* reward = ui().FindOptional(kPrize)) {
        // The prize waits at a tenth of its size at the box's place, and _boxOpened lets it grow
        // from there.
        reward->setScale(kPrizeStartScale);
        reward->setVisible(true);
    }
    // The lid rattles before it springs open.
    D_Control* box = ui().FindOptional(kBox);
    if (!box) return;
    using namespace engine::actions;
    box->runAction(sequence(
        {repeat(sequence({rotateTo(kBoxShakeSeconds, kBoxShakeDegrees), rotateTo(kBoxShakeSeconds, -kBoxShakeDegrees)}),
                kBoxShakes),
         rotateTo(kBoxShakeSeconds, 0), call([this] { _boxOpened(); })}));
}

void HeroBattleWatchFrame::_boxOpened() {
    ui().SetImage(kBox, kOpenBox);
    D_Control* area = ui().FindOptional(kBoxArea);
    D_Control* reward = ui().FindOptional(kPrize);
    D_Control* box = ui().FindOptional(kBox);
    if (!area || !reward || !box) return;
    using namespace engine::actions;
    // The prize leaves the offset place of the box for the middle of the area and keeps its
    // height. With an area 800 wide and a prize 200 wide, it jumps from x 500 to x 300 while
    // growing to full size.
    const engine::Point centre{area->getContentSize().width / 2 - reward->getContentSize().width / 2,
                               reward->getPositionY()};
    reward->runAction(spawn({scaleTo(kPrizeRise, 1), jumpTo(kPrizeRise, centre, kPrizeJump)}));
    box->runAction(sequence({scaleTo(kPop, 0.8f), scaleTo(kPop, 1.0f), scaleTo(kPop, 0.1f), hide()}));
}

void HeroBattleWatchFrame::ShowRewardDone(bool withoutPrize) {
    // The timer gets here from Reward. A trial passed without a prize comes straight from
    // WaitReward and skips the box, so withoutPrize lifts the check.
    if (m_status != E_DefensiveBattleStatus::Reward && !withoutPrize) return;
    _setStatus(E_DefensiveBattleStatus::BattleReport);
    ui().SetVisible(kResult, true);
    if (withoutPrize) {
        ui().SetVisible(kBoxArea, false);
        ui().SetTextId("ResultCanvas.LabelResult", kPassed);
    }
    ui().SetVisible(kReturnButton, true);
    SceneBattleProcessor::Instance()->EndBattle();
}

// ---- Leaving

void HeroBattleWatchFrame::ReturnHome() {
    if (!_inOwnState()) return;
    m_outcome.Stop();
    SiegeProgress& trial = GetMainPlayer()->GetSieges();
    // Cleared once the result is done with; _trialName reads these fields, so nothing may ask for
    // the title after this point.
    trial.trialHeroKind = 0;
    trial.trialLevel = 0;
    GameLogic::Instance()->SetGameState(E_Game_State::Home);
    GameAIManager::Instance()->setCurrHome(GetMainPlayer());
    GetChoosePlayer()->ResetAll();
    GetMainPlayer()->ReflashHeroTower();
    // The entrance opens a moment after the switch to the city rather than within it; Show cancels
    // this call if another trial starts first.
    scheduleOnce(&HeroBattleWatchFrame::_reshowEntrance, kReshowDelay);
}

void HeroBattleWatchFrame::_reshowEntrance(float) {
    HeroBattleFrame::Instance()->Show();
}
