/*
 * Passes the game's requests to the host through android_ functions, mostly one call per method
 * with the arguments unchanged. The exceptions need closer reading: some check the edition first,
 * one keeps the host's answer, one turns a language code into a number, and one sends an HTTP
 * request without the host. Two methods go the other way and hand results to UI objects, reached
 * through global pointers that may be null.
 */
#include "App/PlatformImpl.h"

#include "App/ChannelEventMgr.h"
#include "App/Format.h"
#include "App/Globals.h"
#include "App/Platform/HostMethods.h"
#include "App/TextUtil.h"
#include "Engine/Clock.h"
#include "Engine/HttpClient.h"
#include "UI/City/LoginFrame.h"
#include "UI/Social/IHalvexShare.h"

namespace {

// Limits only the connecting phase of the push report, not the whole exchange.
constexpr std::chrono::seconds kPushReportTimeout{5};

// The base's constructor and destructor are protected, so getInstance needs a derived class that
// it can create.
class PlatformImplAndroid : public PlatformImpl {};

}  // namespace

// The object is built on the first call and lives until the program exits. Callers don't own it,
// and the protected destructor keeps them from deleting it.
PlatformImpl* PlatformImpl::getInstance() {
    static PlatformImplAndroid platform;
    return &platform;
}

PlatformImpl::PlatformImpl() : m_windowStartMs(engine::Clock::milliseconds()) {}

// Runs during static destruction at a normal exit, so the release must not rely on static objects
// that are already gone.
PlatformImpl::~PlatformImpl() {
    ChannelEventMgr::Release();
}

// The first non-empty answer is cached in a static member and is not refreshed later, even if the
// host would by then answer differently.
std::string PlatformImpl::GetMacAddressEx() {
    if (m_StrMacEx.empty()) m_StrMacEx = android_GetMacAddressEx();
    return m_StrMacEx;
}

// Static, so it can be called without creating the platform object.
int PlatformImpl::GetCurrentMemory() {
    return android_getCurrentMemory();
}

// The codes are compared whole and in lower case: "arb" gives kLangArabic, while "EN" or "de"
// gives kUnknownLanguage, which is -1. Callers must expect that value.
int PlatformImpl::getSysLanguage() {
    const std::string code = android_getSysLanguage();
    if (code == "tr") return kLangTurkish;
    if (code == "ar" || code == "arb") return kLangArabic;
    return code == "en" ? kLangEnglish : kUnknownLanguage;
}

void PlatformImpl::CopyToClipboard(std::string_view text) {
    android_CopyToClipboard(text);
}

void PlatformImpl::ApkExpansionFileExist(bool exists) {
    android_ApkExpansionFileExist(exists);
}

// The edition is tested first, so in the regional edition the answer is false and the host isn't
// asked.
bool PlatformImpl::IsDownApkExpansion() {
    return !IsHalvexVersion() && android_isDownApkExpansion();
}

void PlatformImpl::RegisterGCM(std::string_view userId) {
    android_RegisterGCM(userId, g_GameID);
}

void PlatformImpl::NotificationOpen(std::string_view messageId, int status) {
    // The id is encoded because it stands in a query: an "&" in it would otherwise end qid early
    // and start another parameter. No reply handler is given, so callers don't learn whether the
    // report arrived.
    engine::HttpClient::instance().send({
        .url = Settings().pushReportServiceUrl +
               Format("/api/set_msg_opened.php?qid=%s&q_status=%d", UrlEncode(messageId), status),
        .connectTimeout = kPushReportTimeout,
    });
}

// The returned string is always empty, so it tells nothing about success or failure.
std::string PlatformImpl::GMailToken(std::string_view mail) {
    android_GMailToken(mail);
    return {};
}

std::string PlatformImpl::FacebookToken(bool renew) {
    android_FacebookToken(renew);
    return {};
}

int PlatformImpl::GetAuthCode(int kind) {
    return android_getAuthCode(kind);
}

void PlatformImpl::Start_Record_Voice() {
    Log("Invoker Java StartRecordMethod()");
    android_StartRecordVoice();
}

void PlatformImpl::End_Record_Voice(bool send) {
    Log("Invoker Java EndRecordMethod()");
    android_EndRecordVoice(send);
}

void PlatformImpl::Play_Voice(std::span<const uint8_t> voice) {
    Log("Invoker Java PlayVoiceMethod()");
    // The length travels beside the data as an int, so a clip's size must fit in one; an empty
    // span passes 0.
    android_PlayVoice(voice, static_cast<int>(voice.size()));
}

void PlatformImpl::Login_Halvex(const std::string& openId, const std::string& token, const std::string& pf,
                                const std::string& pfKey, const std::string& payToken, int loginType) {
    // Without a login frame the credentials are dropped, not kept for later, so the frame must
    // exist before a login is reported here.
    if (g_pLoginFrame) g_pLoginFrame->Login_Halvex(openId, token, pf, pfKey, payToken, loginType);
}

void PlatformImpl::Logout() {
    if (IsHalvexVersion()) android_Cancellation();
}

void PlatformImpl::SetShareButton(bool shown, uint8_t kind) {
    if (g_pIHalvexShare) g_pIHalvexShare->SetShareCompleted(kind);
}

void PlatformImpl::ZubSendToGameFriend(std::string_view friendId, std::string_view title, std::string_view text) {
    android_ZubSendToGameFriend(friendId, title, text);
}

