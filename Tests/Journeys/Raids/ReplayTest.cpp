// A raid watched again from the mailbox after a restart: at each speed the same buildings fall, a second viewing
// downloads nothing, and a damaged replay is refused. A replay ends on the battle's ruins, and its report lists what
// the battle's result listed.
#include <gmock/gmock.h>
#include <httplib.h>

#include <filesystem>
#include <optional>
#include <set>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Storage.h"
#include "App/TimeUtil.h"
#include "Battle/Replay/GameBattlePlayer.h"
#include "Battle/Replay/VideoFileManager.h"
#include "Data/Records/Building.h"
#include "Engine/Director.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Net/Messages/BuildingBases.h"
#include "Net/Messages/Role.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/BattleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "Server/Features/Battle/Outcome.h"
#include "Server/Features/City.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Soldiers.h"
#include "Server/World.h"
#include "Support/Battleground.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/DropPoint.h"
#include "Support/Paths.h"
#include "Support/TextFit.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Social/EmailFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

// Drives recorded raids through the mailbox and compares what a viewing shows with what the battle
// left. The first test works in separate processes that hand over through files: FightARaid leaves
// a recording and a result, FileTheRaid uploads the one and mails the other, and the later
// processes watch. The second test fights by taps and hands on its report id the same way. The
// third fights, then watches the same raid and compares ruins, losses and loot. Watch and
// WatchTheRuins poll the running player from inside waitUntil, so a tap on play has to come just
// before them.
constexpr uint32_t kReportId = 42;
constexpr int kKeep = 1, kMine = 4, kFootman = 1;
constexpr const char* kMailButton = "CanvasShop.EmailCanvas";
constexpr const char* kReports = "EMailCanvss.CanvasMain.BattleListBox";
constexpr int kBuildingKind = 2;

// Answers Showing::Fight to whoever asks through the base class. The override can stay private,
// since a virtual call goes by the access of the class it is made through.
class RecordedGround : public Battleground {
    Showing GetShowing() const override { return Showing::Fight; }
};

namespace fs = std::filesystem;

fs::path RaidFile() {
    return ScratchDir() / "raid.gz";
}

// A raid of the simulation on the game's own tables, recorded as the game records one, with its result.
void FightARaid() {
    LoadShippedTables();
    // The report id and the recording option are set before the ground is built and started. The
    // same id later names the replay at the service and in the mail.
    GetMainPlayer()->_setCurReportId(kReportId);
    GetMainPlayer()->SetOptionBits(RoleOption::kBattlesRecorded);
    RecordedGround ground;
    ground.build(kKeep, {40, 40});
    ground.build(kMine, {30, 44});
    ground.build(kMine, {48, 34});
    ground.start();
    // Eight footmen in a row, from {20, 20} to {27, 20}.
    for (int index = 0; index < 8; ++index) ground.drop(kFootman, {20 + index, 20});
    ASSERT_GT(ground.runUntil([&] { return ground.hasEnded(); }), 0);
    uint8_t result = 0;
    // The result is read from the ground's messages: "stars " is six characters long, so "stars
    // 45" gives 45. Should several such messages come, the last one counts.
    for (const std::string& said : ground.told)
        if (said.starts_with("stars ")) result = static_cast<uint8_t>(std::stoi(said.substr(6)));
    // Whatever the recorder left in the UP folder is copied to one fixed name, so that the next
    // process need not know how the recording was called. With several files there the last one
    // listed would remain.
    for (const auto& file : fs::directory_iterator(fs::path(GetWritablePath()) / "UP"))
        WriteFile(RaidFile(), ReadFile(file.path()));
    // The result goes through a file too, because a variable would not outlive this process.
    WriteFile(ScratchDir() / "raid.result", std::to_string(result));
}

// Where the service keeps the replay of kReportId. The folder comes from the running server's own
// options, so a Driver must be up; the name carries ".gz", which the downloaded copy's name does
// not.
fs::path ServiceCopy(Driver& game) {
    fs::path folder;
    game.withAccount([&](server::Account& account) { folder = account.world().options().data / "replays"; });
    return folder / (VideoFileManager::NameOf(kReportId) + ".gz");
}

