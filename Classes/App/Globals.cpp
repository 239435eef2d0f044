/*
 * Gives the process-wide variables their storage and the values they hold until other code
 * overwrites them, so these are what a reader sees before any server has answered. The functions
 * below them derive answers from that state: the layout direction and web language code from
 * g_Lang, the messenger from g_btHalvexLoginType, and GMT from an offer's own zone fields.
 */
#include "App/Globals.h"

#include "App/GameState.h"
#include "App/TimeUtil.h"

E_BattleType g_BattleType = E_BattleType::None;

uint8_t g_Lang = kLangNotChosen;
uint8_t g_FontFixed = 0;
bool g_IsFontTTF = true;
bool g_bLowConfig = false;
bool g_bAmazonLanguage = false;
std::string g_strDeviceSysVersion;
std::string g_strDeviceInfo;
int g_nDeviceKernelVersion = 0;

bool g_bFileUtilsInit = false;
bool g_bPavsk_Inited = false;
bool g_bUiInit = true;
bool g_bDoCheckNotify = false;
bool g_RemoveUnusedTextures = false;

int g_GameID = 0;
int g_nClientSign = 0;
int g_nClientSign2 = 0;
bool g_bTestServer = true;
int g_nResVersion = 0;
// Settings() runs while globals are still being constructed, so it must not depend on globals of
// other source files, whose construction order is not fixed.
std::string g_strLoginSrvIP = Settings().loginServerAddress;
int g_nLoginSrvPort = 9300;
std::string g_strGameSrvIP;
int g_nGameSrvPort = 0;
std::string g_strGameSrvDNS;
int g_nGameSrvDNSPort = 0;

bool g_bTapJoy = true;
bool g_bShowGemBuy = true;
bool g_bCashShowFlag = false;
bool g_bShowGooglePraise = false;
bool g_bVideoOfferShowFlag = false;
bool g_bLinkShowFlag = false;
bool g_bTapcashOfferShowFlag = false;
bool g_bMonsterAtk = true;
bool g_bLeagueBossFlag = true;
bool g_IOS_Auditing_Status = false;

std::string g_strLiveChatSupportUrl;
std::string g_strTermsofServiceUrl;
std::string g_strPrivacyPolicyUrl;
std::string g_strCashShopUrl;
std::string g_strForumUrl;
std::string g_strSubmitBugUrl;
std::string g_strPayLiveChatUrl;
std::string g_strOnlineEvtUrl;
std::string g_strEventUrl;
std::string g_strEventUrlEx;
std::string g_strGiftBagUrl;
std::string g_strFackBookUrl;
std::string g_strTwitterUrl;
std::string g_strGameVideoPushUrl;
std::string g_strGameVideoPullUrl;
std::string g_WPshopUrl;
std::string g_strUrlPara;
std::string g_strBulletinContent;
std::string g_strGMMailInfo;
std::string g_strMaintainCont;
std::string g_strMonsterTime;
std::string g_strLeagueBossTime;
std::string g_ApplovinEnabledVersion;
std::vector<int> g_CashShopSeq;

WebOfferState g_bEventUrlData;
WebOfferState g_bGiftBagData;
T_AppPromotionInfo g_AppPromotionInfo;
bool g_bAppPromotionNotice = false;

std::map<int64_t, UserCasheData> g_mapUserCasheData;
std::map<int64_t, std::set<int>> g_HeroLocks;
int g_nLoginTime = 0;
int g_nAppLastNoticeTime = 0;

bool g_bShowHalvexLoginBtn = false;
bool g_bHalvexNarvoBtn = true;
bool g_bHalvexZubBtn = true;
bool g_bHalvexReadyToLogin = false;
bool g_bHalvex_InstallZub = false;
bool g_bHalvex_InstallKiv = false;
bool g_bHalvexVip = false;
uint8_t g_btHalvexLoginType = 0;
uint8_t g_btHalvexZoneID = 0;
std::string g_strHalvexAuditServer;
int g_nHalvexNoticeDelay = 0;
HalvexNotice g_HalvexShowNotice = HalvexNotice::None;

bool IsArial() {
    return g_Lang == kLangArabic;
}

// Type 0, the initial value, belongs to neither messenger: this and LoggedInByNarvi are then both
// false.
bool LoggedInByZub() {
    return g_btHalvexLoginType == 1 || g_btHalvexLoginType == 3;
}

bool LoggedInByNarvi() {
    return g_btHalvexLoginType == 2 || g_btHalvexLoginType == 4;
}

// The two zone fields add up: with timezone 8 and skewTimezone 1, nine hours are taken off. The
// subtraction runs in 64 bits and is narrowed at the end. kNoTime is shifted like a real time, so
// test for it before converting.
int WebOfferState::ToGmt(int serviceTime) const {
    return static_cast<int>(int64_t{serviceTime} - (timezone + skewTimezone) * kSecondsPerHour);
}

// Any other language, kLangNotChosen included, gives "en". The result is a string literal, so the
// pointer stays valid.
const char* LanguageCode() {
    if (g_Lang == kLangTurkish) return "tr";
    return g_Lang == kLangArabic ? "ar" : "en";
}
