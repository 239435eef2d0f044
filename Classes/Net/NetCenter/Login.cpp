/*
 * Takes the client from the login server to the game server and deals with refused logins and lost
 * links. The login server's answer fills the globals for address and ticket, then starts the
 * connection to the game server. That server's answer enters the game, shows an alert or starts a
 * count-down to another try. RespConnectClose handles closed and stalled links, using the link
 * state, the alert on show and g_ReConnectNum to choose between waiting, reloading and telling the
 * player.
 */
#include "Net/NetCenter/Login.h"

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/PlatformImpl.h"
#include "App/Stage.h"
#include "App/TimeUtil.h"
#include "App/VersionManager.h"
#include "Data/Text.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "Net/HandlerTable.h"
#include "Net/Messages/Login.h"
#include "Net/NetCenter/Request.h"
#include "UIKit/AlertFrame.h"

LoginTicket g_szCheckOutText{};
uint8_t g_btReConnectTime = 0;
double g_ReConnectWaitTime = 0;

namespace {

constexpr TextId kRetryingSoon = 31639;
constexpr int kRefusalsShown = 4;
constexpr uint8_t kRetrySeconds = 5;
constexpr int kSilentReloads = 3;

}  // namespace

void RequestActive() {
    SendRequest(MSG_REQUEST_ACTIVE{});
}

void RequestVersionValid() {}

// ---- Answers

void StartReconnectCountDown(uint8_t seconds) {
    g_btReConnectTime = seconds;
    AlertFrame* alert = AlertFrame::Instance();
    alert->Show(E_AlertType::ReconnectCountdown);
    alert->SetTip(Format("%s (%d)", GetTextInfo(kRetryingSoon), seconds));
    alert->SetGrayBtn(true);
    // Taken last, as the moment from which the first step of the count-down is measured.
    g_ReConnectWaitTime = NowMs();
}

void RespConnectClose(const MSG_RESP_CONNECTCLOSE* closed) {
    if (!closed && g_WeakNetSwitch && g_GameSrvConnetState == kLinkConnected) NetMessage::Instance()->EnterWeakNet();
    // The state is read again after EnterWeakNet: if the link is weak now, or was before, the
    // guide and the connection step are left untouched.
    if (g_GameSrvConnetState == kLinkWeak) return;

    StepManager::Instance()->ResetAll();
    GameLogic* game = GameLogic::Instance();
    game->SetConSrvStep(E_ConSrvStep::Idle, false);
    AlertFrame* alert = AlertFrame::Instance();
    // The player has already been told, so a repeated close neither counts as a try nor reloads.
    if (alert->IsShowing(E_AlertType::LinkLost)) return;

    if (alert->IsShowing(E_AlertType::ReconnectCountdown)) {
        // The count-down already leads to a new try, so the silent reloads start again from 0.
        g_ReConnectNum = 0;
    } else if (GetMainPlayer()->IsLogined() || g_ReConnectNum >= kSilentReloads) {
        alert->Show(E_AlertType::LinkLost);
        g_ReConnectNum = 0;
    } else {
        // Before login, closes with the count at 0, 1 and 2 each reload silently and raise it to
        // 3; the next one shows the alert and resets it to 0.
        ++g_ReConnectNum;
        game->ReloadGame();
        game->ConnectLoginSrv(false);
    }
}

namespace {

void enterGame(const MSG_RESP_GAMESERVERLOGIN& msg) {
    PlatformImpl::getInstance()->ClearNotification();
    if (IsHalvexVersion()) GetMainPlayer()->SetUserId(msg.userId);
    GameLogic::Instance()->SetGameState(E_Game_State::Loading);

    // The key, the cipher and the sequence number are set before the enter-game request, so the
    // new link's state is in place when it is sent.
    g_DesKey = msg.linkKey;
    GetMainPlayer()->GetCipher().InitializeK(g_DesKey);
    NetMessage::Instance()->SetSeqId(0);
    SendRequest(MSG_REQUEST_ENTERGAME{.userId = OwnUserId()});
    GameLogic::Instance()->CheckShopInfoInfo();
}

void RespLinkClosed(const MSG_RESP_CONNECTCLOSE& msg) {
    // Passes a non-null pointer, so a close announced by the server skips the weak-link attempt.
    RespConnectClose(&msg);
}

void RespLoginServerValidate(const MSG_RESP_LOGINSERVERVALIDATE& msg) {
    g_nGameSrvPort = static_cast<int>(msg.port);
    g_strGameSrvIP = msg.address.str();
    g_szCheckOutText = msg.ticket;
    g_strGameSrvDNS = msg.hostName.str();
    g_nGameSrvDNSPort = msg.hostPort;
    GetMainPlayer()->SetHalvexRoleName(msg.roleName.str());
    // Must stay last: the address, ports and ticket stored above are for this connection.
    GameLogic::Instance()->ConnectGameSrv();
}

void RespGameServerLoginResp(const MSG_RESP_GAMESERVERLOGIN& msg) {
    // Kept between calls. Four refusals that are neither Barred nor Busy show an alert and raise
    // it to 4; the fifth resets it and starts a count-down of 5 seconds. Busy goes straight to the
    // count-down.
    static int refusals = 0;
    if (msg.result == MSG_RESP_GAMESERVERLOGIN::Result::Accepted) {
        enterGame(msg);
    } else if (msg.result == MSG_RESP_GAMESERVERLOGIN::Result::Barred) {
        AlertFrame::Instance()->Show(E_AlertType::LoginForbidden);
    } else if (msg.result != MSG_RESP_GAMESERVERLOGIN::Result::Busy && refusals < kRefusalsShown) {
        ++refusals;
        AlertFrame::Instance()->Show(E_AlertType::LoginRefused, std::vector{static_cast<int>(msg.result)});
    } else {
        refusals = 0;
        Stage::Instance()->SetConnected(false);
        GameLogic::Instance()->SetConSrvStep(E_ConSrvStep::Idle, true);
        StartReconnectCountDown(kRetrySeconds);
    }
}

void RespClientLogin(const MSG_CLIENT_LOGINTOLRESP& msg) {
    GameLogic::Instance()->RespClientLogin(&msg);
}

void RespWeakNetLogin(const MSG_RESP_WEAKNETLOGIN& msg) {
    NetMessage::Instance()->Server_RespWeakNetLogin(msg);
}

void RespActive(const MSG_RESP_ACTIVE& msg) {
    Stage::Instance()->SetServerTime(msg.timeLong, msg.timeShort);
}

void RespVersionValid(const MSG_RESP_VERSION_VALID& msg) {
    VersionManager::Instance()->RespVersionValid(msg);
}

constexpr MsgHandlerEntry kRows[] = {
    Row<RespLinkClosed>(),   Row<RespLoginServerValidate>(), Row<RespGameServerLoginResp>(),
    Row<RespClientLogin>(),  Row<RespWeakNetLogin>(),        Row<RespActive>(),
    Row<RespVersionValid>(),
};

}  // namespace

const HandlerRows kLoginAnswers = kRows;