// The game's own copy of a replay, under the writable path. The tests look here to learn whether a
// viewing has downloaded or discarded something.
fs::path DownloadedCopy(uint32_t reportId = kReportId) {
    return fs::path(GetWritablePath()) / "DOWN" / VideoFileManager::NameOf(reportId);
}

void FileTheRaid() {
    Driver game;
    game.enterCity();
    const std::string replay = ReadFile(RaidFile());
    // An empty file here means that the process before recorded nothing, so the failure is told
    // now and not later as a replay that will not play.
    ASSERT_FALSE(replay.empty());
    httplib::Client service(game.server().webUrl());
    const std::string name = ServiceCopy(game).filename().string();
    // The upload goes straight to the service's web address, in a form field "video" whose file
    // name is the one that ServiceCopy later looks for.
    const auto sent = service.Post("/replays/upload", httplib::MultipartFormDataItems{{"video", replay, name, ""}});
    // A failed connection gives a result without a response, so this must hold before the status
    // is read through it.
    ASSERT_TRUE(sent);
    ASSERT_EQ(sent->status, 200);
    const auto result = static_cast<uint8_t>(std::stoi(ReadFile(ScratchDir() / "raid.result")));
    game.withAccount([&](server::Account& account) {
        // The mail carries kReportId as its battle id, the same number that named the upload; this
        // is what ties the row in the mailbox to the replay.
        server::battle::tellFinished(account, {.battleId = kReportId,
                                               .opponent = 901,
                                               .opponentName = "Moss Hollow",
                                               .result = result,
                                               .money = 500,
                                               .at = account.now()});
    });
}

D_ListBox* Reports() {
    return EmailFrame::Instance()->ui().Find<D_ListBox>(kReports);
}

void OpenTheMailbox(Driver& game) {
    game.tap(GameFrame::Instance(), kMailButton);
    // Waits for exactly one report, since the helpers that follow work on row 0 without looking
    // for the right one. The list is asked for its count after the mailbox is known to be shown.
    game.waitUntil([] { return IsShown(g_pEmailFrame) && Reports()->Count() == 1; });
}

// What the report says of its age, and what it should say as of now.
std::string ShownAge() {
    return Controls(Reports()->Data(0)).GetText("ItemCanvas.CenterCanvas.LabelTime");
}
std::string AgeNow() {
    constexpr TextId kAgo{1513};
    // A row's tag is its mail's key among the stored mails; at() throws if the two have come
    // apart.
    const auto& mail = EmailFrame::Instance()->GetStoredMails().at(Reports()->Data(0)->getTag());
    // Built from the server's time at the moment of the call, so it has to be called again
    // whenever time may have passed.
    return Format(GetTextInfo(kAgo), FormateTimeSince(GetMainPlayer()->GetServerTimeLong() - mail.time, 1));
}

void TapPlay(Driver& game) {
    game.tap(Controls(Reports()->Data(0)).In("ItemCanvas").Find("ImgPlay"));
}

// The buildings that fell in a whole viewing, by guid.
// A replay loots nothing and lays nothing: of the battle display's panels, those it draws each say something.
void ExpectNoEmptyPanel() {
    for (const char* panel :
         {"CanvasRightTop", "CanvasRoom", "CanvasSoldier", "CanvasMagic", "CanvasDamage", "CanvasNext", "CanvasBosses",
          "CanvasFortified", "CanvasFortifiedTip", "CanvasMagicPlay"}) {
        const D_Control* drawn = Driver::find(BattleFrame::Instance(), panel);
        // A hidden panel may well be empty; what counts is whether it is visible together with its
        // parents.
        if (!drawn->isVisibleInTree()) continue;
        EXPECT_FALSE(ShownTexts(drawn).empty()) << panel << " is drawn empty";
    }
}

