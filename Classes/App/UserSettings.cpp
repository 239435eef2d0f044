/*
 * Moves the user's settings between one JSON file and the places that hold them at run time: the
 * globals, the main player, AuthManager and AudioManager. The identity is read first because it
 * may set g_Lang, which decides whether the account is read at all. Saving gathers the values from
 * the same places and rewrites the whole file.
 */
#include "App/UserSettings.h"

#include <algorithm>

#include "App/AudioManager.h"
#include "App/AuthManager.h"
#include "App/Format.h"
#include "App/Globals.h"
#include "App/Json.h"
#include "App/PlatformImpl.h"
#include "App/Storage.h"
#include "App/TextUtil.h"
#include "App/TimeUtil.h"
#include "App/VersionManager.h"
#include "Engine/FileUtils.h"
#include "Engine/LaunchOptions.h"
#include "Model/Player.h"

namespace {

constexpr int kLastLowEndSystem = 2'300'500;  // version 2.3.5
constexpr int kLowMemory = 0xFFFFF;
constexpr int64_t kAccessKeyLifetime = 27 * kSecondsPerDay;

// An absent or null key reads as nothing, and leaves its setting alone.
class StoredSettings {
public:
    // Keeps a reference and no copy, so the parsed root must outlive this object.
    explicit StoredSettings(const Json::Value& root) : m_root(root) {}

    const Json::Value& operator[](const char* key) const { return JsonMember(m_root, key); }

    std::optional<std::string> Text(const char* key) const {
        return (*this)[key].isNull() ? std::nullopt : std::optional(JsonText((*this)[key]));
    }
    std::optional<int> Number(const char* key) const {
        return (*this)[key].isNull() ? std::nullopt : std::optional(JsonInt((*this)[key]));
    }
    // A stored 0 or negative number is false and a positive one true, while a missing key stays
    // apart from both as nothing.
    std::optional<bool> Flag(const char* key) const {
        const std::optional<int> number = Number(key);
        return number ? std::optional(*number > 0) : std::nullopt;
    }

private:
    const Json::Value& m_root;
};

void SetLowConfig(bool low) {
    g_bLowConfig = g_IsFontTTF = low;
}

// Both conditions must hold, and both limits are inclusive, so version 2.3.5 itself still counts.
bool IsLowEndDevice() {
    return Version_StrToInt(g_strDeviceSysVersion) <= kLastLowEndSystem &&
           PlatformImpl::GetCurrentMemory() <= kLowMemory;
}

void ReadIdentity(const StoredSettings& stored) {
    AuthManager::Saved& account = AuthManager::Instance()->GetSaved();
    if (const auto id = stored.Text("GameCenterID")) account.gameCenterId = *id;
    if (const auto name = stored.Text("GameCenterName")) account.gameCenterName = *name;
    if (const auto type = stored.Number("UserType")) GetMainPlayer()->SetUserType(static_cast<uint8_t>(*type));
    if (const auto name = stored.Text("UserName")) GetMainPlayer()->SetUserName(*name);
    // A language named when the game was started holds for this run over the one chosen before: the host reports it
    // as the device's.
    const auto language = stored.Number("Lang");
    if (language && !engine::launchOption("language")) g_Lang = static_cast<uint8_t>(*language);
}

void ReadAccount(const StoredSettings& stored) {
    AuthManager* auth = AuthManager::Instance();
    AuthManager::Saved& account = auth->GetSaved();
    if (const int64_t userId = ToInt64(JsonText(stored["UserID"])); userId > 0) GetMainPlayer()->SetUserId(userId);
    if (const auto key = stored.Text("Access")) auth->SetAccessKey(*key, true);
    // A value that is no integer, or too large for an int, is passed over, and the time already
    // held is used for the check below.
    if (stored["AccessKeyTime"].isInt()) account.accessKeyTime = stored["AccessKeyTime"].asInt();
    // Has to follow the reading of the id and the key, because it clears both. 27 days are
    // 2,332,800 seconds, so a key time of 1,700,000,000 holds through 1,702,332,800 and lapses one
    // second later. The lifetime is 64 bits wide, which keeps the sum from overflowing an int.
    if (account.accessKeyTime + kAccessKeyLifetime < NowSeconds()) {
        GetMainPlayer()->SetUserId(0);
        auth->SetAccessKey("", false);
    }

    if (const auto bound = stored.Flag("Bind")) account.bound = *bound;
    if (const auto time = stored.Number("AppLastNoticeTime")) g_nAppLastNoticeTime = *time;
    if (const auto keys = stored.Text("BindToOvkByKeys")) account.keysDone = *keys;
}

void ReadPreferences(const StoredSettings& stored) {
    if (const auto on = stored.Flag("BackgroundMusic")) AudioManager::Instance()->SetPlayBackgroundAudio(*on, false);
    if (const auto on = stored.Flag("EffectMusic")) AudioManager::Instance()->SetPlayEffectAudion(*on, false);
    if (const auto low = stored.Flag("LowConfig")) SetLowConfig(*low);
    if (const auto method = stored.Number("HeroMethod")) GetMainPlayer()->SetHeroMethod(static_cast<uint8_t>(*method));
    if (const auto time = stored.Number("LoginTime")) g_nLoginTime = *time;
}

void ReadHeroLocks(const Json::Value& users) {
    if (!users.isArray()) return;
    // Reached only with a list in hand, so a file without one leaves the locks in memory as they
    // are. From here on the file's list replaces them instead of being merged in.
    g_mapUserCasheData.clear();
    for (const Json::Value& user : users) {
        const int64_t userId = ToInt64(JsonText(JsonMember(user, "UserID")));
        const Json::Value& heroes = JsonMember(user, "Hero");
        if (userId <= 0 || heroes.isNull()) continue;

        std::set<int>& locked = g_mapUserCasheData[userId].lockedHeroes;
        // The set drops repeats and the test below drops numbers under 1, so "12;7;12" locks
        // heroes 7 and 12.
        for (const int heroId : SplitInts(JsonText(heroes), ";")) {
            if (heroId > 0) locked.insert(heroId);
        }
    }
}

// Writes out every user in the map and not just the current one, since the save replaces the whole
// file and would otherwise lose the others' locks. The set is sorted, so heroes 12 and 7 become
// "7;12;".
Json::Value HeroLocksAsJson() {
    Json::Value users(Json::arrayValue);
    for (const auto& [userId, data] : g_mapUserCasheData) {
        std::string heroes;
        for (const int heroId : data.lockedHeroes) heroes += Format("%d;", heroId);
        Json::Value& user = users.append(Json::objectValue);
        user["UserID"] = Format("%lld", userId);
        user["Hero"] = heroes;
    }
    return users;
}

}  // namespace

