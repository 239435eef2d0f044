// The one door from the game to its host platform: device, store, push, browsers, accounts, voice and analytics.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class D_Control;

// A notification's id is its kind plus an index that the caller chooses.
enum class E_NotificationType {
    ProtectionEnds = 0,
    Barracks = 100,
    SoldierUpgrade = 1000,
    HeroRevival = 2000,
    MagicUpgrade = 3000,
    BuildingJob = 10000,
    Production = 20000
};

struct NotifiInfo {
    int id = 0;
    int fireTime = 0;  // seconds since 1970
    std::string text;
};

class PlatformImpl {
public:
    static constexpr int kUnknownLanguage = -1;

    static PlatformImpl* getInstance();

    // Device
    std::string GetMacAddressEx();  // the device key; the host is asked until it has one
    static int GetCurrentMemory();
    int getSysLanguage();
    void CopyToClipboard(std::string_view text);
    std::string GetMacAddress();
    std::string GetImei();
    std::string GetAndroidId();
    std::string MobileInfo();
    std::string MobileVersion();
    int MobileKernelVersion();
    void setLanguage(int language);

    // Application
    void ApkExpansionFileExist(bool exists);
    bool IsDownApkExpansion();
    std::string GameVersion();
    std::string GetAppID();
    std::string GetAppPackageName();
    bool IsInstalled(std::string_view package);
    bool IsAmazon();
    void SetGameState(int state);
    void ExitGame();

    // Browsers. A link gets the standard query, which holds the access key, unless its own query ends with "&".
    void UrlAddParam(std::string_view url, std::string& out);
    void BrowserToJump(std::string_view url);    // the external browser; "*" stands for the bug-report page
    void OpenGrowserSkip(std::string_view url);  // the in-app browser, behind a mask
    void ShowMask();
    void HideMask();
    void WebColosedNotice();
    void PageNotOpened(std::string_view url);  // the desktop has no browser to open it with
    void SetScoreURL(std::string url) { m_scoreUrl = std::move(url); }
    const std::string& GetScoreURL() const { return m_scoreUrl; }

    // Store
    void BrowerToMarket(std::string_view url);
    bool ShowBBS();
    void BuyItem(std::string_view productId, std::string_view payload);
    void BuyHalvexItem(std::string_view productId, std::string_view payload, int amount);
    void BuyItemThird(std::string_view order);

    // Push
    void RegisterGCM(std::string_view userId);
    void NotificationOpen(std::string_view messageId, int status);
    bool IsRegisterGCM();
    void UnRegisterGCM();
    void RegGeTui(std::string_view userId);

    // Accounts. The two token requests return nothing: the host calls back with the token.
    std::string GMailToken(std::string_view mail);
    std::string FacebookToken(bool renew);
    int GetAuthCode(int kind);
    std::string GMailAccount();
    bool ThirdLogin();
    void BindAccount();
    void SwitchAccount();
    uint8_t IsDiffAccount();
    void InviteFriend(std::string_view title, std::string_view text);
    void RegistSDKUid(int userId);

    // Offers, partner tasks and analytics
    void TapjoyLink(std::string_view userId);
    void TapjoyOffer(std::string_view userId);
    void TapcashOffer(std::string_view userId);
    void Invoker_Samsung_Task();
    void AdxChannelInfo(int channel, int value);
    void InitAF(int gameId);
    void TrackingAFEvent(std::string_view name, std::string_view parameters);

    // Voice
    void Start_Record_Voice();
    void End_Record_Voice(bool send);
    void Play_Voice(std::span<const uint8_t> voice);

    // Regional edition
    void Login_Halvex(const std::string& openId, const std::string& token, const std::string& pf,
                      const std::string& pfKey, const std::string& payToken, int loginType);
    void Logout();
    void SetShareButton(bool shown, uint8_t kind);
    void ZubSendToGameFriend(std::string_view friendId, std::string_view title, std::string_view text);
    void NarviSendToGameFriend(std::string_view friendId, std::string_view title, std::string_view text);
    void NarvoLogin();
    void ZubLogin();
    void ZubShare(std::string_view title, std::string_view text, std::string_view link);
    void ZubShareWithPhoto(std::string_view picturePath);
    void NarviShare(std::string_view title, std::string_view text, std::string_view link);
    void NarviShareWithPhoto(std::string_view picturePath);
    bool IsInstallNarvi();
    bool IsInstallZub();
    void LaunchZub();
    void LaunchKiv();
    std::string GetHalvexChannelId();
    std::string GetHalvexRegisterChannelId();

    // Local notifications of the main player, kept in the regional edition only.
    void CreateNotification(E_NotificationType kind, int index, std::string text, int delaySeconds);
    void DeleteNotification(E_NotificationType kind, int index);
    void ClearNotification();
    void CheckNotifications();
    void ReFlashNotifications();
    const std::vector<NotifiInfo>& ScheduledNotifications();

    // These serve other platforms and have no effect on this one.
    void DoCreateNotification(int id, std::string_view text, int delaySeconds) {}
    void DoDeleteNotification(int id) {}
    std::string GetGameCenterId() { return {}; }
    std::string GetMicrosoftID() { return {}; }
    void SetSendTokenUrl(std::string_view) {}
    void SetOvkId(std::string_view) {}
    void SetAppleId(std::string_view) {}
    void SetADX_ClientId(std::string_view) {}
    void SetADX_BundleId(std::string_view) {}
    void SetADX_Scheme(std::string_view) {}
    void SetChartboost_AppId(std::string_view) {}
    void SetChartboost_AppSig(std::string_view) {}
    void SetTapJoy_AppId(std::string_view) {}
    void SetTapJoy_SecretKey(std::string_view) {}
    void SetFB_AppId(std::string_view) {}
    void SetConversionId(std::string_view) {}
    void SetConversionLabel(std::string_view) {}
    void SetConversionScreenName(std::string_view) {}
    void SetIOS_PayCallback(std::string_view) {}
    void SetApplovinEnabledVersion(std::string_view) {}
    void ShareMessage(std::string_view) {}
    void SetAdwaysAppId(std::string_view) {}
    void SetAdwaysAppKey(std::string_view) {}
    void SetADXChannel(std::string_view) {}
    void InitOvkId(std::string_view) {}
    void SetBattlePower(int) {}
    void SetZoneId(int) {}
    void SetEnvirenment(int) {}
    void SetGameId(int) {}
    void RequestProductInfo_IOS() {}
    void ChangeGameCenter() {}
    void IOS_AutoLogin() {}
    void ClearRegisterdKey() {}
    void BindMicrosoftAccount() {}
    void QuickCreate() {}
    void checkAndFreeMemory() {}

protected:
    PlatformImpl();
    ~PlatformImpl();

private:
    static inline std::string m_StrMacEx;

    // All by user id; the lists are in order of fire time.
    std::map<int64_t, std::vector<NotifiInfo>> m_pending;
    std::map<int64_t, std::vector<NotifiInfo>> m_scheduled;
    std::map<int64_t, int> m_firedCounts;
    int64_t m_windowStartMs = 0;

    D_Control* m_mask = nullptr;  // held by the UI layer while it is shown
    std::string m_scoreUrl;
};