// Watches a replay that is starting to its end at the given speed of 1, 2 or 4, and answers the
// guids of the buildings seen dead on the way. A picture named by shot is taken past the middle,
// and the panels are checked there.
std::set<int> Watch(Driver& game, int speed, const std::string& shot) {
    GameBattlePlayer& player = *GameBattlePlayer::Instance();
    game.waitUntil([&] { return player.GetVideoPlaying(); });
    // The button steps through the speeds from 1: no tap for 1, one for 2, two for 4. The check
    // below would tell if the steps were others.
    for (int taps = speed == 4 ? 2 : speed == 2 ? 1 : 0; taps > 0; --taps)
        game.tap(BattleFrame::Instance(), "BtnSpeed");
    EXPECT_EQ(static_cast<int>(player.GetGameVideoPlayerX()), speed);
    std::set<int> fallen;
    bool shown = false;
    game.waitUntil(
        [&] {
            // Guids from 1 to 199 are looked up at each poll. The set takes a building seen dead
            // many times once, and keeps it even if its node is gone at a later poll.
            for (uint16_t guid = 1; guid < 200; ++guid) {
                INode* node = player.GetGameObjectINode(guid);
                const GameObject* object = node ? ObjectOf(node) : nullptr;
                if (node && node->dead && object && object->GetType() == E_GameObjectType::Building)
                    fallen.insert(guid);
            }
            // Past half of the frames, and once per viewing: with an end frame of 900 this is the
            // first poll after frame 450.
            if (!shown && player.GetPlayFrame() > player.GetEndFrame() / 2) {
                game.screenshot(shot);
                ExpectNoEmptyPanel();
                shown = true;
            }
            // Asked after the scan, so that the poll that finds the player stopped still counts
            // what fell last.
            return !player.GetVideoPlaying();
        },
        240);
    return fallen;
}

// The report follows the replay, and leads back to the mailbox.
void BackToTheMailbox(Driver& game, const std::string& shot) {
    game.waitUntil([] { return IsShown(g_pBattleReportFrame); });
    game.screenshot(shot);
    game.tap(g_pBattleReportFrame, "ExitBtn");
    // Waits for the home state, the mailbox and its one row together, so that TapPlay can follow
    // at once.
    game.waitUntil([] {
        return GameLogic::Instance()->GetState() == E_Game_State::Home && IsShown(g_pEmailFrame) &&
               Reports()->Count() == 1;
    });
}

TEST(Replay, ARaidIsWatchedAgainFromTheMailboxAtEachSpeed) {
    // Each step is a process of its own, so what the viewing knows must come from files and the
    // server's data, as after a real restart.
    InNewProcess(FightARaid);
    InNewProcess(FileTheRaid);
    InNewProcess([] {
        Driver game({.secondsLater = 120});
        game.enterCity();
        OpenTheMailbox(game);
        // Kept as text before the viewing, for comparison with the text after it.
        const std::string ageBefore = ShownAge();
        TapPlay(game);
        const std::set<int> atOne = Watch(game, 1, "replay_x1");
        // Without this, an empty set at each speed would pass as the same buildings falling.
        EXPECT_FALSE(atOne.empty());
        EXPECT_TRUE(fs::exists(DownloadedCopy()));
        game.run(60);  // a minute over the report
        BackToTheMailbox(game, "replay_report");
        // The mailbox tells the report's age as of its coming back.
        EXPECT_NE(AgeNow(), ageBefore);
        EXPECT_EQ(ShownAge(), AgeNow());

        // Watched before, it is read where it lies: the service's copy, now damaged, is never fetched.
        WriteFile(ServiceCopy(game), "damaged");
        // The speeds 2 and 4 are measured against the set seen at speed 1. A replay that ran
        // differently when hurried would show up here as a building too many or too few.
        for (int speed : {2, 4}) {
            TapPlay(game);
            EXPECT_EQ(Watch(game, speed, Format("replay_x%d", speed)), atOne);
            BackToTheMailbox(game, "replay_report");
        }
    });
    InNewProcess([] {
        Driver game({.secondsLater = 240});
        game.enterCity();
        std::string damaged = ReadFile(DownloadedCopy());
        // Tells that the earlier process left its download behind, and keeps the subtraction below
        // from wrapping round, as the size is unsigned.
        ASSERT_GT(damaged.size(), 100u);
        damaged.resize(damaged.size() - 3);  // the foot cut short
        WriteFile(DownloadedCopy(), damaged);
        // The first attempt meets the shortened download, which must then be gone. The second
        // therefore starts without a local copy, and the service's own was overwritten with
        // "damaged" in the process before.
        for (int attempt = 0; attempt < 2; ++attempt) {
            OpenTheMailbox(game);
            TapPlay(game);
            game.waitUntil(
                [] { return IsShown(g_pEmailFrame) && Driver::toast() == "The replay could not be fetched."; });
            EXPECT_FALSE(GameBattlePlayer::Instance()->GetVideoPlaying());
            EXPECT_FALSE(fs::exists(DownloadedCopy()));
            game.screenshot("replay_refused");
            // Closes the mailbox, so that the next attempt can open it again from the city.
            game.tap(EmailFrame::Instance(), "CloseImg");
        }
    });
}

