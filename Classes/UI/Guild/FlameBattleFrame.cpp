/*
 * Runs one duel as a small state machine. SetFlameDefendInfo keeps the message, clears what is
 * left of the battle before and enters CountIn, while a chain of delayed steps puts the two heroes
 * on the field. Update then drives the clock from CountIn to Fight, and BattleEnd, called from
 * outside or by the clock when it runs out, leads to End. The heroes made here stay in m_heroes
 * until _forgetHeroes destroys them, and m_reported keeps the result to one report per battle,
 * whichever way the player leaves.
 */
#include "UI/Guild/FlameBattleFrame.h"

#include <cmath>
#include <utility>
#include <vector>

#include "App/AudioManager.h"
#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/TimeUtil.h"
#include "Battle/SceneBattleInterface.h"
#include "Battle/Simulation/CBaseSoldier.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Engine/Actions.h"
#include "Model/LineupHero.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Jewelry.h"
#include "Scene/Effects/UIEffectPlayer.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/TorchScene.h"
#include "UI/Flow/ExitFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

namespace act = engine::actions;

constexpr TextId kExit{67};
constexpr int kTorchMap = 8;
constexpr int kTorchRegion = 8;
constexpr int kAttackers = 0, kDefenders = 1;
constexpr int kEntryPoint = 1;  // the middle of each side's three
constexpr float kCountIn = 3.0f;
constexpr float kFightSeconds = 180.0f;
constexpr float kBigDigitsFrom = 3.0f;
// The steps fall at 0, 0.6 and 1.2 seconds, so both heroes have been placed well before the
// count-in of 3 seconds ends and the fight starts. A longer step must still leave twice its length
// below kCountIn.
constexpr float kStepSeconds = 0.6f;
constexpr int kFinalStep = 2;
constexpr int kStepActionTag = 2201;
// _showOutcome stores one handle for each id in m_effects, which has four slots. A fifth id here
// needs a fifth slot there.
constexpr int kWinEffects[] = {8, 29, 30, 31};
constexpr int kLossEffect = 12;
constexpr SoundId kVictoryMusic{801};
constexpr SoundId kDefeatMusic{802};
constexpr const char* kWon = "+ 1";

constexpr const char* kTime = "CanvasTop.CanvasTime";
constexpr const char* kWinFlag = "CanvasWinFlag";
constexpr const char* kCentre = "CanvasWinFlag.CanvasCenter";
constexpr const char* kGround = "ImgBkg";

TorchScene* Scene() {
    return SceneManager::GetInstance()->GetTorchScene(kTorchMap);
}

// Puts the simulation's unit where the scene's node already stands, so that the two agree from the
// start. Either may be null, and then nothing moves.
void StandAtNode(CBaseSoldier* unit, const INode* node) {
    if (unit && node) unit->setPosition(node->getPositionX(), node->getPositionY());
}

}  // namespace

FlameBattleFrame* FlameBattleFrame::m_pThis = nullptr;

FlameBattleFrame* FlameBattleFrame::Instance() {
    return GlobalFrame(m_pThis);
}

FlameBattleFrame::FlameBattleFrame() : BaseFrame("FlameBattle.xml") {}

void FlameBattleFrame::_initUI() {
    BaseFrame::_initUI();
    const Controls view = ui();
    view.OnClick("CanvasExit", this, &FlameBattleFrame::_exitClick);
    view.OnClick(Format("%s.CanvasReportExit", kWinFlag), this, &FlameBattleFrame::_reportExitClick);
    // Update scales these digits up as they fade; with the anchor in the middle they grow on the
    // spot instead of away from a corner.
    if (D_Control* digits = view.Find(Format("%s.LabelTime_1", kTime))) digits->setAnchorPoint({0.5f, 0.5f});
}

void FlameBattleFrame::_setText() {
    BaseFrame::_setText();
    ui().SetTextId("CanvasExit.Label", kExit);
    ui().SetTextId(Format("%s.CanvasReportExit.Label", kWinFlag), kExit);
}

// Closes at once, whatever the caller asks about animation. The pending placement step goes first,
// since it would call back into this frame. The battle and the scene end before _forgetHeroes,
// because both were handed the heroes that it destroys.
void FlameBattleFrame::Close(bool) {
    if (!IsShow()) return;
    _stopCountDown();
    BaseFrame::Close(false);
    _stopEffects();
    SceneBattleProcessor::Instance()->EndBattle();
    SceneManager::GetInstance()->DeleteTorchScene();
    _forgetHeroes();
}

// ---- The start

