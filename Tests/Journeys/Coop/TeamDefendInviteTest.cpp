// Two friends, each in a game of their own on one server, both with a defence layout. The first makes a team
// defence's room and invites the other from the chat panel's friends; the invitation arrives among the room
// invitations, marked as a defence, and the friend joins the room from it with the chosen layout, which the master
// then sees on the room's map beside his own.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "CoopSteps.h"
#include "Data/Text.h"
#include "Model/Player.h"
#include "Net/Messages/Friend.h"
#include "Server/Features/Friends.h"
#include "Server/World.h"
#include "Support/Driver.h"
#include "Support/Peers.h"
#include "UI/Battle/TeamDefendFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UI/Social/InvitationNotifysFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr double kSpeed = 3;  // the server's clock against the wall clock
constexpr TextId kDefendWithMe{34446};

TeamDefendFrame* Room() {
    return TeamDefendFrame::m_pThis;
}

bool InRoomWith(int members) {
    if (!IsShown(Room()) || Room()->GetTab() != E_TeamDefendFrameTab_Room) return false;
    return static_cast<int>(std::ranges::count_if(Room()->Room().slots, [](int64_t id) { return id != 0; })) == members;
}

TEST(TeamDefendInviteJourney, AFriendInvitedFromTheChatJoinsTheDefenceFromTheInvitationWithHisLayout) {
    // Nobody is matched from the queue: the room fills only by the invitation.
    Peers peers(kSpeed, [](server::Options& options) { options.coopMatchSeconds = 24 * 60 * 60; });
    BefriendOnSignal(peers);

    peers.play("ada", [](Driver& game, Peer& peer) {
        BefriendBoWhenReady(game, peer);
        ASSERT_NO_FATAL_FAILURE(OpenTheTeamDefence(game));
        ASSERT_NO_FATAL_FAILURE(LayTheTeamDefence(game));
        game.tap(Room(), "DungeonSelectCanvas.BottomCanvs.CreateCanvs");
        game.waitUntil([] { return InRoomWith(1); }, 60);
        EXPECT_TRUE(Room()->IsRoomMaster());
        InviteTheFriend(game, Room());
        game.screenshot("team_defend_invite_friends_en_1024");

        game.waitUntil([] { return InRoomWith(2); }, 120);
        game.waitUntil([] { return FriendInviteButton() && FriendInviteButton()->getTag() == kInRoom; });
        // The newcomer's layout stands on his own place of the room's map.
        const int64_t friendId = GetMainPlayer()->GetFriendList().front().userId;
        game.waitUntil([friendId] { return Room()->GetPlayerInfo(friendId) != nullptr; }, 30);
        const TeamDefendPlayerInfo* newcomer = Room()->GetPlayerInfo(friendId);
        const TeamDefendPlayerInfo* own = Room()->GetPlayerInfo(GetMainPlayer()->GetUserId());
        ASSERT_TRUE(newcomer && own);
        EXPECT_EQ(newcomer->layout.count, 2) << "the rally post and the ballista that he laid";
        EXPECT_NE(newcomer->position, own->position);
        EXPECT_GT(TeamDefendFrame::GetTeamDefendPower(newcomer), 0);
        // The chat's handle folds the panel away from the room's map: the pause button, lowered with it, is not over
        // it.
        game.tap(ChatFrame::m_pThis, "CanvasTip");
        game.waitUntil([] { return !ChatFrame::m_pThis->IsExpanded(); });
        game.run(1);
        game.screenshot("team_defend_invite_room_en_1024");
        peer.signal("seen");
    });

    peers.play("bo", [](Driver& game, Peer& peer) {
        ComeOfAge(game, peer);
        // A layout to bring, laid where the team site's screen lays it; then back to the city.
        ASSERT_NO_FATAL_FAILURE(OpenTheTeamDefence(game));
        ASSERT_NO_FATAL_FAILURE(LayTheTeamDefence(game));
        game.tap(Room(), "BtnClose");
        game.waitUntil([] { return !IsShown(Room()); });
        game.run(0.5);
        peer.signal("bo ready");

        game.waitUntil([] { return GetMainPlayer()->GetTeamDefendInvitationCount() == 1; }, 600);
        OpenTheInvitations(game);
        game.waitUntil([] { return Invitations()->Count() == 1; });
        const Controls row(Invitations()->Data(0));
        EXPECT_EQ(row.GetText("ItemCanvas.NameLabel"), "ada");
        EXPECT_NE(row.GetText("ItemCanvas.LabelComment").find(GetTextInfo(kDefendWithMe).substr(0, 4)),
                  std::string::npos)
            << "a defence's invitation";
        game.screenshot("team_defend_invite_received_en_1024");
        // A slow press, held past the second at which the list counts its invitations down: the button must
        // still take it.
        const D_Control* accept = row.Find("ItemCanvas.YesCanvs");
        ASSERT_TRUE(accept->IsVisibleEx());
        game.holdAt(Driver::centerOf(accept), 1.5);
        game.waitUntil([] { return InRoomWith(2); }, 60);
        EXPECT_FALSE(Room()->IsRoomMaster());
        EXPECT_EQ(GetMainPlayer()->GetTeamDefendInvitationCount(), 0) << "an invitation opens the room once";
        game.screenshot("team_defend_invite_joined_en_1024");
        peer.await(game, "seen");
    });

    peers.finish();
}

}  // namespace