// ---- The same with a raid fought by taps on the battle map

void RaidByTaps() {
    Driver game;
    game.enterCity();
    ASSERT_TRUE(GetMainPlayer()->CheckBattle());
    GetMainPlayer()->AttackPlayer(-1, E_ChoosePlayerEntrance::None);
    game.waitUntil([] {
        return GameLogic::Instance()->GetState() == E_Game_State::AttackPlayer && IsShown(g_pBattleFrame) &&
               !IsShown(g_pInterludeFrame);
    });
    // The id names both the recording and the service's copy. It is read during the battle, and
    // zero would mean that no report was given.
    const int reportId = GetMainPlayer()->GetCurReportId();
    ASSERT_NE(reportId, 0);
    const std::optional<engine::Point> drop = DropPoint();
    ASSERT_TRUE(drop);
    for (int soldier = 0; soldier < 3; ++soldier) game.tapAt(*drop);
    game.waitUntil([] { return IsShown(g_pBattleReportFrame); }, 240);
    game.tap(g_pBattleReportFrame, "ExitBtn");
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; });
    // Recorded, packed and sent to the replay service.
    const fs::path sent = ServiceCopy(game).parent_path() / (VideoFileManager::NameOf(reportId) + ".gz");
    // The battle's end does not wait for the upload, so the arrival of the file is polled.
    game.waitUntil([&] { return fs::exists(sent); });
    // Once sent, the packed recording no longer lies in the UP folder.
    EXPECT_FALSE(fs::exists(fs::path(GetWritablePath()) / ("UP/" + VideoFileManager::NameOf(reportId) + ".gz")));
    WriteFile(ScratchDir() / "raid.report", std::to_string(reportId));
}

TEST(Replay, ARaidFoughtByTapsIsRecordedFiledAndWatchedAgain) {
    InNewProcess(RaidByTaps);
    InNewProcess([] {
        Driver game({.secondsLater = 120});
        game.enterCity();
        OpenTheMailbox(game);
        // OpenTheMailbox has waited for a single row, so the first stored mail is taken as the
        // raid's.
        const auto& report = g_pEmailFrame->GetStoredMails().begin()->second;
        EXPECT_EQ(std::to_string(report.replayId), ReadFile(ScratchDir() / "raid.report"));
        TapPlay(game);
        Watch(game, 1, "replay_of_a_raid");
        EXPECT_TRUE(fs::exists(DownloadedCopy(report.replayId)));
        BackToTheMailbox(game, "replay_of_a_raid_report");
    });
}

// ---- A replay ends as its battle did

constexpr int64_t kFirstRival = 9'000'000'001;
constexpr int kArcher = 2, kRaider = 11;

// One case of the suite. The name goes into the screenshots and also into the test's own name,
// where GoogleTest wants letters and digits without spaces.
struct RecordedRaid {
    const char* name;
    int64_t rival;
    std::vector<std::pair<int, int>> army;  // soldier kind, count, beside the city's own
};

