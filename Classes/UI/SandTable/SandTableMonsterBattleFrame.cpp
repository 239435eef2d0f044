/*
 * Drives the battle screen as a small state machine: waiting for heroes, preparing, fighting,
 * ended. _initData enters the first state, _sendHero repeats itself until no hero waits, and from
 * then on Update counts m_time down and moves on at zero. _endBattle stops the fight but shows no
 * report; that comes with the result, through ShowBattleReport at once or through
 * ShowBattleSnatchReport after the strikes. In the second case m_result holds the result until
 * Update sees m_reportTimer run out.
 */
#include "UI/SandTable/SandTableMonsterBattleFrame.h"

#include <algorithm>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/TimeUtil.h"
#include "Battle/SceneBattleInterface.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Engine/Actions.h"
#include "Model/DungePlayer.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Nodes/NodeManager.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/TorchScene.h"
#include "UI/SandTable/SandTableMonsterBattleReportFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

namespace act = engine::actions;

constexpr TextId kEndBattle{1504};
constexpr float kWaitTime = 15.5f;
constexpr float kPrepareTime = 1.5f;
// _showTime cuts off fractions, so the extra half second lets the count open on a full 180 and
// keep it for half a second.
constexpr float kBattleTime = 180.5f;
constexpr float kEntryStep = 0.2f;
constexpr float kBigDigitsFrom = 3;
constexpr int kEntryActionTag = 3401;
// The paid pass: a strike falls on each opponent, who vanishes where it stood; the report waits for the strikes.
constexpr int kStrikeMap = 8;
constexpr int kStrikeNode = 1239;
constexpr int kVanishNode = 20195;
constexpr float kStrikeSeconds = 2;

constexpr const char* kTime = "CanvasCenter.CanvasTime";
constexpr const char* kEnd = "CanvasCenter.BtnEndBattle";

}  // namespace

SandTableMonsterBattleFrame* SandTableMonsterBattleFrame::m_pThis = nullptr;

SandTableMonsterBattleFrame* SandTableMonsterBattleFrame::Instance() {
    return GlobalFrame(m_pThis);
}

SandTableMonsterBattleFrame::SandTableMonsterBattleFrame() : PlayerInfoFrame("SandTableMonsterBattle.xml") {}

void SandTableMonsterBattleFrame::_initUI() {
    PlayerInfoFrame::_initUI();
    YieldToShade(ui().OnClick(kEnd, this, &SandTableMonsterBattleFrame::_btnClick));
}

void SandTableMonsterBattleFrame::_setText() {
    PlayerInfoFrame::_setText();
    ui().SetTextId(Format("%s.Label", kEnd), kEndBattle);
}

void SandTableMonsterBattleFrame::_initData() {
    PlayerInfoFrame::_initData();
    // ChangeStatus ignores a change to the current status. Without this reset, a frame filled
    // again while still waiting for heroes would not start over.
    m_status = E_STMBS_None;
    ui().SetEnabled(kEnd, true);
    m_reportTimer.Clear();
    ChangeStatus(E_STMBS_WaitHero);
}

void SandTableMonsterBattleFrame::ChangeStatus(E_SandTableMonsterBattleStatus status) {
    if (status == m_status) return;
    // Stored before the new state's work begins, because that work can call back in: _sendHero may
    // change the status again, and Update acts on it.
    m_status = status;
    const Controls time = ui().In(kTime);
    const auto hideDigits = [&time] {
        if (D_Control* digits = time.Find("LabelTime_1")) {
            digits->stopAllActions();
            digits->setVisible(false);
        }
    };
    switch (status) {
        case E_STMBS_WaitHero:
            time.SetVisible("LabelTime", false);
            hideDigits();
            // Must be set before _sendHero. If no hero waits, that call moves straight on to the
            // preparation and sets 1.5 s, which a later assignment would overwrite. Reaching zero
            // in this state changes nothing; only the last hero's entry ends it.
            m_time = kWaitTime;
            _sendHero();
            break;
        case E_STMBS_Prepare:
            time.SetVisible("LabelTime", true);
            m_time = kPrepareTime;
            // A step of zero draws the new time at once without using any of it up.
            Update(0);
            break;
        case E_STMBS_Battle:
            m_time = kBattleTime;
            Update(0);
            SceneBattleInterface::Instance()->SetDefenderBattlePower(0, 0);
            SceneBattleInterface::Instance()->Start(GameLogic::Instance()->GetState());
            break;
        case E_STMBS_End:
            m_time = 0;
            time.SetVisible("LabelTime", false);
            hideDigits();
            break;
        case E_STMBS_None: break;
    }
}

// One hero steps in every 0.2 s; when none wait, the preparation begins.
void SandTableMonsterBattleFrame::_sendHero() {
    DungePlayer& dungeon = *GetDungePlayer();
    if (dungeon.GetWaitingEnterHeroCount() <= 0) {
        // A call that comes after the battle has ended must not start the preparation again.
        if (m_status != E_STMBS_End) ChangeStatus(E_STMBS_Prepare);
        return;
    }
    if (GameLogic::Instance()->GetState() == E_Game_State::SandTableBoss)
        dungeon.DoSandTableBossEnter();
    else
        dungeon.DoHeroEnter();
    // The next step is a tagged action on the time canvas, so _btnClick can cancel it. The queue
    // is checked again after each delay: three heroes enter at 0, 0.2 and 0.4 s, and the
    // preparation begins at 0.6 s.
    if (D_Control* holder = ui().Find(kTime))
        holder->runAction(act::tagged(kEntryActionTag, act::sequence({act::delay(kEntryStep), act::call([this] { _sendHero(); })})));
}

