// Two players, each in a game of their own on one server, meet in a team dungeon's room: one makes the room, the
// other joins it from the queue; the master kicks the other out and lets them back in; the master starts, both fight
// the same battle, and each opens a reward box. What each game shows in its bag is what the server holds.
#include <gtest/gtest.h>

#include <algorithm>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "CoopSteps.h"
#include "Model/CItemMgr.h"
#include "Model/Player.h"
#include "Server/Features/Bag.h"
#include "Server/World.h"
#include "Support/Driver.h"
#include "Support/Peers.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/TeamDungeonBattleReportFrame.h"
#include "UI/Battle/TeamDungeonFrame.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Control.h"
#include "UIKit/D_Label.h"

namespace {

constexpr double kSpeed = 3;  // the server's clock against the wall clock

TeamDungeonFrame* Screen() {
    return TeamDungeonFrame::m_pThis;
}

int Members() {
    if (!IsShown(Screen())) return 0;
    const auto& slots = Screen()->Room().slots;
    return static_cast<int>(std::ranges::count_if(slots, [](int64_t id) { return id != 0; }));
}

bool InRoomWith(int members) {
    return IsShown(Screen()) && Screen()->GetTab() == E_TeamDungeonFrameTab_Room && Members() == members;
}

const char* kChoice = "DungeonSelectCanvas.BottomCanvs.";
const char* kRoom = "RoomCanvas.BottomCanvs.";

// The member's own cell on the room's map.
std::string CellOf(int64_t userId) {
    const TeamDungeonPlayerInfo* member = Screen()->GetPlayerInfo(userId);
    return Format("RoomCanvas.MapCanvas.AttackCell%d.TouchArea", member ? member->cell : 0);
}

// The name plates over the members' figures stay on the room's map, clear of the dungeon's name above it.
void ExpectPlatesOnTheMap() {
    const engine::Rect name = Driver::find(Screen(), "RoomCanvas.LabelDungeonName")->getWorldBoundingBox();
    const engine::Rect map = Driver::find(Screen(), "RoomCanvas.MapCanvas")->getWorldBoundingBox();
    int plates = 0;
    for (const int64_t id : Screen()->Room().slots) {
        const TeamDungeonPlayerInfo* member = id ? Screen()->GetPlayerInfo(id) : nullptr;
        if (!member) continue;
        const D_Control* holder =
            Driver::find(Screen(), Format("RoomCanvas.MapCanvas.AttackCell%d.ImgHero", member->cell));
        for (const engine::Node* child : holder->getChildren()) {
            if (!dynamic_cast<const D_Canvas*>(child)) continue;
            ++plates;
            const engine::Rect plate = child->getWorldBoundingBox();
            EXPECT_FALSE(plate.intersects(name)) << member->name << "'s plate on the dungeon's name";
            EXPECT_LE(plate.maxY(), map.maxY()) << member->name << "'s plate over the map's top";
        }
    }
    EXPECT_EQ(plates, Members());
}

constexpr const char* kBattleClock = "CanvasCenter.CanvasTime.LabelTime";

// Plays the battle to its end, opens a box, notes what the bag holds of every reward, and leaves the result.
void FightAndPick(Driver& game, Peer& peer, int box, const DriverOptions& options, const std::string& shots) {
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::TeamDungeon; }, 60);
    game.run(3);
    game.screenshot("coop_dungeon_battle_" + shots);
    game.waitUntil([] { return IsShown(TeamDungeonBattleReportFrame::m_pThis); }, 400);
    game.run(1);
    game.screenshot("coop_dungeon_result_" + shots);
    const std::string clock = Driver::text(BattleFrame::Instance(), kBattleClock);
    TeamDungeonBattleReportFrame& report = *TeamDungeonBattleReportFrame::m_pThis;
    // The battle's controls lie dimmed behind the result, under a shade over the whole window.
    const D_Control* shade = Driver::find(&report, "ShadeBg");
    EXPECT_TRUE(shade->IsVisibleEx());
    const engine::Rect shaded = shade->getWorldBoundingBox();
    EXPECT_TRUE(shaded.contains({0, 0}) &&
                shaded.contains({static_cast<float>(options.width), static_cast<float>(options.height)}));
    ASSERT_EQ(report.GetRewards().size(), 2u) << "a row for each member";
    if (report.GetCountDown() > 0 && Driver::find(&report, Format("RewardCanvas.CanvasItem_%d", box))->IsVisibleEx()) {
        game.tap(&report, Format("RewardCanvas.CanvasItem_%d", box));
        EXPECT_EQ(report.GetPicks(), 1);
    }
    game.run(6);  // a lost battle shows no boxes: the count-down picks for the player
    game.screenshot("coop_dungeon_picked_" + shots);
    EXPECT_EQ(Driver::text(BattleFrame::Instance(), kBattleClock), clock) << "the battle's clock stopped at its result";
    for (const CoopRewardRow& row : report.GetRewards()) {
        if (row.itemId == 0 || row.userId != GetMainPlayer()->GetUserId()) continue;
        peer.note(Format("%lld %u %u", static_cast<long long>(GetMainPlayer()->GetUserId()), row.itemId,
                         CItemMgr::Instance()->GetItemNumByID(static_cast<uint16_t>(row.itemId))));
    }
    game.tap(&report, "ExitBtn");
    game.waitUntil([] { return IsShown(Screen()); });
}

