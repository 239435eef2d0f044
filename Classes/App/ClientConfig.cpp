/*
 * Chooses the configuration file and spreads the attributes of its element over globals,
 * Settings() and the AuthManager. ApplyClientConfig runs the steps in turn: addresses, numbers,
 * resource version, then the choice between test and live services. That last choice fills the
 * event and gift bag addresses and yields the server list that the caller receives. The element is
 * dereferenced without a check, so it must not be null.
 */
#include "App/ClientConfig.h"

#include "App/AssetsManagerEx.h"
#include "App/AuthManager.h"
#include "App/Globals.h"
#include "App/TextUtil.h"
#include "App/Xml.h"
#include "Engine/LaunchOptions.h"

namespace {

// The order here is the order of the live list, and the length also sets how many test entries are
// returned.
constexpr const char* kServerConfigAttributes[] = {"Url1", "Url2", "Url3"};

// The reference binds to the global itself, so assigning to target changes the setting directly.
struct TextAttribute {
    const char* name;
    std::string& target;
};

// Overwrites each target with whatever XmlAttribute returns, so an earlier value never survives.
void ReadTexts(const TiXmlElement* config, std::initializer_list<TextAttribute> attributes) {
    for (const auto& [name, target] : attributes) target = XmlAttribute(config, name);
}

// A missing attribute leaves the target as it was, which lets a value set beforehand serve as the
// default. An attribute that is present but empty still replaces it.
void ReadTextsIfPresent(const TiXmlElement* config, std::initializer_list<TextAttribute> attributes) {
    for (const auto& [name, target] : attributes) {
        if (const char* value = config->Attribute(name)) target = value;
    }
}

void ReadAddresses(const TiXmlElement* config) {
    AuthManager::Instance()->SetOvkUrl(XmlAttribute(config, "OvkUrl"));
    ReadTexts(config, {
                          {"LivechatSupport", g_strLiveChatSupportUrl},
                          {"TermsofServiceUrl", g_strTermsofServiceUrl},
                          {"PrivacyPolicyUrl", g_strPrivacyPolicyUrl},
                          {"CashShopUrl", g_strCashShopUrl},
                          {"GameVideoPushUrl", g_strGameVideoPushUrl},
                          {"GameVideoPullUrl", g_strGameVideoPullUrl},
                          {"GMMail", g_strGMMailInfo},
                          {"WPshopUrl", g_WPshopUrl},
                          {"Forum", g_strForumUrl},
                          {"SubmitBug", g_strSubmitBugUrl},
                          {"PayLivechatSupport", g_strPayLiveChatUrl},
                          {"OnlineEvt", g_strOnlineEvtUrl},
                      });
    ReadTextsIfPresent(config, {
                                   {"UrlPara", g_strUrlPara},
                                   {"FackBookUrl", g_strFackBookUrl},
                                   {"TwitterUrl", g_strTwitterUrl},
                                   {"AccountService", Settings().accountServiceUrl},
                                   {"PromotionService", Settings().promotionServiceUrl},
                                   {"TranslationService", Settings().translationServiceUrl},
                                   {"PushReportService", Settings().pushReportServiceUrl},
                                   {"OnlineEvtSalt", Settings().onlineEventSalt},
                               });
}

void ReadNumbers(const TiXmlElement* config) {
    g_nClientSign = ToInt(XmlAttribute(config, "ClientSign"));
    g_nClientSign2 = ToInt(XmlAttribute(config, "ClientSign2"));
    g_GameID = ToInt(XmlAttribute(config, "GameID"));

    const std::string shopOrder = XmlAttribute(config, "CashShopSeq");
    // An empty text becomes an empty list without going through SplitInts.
    g_CashShopSeq = shopOrder.empty() ? std::vector<int>{} : SplitInts(shopOrder, ",");

    // Without the attribute the flag keeps its value; "0" turns it off and "1" turns it on.
    if (const char* offers = config->Attribute("TapJoy")) g_bTapJoy = ToInt(offers) > 0;
    // This comes after the attribute is read so that it overrides it.
    if (IsHalvexVersion()) g_bTapJoy = false;
}

// A new application may ship resources that are newer than the last downloaded package.
void AdoptShippedResources(const std::string& version) {
    // Only a strictly newer version is adopted; an equal or older one leaves the recorded version
    // alone.
    if (Version_StrToInt(version) > Version_StrToInt(AssetsManagerEx::getVersion())) {
        AssetsManagerEx::setVersion(version);
    }
}

std::vector<std::string> UseTestServices() {
    g_strEventUrl = Settings().testEventUrl;
    g_strEventUrlEx = Settings().testEventUrlEx;
    g_strGiftBagUrl = Settings().testGiftBagUrl;
    // One test address is repeated for each live name, so the list has three equal entries.
    return std::vector(std::size(kServerConfigAttributes), Settings().testServerConfigUrl);
}

std::vector<std::string> UseLiveServices(const TiXmlElement* config) {
    ReadTextsIfPresent(config,
                       {{"EventUrl", g_strEventUrl}, {"EventUrlEx", g_strEventUrlEx}, {"GiftBagUrl", g_strGiftBagUrl}});
    std::vector<std::string> urls;
    for (const char* name : kServerConfigAttributes) {
        // Missing names are skipped without a gap: with only Url1 and Url3 the list has two
        // entries, and with none it is empty.
        if (const char* url = config->Attribute(name)) urls.emplace_back(url);
    }
    return urls;
}

}  // namespace

std::string ClientConfigFile() {
    // A file named at launch takes precedence over the language.
    if (const auto named = engine::launchOption("config")) return *named;
    switch (g_Lang) {
        case kLangTurkish: return "config_tr.xml";
        case kLangArabic: return "config_arb.xml";
        default: return "config.xml";
    }
}

std::vector<std::string> ApplyClientConfig(const TiXmlElement* config) {
    ReadAddresses(config);
    ReadNumbers(config);
    AdoptShippedResources(XmlAttribute(config, "RsVersion"));
    // Exactly 1 selects the test services; any other number, such as 2, means live.
    g_bTestServer = ToInt(XmlAttribute(config, "ServerControl")) == 1;
    return g_bTestServer ? UseTestServices() : UseLiveServices(config);
}
