// A member's link drops inside a team-dungeon room: the master sees the member leave once the server gives up on
// them, and the room still starts, with the master alone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "App/GameLogic.h"
#include "CoopSteps.h"
#include "Model/Player.h"
#include "Server/Options.h"
#include "Support/Driver.h"
#include "Support/Peers.h"
#include "UI/Battle/TeamDungeonBattleReportFrame.h"
#include "UI/Battle/TeamDungeonFrame.h"
#include "UIKit/D_Control.h"

namespace {

constexpr double kSpeed = 4;
constexpr double kGivenUpAfter = 180;  // the server's relogin window, with room to spare, in seconds of its clock

// A slot holding 0 is empty, so slots of 7, 0 and 9 count as 2 members. Gives 0 while the screen
// is not shown, which lets a wait call it at any time.
int Members() {
    if (!IsShown(TeamDungeonFrame::m_pThis)) return 0;
    const auto& slots = TeamDungeonFrame::m_pThis->Room().slots;
    return static_cast<int>(std::ranges::count_if(slots, [](int64_t id) { return id != 0; }));
}

// The tab is checked as well, so slots read while the choice is on view do not count as being in a
// room.
bool InRoomWith(int members) {
    return IsShown(TeamDungeonFrame::m_pThis) && TeamDungeonFrame::m_pThis->GetTab() == E_TeamDungeonFrameTab_Room &&
           Members() == members;
}

class CoopDroppedMember : public testing::TestWithParam<DriverOptions> {};

// Ada makes the room and stays; bo joins and vanishes. "room made" holds bo back until there is a
// room to join, and "bo leaves" tells ada when to start watching for the loss.
TEST_P(CoopDroppedMember, IsSeenToLeaveAndTheRoomStillStarts) {
    // A day, 86,400 seconds, keeps matching from filling the room while the test counts its
    // members.
    Peers peers(kSpeed, [](server::Options& options) { options.coopMatchSeconds = 24 * 60 * 60; });
    // Registered before either game starts, so neither "in" signal can come too early.
    Strengthen(peers, "ada");
    Strengthen(peers, "bo");

    const DriverOptions options = GetParam();
    // The window options go to ada's game alone, which takes the screenshots; bo's is started
    // without them.
    peers.play("ada", [shots = "alone_" + options.shotSuffix()](Driver& game, Peer& peer) {
        ComeOfAge(game, peer);
        OpenTheTeamDungeons(game);
        SetTheTeamDungeonTeam(game);
        game.screenshot("coop_dungeon_choice_" + shots);
        game.tap(TeamDungeonFrame::m_pThis, "DungeonSelectCanvas.BottomCanvs.CreateCanvs");
        game.waitUntil([] { return InRoomWith(1); });
        peer.signal("room made");
        // Seeing two members first gives the later wait its meaning: a room of one was already
        // true before bo joined, so only a fall from two to one shows that he left.
        game.waitUntil([] { return InRoomWith(2); }, 600);
        game.run(1);
        game.screenshot("coop_dungeon_room_" + shots);
        peer.await(game, "bo leaves");
        game.waitUntil([] { return InRoomWith(1); }, kGivenUpAfter);
        // The member who remains must still be master, as the battle is begun from the master's
        // side.
        EXPECT_TRUE(TeamDungeonFrame::m_pThis->IsRoomMaster());
        game.tap(TeamDungeonFrame::m_pThis, "RoomCanvas.BottomCanvs.BeginBattleCanvs");
        game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::TeamDungeon; }, 60);
        game.run(2);
        game.screenshot("coop_dungeon_battle_" + shots);
        game.waitUntil([] { return IsShown(TeamDungeonBattleReportFrame::m_pThis); }, 400);
        game.run(7);
        game.screenshot("coop_dungeon_result_" + shots);
        EXPECT_EQ(TeamDungeonBattleReportFrame::m_pThis->GetRewards().size(), 1u) << "the one who stayed";
        game.tap(TeamDungeonBattleReportFrame::m_pThis, "ExitBtn");
        game.waitUntil([] { return IsShown(TeamDungeonFrame::m_pThis); });
    }, options);

    peers.play("bo", [](Driver& game, Peer& peer) {
        ComeOfAge(game, peer);
        OpenTheTeamDungeons(game);
        SetTheTeamDungeonTeam(game);
        peer.await(game, "room made");
        game.tap(TeamDungeonFrame::m_pThis, "DungeonSelectCanvas.BottomCanvs.JionCanvs");
        // Bo waits until his own game shows both members, so the link drops from a room he has
        // fully joined.
        game.waitUntil([] { return InRoomWith(2); });
        game.run(1);
        // Sent before the exit, as nothing can follow it. _exit ends the process at once, without
        // destructors or exit handlers, so no clean-up gets to say goodbye to the server.
        peer.signal("bo leaves");
        // The link drops: the game is gone without a word.
        _exit(0);
    });

    peers.finish();
}

INSTANTIATE_TEST_SUITE_P(Windows, CoopDroppedMember,
                         testing::Values(DriverOptions{.width = 1280, .height = 720, .language = "ar"}, DriverOptions{},
                                         DriverOptions{.width = 1280, .height = 720}, DriverOptions{.language = "ar"}));

}  // namespace
