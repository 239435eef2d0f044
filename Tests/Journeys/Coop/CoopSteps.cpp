/*
 * Gives the co-op tests two kinds of helper: those taking Peers register handlers that change the
 * server's World, and those taking a Driver tap through one player's game and wait on what that
 * client shows. The two sides meet through signals matched by their text, so "ada in" must be
 * spelt alike where it is sent and where it is handled. A player comes of age first, then opens a
 * screen, sets a team or layout there, and only then makes a room or invites. Screen steps wait
 * for a frame or game state before the next tap. A failed ASSERT leaves only its own helper, hence
 * the ASSERT_NO_FATAL_FAILURE around nested steps.
 */
#include "CoopSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "Data/Text.h"
#include "Model/CHeroTeamMgr.h"
#include "Model/Player.h"
#include "Net/NetCenter/Friend.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/Friends.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Power.h"
#include "Server/World.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/Peers.h"
#include "UI/Battle/TeamDefendFrame.h"
#include "UI/Battle/TeamDungeonFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Hero/HeroTeamFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UI/Social/InvitationNotifysFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Control.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr int kRoomPower = 30'000;    // past what the team site and the first dungeons ask
constexpr int kSeasoned = 5'000'000;  // experience enough for a high level
// Matched against the tags of the palette's items.
constexpr int kRallyPost = 74, kBallista = 17;
constexpr TextId kInvited{31697};
constexpr const char* kPalette = "EditCanvas.CanvasBuild.ListBoxBuild";
constexpr const char* kTeamCell = "HeroTeamListCanvas.HeroTeamListSubCanvas.HeroTeam1.CellCanvas.Cell%d.TouchArea";

// Finds a hero's cell by its tag, which holds the hero's id. A missing list ends the loop before
// it starts, so that case gives null just as an unlisted hero does.
D_Control* EditorListCell(int heroId) {
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(HeroTeamFrame::Instance(), "ListBoxHero"));
    for (int row = 0; list && row < list->Count(); ++row) {
        D_Control* cell = Controls(static_cast<D_Control*>(list->Data(row))).Find("ItemCanvas");
        if (cell && cell->getTag() == heroId) return cell;
    }
    return nullptr;
}

// Taps the team site on the city map, then its button on the `side` (-1 the left, 1 the right).
void TapTheTeamSite(Driver& game, float side) {
    // Without the landmark open there is no button to tap, so a failure there ends this step too.
    ASSERT_NO_FATAL_FAILURE(TapTheLandmark(game, HomeLandmark::TeamSite));
    TapSiteButton(game, side > 0 ? 1 : -1);
}

}  // namespace

// The signal's text is the user id in decimal, which Strengthen's handler parses to find the
// account. Strengthen must have been called for the same peer name, or the wait for power has
// nothing to end it.
void ComeOfAge(Driver& game, Peer& peer) {
    game.enterCity();
    peer.signal(peer.name() + " in", std::to_string(GetMainPlayer()->GetUserId()));
    game.waitUntil([] { return GetMainPlayer()->GetBattlePower() >= static_cast<uint32_t>(kRoomPower); }, 60);
    // So strong a player is asked for a name first.
    game.giveName(peer.name());
    game.run(1);
}

// Only registers the handler; the account changes when the signal comes. The name is captured by
// value because the handler outlives this call.
void Strengthen(Peers& peers, const std::string& peer) {
    peers.onSignal(peer + " in", [peer](server::World& world, const std::string& text) {
        server::Account* account = world.find(std::stoll(text));
        ASSERT_TRUE(account);
        // The same number that ComeOfAge waits to see in the client.
        server::setPower(*account, server::PowerSource::Buildings, kRoomPower);
        // A seasoned starter, whom the room's battle takes at the server's word.
        if (server::Hero* starter = server::changeHero(*account, kStarterHero)) starter->exp = kSeasoned;
    });
}

