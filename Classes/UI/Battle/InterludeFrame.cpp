/*
 * Covers the screen with a looping picture while a battle start or a map is awaited, and fades
 * away once that wait ends or the player goes back. The start methods do nothing while it is
 * shown; otherwise they reset the shared state through _begin, then set their own wait mode or
 * action, then the back button. Update runs on elapsed time: it turns the pictures, counts down to
 * the back button and polls the player's data until the wait is over. Going back sets
 * m_backPressed, which makes CheckIsBack refuse late answers until the next start clears it.
 */
#include "UI/Battle/InterludeFrame.h"

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Stage.h"
#include "Battle/Presentation/GameAIManager.h"
#include "Battle/Replay/VideoFileManager.h"
#include "Battle/SceneBattleInterface.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Engine/Actions.h"
#include "Model/Player.h"
#include "Scene/Scenes/SceneManager.h"
#include "UI/Battle/DefensiveBattleFrame.h"
#include "UI/Battle/HeroBattleFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Guild/FortifiedWarMapFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Types.h"
#include "UIKit/FormBase.h"
#include "UIKit/FrameManager.h"

InterludeFrame* g_pInterludeFrame = nullptr;

namespace {

constexpr int kZOrder = 5;
constexpr float kPictureSeconds = 0.15f;
constexpr float kDotSeconds = 0.3f;
// The dots are added after the text is shown, so a word of 7 bytes is shown at sizes 7 to 11; at
// 12 it falls back to the bare word.
constexpr size_t kMostDots = 4;
constexpr float kFadeIn = 0.15f;
constexpr float kFadeOut = 0.3f;
// Any negative delay means a button that works at once; 0 is taken already and means no button.
constexpr float kBackUsableAtOnce = -1;
constexpr TextId kLoading{161500};
// The interlude lies over the city's display, which must not take the taps meant for it.
constexpr int kBlockTouches = TouchPriority::kTextField + 1;
// One step apart from the ground's priority, so that the ground, which swallows touches, does not
// take those meant for the button.
constexpr int kBackTouches = TouchPriority::kTextField;

// The loop of the loading picture.
constexpr const char* kPictureLoop[] = {"ui/res/interlude/00.png", "ui/res/interlude/01.png", "ui/res/interlude/02.png",
                                        "ui/res/interlude/03.png", "ui/res/interlude/04.png", "ui/res/interlude/05.png",
                                        "ui/res/interlude/06.png", "ui/res/interlude/07.png"};

const char* Picture(int index) {
    return kPictureLoop[index];
}

// In these two states there is no attack of the player's to call off, so going back skips
// AbandonBattle.
bool IsReplay(E_Game_State state) {
    return IsOneOf(state, E_Game_State::Replay, E_Game_State::ArenaReplay);
}

// The battle that was being prepared is called off on the model's side.
void AbandonBattle() {
    GameAIManager::Instance()->endBattle();
    Log("FinishAttack:4");
    GetMainPlayer()->FinishAttack(0);
    GetMainPlayer()->SetBattleRequestInFlight(0);
}

}  // namespace

InterludeFrame* InterludeFrame::Instance() {
    return GlobalFrame(g_pInterludeFrame);
}

InterludeFrame::InterludeFrame() : BaseFrame("interlude_new.xml") {}

void InterludeFrame::_initUI() {
    BaseFrame::_initUI();
    SetZOrder(kZOrder);
    const Controls view = ui();
    if (D_Control* ground = view.Find("BkImg")) {
        ground->SetTouchEnable(true);
        ground->SetSwallowTouches(true);
        ground->SetEvtPriority(kBlockTouches);
    }
    view.Find("LogoCanvs.BackImg");
    view.Find("LogoImg");
    view.Find<D_Label>("LoadLabel");
    if (D_Control* back = view.OnClick("CanvasBack", this, &InterludeFrame::_backBtnClick)) back->SetEvtPriority(kBackTouches);
}

// Clears the wait mode, the action and the back flags of the last use. Callers must set their own
// mode or action after this call, or it would be wiped. The back delay is not reset here; the
// start methods set it through _showBack.
void InterludeFrame::_begin(FormBase* returnForm) {
    m_waitMode = WaitMode::None;
    m_pendingAction = kNoAction;
    m_actionData = {};
    Show();
    m_backPressed = false;
    m_undone = false;
    m_returnForm = returnForm;
    m_backElapsed = 0;
    _startLoop();
}

