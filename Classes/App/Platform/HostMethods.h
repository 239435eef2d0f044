// The wrappers of the Java host's static methods. Only the platform facade and the analytics hooks call them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Jni.h"

// Names a static method of com.InvokeHelper. Every one made is listed, so that a host can be checked against them.
class HostMethodBase {
public:
    static const std::vector<engine::jni::StaticMethod>& All() { return List(); }

protected:
    HostMethodBase(const char* name, const char* signature) : m_method{"com/InvokeHelper", name, signature} {
        List().push_back(m_method);
    }

    engine::jni::StaticMethod m_method;

private:
    static std::vector<engine::jni::StaticMethod>& List() {
        static std::vector<engine::jni::StaticMethod> methods;
        return methods;
    }
};

// Called like a function of this type, from which the JNI signature is derived.
template <class Function>
class HostMethod;

template <class Result, class... Args>
class HostMethod<Result(Args...)> : HostMethodBase {
public:
    explicit HostMethod(const char* name) : HostMethodBase(name, Signature()) {}

    Result operator()(Args... args) const {
        if constexpr (std::is_void_v<Result>) {
            m_method.callVoid({args...});
        } else if constexpr (std::is_same_v<Result, bool>) {
            return m_method.callBool({args...});
        } else if constexpr (std::is_same_v<Result, std::string>) {
            return m_method.callString({args...});
        } else {
            return static_cast<Result>(m_method.callInt({args...}));
        }
    }

private:
    template <class T>
    static std::string Code() {
        if (std::is_void_v<T>) return "V";
        if (std::is_same_v<T, bool>) return "Z";
        if (std::is_integral_v<T>) return "I";
        if (std::is_same_v<T, float>) return "F";
        return std::is_convertible_v<T, std::string_view> ? "Ljava/lang/String;" : "[B";
    }

    static const char* Signature() {
        static const std::string signature = (std::string("(") + ... + Code<Args>()) + ")" + Code<Result>();
        return signature.c_str();
    }
};

// Device
inline const HostMethod<std::string()> android_GetDeviceID{"getDeviceID"};
inline const HostMethod<std::string()> android_GetMacAddress{"getMacAddress"};
inline const HostMethod<std::string()> android_GetMacAddressEx{"getMacAddressEx"};
inline const HostMethod<std::string()> android_GetImei{"getMobileImei"};
inline const HostMethod<std::string()> android_GetGuestID{"getGuest"};
inline const HostMethod<std::string()> android_GetKey{"getKey"};
inline const HostMethod<std::string()> android_GetAndroidId{"GetAndroidId"};
inline const HostMethod<std::string()> android_GetLumoID{"getLumoId"};
inline const HostMethod<std::string()> android_MobileInfo{"MobileInfo"};
inline const HostMethod<std::string()> android_MobileVersion{"getMobileVersion"};
inline const HostMethod<int()> android_MobileKernelVersion{"MobileKernelVersion"};
inline const HostMethod<int()> android_getCurrentMemory{"getCurrentMemory"};
inline const HostMethod<std::string()> android_getSysLanguage{"getLanguage"};
inline const HostMethod<void(int language)> android_setLanguage{"setLanguage"};
inline const HostMethod<void(std::string_view text, std::string_view target, int tag)> android_TranslateString{
    "TranslateString"};
inline const HostMethod<void(std::string_view text)> android_CopyToClipboard{"CopyToClipboard"};

// Application
inline const HostMethod<std::string()> android_GameVersion{"GetGameVersion"};
inline const HostMethod<std::string()> android_GetAppID{"GetAppID"};
inline const HostMethod<std::string()> android_getAppPackageName{"getAppPackageName"};
inline const HostMethod<bool(std::string_view package)> android_IsInstalled{"AppIsInstalled"};
inline const HostMethod<bool()> android_isAmazon{"IsAmazon"};
inline const HostMethod<void(int exists)> android_ApkExpansionFileExist{"IsExpansionFilesExisted"};
inline const HostMethod<bool()> android_isDownApkExpansion{"IsDownApkExpansion"};
inline const HostMethod<void(int state)> android_SetGameState{"onGameStatusChange"};
inline const HostMethod<void()> android_ExitGame{"ExitGame"};

// Browser and store
inline const HostMethod<void(std::string_view url)> android_OpenBrowserSkip{"openBrowserSkip"};
inline const HostMethod<void(std::string_view url)> android_BrowserToJump{"browserToJump"};
inline const HostMethod<void(std::string_view url)> android_browserToMarket{"browserToGoogleMarket"};
inline const HostMethod<bool()> android_ShowBBS{"showBBS"};
inline const HostMethod<void(std::string_view productId, std::string_view payload)> android_BuyItem{"buyItem"};
inline const HostMethod<void(std::string_view productId, std::string_view payload, int amount)> android_BuyHalvexItem{
    "buyItem"};
