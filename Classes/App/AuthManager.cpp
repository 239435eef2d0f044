#include "App/AuthManager.h"

#include <algorithm>

#include "App/ChannelEventMgr.h"
#include "App/CmdMgr.h"
#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/Platform/AccountAnswer.h"
#include "App/PlatformImpl.h"
#include "App/TextUtil.h"
#include "App/TimeUtil.h"
#include "App/UserSettings.h"
#include "Data/Text.h"
#include "Encrypt/CMD5.h"
#include "Engine/Clock.h"
#include "Engine/HttpClient.h"
#include "Model/Player.h"
#include "UI/City/LoginFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kReadingDevice{500};
constexpr TextId kNoDeviceKey{501};
constexpr TextId kDeviceRead{502};
constexpr TextId kRequestingId{520};
constexpr TextId kIdFailed{521};
constexpr TextId kIdReceived{522};
constexpr TextId kLoginCancelled{820};
constexpr TextId kOperationCancelled{821};
constexpr TextId kBindFailed{34102};
constexpr TextId kSwitchFailed{34109};
constexpr TextId kBindingWait{34111};
constexpr TextId kSwitchingWait{34114};
constexpr TextId kCreationFailed{34452};

constexpr int kMaxAttempts = 3;
constexpr std::chrono::seconds kConnectTimeout{3};
constexpr int64_t kLongestWaitMs = 60'000;
constexpr float kDotSeconds = 0.3f;
constexpr size_t kMaxDots = 3;

struct BindRefusal {
    int errorCode;
    TextId googleText;
    TextId otherText;
};

constexpr BindRefusal kBindRefusals[] = {
    {10024, TextId{34133}, TextId{34140}}, {10023, TextId{34141}, TextId{34141}}, {10019, TextId{34133}, TextId{34140}},
    {10021, TextId{34133}, TextId{34140}}, {10017, TextId{34133}, TextId{34140}}, {10015, TextId{34139}, TextId{34139}},
};

template <class... Args>
std::string ServiceUrl(std::string_view pathAndQuery, const Args&... args) {
    return Settings().accountServiceUrl + Format(pathAndQuery, args...);
}

void ShowStatus(std::string_view text) {
    LoginFrame::Instance()->SetTips(std::string(text));
}

void ShowStatus(TextId text) {
    ShowStatus(GetTextInfo(text));
}

void ShowBindFailure(const std::string& tip) {
    AlertFrame::Instance()->Show(E_AlertType::BindFailed);
    AlertFrame::Instance()->SetTip(tip);
}

void ShowBindRefusal(int errorCode, bool google) {
    const auto* refusal = std::ranges::find(kBindRefusals, errorCode, &BindRefusal::errorCode);
    if (refusal == std::end(kBindRefusals))
        return ShowBindFailure(Format("%s (%d)", GetTextInfo(kBindFailed), errorCode));
    Toast(google ? refusal->googleText : refusal->otherText);
}

std::string HostErrorTip(const std::string& message) {
    if (message == "User canceled log in.") return GetTextInfo(kLoginCancelled);
    if (message == "User canceled operation.") return GetTextInfo(kOperationCancelled);
    return message;
}

void SetUser(E_UserType type, const std::string& name) {
    GetMainPlayer()->SetUserType(static_cast<uint8_t>(type));
    GetMainPlayer()->SetUserName(name);
}

}  // namespace

AuthManager* AuthManager::Instance() {
    static AuthManager manager;
    return &manager;
}

std::string AuthManager::UrlEncode(std::string_view value) {
    return ::UrlEncode(value);
}

void AuthManager::SetAccessKey(std::string key, bool keepTime) {
    if (!keepTime && key.empty()) m_saved.accessKeyTime = 0;
    if (!keepTime && !key.empty() && key != m_saved.accessKey) m_saved.accessKeyTime = static_cast<int>(NowSeconds());
    m_saved.accessKey = std::move(key);
}

// ---- Addresses and signatures. A signature is made from the raw values, the address from the encoded ones.

