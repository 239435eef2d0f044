// The client of the account service: gets the account id and access key, and binds and switches accounts.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

class AccountAnswer;

enum class E_UserType : uint8_t { None = 0, Guest = 1, Google = 2, Facebook = 3, GameCenter = 4 };

class AuthManager {
public:
    enum class State { Idle = 0, Binding = 1, Switching = 2, NeedsPermission = 3, HostError = 4 };

    // What "user.tp" keeps of the account.
    struct Saved {
        std::string accessKey;
        int accessKeyTime = 0;  // when the key last changed, in seconds since 1970
        bool bound = false;
        std::string deviceKey;  // may hold several keys, separated by commas
        std::string keysDone;   // the device keys already bound, each after a comma
        std::string gameCenterId;
        std::string gameCenterName;
    };

    using IdCallback = std::function<void()>;

    static AuthManager* Instance();
    static std::string UrlEncode(std::string_view value);

    Saved& GetSaved() { return m_saved; }
    int64_t GetOvkID() const { return m_accountId; }
    void SetOvkID(int64_t id) { m_accountId = id; }
    const std::string& GetAccessKey() const { return m_saved.accessKey; }
    void SetAccessKey(std::string key, bool keepTime);
    bool IsBind() const { return m_saved.bound; }
    State GetState() const { return m_state; }
    void SetState(State state) { m_state = state; }
    void SetSilentBind(bool silent) { m_silentBind = silent; }
    // A format with four slots: device key, time, signature and edition.
    void SetOvkUrl(std::string format) { m_guestUrlFormat = std::move(format); }

    // Getting an id. The callback runs once one is known.
    void RequestOVKIDByGuest(IdCallback onId);
    void RequestOVKIDByIOS(IdCallback onId);
    void RequestOVKIDByThird(IdCallback onId);
    void ToBingOvkID(int argument);

    // Switching to another account; success starts the login again.
    void ChangeAccountByGuest();
    void ChangeAccountByGMail(const std::string& mail);
    void ChangeAccountByFacebook();
    void ChangeGameCenterAccount();
    void LoginByOVKID(std::string_view name, std::string_view password);

    // Binding this account to a provider or to further device keys.
    void BindGMailAccount(const std::string& mail);
    void BindFacebookAccount();
    void BindMicroSoftAccount();
    void BindOVKAccount(std::string_view name, std::string_view password);
    void BindGameCenterAccount(const std::string& id, bool alertOnFailure);
    void CheckBind();
    void CheckBindToOvkByKey();
    void CheckMacaddress(const std::string& key);

    // Called by the host.
    void GMailToken_CallBack(std::string_view token);
    void GMailImpowerTip();
    void FacebookToken_CallBack(std::string name, std::string_view platformId, std::string_view token);
    void ThirdLogin(std::string url);
    void BindAccount(const std::string& url);
    void SwitchAccount(const std::string& url);
    void AccountOpError(std::string message);

    // Once a frame: animates the waiting alert and ends a wait that lasts too long.
    void HearbeatBindAccount(float dt);

private:
    using Handler = void (AuthManager::*)(const AccountAnswer&);

    void _send(std::string_view kind, std::string url, Handler handler);
    std::string _getPublicKey() const;
    std::string _getBindToOvkByKey() const;
    std::string _guestUrl() const;
    std::string _gameCenterLoginUrl() const;
    std::string _bindKeyUrl(std::string_view key, std::string_view type) const;
    std::string _bindProviderUrl(std::string_view token, std::string_view type) const;

    bool _beginIdRoad(IdCallback onId);
    bool _takeSavedAccount();
    bool _mayAttempt();
    void _sendIdRequest(std::string_view kind, std::string url, Handler handler);
    void _requestOvkID();
    void _requestOvkIDByIOS();
    void _requestOvkIDByThird();
    void _url_ovk_id(const AccountAnswer& answer);
    void _url_ovk_id_IOS(const AccountAnswer& answer);
    void _completeThirdLogin(const AccountAnswer& answer);
    bool _acceptId(const AccountAnswer& answer, bool keepKeyTime);
    void _announceRegistration();
    void _registerPush();

    void _beginWait(State state);
    void _showWait(float dt);
    void _completeChangeAccountByGuest(const AccountAnswer& answer);
    void _completeChangeAccountByGMail(const AccountAnswer& answer);
    void _completeChangeAccountByFacebook(const AccountAnswer& answer);
    void _completeChangeByGameCenter(const AccountAnswer& answer);
    void _completeLoginByOVK(const AccountAnswer& answer);
    void _completeSwitch(const AccountAnswer& answer, bool bound, E_UserType type, const std::string& name);

    void _completeBindAccount(const AccountAnswer& answer);
    void _completeBindGmailAccount(const AccountAnswer& answer);
    void _completeBindFacebookAccount(const AccountAnswer& answer);
    void _completeBindOVKAccount(const AccountAnswer& answer);
    void _completeBindGameCenterAccount(const AccountAnswer& answer);
    void _completeBind(const AccountAnswer& answer, bool google);
    void _completeCheckBind(const AccountAnswer& answer);
    void _doBindToOvkByKey();
    void _completeBindToOvkByKey(const AccountAnswer& answer);

    Saved m_saved;
    int64_t m_accountId = 0;
    std::string m_guestUrlFormat;
    std::string m_externalLoginUrl;
    IdCallback m_onId;
    int m_attempts = 0;
    bool m_guestRequestedAgain = false;
    int m_guestRequestArgument = 0;

    State m_state = State::Idle;
    int64_t m_waitStartMs = 0;
    int m_waitNumber = 0;    // counts the waits begun, so that an answer knows whether its own is still awaited
    int m_answeredWait = 0;  // the wait during which the answer being handled was asked for
    float m_dotTimer = 0;
    std::string m_dots;
    std::string m_hostError;
    std::string m_facebookName;
    std::string m_googleMail;
    bool m_silentBind = false;
    bool m_alertOnGameCenterFailure = true;
    bool m_hadGameCenterId = false;
    std::deque<std::string> m_keysPending;
};