void FlameBattleFrame::SetFlameDefendInfo(const MSG_RESP_FLAME_DEFEND* msg) {
    // The message is copied, since the later steps read it up to 1.2 seconds after this call
    // returns.
    if (!msg) return;
    m_defend = *msg;
    m_reported = false;
    _forgetHeroes();
    Show();
    // Show must come before this: SetStatus calls Update(0) to draw the first number, and Update
    // does nothing on a hidden frame.
    SetStatus(E_Flame_STATUS::CountIn);
    SceneBattleProcessor::Instance()->EndBattle();
    SceneBattleProcessor::Instance()->InitRegionInfo(kTorchRegion);
    m_step = 0;
    _frameTheField();
    _sendHero();
    SceneBattleInterface::Instance()->SetDefenderBattlePower(0, 0);
}

// The camera comes in on the points where the two heroes enter.
void FlameBattleFrame::_frameTheField() {
    std::vector<engine::Point> cells;
    for (const auto& [key, cell] : Scene()->GetEntryPoints()) cells.push_back(cell);
    Scene()->FrameCells(cells);
}

// Three steps 0.6 s apart: a pause, the player's hero, then the runner.
void FlameBattleFrame::_sendHero() {
    if (!IsShow()) return;
    if (m_step == 1) _placeOwnHero();
    if (m_step == kFinalStep) _placeRunner();
    // The old value is compared and then raised: 0 and 1 schedule another step, 2 ends the chain.
    // The action carries a tag so that _stopCountDown can cancel it without touching other actions
    // of the same control.
    if (m_step++ >= kFinalStep) return;
    if (D_Control* holder = ui().Find(kTime))
        holder->runAction(
            act::tagged(kStepActionTag, act::sequence({act::delay(kStepSeconds), act::call([this] { _sendHero(); })})));
}

void FlameBattleFrame::_placeOwnHero() {
    // The battle gets a clone, so the player's own hero is neither changed by the fight nor
    // destroyed with m_heroes.
    const Hero* own = GetMainPlayer()->GetHeroById(m_defend.heroId);
    Hero* hero = own ? own->Clone() : nullptr;
    if (!hero) return;
    // Recorded before the scene is asked for a node, so that the clone is still destroyed later if
    // no node comes back.
    m_heroes.push_back(hero);
    INode* node = Scene()->AddHero(hero, kAttackers, kEntryPoint);
    if (!node) return;
    StandAtNode(SceneBattleInterface::Instance()->PushAttackerHero(node, hero), node);
}

void FlameBattleFrame::_placeRunner() {
    Hero* hero = GameObjectManager::Instance()->CreateHero(m_defend.runnerBaseId);
    if (!hero) return;
    m_heroes.push_back(hero);
    // The id has to be set before the jewelry is looked up below, as that search uses the owner
    // together with hero->GetID().
    hero->SetID(m_defend.runnerHeroId);
    hero->SetSkillLvl(m_defend.runnerSkillLevel);
    hero->SetTalentID(m_defend.runnerTalentId);
    hero->SetLvl(m_defend.runnerLevel);
    // Starts out value-initialised, so slots beyond the received ids hold nothing left over.
    Hero::Posys posys{};
    const auto ids = Received(m_defend, m_defend.runnerPosyIds, m_defend.runnerPosyCount);
    std::ranges::copy(ids, posys.begin());
    hero->SetPosyInfo(m_defend.runnerProperty, posys);
    hero->SetPlayerId(m_defend.runnerOwnerId);
    if (const HeroJewelry* jewels = GetMainPlayer()->GetUserBattleHeroJewelry(m_defend.runnerOwnerId, hero->GetID()))
        hero->SetJewelryInfo(jewels->jewelIds);
    INode* node = Scene()->AddHero(hero, kDefenders, kEntryPoint);
    if (!node) return;
    StandAtNode(SceneBattleInterface::Instance()->PushDefenderHero(hero, 0), node);
}

// ---- The clock

void FlameBattleFrame::SetStatus(E_Flame_STATUS status) {
    // Set before anything else, because the Update(0) calls below act on the new status. The
    // ground and the outcome panel are hidden for every status, and End shows them again.
    m_status = status;
    const Controls view = ui();
    view.SetVisible(kGround, false);
    view.SetVisible(kWinFlag, false);
    switch (status) {
        case E_Flame_STATUS::CountIn:
            view.SetVisible(kTime, true);
            view.SetVisible(Format("%s.LabelTime_1", kTime), false);
            view.SetVisible("CanvasExit", true);
            m_countDown = kCountIn;
            Update(0);
            break;
        case E_Flame_STATUS::Fight:
            // An exit dialog opened during the count-in is closed when the fight begins.
            CloseIfPresent(ExitFrame::m_pThis);
            view.SetVisible(kTime, true);
            view.SetVisible("CanvasExit", true);
            m_countDown = kFightSeconds;
            Update(0);
            SceneBattleInterface::Instance()->Start(GameLogic::Instance()->GetState());
            break;
        case E_Flame_STATUS::End:
            view.SetVisible(kTime, false);
            view.SetVisible(kGround, true);
            view.SetVisible(kWinFlag, true);
            view.SetVisible("CanvasExit", false);
            break;
    }
}