void AuthManager::_send(std::string_view kind, std::string url, Handler handler) {
    Log("Account request: %s", kind);
    engine::HttpClient::instance().send({
        .url = std::move(url),
        .connectTimeout = kConnectTimeout,
        .onResponse =
            [this, handler, wait = m_waitNumber](const engine::HttpResponse& response) {
                m_answeredWait = wait;
                if (handler) (this->*handler)(AccountAnswer(response));
            },
    });
}

std::string AuthManager::_getPublicKey() const {
    const auto found = Settings().editionKeys.find(g_GameID);
    return found == Settings().editionKeys.end() ? std::string() : found->second;
}

std::string AuthManager::_getBindToOvkByKey() const {
    return Settings().editionsBindingWithOwnKey.contains(g_GameID) ? _getPublicKey() : Settings().defaultBindKey;
}

std::string AuthManager::_guestUrl() const {
    const std::string time = std::to_string(NowSeconds());
    const std::string signature = CMD5::MDString(m_saved.deviceKey + _getPublicKey() + time);
    return Format(m_guestUrlFormat, UrlEncode(m_saved.deviceKey), time, signature, g_GameID);
}

std::string AuthManager::_gameCenterLoginUrl() const {
    const std::string time = std::to_string(NowSeconds());
    const std::string signature =
        CMD5::MDString(m_saved.gameCenterId + m_saved.deviceKey + _getPublicKey() + time + std::to_string(g_GameID));
    return ServiceUrl(
        "/public/apple_game_center_login_ovk?m_apple=%s&m_guest=%s&m_key=%s&m_data=%s&m_game_id=%d&keep_time=2592000",
        UrlEncode(m_saved.gameCenterId), UrlEncode(m_saved.deviceKey), time, signature, g_GameID);
}

std::string AuthManager::_bindKeyUrl(std::string_view key, std::string_view type) const {
    const std::string time = std::to_string(NowSeconds());
    const std::string signature =
        CMD5::MDString(Format("%s%s%s%s%s", m_saved.accessKey, key, _getBindToOvkByKey(), time, type));
    return ServiceUrl("/public/BindToOvkByKey?signed_key=%s&b_key=%s&s_type=%s&m_key=%s&m_data=%s&m_game_id=%d",
                      UrlEncode(m_saved.accessKey), UrlEncode(key), type, time, signature, g_GameID);
}

std::string AuthManager::_bindProviderUrl(std::string_view token, std::string_view type) const {
    return ServiceUrl("/public/GuestBind3rdByKey?access_key=%s&3rd_access_key=%s&s_type=%s&m_game_id=%d",
                      UrlEncode(m_saved.accessKey), UrlEncode(token), type, g_GameID);
}

// ---- Getting an id

void AuthManager::RequestOVKIDByGuest(IdCallback onId) {
    if (!_beginIdRoad(std::move(onId))) return;
    ShowStatus(kDeviceRead);
    if (_takeSavedAccount()) return CheckBind();
    SetUser(E_UserType::Guest, m_saved.deviceKey);
    _requestOvkID();
}

void AuthManager::RequestOVKIDByIOS(IdCallback onId) {
    if (!_beginIdRoad(std::move(onId)) || _takeSavedAccount()) return;
    m_saved.gameCenterId.empty() ? _requestOvkID() : _requestOvkIDByIOS();
}

void AuthManager::RequestOVKIDByThird(IdCallback onId) {
    m_onId = std::move(onId);
    if (_takeSavedAccount()) return;
    if (m_externalLoginUrl.empty()) {
        PlatformImpl::getInstance()->ThirdLogin();
        return;
    }
    ThirdLogin(m_externalLoginUrl);
    if (g_GameID == Settings().editionCheckingBindOnExternalLogin) CheckBind();
}

void AuthManager::ThirdLogin(std::string url) {
    m_externalLoginUrl = std::move(url);
    m_attempts = 0;
    ShowStatus(kReadingDevice);
    SetUser(E_UserType::Guest, m_saved.deviceKey);
    ShowStatus(kDeviceRead);
    _requestOvkIDByThird();
}

void AuthManager::ToBingOvkID(int argument) {
    m_guestRequestedAgain = true;
    m_guestRequestArgument = argument;
    _requestOvkID();
}