void PlatformImpl::NarviSendToGameFriend(std::string_view friendId, std::string_view title, std::string_view text) {
    android_NarviSendToGameFriend(friendId, title, text);
}

// ---- Plain forwarders

std::string PlatformImpl::GetMacAddress() {
    return android_GetMacAddress();
}

std::string PlatformImpl::GetImei() {
    return android_GetImei();
}

std::string PlatformImpl::GetAndroidId() {
    return android_GetAndroidId();
}

std::string PlatformImpl::MobileInfo() {
    return android_MobileInfo();
}

std::string PlatformImpl::MobileVersion() {
    return android_MobileVersion();
}

int PlatformImpl::MobileKernelVersion() {
    return android_MobileKernelVersion();
}

void PlatformImpl::setLanguage(int language) {
    android_setLanguage(language);
}

std::string PlatformImpl::GameVersion() {
    return android_GameVersion();
}

std::string PlatformImpl::GetAppID() {
    return android_GetAppID();
}

std::string PlatformImpl::GetAppPackageName() {
    return android_getAppPackageName();
}

bool PlatformImpl::IsInstalled(std::string_view package) {
    return android_IsInstalled(package);
}

bool PlatformImpl::IsAmazon() {
    return android_isAmazon();
}

void PlatformImpl::SetGameState(int state) {
    android_SetGameState(state);
}

void PlatformImpl::ExitGame() {
    android_ExitGame();
}

void PlatformImpl::BrowerToMarket(std::string_view url) {
    android_browserToMarket(url);
}

bool PlatformImpl::ShowBBS() {
    return android_ShowBBS();
}

void PlatformImpl::BuyItem(std::string_view productId, std::string_view payload) {
    android_BuyItem(productId, payload);
}

void PlatformImpl::BuyHalvexItem(std::string_view productId, std::string_view payload, int amount) {
    android_BuyHalvexItem(productId, payload, amount);
}

void PlatformImpl::BuyItemThird(std::string_view order) {
    android_BuyItemThird(order);
}

bool PlatformImpl::IsRegisterGCM() {
    return android_IsRegisterGCM();
}

void PlatformImpl::UnRegisterGCM() {
    android_UnRegisterGCM();
}

void PlatformImpl::RegGeTui(std::string_view userId) {
    android_RegGeTui(userId);
}

std::string PlatformImpl::GMailAccount() {
    return android_GMail();
}

// The host function's name is spelled "Thrid", so correcting it in this call alone would not
// compile.
bool PlatformImpl::ThirdLogin() {
    return android_ThridLogin();
}

void PlatformImpl::BindAccount() {
    android_BindAccount();
}

void PlatformImpl::SwitchAccount() {
    android_SwitchAccount();
}

uint8_t PlatformImpl::IsDiffAccount() {
    return android_DiffAccount();
}

void PlatformImpl::InviteFriend(std::string_view title, std::string_view text) {
    android_InviteFriend(title, text);
}

void PlatformImpl::RegistSDKUid(int userId) {
    android_RegistSDKUid(userId);
}

void PlatformImpl::TapjoyLink(std::string_view userId) {
    android_TapjoyLink(userId);
}

void PlatformImpl::TapjoyOffer(std::string_view userId) {
    android_TapjoyOffer(userId);
}

void PlatformImpl::TapcashOffer(std::string_view userId) {
    android_TapcashOffer(userId);
}

void PlatformImpl::Invoker_Samsung_Task() {
    android_InvokerSamsungTask();
}

void PlatformImpl::AdxChannelInfo(int channel, int value) {
    android_AdxChannelInfo(channel, value);
}

void PlatformImpl::InitAF(int gameId) {
    android_InitAF(gameId);
}

void PlatformImpl::TrackingAFEvent(std::string_view name, std::string_view parameters) {
    android_TrackingAFEvent(name, parameters);
}

void PlatformImpl::NarvoLogin() {
    android_NarvoLogin();
}

void PlatformImpl::ZubLogin() {
    android_ZubLogin();
}

void PlatformImpl::ZubShare(std::string_view title, std::string_view text, std::string_view link) {
    android_ZubShare(title, text, link);
}

void PlatformImpl::ZubShareWithPhoto(std::string_view picturePath) {
    android_ZubShareWithPhoto(picturePath);
}

void PlatformImpl::NarviShare(std::string_view title, std::string_view text, std::string_view link) {
    android_NarviShare(title, text, link);
}

void PlatformImpl::NarviShareWithPhoto(std::string_view picturePath) {
    android_NarviShareWithPhoto(picturePath);
}

// The host method goes by the name Kiv, the one LaunchKiv uses too.
bool PlatformImpl::IsInstallNarvi() {
    return android_isInstallKiv();
}

bool PlatformImpl::IsInstallZub() {
    return android_isInstallZub();
}

void PlatformImpl::LaunchZub() {
    android_LaunchZub();
}

void PlatformImpl::LaunchKiv() {
    android_LaunchKiv();
}

// Neither this method nor the next checks the edition, so a call from another edition still
// reaches the host.
std::string PlatformImpl::GetHalvexChannelId() {
    return android_GetChannelId();
}

std::string PlatformImpl::GetHalvexRegisterChannelId() {
    return android_GetRegisterChannelId();
}