void BefriendOnSignal(Peers& peers) {
    Strengthen(peers, "ada");
    Strengthen(peers, "bo");
    // The three handlers below run after this function has returned, so they share ownership of
    // the pair. Both ids are 0 until their "in" signals fill them.
    auto ids = std::make_shared<std::pair<int64_t, int64_t>>();
    peers.onSignal("ada in", [ids](server::World&, const std::string& text) { ids->first = std::stoll(text); });
    peers.onSignal("bo in", [ids](server::World&, const std::string& text) { ids->second = std::stoll(text); });
    peers.onSignal("befriend us", [ids](server::World& world, const std::string&) {
        ASSERT_TRUE(server::befriend(*world.find(ids->first), *world.find(ids->second)));
    });
}

void BefriendBoWhenReady(Driver& game, Peer& peer) {
    ComeOfAge(game, peer);
    // Bo sends "bo in" while coming of age, ahead of "bo ready", so both ids are noted by the time
    // the befriending is asked for. Asked earlier, it would look up an id that is still 0.
    peer.await(game, "bo ready");
    peer.signal("befriend us");
    game.waitUntil([] { return GetMainPlayer()->GetFriendList().size() == 1; }, 60);
}

void OpenTheTeamDungeons(Driver& game) {
    ASSERT_NO_FATAL_FAILURE(TapTheTeamSite(game, -1));
    game.waitUntil([] { return IsShown(TeamDungeonFrame::m_pThis); });
    game.run(0.5);
}

void OpenTheTeamDefence(Driver& game) {
    ASSERT_NO_FATAL_FAILURE(TapTheTeamSite(game, 1));
    game.waitUntil([] { return IsShown(TeamDefendFrame::m_pThis); });
    game.run(0.5);
}

// The building's id is the tag of the ItemCanvas inside a row, not of the row itself; a row
// without that canvas is passed over.
D_Control* PaletteRow(int baseId) {
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(TeamDefendFrame::m_pThis, kPalette));
    for (int row = 0; list && row < list->Count(); ++row) {
        auto* item = static_cast<D_Control*>(list->Data(row));
        const D_Control* canvas = Controls(item).FindOptional("ItemCanvas");
        if (canvas && canvas->getTag() == baseId) return item;
    }
    return nullptr;
}

D_Control* PaletteItem(int baseId) {
    D_Control* row = PaletteRow(baseId);
    return row ? Controls(row).Find("ItemCanvas") : nullptr;
}

// Expects the team-defence screen to be open already. The same frame serves the choice and the
// editor, so the game's state, not the frame, tells when each is reached.
void LayTheTeamDefence(Driver& game) {
    TeamDefendFrame* screen = TeamDefendFrame::m_pThis;
    game.tap(screen, "DungeonSelectCanvas.BottomCanvs.HeroTeamCanvs");
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::TeamDefendEdit; });
    game.tap(screen, "EditCanvas.BuildCanvas");
    game.run(0.5);
    // One of each is laid, which makes the layout count of 2 that the invitation test expects.
    for (const int baseId : {kRallyPost, kBallista}) {
        ASSERT_TRUE(PaletteItem(baseId)) << baseId;
        game.tap(PaletteItem(baseId));
        game.run(0.3);
    }
    // Tapped only while the tick is hidden, so a layout that is already the default stays so.
    if (!Driver::find(screen, "EditCanvas.TopCanvas.IsDefaultCanvas.TickImg")->isVisible()) {
        game.tap(screen, "EditCanvas.TopCanvas.IsDefaultCanvas");
        game.run(0.5);
    }
    game.tap(screen, "BtnClose");
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::TeamDefendChoice; });
    EXPECT_TRUE(Driver::find(screen, "DungeonSelectCanvas.BottomCanvs.JionCanvs")->isVisible()) << "a layout to bring";
}

// Reads the first row alone, so it suits a player with a single friend. Callers look the button up
// afresh at each use instead of keeping the pointer.
D_Control* FriendInviteButton() {
    if (!ChatFrame::m_pThis) return nullptr;
    const auto* list = ChatFrame::m_pThis->ui().FindOptional<D_ListBox>("CanvasMain.CanvasChat.ListBoxFriend");
    if (!list || list->Count() == 0) return nullptr;
    return Controls(list->Data(0)).FindOptional("CanvasItem.CanvsRight.ViewCanvs");
}

