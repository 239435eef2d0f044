// Content that changes without a client update: activities, the cash shop, gift bags and the promotion.
#include <tinyxml.h>

#include <functional>
#include <memory>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/Json.h"
#include "App/PlatformImpl.h"
#include "App/TextUtil.h"
#include "App/TimeUtil.h"
#include "App/Tinyxml_loader.h"
#include "App/WebAnswers.h"
#include "Data/Records/Web.h"
#include "Data/StaticDB.h"
#include "Engine/HttpClient.h"
#include "Model/Player.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/ShopFrame.h"
#include "UIKit/AppPromotionFrame.h"

namespace {

constexpr std::chrono::seconds kConnectTimeout{3};
constexpr double kLookUpIntervalMs = 5'000;
constexpr double kShopIntervalMs = 60'000;
constexpr size_t kShortestPromotion = 10;
constexpr size_t kLongestPromotion = 4096;
constexpr int kGiftBagPauseSeconds = 120;

void Fetch(std::string url, std::function<void(const std::string&)> onBody) {
    const auto onResponse = [onBody = std::move(onBody)](const engine::HttpResponse& response) {
        if (response.succeeded) onBody(response.body);
    };
    engine::HttpClient::instance().send(
        {.url = std::move(url), .connectTimeout = kConnectTimeout, .onResponse = onResponse});
}

// Stamps the time when it answers true.
bool IsDue(std::optional<double>& lastMs, double intervalMs) {
    const double now = NowMs();
    if (lastMs && now >= *lastMs && now - *lastMs < intervalMs) return false;
    lastMs = now;
    return true;
}

// Makes the address differ, so that no cache on the way answers it.
std::string CacheBuster() {
    return Format("rnd_t=%d", static_cast<int>(GetMainPlayer()->GetServerTimeShort()));
}

// The activities come in the player's language.
std::string ActivityQuery() {
    return CacheBuster() + "&lang=" + LanguageCode();
}

// An answer in a language that the player has left since is dropped: the look-up in the new one is on its way.
std::function<void(const std::string&)> InThisLanguage(void (*complete)(const std::string&)) {
    return [language = g_Lang, complete](const std::string& body) {
        if (g_Lang == language) complete(body);
    };
}

std::string UserIdText() {
    return Format("%lld", GetMainPlayer()->GetUserId());
}

void RefreshGiftBagButton() {
    if (GameFrame::m_pThis) GameFrame::m_pThis->ReflashGiftBag();
}

}  // namespace

void GameLogic::_requestConfigInfo() {
    if (GetMainPlayer()->GetUserId() <= 0 || !IsDue(m_lastLookUpMs, kLookUpIntervalMs)) return;
    _requestActivities();
    CheckGiftBagUrl();
    if (g_bLinkShowFlag) _requestAppPromotion();
}

void GameLogic::_requestActivities() {
    if (!g_strEventUrl.empty()) Fetch(g_strEventUrl + '?' + ActivityQuery(), InThisLanguage(_completeActivityInfo));
    if (!g_strEventUrlEx.empty())
        Fetch(g_strEventUrlEx + '?' + ActivityQuery(), InThisLanguage(_completeActivityInfoEx));
}

// What came in the old language goes, and nothing opens by itself until the activities come again in the new one.
void GameLogic::_activitiesInNewLanguage() {
    StaticDB::Instance()->ClearActivityInfo();
    StaticDB::Instance()->ClearActivityInfoEx();
    g_bEventUrlData.open = false;
    m_lastLookUpMs.reset();
    if (GetMainPlayer()->GetUserId() > 0 && GetMainPlayer()->IsLogined()) _requestActivities();
}

void GameLogic::_completeActivityInfo(const std::string& body) {
    const XmlDocumentPtr answer = Tinyxml_loader::LoadTiXmlCodumentOnData(body.c_str());
    if (!Tinyxml_loader::IsUsable(answer)) return;
    StaticDB* db = StaticDB::Instance();
    db->ClearActivityInfo();
    for (const auto& activity : ReadActivities(answer->RootElement(), g_bEventUrlData)) db->AddActivityInfo(activity);
}