void FlameBattleFrame::Update(float dt) {
    // After End the clock stands still, so the time can't run out a second time on a decided
    // battle.
    if (!IsShow() || (m_status != E_Flame_STATUS::CountIn && m_status != E_Flame_STATUS::Fight)) return;
    const Controls time = ui().In(kTime);
    D_Control* digits = time.Find("LabelTime_1");
    if (m_countDown <= dt) {
        if (digits) {
            digits->stopAllActions();
            digits->setVisible(false);
        }
        // What is left of dt is dropped here, so the fight begins with its full 180 seconds.
        if (m_status == E_Flame_STATUS::CountIn) return SetStatus(E_Flame_STATUS::Fight);
        // Time is up with nobody beaten: the battle is lost, as leaving it would be.
        SceneBattleProcessor::Instance()->EndBattle();
        return BattleEnd(false);
    }
    m_countDown -= dt;
    const auto seconds = static_cast<int64_t>(std::lround(m_countDown));
    time.SetText("LabelTime", FormateTime(seconds));
    // The count-in starts at 3 and so shows the big digits from its first draw; in the fight they
    // appear for the last three seconds.
    if (m_countDown > kBigDigitsFrom || !digits) return;
    // Each call restarts the pulse from full size and opacity. The growth takes 0.6 seconds and
    // the fade 1, so they play out when calls come about a second apart.
    digits->stopAllActions();
    time.SetText("LabelTime_1", Format("%d", static_cast<int>(seconds)));
    digits->setVisible(true);
    digits->setScale(1);
    digits->setOpacity(255);
    digits->runAction(act::spawn({act::scaleBy(0.6f, 2), act::fadeOut(1)}));
}

// ---- The outcome

void FlameBattleFrame::_report(bool won) {
    // Leaving by the exit button and a decision of the simulation can both get here; the first one
    // is sent and later ones are dropped.
    if (m_reported) return;
    m_reported = true;
    GetMainPlayer()->DoRequestFlameDefendResult(won ? 1 : 0);
}

void FlameBattleFrame::BattleEnd(bool won) {
    // The status turns to End in the last line of this method, so a second outcome stops here and
    // can't replace the panel or the music.
    if (!IsShow() || m_status == E_Flame_STATUS::End) return;
    _report(won);
    _showOutcome(won);
    SetStatus(E_Flame_STATUS::End);
}

void FlameBattleFrame::_showOutcome(bool won) {
    // The handles are about to be overwritten, and an effect whose handle is lost could no longer
    // be stopped.
    _stopEffects();
    const Controls centre = ui().In(kCentre);
    UIEffectPlayer& effects = *UIEffectPlayer::GetInstance();
    // Despite its name, this picture belongs to a defeat: it is shown when the battle is lost and
    // carries the loss effect.
    centre.SetVisible("ImageWinBkg", !won);
    centre.SetVisible("CanvasPlay", won);
    centre.SetGray("CanvasResult.ImageResult", !won);
    centre.SetVisible("CanvasResult.LabelResult", won);
    if (won) {
        for (size_t i = 0; i < std::size(kWinEffects); ++i)
            m_effects[i] = effects.PlayEffect(kWinEffects[i], centre.Find("CanvasPlay"));
        centre.SetText("CanvasResult.LabelResult", kWon);
    } else {
        m_effects[0] = effects.PlayEffect(kLossEffect, centre.Find("ImageWinBkg"));
    }
    AudioManager::Instance()->PlayBackground(won ? kVictoryMusic : kDefeatMusic);
}

void FlameBattleFrame::_stopEffects() {
    for (int& effect : m_effects) UIEffectPlayer::GetInstance()->StopEffect(std::exchange(effect, -1));
}

void FlameBattleFrame::_stopCountDown() {
    if (D_Control* holder = ui().Find(kTime)) holder->stopActionByTag(kStepActionTag);
}

void FlameBattleFrame::_forgetHeroes() {
    // The list is emptied before the heroes are destroyed, so a repeated call finds nothing to
    // destroy twice.
    for (Hero* hero : std::exchange(m_heroes, {})) GameObjectManager::Instance()->DestoryObject(hero);
}

// ---- The buttons

void FlameBattleFrame::_exitClick() {
    PlayClick();
    _stopCountDown();
    // Leaving early counts as a defeat. It goes straight to the report and not through BattleEnd,
    // so no outcome panel or music appears on the way home.
    _report(false);
    GameLogic::Instance()->SetGameState(E_Game_State::Home);
}

// This button lies on the panel that End shows, and BattleEnd has reported by then, so nothing is
// sent here.
void FlameBattleFrame::_reportExitClick() {
    PlayClick();
    _stopCountDown();
    GameLogic::Instance()->SetGameState(E_Game_State::Home);
}