bool AuthManager::_beginIdRoad(IdCallback onId) {
    if (m_accountId > 0) return false;
    m_attempts = 0;
    m_onId = std::move(onId);
    ShowStatus(kReadingDevice);
    m_saved.deviceKey = PlatformImpl::getInstance()->GetMacAddressEx();
    if (m_saved.deviceKey.empty()) ShowStatus(kNoDeviceKey);
    return !m_saved.deviceKey.empty();
}

bool AuthManager::_takeSavedAccount() {
    if (GetMainPlayer()->GetUserId() <= 0 || m_saved.accessKey.empty()) return false;
    m_accountId = GetMainPlayer()->GetUserId();
    if (m_onId) m_onId();
    return true;
}

bool AuthManager::_mayAttempt() {
    if (m_attempts < kMaxAttempts) return true;
    ShowStatus(Format("%s (%d)", GetTextInfo(kIdFailed), m_attempts));
    AlertFrame::Instance()->Show(E_AlertType::LoginFailed);
    return false;
}

void AuthManager::_sendIdRequest(std::string_view kind, std::string url, Handler handler) {
    if (!_mayAttempt()) return;
    _send(kind, std::move(url), handler);
    ShowStatus(kRequestingId);
    ++m_attempts;
}

void AuthManager::_requestOvkID() {
    if (m_saved.deviceKey.empty() || m_guestUrlFormat.empty()) return;
    _sendIdRequest("guest id", _guestUrl(), &AuthManager::_url_ovk_id);
}

void AuthManager::_requestOvkIDByIOS() {
    _sendIdRequest("game-centre id", _gameCenterLoginUrl(), &AuthManager::_url_ovk_id_IOS);
}

void AuthManager::_requestOvkIDByThird() {
    _sendIdRequest("external login", m_externalLoginUrl, &AuthManager::_completeThirdLogin);
}

void AuthManager::_url_ovk_id(const AccountAnswer& answer) {
    if (!answer.Arrived()) return _requestOvkID();
    if (_acceptId(answer, false)) _announceRegistration();
}

void AuthManager::_url_ovk_id_IOS(const AccountAnswer& answer) {
    if (!answer.Arrived()) return _requestOvkIDByIOS();
    if (_acceptId(answer, true)) _announceRegistration();
}

void AuthManager::_completeThirdLogin(const AccountAnswer& answer) {
    if (!answer.Arrived() || answer.IsEmpty()) return _requestOvkIDByThird();
    _acceptId(answer, false);
}

bool AuthManager::_acceptId(const AccountAnswer& answer, bool keepKeyTime) {
    ShowStatus(answer.AccountId() > 0 ? kIdReceived : kIdFailed);
    if (answer.AccountId() <= 0) return false;
    m_accountId = answer.AccountId();
    GetMainPlayer()->SetUserId(m_accountId);
    SetAccessKey(answer.Text("access_key"), keepKeyTime);
    m_saved.bound = answer.HasBind();
    if (m_onId) m_onId();
    _registerPush();
    m_attempts = 0;
    return true;
}

void AuthManager::_announceRegistration() {
    m_guestRequestedAgain = false;
    ChannelEventMgr::getInstance();
    NC::Notify(NC::Cmd::AccountRegistered, std::string("fb_registration_method:OVK"));
}

void AuthManager::_registerPush() {
    const std::string id = std::to_string(m_accountId);
    PlatformImpl* platform = PlatformImpl::getInstance();
    g_Lang == kLangPartnerMarket ? platform->RegGeTui(id) : platform->RegisterGCM(id);
}

// ---- Waiting for the host or the service

void AuthManager::_beginWait(State state) {
    m_state = state;
    ++m_waitNumber;
    m_dots.clear();
    m_dotTimer = kDotSeconds;
    m_waitStartMs = engine::Clock::milliseconds();
}

void AuthManager::GMailImpowerTip() {
    m_state = State::NeedsPermission;
}

void AuthManager::AccountOpError(std::string message) {
    m_state = State::HostError;
    m_hostError = std::move(message);
}

