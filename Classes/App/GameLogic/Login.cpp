// The road to the game server: configuration file, server configuration, login server, game server.
#include <tinyxml.h>

#include "App/AssetsManagerEx.h"
#include "App/AuthManager.h"
#include "App/ClientConfig.h"
#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/PlatformImpl.h"
#include "App/Random.h"
#include "App/Stage.h"
#include "App/Storage.h"
#include "App/TextUtil.h"
#include "App/Tinyxml_loader.h"
#include "App/UserSettings.h"
#include "App/VersionManager.h"
#include "Engine/FileUtils.h"
#include "Engine/HttpClient.h"
#include "Model/Player.h"
#include "Net/Messages/Login.h"
#include "Net/NetCenter/Login.h"
#include "Net/NetMessage.h"
#include "UI/City/LoginFrame.h"
#include "UI/City/UpdateFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/AnnounceFrame.h"

namespace {

using namespace std::chrono_literals;

constexpr TextId kTextFetchingServers = 510;
constexpr TextId kTextNoServerList = 511;
constexpr TextId kTextReadingServers = 512;
constexpr TextId kTextConnectingLogin = 530;
constexpr TextId kTextLoginUnreachable = 531;
constexpr TextId kTextLoggingIn = 532;
constexpr TextId kTextConnectingGame = 540;
constexpr TextId kTextGameUnreachable = 541;
constexpr TextId kTextEnteringGame = 542;

constexpr size_t kLongestServerConfig = 10'240;
constexpr int kGameServerTries = 4;
constexpr uint8_t kHalvexRetrySeconds = 10;

void ShowStatus(const std::string& line) {
    if (g_pLoginFrame) g_pLoginFrame->SetTips(line);
}

void ShowStatus(TextId text) {
    ShowStatus(GetTextInfo(text));
}

void Announce(E_AnnounceType type, const std::string& text) {
    AnnounceFrame::Instance()->Show(type);
    AnnounceFrame::Instance()->SetAnnounce(text);
}

bool HasUserId() {
    return GetMainPlayer()->GetUserId() > 0;
}

bool ConnectToGameServer() {
    for (int attempt = 0; attempt < kGameServerTries; ++attempt) {
        if (NetMessage::Instance()->GameSrvConnect(g_strGameSrvIP, g_nGameSrvPort)) return true;
    }
    return false;
}

int ClientVersionNumber() {
    return Version_StrToInt(VersionManager::Instance()->GetVersion());
}

// The regional edition's account is the messenger's, named to the game server in its own login.
void SendLoginServerLogin() {
    NetMessage::Instance()->SendNetMessage(Stamped(MSG_REQUEST_LOGINSERVER{
        .userId = IsHalvexVersion() ? 0 : GetMainPlayer()->GetUserId(),
        .accessKey = AuthManager::Instance()->GetAccessKey(),
        .clientVersion = ClientVersionNumber(),
    }));
}

void SendGameServerLogin() {
    NetMessage::Instance()->SendNetMessage(Stamped(MSG_REQUEST_GAMESERVERLOGIN{
        .userId = GetMainPlayer()->GetUserId(),
        .ticket = g_szCheckOutText,
        .clientVersion = ClientVersionNumber(),
        .gameId = g_GameID,
        .clientSign = g_nClientSign,
        .clientSign2 = g_nClientSign2,
    }));
}

void SendHalvexLogin() {
    Player* player = GetMainPlayer();
    NetMessage::Instance()->SendNetMessage(Stamped(MSG_REQUEST_HALVEXLOGIN{
        .loginType = g_btHalvexLoginType,
        .platformKind = 1,
        .openId = player->GetHalvexOpenID(),
        .accessToken = player->GetHalvexAccessToken(),
        .payToken = player->GetHalvexPayToken(),
        .platform = player->GetHalvexPF(),
        .platformKey = player->GetHalvexPFKey(),
        .clientVersion = VersionManager::Instance()->GetVersion(),
        .installChannel = ToInt(PlatformImpl::getInstance()->GetHalvexChannelId()),
        .registerChannel = ToInt(PlatformImpl::getInstance()->GetHalvexRegisterChannelId()),
        .ticket = g_szCheckOutText,
    }));
}

void ForgetAccount() {
    GetMainPlayer()->SetUserId(0);
    AuthManager::Instance()->SetOvkID(0);
    AuthManager::Instance()->SetAccessKey("", false);
}

std::string ServerConfigCachePath() {
    return GetWritablePath() + kServerConfigCacheFile;
}

}  // namespace

bool GameLogic::LoadConfigFile() {
    if (g_Lang == kLangNotChosen) {
        const int systemLanguage = PlatformImpl::getInstance()->getSysLanguage();
        g_Lang = systemLanguage > 0 ? static_cast<uint8_t>(systemLanguage) : kLangEnglish;
    }

    const XmlDocumentPtr file = Tinyxml_loader::LoadTiXmlCodument(ClientConfigFile(), true);
    const TiXmlElement* config = Tinyxml_loader::IsUsable(file) ? file->RootElement()->FirstChildElement() : nullptr;
    if (!config) return false;
    m_srvInfoUrls = ApplyClientConfig(config);
    return true;
}