void InterludeFrame::_startLoop() {
    const Controls view = ui();
    m_frameIndex = 0;
    m_loopCount = 0;
    // With both timers at zero the first Update draws a picture and the text at once.
    m_frameTimer = 0;
    m_dotTimer = 0;
    if (D_Control* logo = view.Find("LogoImg")) {
        logo->stopAllActions();
        logo->setOpacity(255);
    }
    view.SetImage("LogoImg", Picture(0));
    m_loadingText = GetTextInfo(kLoading);
    view.SetText("LoadLabel", m_loadingText);
    Stage::Instance()->PlayInterludeFrame(true);
    if (D_Control* ground = view.Find("BkImg")) {
        // A fade-out from the last PlayEnd may still be pending here, and its callback would close
        // the frame that has just been shown again.
        ground->stopAllActions();
        ground->setOpacity(255);
        ground->runAction(engine::actions::fadeIn(kFadeIn));
    }
}

// Negative shows a working button, 0 hides it, and a positive delay shows it but leaves it dead
// until Update has counted the time. With 10 seconds the parts stay clear for 5, fade in over the
// next 5, and touches are taken from second 10.
void InterludeFrame::_showBack(float delaySeconds) {
    const Controls view = ui();
    m_backDelay = delaySeconds;
    D_Control* back = view.Find("CanvasBack");
    if (!back) return;
    back->SetTouchEnable(delaySeconds < 0);
    view.SetVisible("CanvasBack", delaySeconds != 0);
    if (delaySeconds <= 0) return;
    // Its ground too, so that no blank button waits in the corner.
    for (const char* part : {"CanvasBack.ImgBkg", "CanvasBack.Img", "CanvasBack.ImgArrow"}) {
        D_Control* picture = view.Find(part);
        if (!picture) continue;
        picture->stopAllActions();
        picture->setOpacity(0);
        picture->runAction(engine::actions::sequence({engine::actions::delay(delaySeconds * 0.5f), engine::actions::fadeIn(delaySeconds * 0.5f)}));
    }
}

void InterludeFrame::PlayStart(uint32_t backDelaySeconds, FormBase* returnForm) {
    if (IsShow()) return;
    _begin(returnForm);
    _showBack(static_cast<float>(backDelaySeconds));
}

// There is no return form here, so the back button leads home. The frame in the data is a plain
// pointer that is used later by _runPendingAction, so that screen must still exist when the
// attempts arrive.
void InterludeFrame::PlayStart(uint16_t action, const SActionData& data, uint32_t backDelaySeconds) {
    if (IsShow()) return;
    _begin(nullptr);
    ui().SetVisible("CanvasBack", false);
    m_pendingAction = action;
    m_actionData = data;
    _showBack(static_cast<float>(backDelaySeconds));
}

// Sends the request and leaves the rest to Update, which polls for the finished answer and then
// opens the map.
void InterludeFrame::PlayStartJvdianWar(FormBase* returnForm) {
    if (IsShow()) return;
    _begin(returnForm);
    m_waitMode = WaitMode::JvdianWar;
    _showBack(kBackUsableAtOnce);
    GetMainPlayer()->RequestJvdianPrepareMsg();
}

void InterludeFrame::PlayStartHistoryJvdianWar(FormBase* returnForm) {
    if (IsShow()) return;
    _begin(returnForm);
    m_waitMode = WaitMode::HistoryJvdianWar;
    _showBack(kBackUsableAtOnce);
    GetMainPlayer()->RequestHistoryJvdianPrepareMsg();
}

void InterludeFrame::Update(float dt) {
    if (!IsShow()) return;
    const Controls view = ui();
    m_frameTimer -= dt;
    if (m_frameTimer <= 0) {
        view.SetImage("LogoImg", Picture(m_frameIndex));
        // The index moves on after drawing, so it names the next picture. Eight pictures of 0.15
        // seconds make a loop of about 1.2 seconds.
        if (++m_frameIndex >= static_cast<int>(std::size(kPictureLoop))) {
            m_frameIndex = 0;
            ++m_loopCount;
        }
        m_frameTimer = kPictureSeconds;
    }
    m_dotTimer -= dt;
    if (m_dotTimer <= 0) {
        // The word in the player's language, and up to four dots after it.
        const std::string word = GetTextInfo(kLoading);
        if (m_loadingText.size() < word.size() || m_loadingText.size() > word.size() + kMostDots) m_loadingText = word;
        view.SetText("LoadLabel", m_loadingText);
        m_loadingText += ".";
        m_dotTimer = kDotSeconds;
    }
    // The elapsed time stops growing once it reaches the delay, so touches are switched on a
    // single time per start.
    if (m_backDelay > 0 && m_backElapsed < m_backDelay) {
        m_backElapsed += dt;
        if (m_backElapsed >= m_backDelay) {
            if (D_Control* back = view.Find("CanvasBack")) back->SetTouchEnable(true);
        }
    }
    if (m_waitMode == WaitMode::JvdianWar) {
        if (!GetMainPlayer()->CheckJvdianPrepareMsgFinished()) return;
        // PlayEnd must come before Close, as it does nothing on a hidden frame and the stage would
        // not be told that the interlude is over. The map opens last.
        PlayEnd();
        Close(false);
        FortifiedWarMapFrame::Instance()->ShowMap();
        return;
    }
    if (m_waitMode == WaitMode::HistoryJvdianWar) {
        if (!GetMainPlayer()->CheckHistoryJvdianPrepareMsgFinished()) return;
        PlayEnd();
        Close(false);
        FortifiedWarMapFrame::Instance()->ShowHistoryMap();
        return;
    }
    _runPendingAction();
}