void AuthManager::HearbeatBindAccount(float dt) {
    switch (m_state) {
        case State::Idle: break;
        case State::HostError:
            m_state = State::Idle;
            ShowBindFailure(HostErrorTip(m_hostError));
            break;
        case State::NeedsPermission:
            m_state = State::Idle;
            AlertFrame::Instance()->Show(E_AlertType::NeedsPermission);
            break;
        case State::Binding:
        case State::Switching: _showWait(dt); break;
    }
}

void AuthManager::_showWait(float dt) {
    if ((m_dotTimer -= dt) <= 0) {
        m_dots.assign((m_dots.size() + 1) % (kMaxDots + 1), '.');
        m_dotTimer = kDotSeconds;
    }
    AlertFrame* alert = AlertFrame::Instance();
    const bool binding = m_state == State::Binding;
    if (engine::Clock::milliseconds() - m_waitStartMs > kLongestWaitMs) {
        alert->Show(binding ? E_AlertType::BindFailed : E_AlertType::SwitchFailed);
        m_state = State::Idle;
        return;
    }
    if (!alert->IsShow()) alert->Show(binding ? E_AlertType::Binding : E_AlertType::Switching);
    alert->SetTip(GetTextInfo(binding ? kBindingWait : kSwitchingWait) + m_dots);
}

void AuthManager::GMailToken_CallBack(std::string_view token) {
    if (m_state == State::Binding) {
        _send("Google bind", _bindProviderUrl(token, "googleplus"), &AuthManager::_completeBindGmailAccount);
    } else if (m_state == State::Switching) {
        const std::string time = std::to_string(NowSeconds());
        const std::string signature =
            CMD5::MDString(m_saved.deviceKey + _getPublicKey() + time + std::to_string(g_GameID));
        _send("Google login",
              ServiceUrl("/public/"
                         "google_plus_login_ovk?m_google_plus_token=%s&m_guest=%s&m_key=%s&m_data=%s&m_game_id=%d&keep_"
                         "time=2592000",
                         UrlEncode(token), UrlEncode(m_saved.deviceKey), time, signature, g_GameID),
              &AuthManager::_completeChangeAccountByGMail);
    }
}

void AuthManager::FacebookToken_CallBack(std::string name, std::string_view platformId, std::string_view token) {
    if (m_state == State::Idle) return;
    m_facebookName = std::move(name);
    if (m_state == State::Binding) {
        _send("Facebook bind", _bindProviderUrl(token, "Facebook"), &AuthManager::_completeBindFacebookAccount);
    } else if (m_state == State::Switching) {
        _send("Facebook login",
              ServiceUrl("/public/3rd_guest_login_ovk_by_key?platform_id=%s&platform_key=%s&s_type=%s&m_game_id=%d",
                         UrlEncode(platformId), UrlEncode(token), "Facebook", g_GameID),
              &AuthManager::_completeChangeAccountByFacebook);
    }
}

// ---- Switching accounts

void AuthManager::ChangeAccountByGuest() {
    if (m_saved.deviceKey.empty() || m_guestUrlFormat.empty()) return;
    if (m_attempts >= kMaxAttempts) return AlertFrame::Instance()->Show(E_AlertType::LoginFailed);
    _send("guest login", _guestUrl(), &AuthManager::_completeChangeAccountByGuest);
}

void AuthManager::ChangeAccountByGMail(const std::string& mail) {
    if (m_state != State::Idle || mail.empty()) return;
    m_googleMail = mail;
    _beginWait(State::Switching);
    AlertFrame::Instance()->Show(E_AlertType::Switching);
    PlatformImpl::getInstance()->GMailToken(mail);
}

void AuthManager::ChangeAccountByFacebook() {
    if (m_state != State::Idle) return;
    _beginWait(State::Switching);
    AlertFrame::Instance()->Show(E_AlertType::Switching);
    PlatformImpl::getInstance()->FacebookToken(E_UserType{GetMainPlayer()->GetUserType()} == E_UserType::Facebook);
}

void AuthManager::ChangeGameCenterAccount() {
    _send("game-centre login", _gameCenterLoginUrl(), &AuthManager::_completeChangeByGameCenter);
}

void AuthManager::SwitchAccount(const std::string& url) {
    if (m_state != State::Idle) return;
    _beginWait(State::Switching);
    _send("host switch", url, &AuthManager::_completeChangeAccountByGuest);
}