void GameLogic::SetConSrvStep(E_ConSrvStep step, bool reset) {
    m_conSrvStep = step;
    if (step != E_ConSrvStep::Idle || !reset) return;
    m_loginServers.clear();
    m_loginServerIndex.reset();
    m_serverInfo = ServerInfo::None;
}

void GameLogic::RestartLogin() {
    // The link of the abandoned try goes first: its late answers would otherwise act on this one, and a late
    // login-server answer would open a game connection that this try's server list then closes.
    NetMessage::Instance()->CloseConnect();
    SetConSrvStep(E_ConSrvStep::Idle, true);
    ConnectLoginSrv(false);
}

void GameLogic::ConnectLoginSrv(bool skipVersionCheck) {
    if (m_conSrvStep != E_ConSrvStep::Idle) return;
    Log("LGH:ConloginSrv...");
    m_conSrvStep = E_ConSrvStep::LoginServer;

    // The messenger's login has chosen the edition's login server; until it has, the buttons wait for the player.
    if (IsHalvexVersion()) {
        if (g_btHalvexLoginType != 0 && !g_strLoginSrvIP.empty()) {
            _connectLoginSrv(g_strLoginSrvIP, g_nLoginSrvPort, skipVersionCheck);
        } else {
            m_attempts = 0;
            m_conSrvStep = E_ConSrvStep::Idle;
        }
        return;
    }

    if (!m_loginServers.empty() && HasUserId()) {
        _connectNextLoginSrv(skipVersionCheck);
    } else {
        m_attempts = 0;
        _requestSrvInfo();
    }
}

// Each call tries the next source: the addresses in turn, then the cached copy, and then it gives up.
void GameLogic::_requestSrvInfo() {
    if (m_state == E_Game_State::HotUpdate) return;

    const size_t attempt = m_attempts++;
    if (attempt > m_srvInfoUrls.size()) {
        ShowStatus(Format("%s (%d)", GetTextInfo(kTextNoServerList), attempt));
        AlertFrame::Instance()->Show(E_AlertType::LoginFailed);
    } else if (attempt == m_srvInfoUrls.size()) {
        _readCachedSrvInfo();
    } else {
        ShowStatus(kTextFetchingServers);
        m_serverInfo = ServerInfo::Requested;
        // The answer to a login that has since been restarted would open a second connection.
        const auto onResponse = [this, request = ++m_latestSrvInfoRequest](const engine::HttpResponse& response) {
            if (request == m_latestSrvInfoRequest) _completeSrvInfo(response);
        };
        engine::HttpClient::instance().send(
            {.url = m_srvInfoUrls[attempt], .connectTimeout = 3s, .readTimeout = 4s, .onResponse = onResponse});
    }
}

void GameLogic::_readCachedSrvInfo() {
    m_serverInfo = ServerInfo::Answered;
    const auto cached = engine::FileUtils::instance().read(ServerConfigCachePath());
    if (!cached || !_readSrvInfo(*cached)) _requestSrvInfo();
}

void GameLogic::_completeSrvInfo(const engine::HttpResponse& response) {
    m_serverInfo = ServerInfo::Answered;
    const std::string xml = response.body.substr(0, kLongestServerConfig);
    if (response.succeeded && _readSrvInfo(xml)) {
        engine::saveFile(ServerConfigCachePath(), xml);
    } else {
        _requestSrvInfo();
    }
}

// False for a damaged document and for one without login servers.
bool GameLogic::_readSrvInfo(const std::string& xml) {
    const XmlDocumentPtr document = Tinyxml_loader::LoadTiXmlCodumentOnData(xml.c_str());
    if (!Tinyxml_loader::IsUsable(document)) return false;

    ShowStatus(kTextReadingServers);
    const ServerConfig config = ReadServerConfig(document->RootElement());
    ApplyServerSwitches(document->RootElement());
    VersionManager::Instance()->SetPublished({config.newestVersion, config.requiredVersion, config.updateUrl});
    g_strMaintainCont = config.maintenanceText;
    g_nResVersion = Version_StrToInt(config.packageVersion);
    m_loginServers = config.loginServers;
    m_loginServerIndex.reset();
    if (m_loginServers.empty()) return false;

    _followSrvInfo(config);
    return true;
}

void GameLogic::_followSrvInfo(const ServerConfig& config) {
    const bool unsupported = _isOlderThan(config.requiredVersion);
    if (unsupported || _isOlderThan(config.newestVersion)) {
        const bool forced = unsupported || config.updateForced;
        Announce(forced ? E_AnnounceType::ForcedUpdate : E_AnnounceType::OptionalUpdate, config.updateText);
        return;
    }
    if (config.maintenance) {
        Announce(E_AnnounceType::Maintenance, config.maintenanceText);
        return;
    }

    UpdateFrame::Instance()->InitPackageUrl(config.packageUrl, config.packageVersion, "");
    if (Version_StrToInt(AssetsManagerEx::getVersion()) < g_nResVersion && !config.packageUrl.empty()) {
        SetGameState(E_Game_State::HotUpdate);
    } else {
        _connectNextLoginSrv(false);
    }
}