void InviteTheFriend(Driver& game, const BaseFrame* room) {
    game.tap(room, "RoomCanvas.BottomCanvs.FriendInviteCanvs");
    game.waitUntil(
        [] { return ChatFrame::m_pThis->IsExpanded() && ChatFrame::m_pThis->GetCurrentTab() == ChatTabFriends; });
    // The tab can be open before its row is there, hence the null test ahead of the tag.
    game.waitUntil([] { return FriendInviteButton() && FriendInviteButton()->getTag() == kMayInvite; }, 60);
    game.run(0.5);
    game.tap(FriendInviteButton());
    EXPECT_EQ(FriendInviteButton()->getTag(), kInRoom) << "greyed at once, before any answer";
    EXPECT_EQ(Controls(FriendInviteButton()).GetText("Label"), GetTextInfo(kInvited));
    // An answer on the friends' states that crosses the tap, as one late under load does, leaves it greyed.
    RequestFriendStatus();
    game.run(2);
    EXPECT_EQ(FriendInviteButton()->getTag(), kInRoom) << "still greyed after the friends' states are refreshed";
    EXPECT_EQ(Controls(FriendInviteButton()).GetText("Label"), GetTextInfo(kInvited));
}

// Needs the invitations frame to exist, so call it after OpenTheInvitations.
D_ListBox* Invitations() {
    return InvitationNotifysFrame::m_pThis->ui().Find<D_ListBox>("ListCanvas.NotifysListBox");
}

void OpenTheInvitations(Driver& game) {
    game.tap(GameFrame::m_pThis, "RoomCanvas");
    game.waitUntil([] { return IsShown(InvitationNotifysFrame::m_pThis); });
    game.tap(InvitationNotifysFrame::m_pThis, "CanvasTab_2");
    game.run(0.5);
}

void CloseTheInvitations(Driver& game) {
    game.tap(InvitationNotifysFrame::m_pThis, "CloseImg");
    game.waitUntil([] { return !IsShown(InvitationNotifysFrame::m_pThis); });
}

void SetTheTeamDungeonTeam(Driver& game) {
    game.tap(TeamDungeonFrame::m_pThis, "DungeonSelectCanvas.BottomCanvs.HeroTeamCanvs");
    game.waitUntil([] { return IsShown(HeroTeamFrame::m_pThis); });
    game.run(0.5);
    ASSERT_TRUE(EditorListCell(kStarterHero));
    // The hero is picked in the list first, then the team's cell that takes it is tapped.
    game.tap(EditorListCell(kStarterHero));
    game.run(0.2);
    game.tap(HeroTeamFrame::Instance(), Format(kTeamCell, 4));
    game.run(0.3);
    game.tap(HeroTeamFrame::Instance(), "BtnCanvas.BtnSave");
    // A team id other than 0 shows that the save has taken effect; the editor is closed only after
    // that.
    game.waitUntil([] { return CHeroTeamMgr::Instance()->GetEnableTeamId(EType_Team::TeamDungeon) != 0; });
    game.tap(HeroTeamFrame::Instance(), "BtnClose");
    game.run(1);
    // Callers go on from the dungeon screen, so it is opened again if closing the editor did not
    // lead back to it.
    if (!IsShown(TeamDungeonFrame::m_pThis)) OpenTheTeamDungeons(game);
}

void ExpectCentredRow(const D_Control* row) {
    ASSERT_TRUE(row);
    const engine::Rect box = row->getWorldBoundingBox();
    // Each edge starts at the opposite side, so the first shown child sets both. In a row from 0
    // to 100 with buttons at 20-40 and 60-80, left becomes 20 and right 80, leaving equal margins
    // of 20.
    float left = box.maxX(), right = box.minX();
    int shown = 0;
    for (const engine::Node* child : row->getChildren()) {
        if (!child->isVisible()) continue;
        ++shown;
        const engine::Rect button = child->getWorldBoundingBox();
        left = std::min(left, button.minX());
        right = std::max(right, button.maxX());
    }
    // With nothing shown the edges keep their starting values, and the two margins would both
    // equal the row's width and pass as centred.
    ASSERT_GT(shown, 0);
    EXPECT_NEAR(left - box.minX(), box.maxX() - right, 2.0f) << shown << " parts shown";
}
