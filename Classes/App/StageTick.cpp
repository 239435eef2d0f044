// The stage's scheduled callbacks: the main tick, loading, and the extraction of an update.
#include <algorithm>
#include <utility>

#include "App/AudioManager.h"
#include "App/AuthManager.h"
#include "App/ChannelEventMgr.h"
#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/PlatformImpl.h"
#include "App/Stage.h"
#include "App/TimeUtil.h"
#include "App/VersionManager.h"
#include "Battle/Presentation/GameAIManager.h"
#include "Battle/Replay/GameBattlePlayer.h"
#include "Battle/Replay/VideoFileManager.h"
#include "Battle/Simulation/SceneArenaProcessor.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Engine/Runtime.h"
#include "Guide/StepManager.h"
#include "Model/ChoosePlayer.h"
#include "Model/DungePlayer.h"
#include "Model/EditPlayer.h"
#include "Model/Player.h"
#include "Net/NetCenter/Instance.h"
#include "Net/NetCenter/Login.h"
#include "Net/NetMessage.h"
#include "SandTable/PuzzlePlayer.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/City/LoginFrame.h"
#include "UI/City/OvkLoginFrame.h"
#include "UI/Social/IHalvexShare.h"
#include "UIKit/AlertFrame.h"
#include "UI/Flow/ExitFrame.h"
#include "UIKit/FrameManager.h"

namespace {

using enum E_Game_State;

constexpr double kSecondMs = 1000;
constexpr double kLoginTimeoutMs = 5 * kSecondMs;
constexpr double kLongestPauseMs = 48'928;
constexpr double kHeartbeatIntervalMs = 30 * kSecondMs;
constexpr double kHeartbeatTimeoutMs = 10 * kSecondMs;
constexpr double kIdleTimeoutMs = 30 * kSecondsPerMinute * kSecondMs;
constexpr double kPlayerUpdateMs = kSecondMs;
constexpr double kVillagerUpdateMs = 198;
constexpr double kBattleStepSeconds = 0.0333;  // not 1/30: a frame on time must always earn its step
constexpr double kMessagesPerSecond = 30;
constexpr int kMostMessagesPerFrame = 3;
constexpr float kExtractionIntervalSeconds = 0.5f;

constexpr TextId kTextOk = 1;
constexpr TextId kTextLinkLost = 551;
constexpr TextId kTextServerBusy = 31639;

float Seconds(double ms) {
    return static_cast<float>(ms / kSecondMs);
}

// While one of these is open there is no session, and the game stands still.
bool IsSessionAlertShown() {
    const AlertFrame* alert = AlertFrame::Instance();
    return alert->IsShow() &&
           IsOneOf(alert->GetType(), E_AlertType::LinkLost, E_AlertType::LoginFailed, E_AlertType::LoginRefused,
                   E_AlertType::IdleTooLong, E_AlertType::HalvexLoginFailed);
}

// Both callers return true right after this, so the tick ends in _suspend. The alerts they pass
// are on IsSessionAlertShown's list, so later ticks stay suspended until the alert is closed.
void EndSession(E_AlertType reason) {
    GameLogic::Instance()->ReloadGame();
    GameLogic::Instance()->SetConSrvStep(E_ConSrvStep::Idle, true);
    AlertFrame::Instance()->Show(reason);
}

void ShowPendingPopUps() {
    if (!std::exchange(g_bDoCheckNotify, false) || FrameManager::Instance()->IsShowPop()) return;
    StepManager::Instance()->checkModuleStep();
    GetMainPlayer()->CheckNotify();
    if (IsShown(GameFrame::m_pThis)) GameFrame::m_pThis->CheckPlayAchievementTask();
}

// Takes one off g_btReConnectTime for each second the alert is up. From 3 the button reads 2, then
// 1; at 0 its grey state is lifted and the early return ends the counting.
void TickReconnectCountdown() {
    AlertFrame* alert = AlertFrame::Instance();
    if (!alert->IsShowing(E_AlertType::ReconnectCountdown) || g_btReConnectTime == 0) return;
    if (TimeNow - g_ReConnectWaitTime < kSecondMs) return;

    if (--g_btReConnectTime == 0) {
        alert->SetGrayBtn(false);
        alert->SetTip(GetTextInfo(kTextLinkLost));
        alert->SetBtnLabel(GetTextInfo(kTextOk));
    } else {
        alert->SetTip(GetTextInfo(kTextServerBusy));
        alert->SetBtnLabel(Format("%s (%d)", GetTextInfo(kTextOk), g_btReConnectTime));
        g_ReConnectWaitTime = TimeNow;
    }
}

void RelayHalvexScreenEvents() {
    if (g_pIHalvexShare) g_pIHalvexShare->ShareCompleted();
    // g_pLoginFrame is tested first so that the flag survives until there is a frame to show the
    // button.
    if (g_pLoginFrame && std::exchange(g_bShowHalvexLoginBtn, false)) g_pLoginFrame->ShowHalvexBtn(true);
}

void RelayHalvexAccountEvents() {
    GameLogic* game = GameLogic::Instance();
    if (std::exchange(g_bHalvexReadyToLogin, false)) game->ConnectLoginSrv();
    if (game->GetState() != Loading && game->TakeDiffAccountPrompt()) {
        ExitFrame::Instance()->Show(E_ExitFrameType::DifferentAccount);
    }
}

}  // namespace