class CoopTeamDungeon : public testing::TestWithParam<DriverOptions> {};

TEST_P(CoopTeamDungeon, TwoPlayersMeetInARoomKickAndReadmitFightTogetherAndArePaid) {
    const DriverOptions options = GetParam();
    const std::string shots = options.shotSuffix();
    Peers peers(kSpeed, [](server::Options& options) { options.coopMatchSeconds = 24 * 60 * 60; });
    Strengthen(peers, "ada");
    Strengthen(peers, "bo");

    peers.play(
        "ada",
        [shots, options](Driver& game, Peer& peer) {
            ComeOfAge(game, peer);
            OpenTheTeamDungeons(game);
            game.screenshot("coop_dungeon_noteam_" + shots);
            ExpectCentredRow(Driver::find(Screen(), "DungeonSelectCanvas.BottomCanvs"));
            SetTheTeamDungeonTeam(game);
            game.screenshot("coop_dungeon_choice_" + shots);
            ExpectCentredRow(Driver::find(Screen(), "DungeonSelectCanvas.BottomCanvs"));
            EXPECT_FALSE(Driver::find(Screen(), "DungeonSelectCanvas.EntriesCanvas.LabelTime")->isVisible())
                << "all held";
            ExpectCentredRow(Driver::find(Screen(), "DungeonSelectCanvas.EntriesCanvas"));
            game.tap(Screen(), std::string(kChoice) + "CreateCanvs");
            game.waitUntil([] { return InRoomWith(1); });
            EXPECT_TRUE(Screen()->IsRoomMaster());
            peer.signal("room made");

            game.waitUntil([] { return InRoomWith(2); }, 120);
            const int64_t bo = Screen()->Room().slots[1];
            game.run(1);
            game.screenshot("coop_dungeon_room_" + shots);
            ExpectPlatesOnTheMap();
            // The master looks at the other's line-up and kicks them out.
            game.tap(Screen(), CellOf(bo));
            game.waitUntil([] { return Screen()->GetTab() == E_TeamDungeonFrameTab_Look; });
            game.run(0.5);
            game.screenshot("coop_dungeon_lineup_" + shots);
            game.tap(Screen(), "LookPlayerCanvas.BtnCanvas.BtnKickOut");
            game.waitUntil([] { return InRoomWith(1); });
            peer.signal("kicked");
            // Let back in from the queue, the other moves to a cell of their choice, and the master starts.
            game.waitUntil([] { return InRoomWith(2); }, 120);
            peer.await(game, "moved");
            game.waitUntil([bo] { return Screen()->GetPlayerInfo(bo) && Screen()->GetPlayerInfo(bo)->cell == 9; });
            game.tap(Screen(), std::string(kRoom) + "BeginBattleCanvs");
            game.waitUntil([] { return Driver::find(Screen(), "RoomCanvas.TimeCavas")->isVisible(); });
            game.screenshot("coop_dungeon_countdown_" + shots);
            FightAndPick(game, peer, 3, options, "ada_" + shots);
        },
        options);

    peers.play(
        "bo",
        [shots, options](Driver& game, Peer& peer) {
            ComeOfAge(game, peer);
            OpenTheTeamDungeons(game);
            SetTheTeamDungeonTeam(game);
            peer.await(game, "room made");
            game.tap(Screen(), std::string(kChoice) + "JionCanvs");
            game.waitUntil([] { return InRoomWith(2); });
            EXPECT_FALSE(Screen()->IsRoomMaster());
            EXPECT_FALSE(Driver::find(Screen(), std::string(kRoom) + "BeginBattleCanvs")->isVisible())
                << "the master's button";
            game.screenshot("coop_dungeon_joined_" + shots);

            peer.await(game, "kicked");
            game.waitUntil([] { return Screen()->GetTab() == E_TeamDungeonFrameTab_Select; });
            game.tap(Screen(), std::string(kChoice) + "JionCanvs");
            game.waitUntil([] { return InRoomWith(2); });
            game.tap(Screen(), "RoomCanvas.MapCanvas.AttackCell9.TouchArea");
            const int64_t own = GetMainPlayer()->GetUserId();
            game.waitUntil([own] { return Screen()->GetPlayerInfo(own)->cell == 9; });
            peer.signal("moved");
            game.waitUntil([] { return Driver::find(Screen(), "RoomCanvas.TimeCavas")->isVisible(); }, 60);
            FightAndPick(game, peer, 1, options, "bo_" + shots);
        },
        options);

    peers.finish();
    // What each game saw in its bag after the battle is what the server holds.
    int checked = 0;
    for (const char* name : {"ada", "bo"}) {
        for (const std::string& line : peers.notes(name)) {
            long long userId = 0;
            int itemId = 0, count = 0;
            ASSERT_EQ(std::sscanf(line.c_str(), "%lld %d %d", &userId, &itemId, &count), 3);
            peers.withWorld([&](server::World& world) {
                if (server::Account* account = world.find(userId); account && account->id() == userId) {
                    EXPECT_EQ(server::itemCount(*account, itemId), count) << name << " item " << itemId;
                    ++checked;
                }
            });
        }
    }
    EXPECT_EQ(checked, 2) << "each player won a reward, held alike by the game and the server";
}