void AuthManager::LoginByOVKID(std::string_view name, std::string_view password) {
    _send("account login",
          ServiceUrl("/public/ovk_login?m_name=%s&m_pass=%s&m_game_id=%d&keep_time=2592000", UrlEncode(name),
                     UrlEncode(password), g_GameID),
          &AuthManager::_completeLoginByOVK);
}

void AuthManager::_completeChangeAccountByGuest(const AccountAnswer& answer) {
    _completeSwitch(answer, answer.HasBind(), E_UserType::Guest, "");
}

void AuthManager::_completeChangeAccountByGMail(const AccountAnswer& answer) {
    _completeSwitch(answer, answer.HasBind(), E_UserType::Google, m_googleMail);
}

void AuthManager::_completeChangeAccountByFacebook(const AccountAnswer& answer) {
    _completeSwitch(answer, true, E_UserType::Facebook, m_facebookName);
}

void AuthManager::_completeChangeByGameCenter(const AccountAnswer& answer) {
    _completeSwitch(answer, answer.HasBind(), E_UserType::GameCenter, m_saved.gameCenterName);
}

void AuthManager::_completeLoginByOVK(const AccountAnswer& answer) {
    _completeSwitch(answer, true, E_UserType::Guest, "");
}

void AuthManager::_completeSwitch(const AccountAnswer& answer, bool bound, E_UserType type, const std::string& name) {
    m_state = State::Idle;
    AlertFrame* alert = AlertFrame::Instance();
    if (alert->IsShowing(E_AlertType::Switching)) alert->Close(false);
    if (answer.AccountId() <= 0) {
        m_saved.gameCenterId.clear();
        SaveLocalFile();
        return Toast(kSwitchFailed);
    }
    m_accountId = answer.AccountId();
    GetMainPlayer()->SetUserId(m_accountId);
    SetAccessKey(answer.Text("access_key"), false);
    m_saved.bound = bound;
    _registerPush();
    SetUser(type, name);
    SaveLocalFile();

    GameLogic::Instance()->ReloadGame();
    GameLogic::Instance()->RestartLogin();
}

// ---- Binding

void AuthManager::BindGMailAccount(const std::string& mail) {
    if (m_state != State::Idle) return;
    m_googleMail = mail;
    _beginWait(State::Binding);
    AlertFrame::Instance()->Show(E_AlertType::Binding);
    PlatformImpl::getInstance()->GMailToken(mail);
}

void AuthManager::BindFacebookAccount() {
    if (m_state != State::Idle) return;
    _beginWait(State::Binding);
    AlertFrame::Instance()->Show(E_AlertType::Binding);
    PlatformImpl::getInstance()->FacebookToken(false);
}

void AuthManager::BindAccount(const std::string& url) {
    if (m_state != State::Idle) return;
    _beginWait(State::Binding);
    _send("host bind", url, &AuthManager::_completeBindAccount);
}

void AuthManager::BindMicroSoftAccount() {
    const std::string id = PlatformImpl::getInstance()->GetMicrosoftID();
    _send("Windows-phone bind", _bindProviderUrl(id, "WindowsPhone"), &AuthManager::_completeBindAccount);
}

void AuthManager::BindOVKAccount(std::string_view name, std::string_view password) {
    _send("account creation",
          ServiceUrl(
              "/ovkaccount/CreateOVKAccountByKey?access_key=%s&m_name=%s&m_pass=%s&m_pass2=%s&email=%s&m_game_id=%d",
              UrlEncode(m_saved.accessKey), UrlEncode(name), UrlEncode(password), UrlEncode(password), UrlEncode(name),
              g_GameID),
          &AuthManager::_completeBindOVKAccount);
}

void AuthManager::BindGameCenterAccount(const std::string& id, bool alertOnFailure) {
    if (id == m_saved.gameCenterId) return;
    m_hadGameCenterId = !m_saved.gameCenterId.empty();
    m_alertOnGameCenterFailure = alertOnFailure;
    m_saved.gameCenterId = id;
    if (m_state != State::Idle) return;
    SaveLocalFile();
    _send("game-centre bind", _bindKeyUrl(id, "applegamecenter"), &AuthManager::_completeBindGameCenterAccount);
}