// Passes several gates before any game work: start-up, then the session checks, then the logged-in
// updates, and near the end the network, whose messages therefore reach the simulation on the next
// tick at the earliest.
void Stage::_repositionSprite(float dt) {
    if (_isStartingUp()) return;
    if (IsHalvexVersion()) RelayHalvexScreenEvents();

    TimeNow = NowMs();
    const bool loggedIn = GetMainPlayer()->IsLogined();
    const double frameGapMs = loggedIn ? TimeNow - m_lastTick : 0;
    // The order counts: an open session alert hides the later tests, a pending login restarts
    // next, and only then are the deadlines looked at. A hit ends the tick before the model, the
    // battles and the network run.
    if (IsSessionAlertShown() || _resumesLogin() || (loggedIn ? _linkWasLost(frameGapMs) : _loginTimedOut())) {
        _suspend();
        return;
    }

    bool playerUpdated = false;
    if (loggedIn) {
        playerUpdated = _updatePlayerWhenDue();
        _sendHeartbeatWhenDue();
        _runSimulation(dt);
        ShowPendingPopUps();
    } else {
        // While logged out, the stamps follow the clock, so the first tick after login sees no
        // long gap, no overdue heartbeat and no idle player.
        _resetAllTime();
    }

    if (IsHalvexVersion()) RelayHalvexAccountEvents();
    TickReconnectCountdown();
    m_lastTick = TimeNow;
    if (m_interludePlaying) InterludeFrame::Instance()->Update(dt);
    AuthManager::Instance()->HearbeatBindAccount(dt);
    if (m_listening) _pumpNetwork(frameGapMs, playerUpdated);
    FrameManager::Instance()->LoadFrameData();
}

// True holds back the rest of the tick. That includes the tick that closes the login frame, so the
// Login state is first served one tick later.
bool Stage::_isStartingUp() {
    GameLogic* game = GameLogic::Instance();
    if (!game->IsInited()) {
        game->DoInit(false);
        return true;
    }
    if (!IsShown(g_pOvkLoginFrame)) return false;

    if (g_bPavsk_Inited) {
        g_pOvkLoginFrame->Close(true);
        game->SetGameState(Login);
    }
    return true;
}

// Carries out the restart that _reloadAndLogIn asked for, on a later tick and once no alert is
// open. The flag is cleared first, so one request gives one restart.
bool Stage::_resumesLogin() {
    if (!m_reloadPending || AlertFrame::Instance()->IsShow()) return false;
    m_reloadPending = false;
    GameLogic::Instance()->RestartLogin();
    return true;
}

// Reached only while logged out. The limit is exclusive: 5000 ms after m_connectedAt is still in
// time. An open alert delays the verdict but does not stop the count.
bool Stage::_loginTimedOut() {
    if (!m_connected || AlertFrame::Instance()->IsShow() || TimeNow - m_connectedAt <= kLoginTimeoutMs) return false;
    SetConnected(false);
    NetMessage::Instance()->CloseConnect();
    _reloadAndLogIn();
    return true;
}

