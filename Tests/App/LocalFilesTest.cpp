/*
 * Checks what the game keeps on disk: layouts, lineups and racing data per user, and the settings
 * with the account. Each test works on a scratch folder with a driven clock. User data goes from
 * the update calls through FlushData into files shared by several users, and comes back through
 * LoadUserLocalData for the current user. The settings are read by _openLocalFile into globals and
 * managers, and SaveLocalFile writes them out again.
 */
#include <gmock/gmock.h>

#include "App/AudioManager.h"
#include "App/AuthManager.h"
#include "App/Format.h"
#include "App/Globals.h"
#include "App/LocalFileManager.h"
#include "App/UserLocalData.h"
#include "App/UserSettings.h"
#include "Engine/Clock.h"
#include "Engine/FileUtils.h"
#include "Model/Player.h"
#include "Support/Paths.h"

namespace {

namespace fs = std::filesystem;
using enum E_UserLocalDataType;
using testing::HasSubstr;

constexpr int kNow = 1'800'000'000;
// Twenty-seven days in seconds.
constexpr int kKeyLifetime = 2'332'800;

struct LocalFiles : testing::Test {
    LocalFiles() {
        engine::FileUtils::instance().setWritablePath(ScratchDir().string());
        engine::Clock::drive(kNow);
        g_strDeviceSysVersion = "9.0";
    }

    // Switches the user and drops what was loaded for the previous one, so that later reads
    // concern the new id. The id is set before the layout file is loaded.
    void LogInAs(int64_t userId) {
        GetMainPlayer()->SetUserId(userId);
        data.ClearData();
        LocalFileManager::Instance()->LoadHomeLayoutFile();
    }

    bool OpenSettings(const std::string& json) {
        WriteFile(settingsFile, json);
        return _openLocalFile();
    }

    // Settings whose access key is keyAge seconds old at the driven time. The user id does not fit
    // in 32 bits, so a narrowed value would show up.
    static std::string Account(int keyAge, int language = kLangEnglish) {
        return Format(R"({"UserID":"9000000001","Access":"key","AccessKeyTime":%d,"Lang":%d})", kNow - keyAge,
                      language);
    }