// The power that a dungeon asks stands beside its words inside the dungeon's card, in either language: here a new
// player's, below the first dungeon's.
class TeamDungeonCard : public testing::TestWithParam<DriverOptions> {};

TEST_P(TeamDungeonCard, ThePowerNeededStandsInsideTheDungeonsCard) {
    Driver game(GetParam());
    game.enterCity();
    TeamDungeonFrame::Instance()->Show();
    game.waitUntil([] { return IsShown(Screen()); });
    game.run(0.5);
    const std::string card = "DungeonSelectCanvas.DungeonGroupListCanvas.DungeonNameCanvas";
    ASSERT_TRUE(Driver::find(Screen(), card + ".PowerCanvas")->IsVisibleEx());
    const engine::Rect box = Driver::find(Screen(), card)->getWorldBoundingBox();
    const auto* figure = dynamic_cast<const D_Label*>(Driver::find(Screen(), card + ".PowerCanvas.LabelPower"));
    ASSERT_TRUE(figure && figure->GetTextNode());
    const engine::Rect words = figure->GetTextNode()->getWorldBoundingBox();
    EXPECT_GE(words.minX(), box.minX()) << "the power needed stands left of its card";
    EXPECT_LE(words.maxX(), box.maxX()) << "the power needed stands right of its card";
    game.screenshot("coop_dungeon_power_" + GetParam().shotSuffix());
}

INSTANTIATE_TEST_SUITE_P(Windows, TeamDungeonCard,
                         testing::Values(DriverOptions{.width = 1280, .height = 720}, DriverOptions{.language = "ar"}));

INSTANTIATE_TEST_SUITE_P(Windows, CoopTeamDungeon,
                         testing::Values(DriverOptions{}, DriverOptions{.width = 1280, .height = 720, .language = "ar"},
                                         DriverOptions{.width = 1280, .height = 720}, DriverOptions{.language = "ar"}));

}  // namespace