bool Stage::_linkWasLost(double frameGapMs) {
    // Tested first, so that a long pause leads straight to a new login and not to the link-lost or
    // idle alert.
    if (frameGapMs >= kLongestPauseMs) {
        _reloadAndLogIn();
        return true;
    }
    if (_heartbeatWasLost(frameGapMs)) {
        EndSession(E_AlertType::LinkLost);
        return true;
    }
    if (TimeNow - m_lastTouch >= kIdleTimeoutMs) {
        g_pNetMessage->CloseConnect();
        EndSession(E_AlertType::IdleTooLong);
        return true;
    }
    return false;
}

// Where the server allows it, an unanswered heartbeat only starts a silent reconnection.
bool Stage::_heartbeatWasLost(double frameGapMs) {
    if (g_GameSrvConnetState == kLinkWeak || !m_heartbeatPending) return false;
    // The current frame's gap extends the ten seconds, since no message could be read during it.
    // With a heartbeat sent at 0, a tick at 21,000 ms that follows a 20,000 ms gap allows 30,000
    // ms, and the answer can still be read later in this tick.
    if (TimeNow - m_lastHeartbeat < frameGapMs + kHeartbeatTimeoutMs) return false;
    if (!g_WeakNetSwitch || g_GameSrvConnetState != kLinkConnected) return true;

    RespConnectClose();
    // The old heartbeat is written off and the interval starts anew; otherwise the next tick could
    // judge the same one lost again.
    m_heartbeatPending = false;
    m_lastHeartbeat = TimeNow;
    return false;
}

void Stage::_reloadAndLogIn() {
    GameLogic::Instance()->ReloadGame();
    m_reloadPending = true;
}

void Stage::_suspend() {
    _resetAllTime();
    _stopLoading();
    AudioManager::Instance()->StopAllBackgroundAudio();
    AudioManager::Instance()->StopAllEffectAudio();
}

// Leaves m_connectedAt alone: this runs on each logged-out tick, and renewing that stamp would
// keep the login from ever timing out.
void Stage::_resetAllTime() {
    m_lastHeartbeat = m_lastTick = m_lastTouch = m_lastPlayerUpdate = m_lastVillagerUpdate = TimeNow;
    m_heartbeatPending = false;
}

bool Stage::_updatePlayerWhenDue() {
    const double elapsedMs = TimeNow - m_lastPlayerUpdate;
    // A clock set back by an hour makes elapsedMs negative. Updating at once renews the stamp;
    // waiting for a full second to pass would hold back the player's updates for that hour.
    const bool clockWentBack = elapsedMs < 0;
    if (elapsedMs < kPlayerUpdateMs && !clockWentBack) return false;

    _updatePlayer(Seconds(elapsedMs));
    VideoFileManager::Instance()->RequestReupload();
    m_lastPlayerUpdate = TimeNow;
    return true;
}

void Stage::_updatePlayer(float dt) {
    if (!GetMainPlayer()->IsLogined()) return;
    GetMainPlayer()->Update(dt);

    const E_Game_State state = GameLogic::Instance()->GetState();
    if (IsOneOf(state, AttackPlayer, Replay, DefensiveBattle, HeroTrial, League, TeamDefendBattle, GuildBattle)) {
        GetChoosePlayer()->Update(dt);
    } else if (HasDungeonOpponent(state)) {
        GetDungePlayer()->Update(dt);
    } else if (state == EditLayout) {
        GetEditPlayer()->Update(dt);
    } else if (state == SandTableMap) {
        GetPuzzlePlayer()->Update(dt);
    }
}

void Stage::_sendHeartbeatWhenDue() {
    if (IsOneOf(g_GameSrvConnetState, kLinkConnecting, kLinkWeak)) return;
    if (TimeNow - m_lastHeartbeat < kHeartbeatIntervalMs) return;
    m_heartbeatPending = true;
    RequestActive();
    // One stamp serves two deadlines: the next heartbeat is due 30 s later, and after 10 s plus
    // the frame gap _heartbeatWasLost acts if m_heartbeatPending is still set.
    m_lastHeartbeat = TimeNow;
}

