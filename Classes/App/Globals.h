// Process-wide configuration, written by the game controller and the network layer and read everywhere.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "App/Settings.h"

// ---- Language and device

constexpr uint8_t kLangNotChosen = 0;
constexpr uint8_t kLangEnglish = 2;
constexpr uint8_t kLangPartnerMarket = 7;  // logs in, and receives push messages, through a partner's services
constexpr uint8_t kLangTurkish = 12;
constexpr uint8_t kLangArabic = 15;

extern uint8_t g_Lang;
extern uint8_t g_FontFixed;  // font-size correction of the current language
extern bool g_IsFontTTF;
extern bool g_bLowConfig;
extern bool g_bAmazonLanguage;  // this store's build wants to hear of language changes
extern std::string g_strDeviceSysVersion;
extern std::string g_strDeviceInfo;
extern int g_nDeviceKernelVersion;

// True in Arabic: layouts run right to left.
bool IsArial();
// The current language as web services know it: "tr", "ar" or "en".
const char* LanguageCode();

// ---- Start-up and screens

extern bool g_bFileUtilsInit;  // the host has reported the file utilities ready
extern bool g_bPavsk_Inited;   // the host has reported its SDK layer ready
extern bool g_bUiInit;         // a layout is being built or shown: controls make no textures yet
extern bool g_bDoCheckNotify;  // a modal form has closed: the next tick looks for pending pop-ups
extern bool g_RemoveUnusedTextures;

// ---- Servers

extern int g_GameID;
extern int g_nClientSign;
extern int g_nClientSign2;
extern bool g_bTestServer;
extern int g_nResVersion;  // newest resource package, as Version_StrToInt gives it

extern std::string g_strLoginSrvIP;
extern int g_nLoginSrvPort;
extern std::string g_strGameSrvIP;
extern int g_nGameSrvPort;
extern std::string g_strGameSrvDNS;
extern int g_nGameSrvDNSPort;

// ---- Feature switches

extern bool g_bTapJoy;
extern bool g_bShowGemBuy;
extern bool g_bCashShowFlag;
extern bool g_bShowGooglePraise;
extern bool g_bVideoOfferShowFlag;
extern bool g_bLinkShowFlag;
extern bool g_bTapcashOfferShowFlag;
extern bool g_bMonsterAtk;      // the defensive battle is open
extern bool g_bLeagueBossFlag;  // the guild boss is open
extern bool g_IOS_Auditing_Status;

// ---- Service addresses and texts

extern std::string g_strLiveChatSupportUrl;
extern std::string g_strTermsofServiceUrl;
extern std::string g_strPrivacyPolicyUrl;
extern std::string g_strCashShopUrl;
extern std::string g_strForumUrl;
extern std::string g_strSubmitBugUrl;
extern std::string g_strPayLiveChatUrl;
extern std::string g_strOnlineEvtUrl;
extern std::string g_strEventUrl;
extern std::string g_strEventUrlEx;
extern std::string g_strGiftBagUrl;
extern std::string g_strFackBookUrl;
extern std::string g_strTwitterUrl;
extern std::string g_strGameVideoPushUrl;
extern std::string g_strGameVideoPullUrl;
extern std::string g_WPshopUrl;
extern std::string g_strUrlPara;  // format of the query added to browser links

extern std::string g_strBulletinContent;
extern std::string g_strGMMailInfo;
extern std::string g_strMaintainCont;
extern std::string g_strMonsterTime;     // shown while the defensive battle is closed
extern std::string g_strLeagueBossTime;  // shown while the guild boss is closed
extern std::string g_ApplovinEnabledVersion;
extern std::vector<int> g_CashShopSeq;  // product ids in shop order

// ---- Web look-ups

// The period of something that a web service offers for a limited time.
struct WebOfferState {
    static constexpr int kNoTime = -1;

    int startTime = kNoTime;  // the service's local time, seconds since 1970
    int endTime = kNoTime;
    bool open = false;
    bool answered = false;
    bool closed = false;  // an offer has just been bought
    int8_t timezone = 0;  // hours
    int8_t skewTimezone = 0;
    int elapsed = 0;
    int closedSeconds = 0;

    // Converts one of the service's local times to GMT.
    int ToGmt(int serviceTime) const;
};

extern WebOfferState g_bEventUrlData;
extern WebOfferState g_bGiftBagData;

struct T_AppPromotionInfo {
    static constexpr int kNeverAsked = -1;
    static constexpr int kUnderWay = -2;
    static constexpr int kValid = 0;

    std::string id;
    std::string title;
    std::string content;
    std::string imageUrl;
    std::string imagePath;  // the downloaded picture
    std::string clickUrl;
    std::string targetPackage;
    std::string pointName;
    int points = 0;
    int state = kNeverAsked;  // once answered, the service's error code
};

extern T_AppPromotionInfo g_AppPromotionInfo;
extern bool g_bAppPromotionNotice;  // the promotion is to be announced today

// ---- Kept in "user.tp"

struct UserCasheData {
    std::set<int> lockedHeroes;
};

extern std::map<int64_t, UserCasheData> g_mapUserCasheData;  // by user id
extern std::map<int64_t, std::set<int>> g_HeroLocks;
extern int g_nLoginTime;
extern int g_nAppLastNoticeTime;

// ---- Regional edition

enum class HalvexNotice : uint8_t { None, ShowOnce, Shown };

extern bool g_bShowHalvexLoginBtn;  // the host asks for the login buttons
extern bool g_bHalvexNarvoBtn;      // which of the two may be shown
extern bool g_bHalvexZubBtn;
extern bool g_bHalvexReadyToLogin;  // the host has handed over the credentials: the next tick logs in
extern bool g_bHalvex_InstallZub;
extern bool g_bHalvex_InstallKiv;
extern bool g_bHalvexVip;
extern uint8_t g_btHalvexLoginType;
// The messenger of that login: types 1 and 3 are the Zub messenger's, 2 and 4 the Narvi messenger's.
bool LoggedInByZub();
bool LoggedInByNarvi();
extern uint8_t g_btHalvexZoneID;
extern std::string g_strHalvexAuditServer;
extern int g_nHalvexNoticeDelay;
extern HalvexNotice g_HalvexShowNotice;

// ---- Territory war

inline constexpr std::array kTerritoryFlagImages = {
    "ui/res/FortifiedWar/flag_blue.png",
    "ui/res/FortifiedWar/flag_green.png",
    "ui/res/FortifiedWar/flag_red.png",
    "ui/res/FortifiedWar/flag_yellow.png",
};