// Starts at a random server, to spread the load, and goes round the list from there.
void GameLogic::_connectNextLoginSrv(bool skipVersionCheck) {
    const size_t count = m_loginServers.size();
    m_loginServerIndex = m_loginServerIndex ? (*m_loginServerIndex + 1) % count : RandomIndex(count);
    g_strLoginSrvIP = m_loginServers[*m_loginServerIndex].address;
    g_nLoginSrvPort = m_loginServers[*m_loginServerIndex].port;
    _connectLoginSrv(g_strLoginSrvIP, g_nLoginSrvPort, skipVersionCheck);
}

void GameLogic::_connectLoginSrv(const std::string& address, int port, bool skipVersionCheck) {
    const auto isMet = [](const std::string& version) { return !version.empty() && !_isOlderThan(version); };
    const VersionManager::Published& published = VersionManager::Instance()->GetPublished();
    const bool upToDate = isMet(published.newestVersion) && isMet(published.requiredVersion);
    if (!upToDate && !skipVersionCheck && !IsHalvexVersion()) return;

    ShowStatus(kTextConnectingLogin);
    if (!NetMessage::Instance()->LoginConnect(address, port)) {
        _abandonLogin(kTextLoginUnreachable);
        return;
    }
    ShowStatus(kTextLoggingIn);
    SendLoginServerLogin();
    Stage::Instance()->SetConnected(true);
    Stage::Instance()->SetListenNet(true);
}

void GameLogic::ConnectGameSrv() {
    if (m_conSrvStep != E_ConSrvStep::LoginServer) return;
    // With an update archive on its way, the version panel goes on once its files are in place.
    using enum E_VersionState;
    if (IsOneOf(VersionManager::Instance()->GetState(), UpdateNeeded, Downloading, Extracting)) return;
    g_ReConnectNum = 0;
    m_conSrvStep = E_ConSrvStep::GameServer;
    ShowStatus(kTextConnectingGame);

    if (!ConnectToGameServer()) {
        IsHalvexVersion() ? StartReconnectCountDown(kHalvexRetrySeconds) : _abandonLogin(kTextGameUnreachable);
        return;
    }

    _requestConfigInfo();
    if (IsHalvexVersion()) {
        ShowStatus(kTextEnteringGame);
        SendHalvexLogin();
    } else if (HasUserId()) {
        ShowStatus(kTextEnteringGame);
        SendGameServerLogin();
    }
    Stage::Instance()->SetConnected(true);
}

void GameLogic::_abandonLogin(TextId status) {
    Stage::Instance()->SetConnected(false);
    m_conSrvStep = E_ConSrvStep::Idle;
    ShowStatus(status);
    AlertFrame::Instance()->Show(E_AlertType::LinkLost);
}

void GameLogic::RespClientLogin(const MSG_CLIENT_LOGINTOLRESP* answer) {
    const int result = answer->result;
    if (IsHalvexVersion() && result != MSG_CLIENT_LOGINTOLRESP::kAccepted) {
        ForgetAccount();
        // The messenger's credentials were refused: a silent relogin after the closed link would bring them again.
        g_btHalvexLoginType = 0;
        AlertFrame::Instance()->Show(E_AlertType::HalvexLoginFailed, std::vector{result});
    } else if (result == MSG_CLIENT_LOGINTOLRESP::kAccountRefused) {
        ForgetAccount();
        g_Lang == kLangPartnerMarket ? RequestOvkIDByThird() : RequestOvkIDByGuest();
    }
}

void GameLogic::DirectLogin(const std::string& userId, const std::string& accessKey, bool bound) {
    AuthManager* auth = AuthManager::Instance();
    auth->SetOvkID(ToInt64(userId));
    auth->SetAccessKey(accessKey, false);
    auth->GetSaved().bound = bound;
    _finishRequestOVKID();
}

void GameLogic::RequestOvkIDByGuest() {
    AuthManager::Instance()->RequestOVKIDByGuest([this] { _finishRequestOVKID(); });
}

void GameLogic::RequestOvkIDByThird() {
    AuthManager::Instance()->RequestOVKIDByThird([this] { _finishRequestOVKID(); });
}

void GameLogic::RequestOvkIDByIOS() {
    AuthManager::Instance()->RequestOVKIDByIOS([this] { _finishRequestOVKID(); });
}

void GameLogic::_finishRequestOVKID() {
    GetMainPlayer()->SetUserId(AuthManager::Instance()->GetOvkID());
    ConnectLoginSrv(false);
    SaveLocalFile();
    AuthManager::Instance()->CheckBindToOvkByKey();
}