void AuthManager::_completeBindAccount(const AccountAnswer& answer) {
    _completeBind(answer, false);
}

void AuthManager::_completeBindGmailAccount(const AccountAnswer& answer) {
    _completeBind(answer, true);
}

void AuthManager::_completeBindFacebookAccount(const AccountAnswer& answer) {
    _completeBind(answer, false);
}

void AuthManager::_completeBind(const AccountAnswer& answer, bool google) {
    // An answer that comes after its wait has ended (the minute ran out, and the player has since gone elsewhere)
    // keeps what the service did, and says nothing over whatever the player now looks at.
    if (m_state != State::Binding || m_answeredWait != m_waitNumber) {
        if (!answer.Confirms()) return;
        m_saved.bound = true;
        if (google) SetUser(E_UserType::Google, m_googleMail);
        SaveLocalFile();
        return;
    }
    AlertFrame::Instance()->Close(false);
    m_state = State::Idle;
    m_saved.bound = answer.Confirms();
    if (!m_saved.bound)
        return ShowBindRefusal(answer.ErrorCode() != 0 ? answer.ErrorCode() : AccountAnswer::kUnusable, google);
    if (google) SetUser(E_UserType::Google, m_googleMail);
    SaveLocalFile();
    if (!std::exchange(m_silentBind, false)) AlertFrame::Instance()->Show(E_AlertType::BindSucceeded);
}

void AuthManager::_completeBindOVKAccount(const AccountAnswer& answer) {
    AlertFrame::Instance()->Close(false);
    m_state = State::Idle;
    if (answer.ErrorCode() != 0) Toast(kCreationFailed);
    m_saved.bound = answer.Confirms("result");
    if (m_saved.bound) SaveLocalFile();
}

void AuthManager::_completeBindGameCenterAccount(const AccountAnswer& answer) {
    m_saved.bound = answer.Confirms();
    if (m_saved.bound) {
        SetUser(E_UserType::GameCenter, m_saved.gameCenterName);
        SaveLocalFile();
    } else if (m_alertOnGameCenterFailure) {
        AlertFrame::Instance()->Show(E_AlertType::SwitchGameCenter);
    } else {
        ChangeGameCenterAccount();
    }
}

void AuthManager::CheckBind() {
    _send("bind check", ServiceUrl("/public/CheckHasBind?m_id=%lld&m_game_id=%d", m_accountId, g_GameID),
          &AuthManager::_completeCheckBind);
}

void AuthManager::_completeCheckBind(const AccountAnswer& answer) {
    if (answer.ErrorCode() != 0 || !answer.Has("return")) return;
    m_saved.bound = answer.Confirms();
    SaveLocalFile();
}

void AuthManager::CheckBindToOvkByKey() {
    m_keysPending.clear();
    const std::vector<std::string> done = SplitStdString(m_saved.keysDone, ",");
    for (const std::string& key : SplitStdString(m_saved.deviceKey, ",")) {
        if (!key.empty() && std::ranges::find(done, key) == done.end()) m_keysPending.push_back(key);
    }
    if (!m_keysPending.empty()) _doBindToOvkByKey();
}

void AuthManager::_doBindToOvkByKey() {
    _send("device-key bind", _bindKeyUrl(m_keysPending.front(), "guest"), &AuthManager::_completeBindToOvkByKey);
}

void AuthManager::_completeBindToOvkByKey(const AccountAnswer& answer) {
    if (!answer.Confirms()) Log("=========== _completeBindToOvkByKey errcode: %d", answer.ErrorCode());
    // A second check may have emptied the list while this answer was under way.
    if (m_keysPending.empty()) return;
    m_saved.keysDone += "," + m_keysPending.front();
    m_keysPending.pop_front();
    if (!m_keysPending.empty()) return _doBindToOvkByKey();
    SaveLocalFile();
}

void AuthManager::CheckMacaddress(const std::string& key) {
    if (key == m_saved.deviceKey) return;
    m_saved.deviceKey = key;
    SaveLocalFile();
    _send("device-key bind", _bindKeyUrl(key, "guest"), nullptr);
}