    const fs::path settingsFile = ScratchDir() / "user.tp";
    UserLocalData& data = *UserLocalData::Instance();
    const BuildingLayout layout{{1, {1, 20, 3, 4, {}}}, {2, {2, 74, 5, 6, {7, 8}}}};
    const LocalData_Lineup lineup{{0, 1, 2, 3, 4, 5, 6, 7, 8}, {300, 0, 0, 0, 9, 0, 0, 0, 0}};
};

TEST_F(LocalFiles, TextsHaveTheStoredForm) {
    // Commas part the fields, '|' the entries of the inner list, and a semicolon closes each
    // building. A lineup has semicolons only between its pairs, and an empty half of the racing
    // data is not written.
    EXPECT_EQ(EncodeLayout(layout), "1,20,3,4;2,74,5,6,7|8;");
    EXPECT_EQ(EncodeLineup(lineup), "0,300;1,0;2,0;3,0;4,9;5,0;6,0;7,0;8,0");
    EXPECT_EQ(EncodeRacing({{1, 2}, {}}), "1,2;");
}

TEST_F(LocalFiles, MalformedPiecesAreLeftOut) {
    // The middle piece has three fields instead of four and is skipped; its neighbours still load.
    EXPECT_EQ(DecodeLayout("1,20,3,4;9,9,9;2,74,5,6,7|8"), layout);
    // Eight pairs are one short of the nine places, so the whole lineup is refused.
    EXPECT_EQ(DecodeLineup("0,1;1,1;2,1;3,1;4,1;5,1;6,1;7,1"), LocalData_Lineup{});
    // There are nine pieces, but the fourth is no pair. Reading stops there: the first three
    // places are kept and the rest stay at their defaults.
    EXPECT_EQ(DecodeLineup("0,1;1,2;2,3;3;4,5;5,6;6,7;7,8;8,9"), (LocalData_Lineup{{0, 1, 2}, {1, 2, 3}}));
    EXPECT_EQ(DecodeRacing("1;2;3"), LocalData_Racing{});
}

TEST_F(LocalFiles, EverySetSurvivesAnotherUsersSave) {
    // User 2 saves after user 1, with empty layouts, into the same files. The manager is reset
    // after each save, so what user 1 reads at the end can only come from disk.
    for (const int user : {1, 2}) {
        LogInAs(user);
        const BuildingLayout own = user == 1 ? layout : BuildingLayout{};
        EXPECT_TRUE(data.UpdateLayout(HomeLayout, 2, own));
        EXPECT_TRUE(data.UpdateLayout(TeamDefendLayout, 2, own));
        EXPECT_TRUE(data.UpdateLocalLineup(Best3Lineup, {{}, lineup, {}}));
        EXPECT_TRUE(data.UpdateLocalLineup(SandTableTeam, {{}, {}, lineup}));
        EXPECT_TRUE(data.UpdateLocalLineup(TeamDungeonTeam, {lineup}));
        data.UpdateRacing({{user, 5}, {}});
        for (int set = 0; set < 6; ++set) data.FlushData(E_UserLocalDataType{set});
        *LocalFileManager::Instance() = {};  // as after a restart
    }

    LogInAs(1);
    for (int set = 0; set < 6; ++set) ASSERT_TRUE(data.LoadUserLocalData(E_UserLocalDataType{set})) << set;
    // The layout was stored at index 2 while no slots existed. A home layout fills slots 0 and 1
    // with copies, whereas the team-defence set simply gains one entry.
    EXPECT_EQ(data.GetLayoutNum(HomeLayout), 3) << "earlier slots are filled with copies";
    EXPECT_EQ(data.GetHomeLayoutIndex(), 2);
    EXPECT_EQ(*data.GetLayout(HomeLayout, 0), layout);
    EXPECT_EQ(data.GetLayoutNum(TeamDefendLayout), 1) << "a team-defence layout is appended";
    EXPECT_EQ(*data.GetLocalLineup(Best3Lineup, 1), lineup);
    EXPECT_EQ(*data.GetLocalLineup(SandTableTeam, 2), lineup);
    EXPECT_EQ(*data.GetLocalLineup(TeamDungeonTeam, 0), lineup);
    EXPECT_EQ(data.GetRacing(), (LocalData_Racing{{1, 5}, {}}));
}

TEST_F(LocalFiles, WrongSetsCountsAndIndexesAreRefused) {
    LogInAs(1);
    // This set takes exactly three lineups.
    EXPECT_FALSE(data.UpdateLocalLineup(Best3Lineup, {lineup, lineup}));
    EXPECT_FALSE(data.UpdateLocalLineup(HomeLayout, {}));
    // Index 2 is the highest home slot accepted; 3 is out of range.
    EXPECT_FALSE(data.UpdateLayout(HomeLayout, 3, layout));
    EXPECT_FALSE(data.UpdateLayout(Best3Lineup, 0, layout));
    EXPECT_EQ(data.GetLocalLineup(TeamDungeonTeam, 1), nullptr);
    // No update succeeded, so there is nothing to flush and no file may appear.
    data.FlushData(Best3Lineup);
    EXPECT_FALSE(fs::exists(ScratchDir() / "best3.tmp"));
}

TEST_F(LocalFiles, RepeatedUsersMergeAndDamagedFilesHoldNobody) {
    WriteFile(ScratchDir() / "TeamDefend.tmp", R"(<List>
        <User UserId="1" HomeLayoutIndex="1" DefaultIndex="2"><Building BuildingPos="1,2,3,4;"/></User>
        <User UserId="1" HomeLayoutIndex="5"><Building BuildingPos="5,6,7,8;"/></User></List>)");
    WriteFile(ScratchDir() / "best3.tmp", R"(<List><User UserId="1"><Building Bui)");
    LogInAs(1);
    // The buildings of both entries for user 1 are joined into two layouts. Neither of the stored
    // indexes, 1 and 5, is taken over, and the current one is 0.
    EXPECT_EQ(data.GetLayoutNum(TeamDefendLayout), 2);
    EXPECT_EQ(data.GetTeamDefendIndex(), 0);
    EXPECT_FALSE(data.LoadUserLocalData(Best3Lineup));

    data.SetTeamDefendIndex(1);
    data.FlushData(TeamDefendLayout);
    // The new index is written, and the DefaultIndex of the first entry survives the merge and the
    // save.
    EXPECT_THAT(ReadFile(ScratchDir() / "TeamDefend.tmp"), HasSubstr(R"(HomeLayoutIndex="1" DefaultIndex="2")"));
}

TEST_F(LocalFiles, SettingsAreWrittenBackForTheOwnerAlone) {
    // The input has a null EffectMusic, which falls back to 1, and a HeroLock list with an empty
    // and a negative hero, a user id of 0 and a bare number. Only heroes 5 and 7 of user 12
    // remain. The output has its keys in alphabetical order and gains MacAddress and Version.
    ASSERT_TRUE(OpenSettings(R"({"Access":"key","AccessKeyTime":1799999999,"AppLastNoticeTime":4,"BackgroundMusic":0,
        "Bind":1,"BindToOvkByKeys":",a","EffectMusic":null,"GameCenterID":"g","GameCenterName":"n","HeroMethod":3,
        "HeroLock":[{"Hero":"5;;-3;7;","UserID":"12"},{"Hero":"1;","UserID":"0"},4],"Lang":15,"LoginTime":1900000000,
        "LowConfig":1,"UserID":"12","UserName":"me","UserType":2})"));
    SaveLocalFile();
    EXPECT_EQ(ReadFile(settingsFile),
              R"({"Access":"key","AccessKeyTime":1799999999,"AppLastNoticeTime":4,"BackgroundMusic":0,"Bind":1,)"
              R"("BindToOvkByKeys":",a","EffectMusic":1,"GameCenterID":"g","GameCenterName":"n",)"
              R"("HeroLock":[{"Hero":"5;7;","UserID":"12"}],"HeroMethod":3,"Lang":15,"LoginTime":1900000000,)"
              R"("LowConfig":1,"MacAddress":"","UserID":"12","UserName":"me","UserType":2,"Version":"1.4.0"})"
              "\n");
    // The file holds an access key, so nobody but its owner may read or write it.
    EXPECT_EQ(fs::status(settingsFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(LocalFiles, TheAccountIsRestoredOnlyWhileItsKeyIsFresh) {
    // Even with a brand-new key, an account saved with this language is not restored.
    OpenSettings(Account(0, kLangPartnerMarket));
    EXPECT_LE(GetMainPlayer()->GetUserId(), 0);

    // A key of exactly the lifetime still counts as fresh; one second more clears both the user id
    // and the key.
    OpenSettings(Account(kKeyLifetime));
    EXPECT_EQ(GetMainPlayer()->GetUserId(), 9'000'000'001);
    EXPECT_EQ(AuthManager::Instance()->GetAccessKey(), "key");

    OpenSettings(Account(kKeyLifetime + 1));
    EXPECT_EQ(GetMainPlayer()->GetUserId(), 0);
    EXPECT_EQ(AuthManager::Instance()->GetAccessKey(), "");
}

TEST_F(LocalFiles, DamagedSettingsLeaveTheDefaults) {
    // A cut-off object, an array at the top and 5000 nested brackets. The last must be refused
    // without exhausting the stack.
    for (const std::string& text : {std::string(R"({"Lang":15,"User)"), std::string("[15]"), std::string(5000, '[')}) {
        EXPECT_FALSE(OpenSettings(text));
    }
    // This is valid JSON with values of the wrong kind, so opening succeeds, but each of them is
    // passed over.
    EXPECT_TRUE(OpenSettings(R"({"UserID":{},"UserType":[1],"AccessKeyTime":"x","HeroLock":"x"})"));
    EXPECT_EQ(g_Lang, kLangNotChosen);
}

TEST_F(LocalFiles, NothingIsSavedBeforeTheFirstLogin) {
    // No user id is set yet, so the change must not create a file. The same call after a login
    // does.
    AudioManager::Instance()->SetPlayEffectAudion(false, true);
    EXPECT_FALSE(fs::exists(settingsFile));
    LogInAs(1);
    AudioManager::Instance()->SetPlayEffectAudion(false, true);
    EXPECT_THAT(ReadFile(settingsFile), HasSubstr(R"("EffectMusic":0)"));
}

// With no host to ask, the memory counts as low.
TEST_F(LocalFiles, AnOldDeviceStartsInLowConfiguration) {
    _openLocalFile();
    EXPECT_FALSE(g_bLowConfig);
    g_strDeviceSysVersion = "2.3.5";
    // There is no settings file, so the result is false, yet the device check has still been made.
    EXPECT_FALSE(_openLocalFile());
    EXPECT_TRUE(g_bLowConfig);
}

}  // namespace