// The two lists of what fell that a result shows, cell by cell.
struct BattleEnd {
    std::vector<std::string> ownSide, otherSide;
};

// Watches a replay to its end, and answers what its fallen buildings come to as a battle's result counts them: the
// share of the hit points of all but the walls, and bit 7 when the keep is among them.
int WatchTheRuins(Driver& game) {
    GameBattlePlayer& player = *GameBattlePlayer::Instance();
    game.waitUntil([&] { return player.GetVideoPlaying(); });
    // Filled anew at each poll, so a building stays counted with its hit points even after its
    // node has gone.
    std::map<int, std::pair<int, bool>> counted;  // guid: hit points, the keep
    std::set<int> fallen;
    game.waitUntil(
        [&] {
            for (uint16_t guid = 1; guid < 200; ++guid) {
                INode* node = player.GetGameObjectINode(guid);
                const auto* building = node ? dynamic_cast<const Building*>(ObjectOf(node)) : nullptr;
                // Nodes that are not buildings, and buildings without level data, have no hit
                // points to give and are passed over.
                if (!building || !building->GetLvlInfo()) continue;
                const BuildingClass kind = building->GetClass();
                const bool wall = building->Is(BuildingKind::Wall);
                // Walls are left out by their kind, whatever their class; of the rest, the
                // ordinary, defence and trap classes count.
                if (wall ||
                    (kind != BuildingClass::Ordinary && kind != BuildingClass::Defence && kind != BuildingClass::Trap))
                    continue;
                counted[guid] = {building->GetLvlInfo()->Defense_Hp, building->Is(BuildingKind::CityCenter)};
                if (node->dead) fallen.insert(guid);
            }
            return !player.GetVideoPlaying();
        },
        240);
    int64_t total = 0, down = 0;
    bool keep = false;
    for (const auto& [guid, building] : counted) {
        total += building.first;
        if (!fallen.contains(guid)) continue;
        down += building.first;
        keep = keep || building.second;
    }
    // The small addition goes in before the cut to a whole number, since a share can land just
    // below it: 29 of 100 as doubles gives 28.999..., which would become 28, but with the addition
    // 29.001 becomes 29. With nothing to count the share is 100, which also avoids a division by
    // zero.
    const int percent = total == 0 ? 100 : static_cast<int>((static_cast<double>(down) / total + 0.00001) * 100);
    // The share needs seven bits at most, so bit 7 is free for the keep: 100 with the keep is 228,
    // 45 without it stays 45.
    return percent | (keep ? 0x80 : 0);
}

std::vector<std::string> CellsOf(const std::string& side) {
    std::vector<std::string> cells;
    const auto* list = dynamic_cast<D_ListBox*>(Driver::find(g_pBattleReportFrame, side + ".ListBoxBattle"));
    for (int index = 0; list && index < list->Count(); ++index)
        cells.push_back(Controls(list->Data(index)).GetText("LabelNum"));
    return cells;
}

void ReadTheLists(BattleEnd& end) {
    end.ownSide = CellsOf("CanvasLeft");
    end.otherSide = CellsOf("CanvasRight");
}

class ReplayOfARaid : public testing::TestWithParam<RecordedRaid> {};

// The army, and the first hero posted beside a Hall of Heroes, where a fallen hero lies down.
void MusterTheArmy(const std::vector<std::pair<int, int>>& army) {
    Driver game;
    game.enterCity();
    game.withAccount([&](server::Account& account) {
        for (const auto& [id, building] : server::buildingsOf(account)) {
            // The whole army is handed to each barracks found, so a case's counts are per barracks
            // and not per city.
            if (server::kindOf(account, building) != server::BuildingKind::Barracks) continue;
            for (const auto& [kind, count] : army) server::returnSoldiers(account, id, kind, count);
        }
        // The altar is placed first, then a site that carries the id of the account's first hero;
        // the account must already own one.
        PlaceBesideTheKeep(account, {.baseId = kHeroAltar, .level = 1});
        const server::Hero& hero = server::heroesOf(account).begin()->second;
        PlaceBesideTheKeep(account, {.baseId = kHeroSiteBase, .level = 1, .heroId = hero.id});
    });
    game.run(1);
}

