#include "UI/Battle/SiegeWatchFrame.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/TimeUtil.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Engine/Actions.h"
#include "Model/Player.h"
#include "Net/NetCenter/Battle.h"
#include "Scene/Scenes/BattleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Frame.h"
#include "UIKit/ShownBox.h"

namespace {

constexpr TextId kComing{132020};
constexpr TextId kHoldOut{132021};
constexpr TextId kEndBattle{1504};
constexpr float kLastSeconds = 3;
constexpr float kDigitGrowth = 2;
constexpr float kDigitGrowSeconds = 0.6f;
constexpr float kDigitFadeSeconds = 1;
constexpr float kAnnounceSeconds = 2;
constexpr int kNoExtra = -1;
enum LossKind { kSoldier = 0, kHero = 1 };

constexpr const char* kClockPanel = "CanvasCenter.CanvasTime";
constexpr const char* kClock = "CanvasCenter.CanvasTime.LabelTime";
constexpr const char* kDigit = "CanvasCenter.CanvasTime.LabelTime_1";
constexpr const char* kTip = "CanvasCenter.CanvasTime.LabelTip";
constexpr const char* kEnd = "CanvasCenter.BtnEndBattle";
// What comes and goes over the city rather than standing over the map for the whole siege: the banner of a new wave,
// the prize's box and the trial's result.
constexpr std::string_view kPassing[] = {"LabelBattleBegin", "CanvasBox", "ResultCanvas"};

// The window's boxes of the pictures and words that a part of the HUD shows.
void CollectShown(const engine::Node& node, std::vector<engine::Rect>& boxes) {
    for (const engine::Node* child : node.getChildren()) {
        if (!child->isVisible()) continue;
        if (const auto* control = dynamic_cast<const D_Control*>(child);
            control && std::ranges::find(kPassing, control->GetName()) != std::end(kPassing))
            continue;
        if (!child->getChildren().empty()) {
            CollectShown(*child, boxes);
        } else if (const engine::Rect box = ShownBox(*child); !box.isEmpty()) {
            boxes.push_back(box);
        }
    }
}

bool Runs(E_DefensiveBattleStatus status) {
    using enum E_DefensiveBattleStatus;
    return status == Prepare || status == Battle || status == BattleDelay || status == Reward;
}

bool Counts(E_DefensiveBattleStatus status) {
    return status == E_DefensiveBattleStatus::Prepare || status == E_DefensiveBattleStatus::Battle;
}

}  // namespace

SiegeWatchFrame::SiegeWatchFrame(std::string layoutFile, E_Game_State state)
    : PlayerInfoFrame(std::move(layoutFile)), m_state(state) {}

void SiegeWatchFrame::_initUI() {
    PlayerInfoFrame::_initUI();
    ui().OnClick(kEnd, this, &SiegeWatchFrame::_btnEndBattle);
    ui().SetTextId(std::string(kEnd) + ".Label", kEndBattle);
    ui().SetVisible(kDigit, false);
    ui().SetVisible("LabelBattleBegin", false);
}

void SiegeWatchFrame::_initData() {
    PlayerInfoFrame::_initData();
    using enum E_UpdatePlayerType;
    for (E_UpdatePlayerType kind : {MaxMoney, MaxCrystal, Money, Crystal}) UpdatePlayerInfoData(kind, false);
    _frameCity();
}

void SiegeWatchFrame::_frameCity() {
    BattleScene* scene = SceneManager::GetInstance()->GetBattleScene();
    if (!scene || !GetFrame()) return;
    std::vector<engine::Rect> panels;
    CollectShown(*GetFrame()->GetRoot(), panels);
    scene->SetPanels(std::move(panels));
}

bool SiegeWatchFrame::_inOwnState() const {
    return GameLogic::Instance()->GetState() == m_state;
}

E_BattleStatus SiegeWatchFrame::GetStatus() const {
    switch (m_status) {
        case E_DefensiveBattleStatus::Battle: return E_BattleStatus::Fighting;
        case E_DefensiveBattleStatus::NotStarted:
        case E_DefensiveBattleStatus::Prepare: return E_BattleStatus::Prepare;
        case E_DefensiveBattleStatus::WaitingStatus: return E_BattleStatus::FinishRequested;
        default: return E_BattleStatus::Ended;
    }
}