// Called on each Update without a wait mode; returns until the player has at least one attempt,
// then lets the asking screen go on. If the frame is not of the expected type nothing is started,
// but the action is still dropped and the interlude closes.
void InterludeFrame::_runPendingAction() {
    if (m_pendingAction == kDefensiveBattle) {
        if (GetMainPlayer()->GetDefensiveBattleNum() <= 0) return;
        if (auto* screen = dynamic_cast<DefensiveBattleFrame*>(m_actionData.frame)) {
            if (m_actionData.parameter == 1) screen->_startClean();
            else screen->_startFight();
        }
    } else if (m_pendingAction == kHeroTrial) {
        if (GetMainPlayer()->GetHeroBattleNum() <= 0) return;
        if (auto* screen = dynamic_cast<HeroBattleFrame*>(m_actionData.frame)) screen->_startFight();
    } else {
        return;
    }
    // Cleared so that the next Update does not start the same battle again.
    m_pendingAction = kNoAction;
    m_actionData = {};
    PlayEnd();
    Close(false);
}

// Starts the fade and returns; the frame closes when the fade has run out, unless the caller
// closes it earlier. A call on a hidden frame has no effect.
void InterludeFrame::PlayEnd() {
    if (!IsShow()) return;
    Stage::Instance()->PlayInterludeFrame(false);
    const Controls view = ui();
    if (D_Control* ground = view.Find("BkImg")) {
        ground->stopAllActions();
        ground->setOpacity(255);
        ground->runAction(
            engine::actions::sequence({engine::actions::fadeOut(kFadeOut), engine::actions::call([this] { _playStopCallback(); })}));
    }
    if (D_Control* logo = view.Find("LogoImg")) {
        logo->stopAllActions();
        logo->setOpacity(255);
        logo->runAction(engine::actions::fadeOut(kFadeOut));
    }
    m_backElapsed = 0;
    // A delay of 0 keeps Update from switching the button on again during the fade.
    m_backDelay = 0;
    view.SetVisible("CanvasBack", false);
}

void InterludeFrame::_playStopCallback() {
    Close(false);
    if (IsShown(GameFrame::m_pThis)) GameFrame::m_pThis->ShowCompleted();
}

// Works once per start. Without a return form the game goes home at once; with one, the interlude
// closes, the replay request is broken off and that form is shown again.
void InterludeFrame::_backBtnClick() {
    if (m_backPressed) return;
    m_backPressed = true;
    // Done here for both ways out, which is why _undoBattleStart is told below not to do it again.
    if (!IsReplay(GameLogic::Instance()->GetState())) AbandonBattle();
    GameAIManager::Instance()->setCurrHome(nullptr);
    if (!m_returnForm) {
        // The answer may never come: the player goes home now, and an answer that still comes is undone.
        _undoBattleStart(false);
        m_undone = true;
        return;
    }
    FormBase* form = m_returnForm;
    PlayEnd();
    Close(false);
    VideoFileManager::Instance()->RequestBreakoff();
    form->ShowFrame(0);
}

// Tears down the prepared battle and puts the game back in the home state. The parameter tells
// whether the attack must still be called off on the model's side.
void InterludeFrame::_undoBattleStart(bool abandon) {
    if (IsShow()) PlayEnd();
    SceneBattleInterface::Instance()->ClearOperationData();
    SceneBattleProcessor::Instance()->EndBattle();
    // The state must be read before it is set to Home below, or a replay would no longer be
    // recognised.
    if (abandon && !IsReplay(GameLogic::Instance()->GetState())) AbandonBattle();
    SceneManager::GetInstance()->DeleteBattleScene();
    GameAIManager::Instance()->setCurrHome(nullptr);
    GameLogic::Instance()->SetGameState(E_Game_State::Home);
    // The player's own home is set last, when the battle scene is gone and the state is Home.
    GameAIManager::Instance()->setCurrHome(GetMainPlayer());
}

// Every answer to the request that the player went back from is refused, until the next start.
bool InterludeFrame::CheckIsBack() {
    if (!m_backPressed) return false;
    // After going back to a return form nothing is undone yet, so the first answer does it here;
    // later answers just get true.
    if (!m_undone) _undoBattleStart(true);
    m_undone = true;
    return true;
}