void SandTableMonsterBattleFrame::Update(float dt) {
    const Controls time = ui().In(kTime);
    if (D_Control* digits = time.Find("LabelTime_1")) {
        digits->stopAllActions();
        digits->setVisible(false);
    }
    m_time = std::max(0.0f, m_time - dt);
    switch (m_status) {
        case E_STMBS_Prepare:
            if (m_time <= 0) ChangeStatus(E_STMBS_Battle);
            break;
        case E_STMBS_Battle:
            if (m_time <= 0) _endBattle();
            break;
        case E_STMBS_End:
            // If the frame was hidden while the strikes played, the timer is dropped so that the
            // report does not open later.
            if (!IsShow() && m_reportTimer.IsActive()) {
                m_reportTimer.Clear();
            } else if (m_reportTimer.TimeOver(dt)) {
                SandTableMonsterBattleReportFrame::Instance()->Show(m_result);
            }
            return;
        case E_STMBS_WaitHero:
        case E_STMBS_None: break;
    }
    // _endBattle may have run in the switch above; drawing the time now would bring back the big
    // digits that the end has just hidden.
    if (m_status == E_STMBS_End) return;
    _showTime();
}

void SandTableMonsterBattleFrame::_showTime() {
    const Controls time = ui().In(kTime);
    time.SetText("LabelTime", FormateTime(static_cast<int64_t>(m_time), E_FormateTimeType::Second));
    // The big digits appear from 3 s down, also with the fraction cut off: 2.7 s shows 2.
    if (m_time > kBigDigitsFrom) return;
    D_Control* digits = time.Find("LabelTime_1");
    if (!digits) return;
    time.SetText("LabelTime_1", Format("%d", static_cast<int>(m_time)));
    digits->setVisible(true);
    // The last animation left the digits enlarged and faded, so size and opacity are restored
    // before the next one doubles and fades them again.
    digits->setScale(1);
    digits->setOpacity(255);
    digits->runAction(act::spawn({act::scaleBy(0.6f, 2), act::fadeOut(1)}));
}

void SandTableMonsterBattleFrame::_endBattle() {
    ChangeStatus(E_STMBS_End);
    GetMainPlayer()->FinishAttack(0);
    // Stays disabled until _initData, so the button cannot end the same battle twice.
    ui().SetEnabled(kEnd, false);
    SceneBattleProcessor::Instance()->EndBattle();
}

void SandTableMonsterBattleFrame::_btnClick() {
    PlayClick();
    // A pending step would still send in a waiting hero after the end, since _sendHero looks at
    // the status only when the queue is empty.
    if (D_Control* holder = ui().Find(kTime)) holder->stopActionByTag(kEntryActionTag);
    _endBattle();
}

void SandTableMonsterBattleFrame::ShowBattleReport(const MSG_RESP_SAND_TABLE_BATTLE_RESULT& result) {
    ChangeStatus(E_STMBS_End);
    m_result = result;
    SandTableMonsterBattleReportFrame::Instance()->Show(m_result);
}

// The pass was paid for: every opponent still standing is struck down, and the report follows when the strikes are
// over, or at once when none was left to strike.
void SandTableMonsterBattleFrame::ShowBattleSnatchReport(const MSG_RESP_SAND_TABLE_BATTLE_RESULT& result) {
    ChangeStatus(E_STMBS_End);
    m_result = result;
    m_reportTimer.Clear();
    m_reportTimer.Startup(kStrikeSeconds);
    int struck = 0;
    for (Hero* hero : GetDungePlayer()->GetOpposingHeroes())
        if (hero->node && hero->node->isVisible() && _strike(hero->node)) ++struck;
    if (struck > 0) return;
    // Nothing was struck, so the timer is cleared before the report opens; otherwise Update would
    // open it a second time after 2 s.
    m_reportTimer.Clear();
    SandTableMonsterBattleReportFrame::Instance()->Show(m_result);
}

bool SandTableMonsterBattleFrame::_strike(INode* unit) {
    IMap* map = SceneManager::GetInstance()->GetTorchScene(kStrikeMap)->GetMapLayer();
    INode* strike = map ? NodeManager::GetInstance()->GetNode(kStrikeNode, 1) : nullptr;
    // Without a map or a strike node the unit stays untouched and is not counted.
    if (!strike) return false;
    const engine::Point at = unit->getPosition();
    strike->setPosition(at);
    strike->SetTarget(this);
    // Runs when the strike has played out. The reference keeps the unit alive until then, and its
    // position is copied beforehand because the vanishing effect is placed there after the unit
    // has left the map.
    strike->SetPlayStopEvent([this, map, at, unit = engine::Ref<INode>(unit)](INode* played) {
        unit->setVisible(false);
        map->RemoveNodeShadow(unit.get());
        map->RemoveNode(unit.get());
        map->RemoveNode(played);
        if (INode* vanish = NodeManager::GetInstance()->GetNode(kVanishNode, 1)) {
            vanish->setPosition(at);
            vanish->SetTarget(this);
            // The vanishing effect takes itself off the map when it ends.
            vanish->SetPlayStopEvent([map](INode* ended) {
                map->RemoveNode(ended);
                return true;
            });
            vanish->Play(0, 0, false);
            map->AddNode(vanish, nullptr, MapLayer::kSorted, 0);
        }
        return true;
    });
    strike->Play(0, 0, false);
    map->AddNode(strike, nullptr, MapLayer::kSorted, 0);
    return true;
}