TEST_P(ReplayOfARaid, EndsAsItsBattleDidWithTheSameLosses) {
    InNewProcess([] { MusterTheArmy(GetParam().army); });
    Driver game({.secondsLater = 60});
    game.enterCity();
    ASSERT_TRUE(GetMainPlayer()->CheckBattle());
    // Checked before the attack, since the later check of the hero's loss means nothing if no hero
    // went along.
    ASSERT_FALSE(GetMainPlayer()->GetBattleHeroes().empty()) << "a hero fights with the army";
    GetMainPlayer()->AttackPlayer(GetParam().rival, E_ChoosePlayerEntrance::None);
    game.waitUntil([] {
        return GameLogic::Instance()->GetState() == E_Game_State::AttackPlayer && IsShown(g_pBattleFrame) &&
               !IsShown(g_pInterludeFrame);
    });
    const std::optional<engine::Point> drop = DropPoint();
    ASSERT_TRUE(drop);
    // Every soldier and the hero, as the bar offers one after another.
    for (int tap = 0; tap < 60 && g_pBattleFrame->GetStatus() != E_BattleStatus::Ended; ++tap) game.tapAt(*drop);

    game.waitUntil([] { return IsShown(g_pBattleReportFrame); }, 240);
    BattleEnd fought;
    // A copy, so that the comparisons after the replay read the battle's own result, whatever the
    // player object holds by then.
    const MSG_RESP_FINISHBATTLE result = *GetMainPlayer()->GetFinishBattle();
    EXPECT_EQ(result.money, g_pBattleFrame->Taken(true)) << "the raid pays the gold that its loot panel counted down";
    EXPECT_EQ(result.crystal, g_pBattleFrame->Taken(false));
    // The lists are read while the battle's report is open; the replay later shows its own in the
    // same frame.
    ReadTheLists(fought);
    game.screenshot(std::string("replayed_") + GetParam().name + "_fought");
    game.tap(g_pBattleReportFrame, "ExitBtn");
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; });

    OpenTheMailbox(game);
    TapPlay(game);
    BattleEnd replayed;
    const int percent = WatchTheRuins(game);
    game.waitUntil([] { return IsShown(g_pBattleReportFrame); });
    ReadTheLists(replayed);
    game.screenshot(std::string("replayed_") + GetParam().name + "_report");

    // One comparison covers both parts, the share destroyed and the keep's bit.
    EXPECT_EQ(percent, result.result) << "the replay ends on the ruins that the battle left";
    // It also shows that the own side's list is not empty, so the comparison with the replay below
    // cannot pass on two empty lists.
    EXPECT_THAT(fought.ownSide, testing::Contains("Lv 1"))
        << "the hero that fell is listed, its level written as every hero card writes it";
    EXPECT_EQ(replayed.ownSide, fought.ownSide) << "the report lists the raider's losses as the result did";
    EXPECT_EQ(replayed.otherSide, fought.otherSide);
    const auto& mail = g_pEmailFrame->GetStoredMails().begin()->second;
    EXPECT_EQ(mail.result, result.result);
    EXPECT_EQ(mail.moneyLost, result.money);
    EXPECT_EQ(mail.crystalLost, result.crystal);
}

// Two cases against two rivals: 15 footmen for the first, 30 soldiers of three kinds for the
// second.
INSTANTIATE_TEST_SUITE_P(Raids, ReplayOfARaid,
                         testing::Values(RecordedRaid{"razed", kFirstRival, {{kFootman, 15}}},
                                         // A walled city that the army does not raze, whose towers bring the hero down.
                                         RecordedRaid{
                                             "walled", kFirstRival + 4, {{kFootman, 12}, {kArcher, 10}, {kRaider, 8}}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