inline const HostMethod<void(std::string_view order)> android_BuyItemThird{"buyItemThird"};

// Push
inline const HostMethod<void(std::string_view userId, int gameId)> android_RegisterGCM{"RegisterGCM"};
inline const HostMethod<bool()> android_IsRegisterGCM{"IsRegisterGCM"};
inline const HostMethod<void()> android_UnRegisterGCM{"UnRegisterGCM"};
inline const HostMethod<void(std::string_view userId)> android_RegGeTui{"regGeTui"};

// Accounts
inline const HostMethod<std::string()> android_GMail{"getGmail"};
inline const HostMethod<void(std::string_view mail)> android_GMailToken{"getToken"};
inline const HostMethod<void(int renew)> android_FacebookToken{"getFacebookToken"};
inline const HostMethod<bool()> android_ThridLogin{"thirdLogin"};
inline const HostMethod<void()> android_BindAccount{"bindingAccount"};
inline const HostMethod<void()> android_SwitchAccount{"cutoverAccount"};
inline const HostMethod<uint8_t()> android_DiffAccount{"isDiffAccount"};
inline const HostMethod<void(std::string_view title, std::string_view text)> android_InviteFriend{"onInviteClicked"};
inline const HostMethod<void(int userId)> android_RegistSDKUid{"registerSDKUid"};

// Offers, partner tasks and analytics
inline const HostMethod<void(std::string_view userId)> android_TapjoyLink{"tapjoyLink"};
inline const HostMethod<void(std::string_view userId)> android_TapjoyOffer{"TapjoyOfferVideo"};
inline const HostMethod<void(std::string_view userId)> android_TapcashOffer{"TapcashOffer"};
inline const HostMethod<void()> android_InvokerSamsungTask{"InvokerSamsungTask"};
inline const HostMethod<void(int channel, int value)> android_AdxChannelInfo{"SubmitAdxChannelInfo"};
inline const HostMethod<void(int gameId)> android_InitAF{"InitAF"};
inline const HostMethod<void(int type, float value, std::string_view parameters)> android_TrackingFBEvent{
    "trackingFBEvent"};
inline const HostMethod<void(std::string_view name, std::string_view parameters)> android_TrackingAFEvent{
    "trackingAFEvent"};
inline const HostMethod<void(std::string_view name, std::string_view parameters)> android_TrackingADEvent{
    "trackingADEvent"};

// Voice
inline const HostMethod<void()> android_StartRecordVoice{"StartRecordVoice"};
inline const HostMethod<void(int send)> android_EndRecordVoice{"EndRecordVoice"};
inline const HostMethod<void(std::span<const uint8_t> voice, int length)> android_PlayVoice{"PlayVoice"};

// Regional edition
inline const HostMethod<void()> android_NarvoLogin{"NarvoLogin"};
inline const HostMethod<void()> android_ZubLogin{"ZubLogin"};
inline const HostMethod<void()> android_Cancellation{"Cancellation"};
inline const HostMethod<void(std::string_view title, std::string_view text, std::string_view link)> android_ZubShare{
    "ZubShare"};
inline const HostMethod<void(std::string_view picturePath)> android_ZubShareWithPhoto{"ZubShareWithPhoto"};
inline const HostMethod<void(std::string_view title, std::string_view text, std::string_view link)> android_NarviShare{
    "NarviShare"};
inline const HostMethod<void(std::string_view picturePath)> android_NarviShareWithPhoto{"NarviShareWithPhoto"};
inline const HostMethod<bool()> android_isInstallKiv{"isInstallKiv"};
inline const HostMethod<bool()> android_isInstallZub{"isInstallZub"};
inline const HostMethod<void()> android_LaunchZub{"ToZubLogin"};
inline const HostMethod<void()> android_LaunchKiv{"ToKivLogin"};
inline const HostMethod<std::string()> android_GetChannelId{"GetChannelId"};
inline const HostMethod<std::string()> android_GetRegisterChannelId{"GetRegisterChannelId"};

// The host has no counterpart of these three.
inline void android_ZubSendToGameFriend(std::string_view, std::string_view, std::string_view) {}
inline void android_NarviSendToGameFriend(std::string_view, std::string_view, std::string_view) {}
inline int android_getAuthCode(int) {
    return 0;
}