void GameLogic::_completeActivityInfoEx(const std::string& body) {
    const XmlDocumentPtr answer = Tinyxml_loader::LoadTiXmlCodumentOnData(body.c_str());
    if (!Tinyxml_loader::IsUsable(answer)) return;
    StaticDB* db = StaticDB::Instance();
    db->ClearActivityInfoEx();
    for (const auto& activity : ReadExtendedActivities(answer->RootElement())) db->AddActivityInfoEx(activity);
}

void GameLogic::CheckShopInfoInfo() {
    if (g_strCashShopUrl.empty() || !IsDue(m_lastShopRequestMs, kShopIntervalMs)) return;
    // The edition's address has no query of its own; one that has would be spoilt by a second '?'.
    const bool startsQuery = IsHalvexVersion() && g_strCashShopUrl.find('?') == std::string::npos;
    std::string url = g_strCashShopUrl + (startsQuery ? '?' : '&') + CacheBuster();
    UrlAddQueryParam(url, "m_id", UserIdText());
    Fetch(url, _completeShopInfo);
}

void GameLogic::_completeShopInfo(const std::string& body) {
    const auto products = ParseJson(body);
    if (!products) return;
    StaticDB::Instance()->ClearCashShopInfo();
    for (const Json::Value& product : *products) StaticDB::Instance()->AddCashShopInfo(_initShopItem(product));
    ShopFrame::Instance()->RefreshCashShop();
}

void GameLogic::CheckGiftBagUrl() {
    if (GetMainPlayer()->GetUserId() <= 0 || g_strGiftBagUrl.empty() || g_bGiftBagData.answered) return;
    g_bGiftBagData.open = false;
    StaticDB::Instance()->ClearGiftBagData();
    Fetch(Format(g_strGiftBagUrl, UserIdText()), _completeGiftBagUrl);
}

void GameLogic::_completeGiftBagUrl(const std::string& body) {
    const auto answer = ParseJson(body);
    if (!answer) return;
    StaticDB::Instance()->ClearGiftBagData();
    for (const auto& bag : ReadGiftBags(*answer, g_bGiftBagData)) StaticDB::Instance()->AddGiftBagInfo(bag);
    RefreshGiftBagButton();
}

void GameLogic::OnVerifyPurchaseBack(int productId) {
    const std::unique_ptr<T_GiftBagInfo> bag = StaticDB::Instance()->GetGiftBagInfoById(productId);  // off the offers
    if (!bag) return;
    GetMainPlayer()->NoteGiftBagBought(*bag);
    g_bGiftBagData.closed = true;
    g_bGiftBagData.closedSeconds = kGiftBagPauseSeconds;
    RefreshGiftBagButton();
}

std::string GameLogic::GetAppPromotionUrl() {
    PlatformImpl* platform = PlatformImpl::getInstance();
    return Settings().promotionServiceUrl +
           Format("/app-install/client-api.php?action=fetch-promotion&gid=%d&uid=%s&platform=%s&aid=%s&mac=%s&imei=%s",
                  g_GameID, UserIdText(), "android", UrlEncode(platform->GetAndroidId()),
                  UrlEncode(platform->GetMacAddress()), UrlEncode(platform->GetImei()));
}

void GameLogic::_requestAppPromotion() {
    if (g_AppPromotionInfo.state != T_AppPromotionInfo::kNeverAsked) return;
    g_AppPromotionInfo.state = T_AppPromotionInfo::kUnderWay;
    if (g_nAppLastNoticeTime == 0 || !IsSameDay(g_nAppLastNoticeTime, NowSeconds())) g_bAppPromotionNotice = true;
    Fetch(GetAppPromotionUrl(), _completeAppPromotion);
}

void GameLogic::_completeAppPromotion(const std::string& body) {
    if (body.size() < kShortestPromotion || body.size() > kLongestPromotion) return;
    const auto answer = ParseJson(body);
    if (!answer) return;

    ReadAppPromotion(*answer, g_AppPromotionInfo);
    if (g_AppPromotionInfo.state != T_AppPromotionInfo::kValid) return;
    if (PlatformImpl::getInstance()->IsInstalled(g_AppPromotionInfo.targetPackage)) g_bAppPromotionNotice = false;
    AppPromotionFrame::Instance()->DownImg();
}