void SiegeWatchFrame::_setStatus(E_DefensiveBattleStatus status) {
    if (status == m_status) return;
    m_status = status;
    // The big digits belong to the clock of the state that is left.
    if (D_Control* digit = ui().FindOptional(kDigit)) digit->stopAllActions();
    ui().SetVisible(kDigit, false);
    // The clock and its line belong to the preparation and the fight: once a wave is over they would stand still
    // over the pause and the prize, asking for attackers to be brought down that have fallen.
    ui().SetVisible(kClockPanel, Counts(status));
    switch (status) {
        case E_DefensiveBattleStatus::Prepare:
            m_endedByPlayer = false;
            ui().SetTextId(kTip, kComing);
            m_timer = kPrepareSeconds;
            _showClock();
            break;
        case E_DefensiveBattleStatus::Battle:
            ui().SetTextId(kTip, kHoldOut);
            m_timer = kBattleSeconds;
            _showClock();
            break;
        case E_DefensiveBattleStatus::BattleDelay: m_timer = kPauseSeconds; break;
        case E_DefensiveBattleStatus::Reward: m_timer = kPauseSeconds; break;
        default: break;
    }
    _entered(status);
}

// ---- The clock

void SiegeWatchFrame::Update(float dt) {
    if (!_inOwnState()) return;
    if (m_status == E_DefensiveBattleStatus::Battle && !m_finished) RequestFinishBattle();
    if (Runs(m_status)) {
        if (D_Control* clock = ui().FindOptional(kClock)) clock->stopAllActions();
        if (m_timer <= dt) {
            // The clock stays where it ran out, so that the state's action repeats each second until it changes.
            if (D_Control* digit = ui().FindOptional(kDigit)) digit->stopAllActions();
            ui().SetVisible(kDigit, false);
            _timeUp(m_status);
        } else {
            m_timer -= dt;
        }
    }
    if (!Counts(m_status)) return;
    _showClock();
    // A clock that has run out shows no 0: its state is waiting for an answer.
    if (m_timer <= kLastSeconds && m_timer >= 1) _lastSeconds();
}

void SiegeWatchFrame::_showClock() {
    // The last part of a second still reads as one: whole seconds of none would leave "The attackers arrive in"
    // over nothing for the last second of the preparation.
    const int64_t seconds = m_timer > 0 ? std::max<int64_t>(1, static_cast<int64_t>(m_timer)) : 0;
    ui().SetText(kClock, FormateTime(seconds, E_FormateTimeType::Second));
}

void SiegeWatchFrame::_lastSeconds() {
    D_Control* digit = ui().FindOptional(kDigit);
    if (!digit) return;
    digit->stopAllActions();
    ui().SetVisible(kDigit, true);
    ui().SetText(kDigit, Format("%d", static_cast<int>(m_timer)));
    digit->setScale(1);
    digit->setOpacity(255);
    using namespace engine::actions;
    digit->runAction(spawn({scaleBy(kDigitGrowSeconds, kDigitGrowth), fadeOut(kDigitFadeSeconds)}));
}

// The wave's name comes up over the city as the wave arrives and fades away, leaving the city to the fight; the name
// stays in its corner.
void SiegeWatchFrame::_announce(const std::string& name) {
    D_Control* banner = ui().FindOptional("LabelBattleBegin");
    if (!banner) return;
    banner->stopAllActions();
    ui().SetText("LabelBattleBegin", name);
    ui().SetVisible("LabelBattleBegin", true);
    banner->setScale(1);
    banner->setOpacity(255);
    using namespace engine::actions;
    banner->runAction(sequence({fadeOut(kAnnounceSeconds), hide()}));
}

// ---- The fight

void SiegeWatchFrame::MonsterSoldierDead(int soldierId) {
    _attackerFell(kSoldier, soldierId);
}

void SiegeWatchFrame::MonsterHeroDead(int heroId) {
    _attackerFell(kHero, heroId);
}

void SiegeWatchFrame::_attackerFell(int kind, int unitId) {
    if (!_countsKillsIn(GameLogic::Instance()->GetState())) return;
    RequesDefenderBattleLosing(kind, unitId, kNoExtra);
    if (--m_remaining <= 0) RequestFinishBattle();
}

void SiegeWatchFrame::RequestFinishBattle() {
    if (!IsShow() || !Counts(m_status)) return;
    m_finished = false;
    if (!GetMainPlayer()->FinishAttack(0)) return;
    m_finished = true;
    _setStatus(E_DefensiveBattleStatus::WaitingStatus);
    Log("FinishAttack:2");
}

void SiegeWatchFrame::_btnEndBattle() {
    PlayClick();
    if (!Counts(m_status)) return;
    m_endedByPlayer = true;
    SceneBattleProcessor::Instance()->EndBattle();
    RequestFinishBattle();
}
