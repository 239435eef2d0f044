// Two friends, each in a game of their own on one server. The first makes a team dungeon's room and invites the
// other from the chat panel's friends; the invitation arrives, lapses after three minutes unanswered, comes again,
// and the friend joins the room from it. In the room both talk on the room's channel.
#include <gtest/gtest.h>

#include "../Coop/CoopSteps.h"
#include "ChatSteps.h"
#include "Data/Text.h"
#include "Engine/Clock.h"
#include "Model/Player.h"
#include "Net/Messages/TeamDungeon.h"
#include "Server/Features/Friends.h"
#include "Server/World.h"
#include "Support/Driver.h"
#include "Support/Peers.h"
#include "UI/Battle/TeamDungeonFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UI/Social/InvitationNotifysFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr double kSpeed = 3;          // the server's clock against the wall clock; the lapse is leapt over
constexpr double kKeptSeconds = 180;  // as long as a game keeps an invitation
constexpr TextId kJoinMeIn{34305};

double Now() {
    return static_cast<double>(engine::Clock::microseconds()) / 1e6;
}

TeamDungeonFrame* Room() {
    return TeamDungeonFrame::m_pThis;
}

bool InRoomWith(int members) {
    if (!IsShown(Room()) || Room()->GetTab() != E_TeamDungeonFrameTab_Room) return false;
    return static_cast<int>(std::ranges::count_if(Room()->Room().slots, [](int64_t id) { return id != 0; })) == members;
}

void CollapseTheChat(Driver& game) {
    game.tap(ChatFrame::m_pThis, "CanvasTip");
    game.waitUntil([] { return !ChatFrame::m_pThis->IsExpanded(); });
    game.run(0.5);
}

TEST(RoomInviteJourney, AFriendInvitedFromTheChatLetsOneInvitationLapseJoinsFromTheNextAndTalksInTheRoom) {
    Peers peers(kSpeed, [](server::Options& options) { options.coopMatchSeconds = 24 * 60 * 60; });
    BefriendOnSignal(peers);

    peers.play("ada", [](Driver& game, Peer& peer) {
        BefriendBoWhenReady(game, peer);
        OpenTheTeamDungeons(game);
        SetTheTeamDungeonTeam(game);
        game.tap(Room(), "DungeonSelectCanvas.BottomCanvs.CreateCanvs");
        game.waitUntil([] { return InRoomWith(1); });
        InviteTheFriend(game, Room());
        game.screenshot("room_invite_friends_en_1024");

        // Unanswered, the invitation lapses; the next show of the friends finds the friend free to ask again.
        peer.await(game, "lapsed");
        CollapseTheChat(game);
        InviteTheFriend(game, Room());
        peer.signal("invited again");
        game.waitUntil([] { return InRoomWith(2); }, 120);
        game.waitUntil([] { return FriendInviteButton() && FriendInviteButton()->getTag() == kInRoom; });

        chat::OpenTab(game, ChatTabRoom);
        chat::Say(game, "Take the left flank.");
        game.waitUntil([] { return chat::RowSaying(ChatTabRoom, "Take the left flank.") != nullptr; });
        peer.await(game, "heard");
        game.waitUntil([] { return chat::RowSaying(ChatTabRoom, "Right behind you.") != nullptr; });
        game.run(0.5);
        game.screenshot("room_invite_chat_en_1024");
    });

    peers.play("bo", [](Driver& game, Peer& peer) {
        ComeOfAge(game, peer);
        // A team for the team dungeons, set where the team site's screen sets it; then back to the city.
        OpenTheTeamDungeons(game);
        SetTheTeamDungeonTeam(game);
        game.tap(Room(), "BtnClose");
        game.waitUntil([] { return !IsShown(Room()); });
        game.run(0.5);
        peer.signal("bo ready");

        game.waitUntil([] { return GetMainPlayer()->GetRoomInvitationCount() == 1; }, 600);
        const double arrived = Now();
        OpenTheInvitations(game);
        game.waitUntil([] { return Invitations()->Count() == 1; });
        const Controls row(Invitations()->Data(0));
        EXPECT_EQ(row.GetText("ItemCanvas.NameLabel"), "ada");
        EXPECT_NE(row.GetText("ItemCanvas.LabelComment").find(GetTextInfo(kJoinMeIn).substr(0, 4)), std::string::npos);
        game.screenshot("room_invite_received_en_1024");
        CloseTheInvitations(game);

        // The clock moves on for the server and both games, to just short of the lapse and then past it.
        peer.leap(game, arrived + kKeptSeconds - 3 - Now());
        OpenTheInvitations(game);
        EXPECT_EQ(Invitations()->Count(), 1) << "held for three minutes";
        CloseTheInvitations(game);
        peer.leap(game, arrived + kKeptSeconds + 3 - Now());
        OpenTheInvitations(game);
        EXPECT_EQ(Invitations()->Count(), 0) << "lapsed after three minutes";
        CloseTheInvitations(game);
        peer.signal("lapsed");

        peer.await(game, "invited again");
        game.waitUntil([] { return GetMainPlayer()->GetRoomInvitationCount() == 1; }, 60);
        OpenTheInvitations(game);
        game.waitUntil([] { return Invitations()->Count() == 1; });
        game.tap(Controls(Invitations()->Data(0)).Find("ItemCanvas.YesCanvs"));
        game.waitUntil([] { return InRoomWith(2); }, 60);
        EXPECT_FALSE(Room()->IsRoomMaster());
        EXPECT_EQ(GetMainPlayer()->GetRoomInvitationCount(), 0);
        game.screenshot("room_invite_joined_en_1024");

        game.tap(ChatFrame::m_pThis, "CanvasTip");
        game.waitUntil([] { return ChatFrame::m_pThis->IsExpanded(); });
        chat::OpenTab(game, ChatTabRoom);
        game.waitUntil([] { return chat::RowSaying(ChatTabRoom, "Take the left flank.") != nullptr; }, 60);
        chat::Say(game, "Right behind you.");
        game.waitUntil([] { return chat::RowSaying(ChatTabRoom, "Right behind you.") != nullptr; });
        peer.signal("heard");
        game.run(1);
    });

    peers.finish();
}

}  // namespace