bool _openLocalFile() {
    // Comes before the file is read, so a stored "LowConfig" overrules what the device suggests.
    // Without a readable file the device's result stands.
    if (IsLowEndDevice()) SetLowConfig(true);

    const auto text = engine::FileUtils::instance().read(GetWritablePath() + kUserSettingsFile);
    const auto root = text ? ParseJson(*text) : std::nullopt;
    // Nothing stored has been applied yet at this point, so a missing or damaged file changes no
    // setting.
    if (!root || !root->isObject()) return false;

    const StoredSettings stored(*root);
    ReadIdentity(stored);
    if (g_Lang != kLangPartnerMarket) ReadAccount(stored);
    ReadPreferences(stored);
    ReadHeroLocks(stored["HeroLock"]);
    return true;
}

void SaveLocalFile() {
    Player* player = GetMainPlayer();
    // Without a user the file stays as it is. That includes the time after ReadAccount has set the
    // id to 0 for a lapsed key, until a user id is set again.
    if (player->GetUserId() <= 0) return;
    const AuthManager::Saved& account = AuthManager::Instance()->GetSaved();

    Json::Value root;
    root["Version"] = VersionManager::Instance()->GetVersion();
    root["GameCenterID"] = account.gameCenterId;
    root["GameCenterName"] = account.gameCenterName;
    root["UserType"] = static_cast<int>(player->GetUserType());
    root["UserName"] = player->GetUserName();
    // Written as text, the form in which ReadAccount takes it through JsonText and ToInt64.
    root["UserID"] = Format("%lld", player->GetUserId());
    root["Access"] = account.accessKey;
    root["AccessKeyTime"] = account.accessKeyTime;
    root["MacAddress"] = account.deviceKey;
    // Flags are written as 1 or 0, because StoredSettings::Flag reads them back as numbers.
    root["Bind"] = int{account.bound};
    root["BindToOvkByKeys"] = account.keysDone;
    root["BackgroundMusic"] = int{AudioManager::Instance()->IsPlayBackgroundAudio()};
    root["EffectMusic"] = int{AudioManager::Instance()->IsPlayEffectAudio()};
    root["LowConfig"] = int{g_bLowConfig};
    root["HeroMethod"] = int{player->GetHeroMethod()};
    // Takes the later of the two, so a server time that is behind or not yet known can't move the
    // stored login time back. The explicit type is there because std::max needs both arguments to
    // have one type.
    root["LoginTime"] = std::max<Json::Int64>(player->GetServerTimeLong(), g_nLoginTime);
    root["AppLastNoticeTime"] = g_nAppLastNoticeTime;
    root["Lang"] = int{g_Lang};
    root["HeroLock"] = HeroLocksAsJson();

    // The file holds the account's access key.
    engine::saveFile(GetWritablePath() + kUserSettingsFile, WriteJson(root), engine::FileAccess::OwnerOnly);
}

void SetFontTTF(bool) {}