// Replays only step their recording and return, so the AI below does not run in them. Battles take
// their steps first and then the AI, which is given the real elapsed time instead.
void Stage::_runSimulation(float dt) {
    const E_Game_State state = GameLogic::Instance()->GetState();
    if (IsOneOf(state, Replay, ArenaReplay)) {
        for (int steps = _getAITime(dt); steps > 0; --steps) GameBattlePlayer::Instance()->GameVideoPlay();
        return;
    }

    if (IsOneOf(state, ArenaBattle, FriendArena)) {
        _runProcessor<SceneArenaProcessor>(dt);
    } else if (GameAIManager::IsSceneBattle(state)) {
        _runProcessor<SceneBattleProcessor>(dt);
    }

    if (const double elapsedMs = TimeNow - m_lastVillagerUpdate; elapsedMs >= kVillagerUpdateMs) {
        _battleAI(Seconds(elapsedMs));
        m_lastVillagerUpdate = TimeNow;
    }
}

// A rate of 0 means one step per frame, whatever dt is. The leftover time is then dropped, so that
// a return to the fixed rate does not begin with old time.
template <class Processor>
void Stage::_runProcessor(float dt) {
    const bool atFixedRate = Processor::Instance()->GetCurrFPS() != 0;
    if (!atFixedRate) ResetAITime();
    for (int steps = atFixedRate ? _getAITime(dt) : 1; steps > 0; --steps) Processor::Instance()->Run();
}

// Turns frame time into whole steps and keeps the rest for the next frame. Two frames of 1/60 s
// give 0 steps, then 1 with about 0.00003 s left over; a frame of 0.1 s gives 3. A negative sum
// gives 0.
int Stage::_getAITime(float dt) {
    m_unspentSeconds += dt;
    const int steps = static_cast<int>(m_unspentSeconds / kBattleStepSeconds);
    m_unspentSeconds -= steps * kBattleStepSeconds;
    return std::max(steps, 0);
}

void Stage::_battleAI(float dt) {
    if (GetMainPlayer()->IsLogined()) GameAIManager::Instance()->AI(dt);
}

// The weak link is looked at about once a second, and is told all the time since it was last looked at.
void Stage::_pumpNetwork(double frameGapMs, bool checkWeakNet) {
    m_sinceWeakNetCheck += frameGapMs;
    if (checkWeakNet) {
        g_pNetMessage->CheckWeakNet(static_cast<int>(m_sinceWeakNetCheck));
        m_sinceWeakNetCheck = 0;
    }
    // A 16 ms frame works out at 0 and is raised to 1, 70 ms gives 2, and 200 ms gives 6, cut to
    // 3. The lower limit also keeps messages flowing during login, since the gap is 0 while logged
    // out.
    const int messages = static_cast<int>(frameGapMs * kMessagesPerSecond / kSecondMs);
    g_pNetMessage->NetMessageProcess(std::clamp(messages, 1, kMostMessagesPerFrame));
}

void Stage::LoadGame() {
    m_loading = true;
    schedule(&Stage::_loadGame);
}

void Stage::_loadGame(float) {
    // The load goes on at the full rate, though its screen may show nothing new for many frames.
    engine::Runtime::keepAwake();
    if (!GameLogic::Instance()->LoadGame()) return;
    // Unscheduled before the follow-up calls, so these run once per load.
    _stopLoading();
    RequestHeroBattleInfo();
    ChannelEventMgr::getInstance();
    PlatformImpl::getInstance()->RegistSDKUid(static_cast<int>(GetMainPlayer()->GetUserId()));
}

void Stage::_stopLoading() {
    unschedule(&Stage::_loadGame);
    m_loading = false;
}

void Stage::UpdateGame() {
    m_updating = true;
    schedule(&Stage::_updateGame, kExtractionIntervalSeconds);
}

void Stage::_updateGame(float) {
    // Called again every half second until it returns true.
    if (!VersionManager::Instance()->UpdateFile()) return;
    unschedule(&Stage::_updateGame);
    m_updating = false;
}
