/*
 * Drives two wire clients, player and other, through team dungeon rooms and checks what the server
 * answers to one and what the other gets to hear. The first fixture opens a room as the player and
 * brings the other in by the queue; the second starts each test with the player's room already
 * open and adds invitations and chat. Time moves only where a test passes it, so count-downs,
 * queue waits and lapses are stepped over on purpose. Inboxes keep what arrived earlier, so a test
 * settles and clears them before it awaits a message that could have come before.
 */
#include <gmock/gmock.h>

#include <memory>
#include <set>

#include "Net/Messages/Battle.h"
#include "Net/Messages/Chat.h"
#include "Net/Messages/Guild.h"
#include "Net/Messages/TeamDungeon.h"
#include "Server/Features/Friends.h"
#include "Server/Features/Guild.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Role.h"
#include "Support/RoomsTest.h"

namespace server {
namespace {

constexpr uint16_t kDungeon = 11;  // the first of "TeamDungeon.xml"
// Rivals that fill up a room must carry user ids above this, which is how the queue test tells
// them from the player. The value is past 32 bits, so member ids have to stay 64-bit.
constexpr int64_t kFirstRivalId = 9'000'000'000;

using testing::ElementsAre;

class ServerTeamDungeonRooms : public RoomsTest {
protected:
    // Puts one hero into the line-up of any request that has count and heroes. Cell 4 is the
    // hero's place in its own line-up, not the member's cell in the room, and the two are checked
    // apart below.
    template <class Request>
    static Request withHero(Request request, int heroId) {
        request.count = 1;
        request.heroes[0] = {.heroId = heroId, .cell = 4};
        return request;
    }
    // The player becomes the room's master with the knight as leader. Tests that need a second
    // member call otherJoins() after this, because only an open room lets the queue pass the other
    // in at once.
    MSG_RESP_ROOM_CREATE_ROOM create() {
        return ask<MSG_RESP_ROOM_CREATE_ROOM>(
            withHero(MSG_REQUEST_CREATEROOM{.userId = player.userId, .dungeonId = kDungeon}, knight));
    }
    // The other player joins the queue and, with a room open, enters it at once.
    MSG_RESP_ROOM_ENTER_ROOM otherJoins() {
        // Messages from earlier steps are dropped first, so the room awaited at the end cannot be
        // one from before this join. That matters where a test calls this twice, as after a kick.
        other.settle();
        other.inbox.clear();
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value.
        EXPECT_EQ(other.ask<MSG_RESP_ROOM_JOIN_ROOM>(
                          withHero(MSG_REQUEST_JOINROOM{.userId = other.userId, .dungeonId = kDungeon}, archer))
                      .result,
                  kRoomOk);
        return other.await<MSG_RESP_ROOM_ENTER_ROOM>();
    }
    // Keeps the order of the entries, so an ElementsAre on the result checks who is in the room
    // and also that the master stands first and later comers behind.
    static std::vector<int64_t> membersOf(const MSG_RESP_ROOM_ENTER_ROOM& room) {
        std::vector<int64_t> ids;
        for (const RoomMemberEntry& member : Received(room, room.members, room.count)) ids.push_back(member.userId);
        return ids;
    }
};

// The room's cells tell the story: the master gets 0, the newcomer 3, and the newcomer later moves
// to 6. Each refusal is therefore visible as a cell that is still 3.
TEST_F(ServerTeamDungeonRooms, PlayersMeetInTheMastersRoomAndOnlyTheMasterKicks) {
    const MSG_RESP_ROOM_CREATE_ROOM created = create();
    ASSERT_EQ(created.result, kRoomOk);
    EXPECT_EQ(created.dungeonId, kDungeon);
    EXPECT_EQ(created.leaderHero, kKnight);
    EXPECT_EQ(created.cell, 0) << "the first open attack cell";

    const MSG_RESP_ROOM_ENTER_ROOM entered = otherJoins();
    EXPECT_EQ(entered.roomId, created.roomId);
    // The 64-bit user id is narrowed to 32 bits to compare with masterId, while the member entries
    // are compared with the full id.
    EXPECT_EQ(entered.masterId, static_cast<uint32_t>(player.userId));
    EXPECT_THAT(membersOf(entered), ElementsAre(player.userId, other.userId));
    EXPECT_EQ(entered.members[1].leaderHero, kArcher);
    EXPECT_EQ(entered.members[1].cell, 3) << "the next open attack cell";
    EXPECT_EQ(player.await<MSG_RESP_ROOM_ENTER_ROOM>().count, 2) << "the master sees the newcomer";

    // The member may neither kick nor start, nor move in someone else's name.
    EXPECT_EQ(other.ask<MSG_RESP_ROOM_KICK_PLAYER>(MSG_REQUEST_ROOMKICKPLAYER{.memberId = player.userId}).result,
              MSG_RESP_ROOM_KICK_PLAYER::kRefused);
    // Zero seconds is the refusal; the same request from the master starts a count-down of 5 in
    // the next test.
    EXPECT_EQ(other.ask<MSG_RESP_ROOM_READY>(MSG_REQUEST_TEAMDUNGEONROOMREADY{}).seconds, 0);
    // Cell 6 is open and free, as the successful move further down shows, so only the foreign user
    // id can be the reason for this refusal. The answer names the sender, not the user in the
    // request.
    const auto moved = other.ask<MSG_RESP_ROOM_CHANGE_POSITION>(
        MSG_REQUEST_TEAMDUNGEONCHANGEPOS{.userId = player.userId, .position = 6});
    EXPECT_EQ(moved.userId, other.userId);
    EXPECT_EQ(moved.cell, 3) << "refused: the member stays put";
    // A cell that the dungeon does not open, and one that is taken, are refused alike.
    EXPECT_EQ(other.ask<MSG_RESP_ROOM_CHANGE_POSITION>(
                      MSG_REQUEST_TEAMDUNGEONCHANGEPOS{.userId = other.userId, .position = 7})
                  .cell,
              3);
    // Cell 0 has been the master's since the room was created.
    EXPECT_EQ(other.ask<MSG_RESP_ROOM_CHANGE_POSITION>(
                      MSG_REQUEST_TEAMDUNGEONCHANGEPOS{.userId = other.userId, .position = 0})
                  .cell,
              3);
    EXPECT_EQ(other.ask<MSG_RESP_ROOM_CHANGE_POSITION>(
                      MSG_REQUEST_TEAMDUNGEONCHANGEPOS{.userId = other.userId, .position = 6})
                  .cell,
              6);
    EXPECT_EQ(player.await<MSG_RESP_ROOM_CHANGE_POSITION>().cell, 6) << "the master sees the move";

    // The room cell is 6 by now, yet the line-up still shows the hero at 4, the cell that
    // withHero() sent.
    const auto lineup = ask<MSG_RESP_ROOM_PLAYER_LINEUP>(MSG_REQUEST_ROOMPLAYERLINEUP{.memberId = other.userId});
    ASSERT_EQ(lineup.result, MSG_RESP_ROOM_PLAYER_LINEUP::kShown);
    ASSERT_EQ(lineup.count, 1);
    EXPECT_EQ(lineup.entries[0].heroBaseId, kArcher);
    EXPECT_EQ(lineup.entries[0].cell, 4);

    // The request that was refused to the member is granted to the master.
    EXPECT_EQ(ask<MSG_RESP_ROOM_KICK_PLAYER>(MSG_REQUEST_ROOMKICKPLAYER{.memberId = other.userId}).result,
              MSG_RESP_ROOM_KICK_PLAYER::kKicked);
    EXPECT_EQ(other.await<MSG_RESP_ROOM_EXIT_ROOM>().userId, other.userId) << "the kicked member is told";
    // Kicked, the member may come back by the queue.
    EXPECT_THAT(membersOf(otherJoins()), ElementsAre(player.userId, other.userId));
}

// Follows one room from the count-down through the start to the result, and asks at each stage
// that both members see the same thing.
TEST_F(ServerTeamDungeonRooms, TheStartReachesEveryMemberAndEachGetsTheBattleInOrder) {
    ASSERT_EQ(create().result, kRoomOk);
    otherJoins();
    EXPECT_EQ(ask<MSG_RESP_ROOM_READY>(MSG_REQUEST_TEAMDUNGEONROOMREADY{}).seconds, 5);
    EXPECT_EQ(other.await<MSG_RESP_ROOM_READY>().seconds, 5);
    // Both inboxes are emptied before the clock moves, so the start messages and the entry count
    // awaited below can only come from the start itself.
    player.inbox.clear();
    other.settle();
    other.inbox.clear();
    // Exactly the 5 seconds that the count-down announced.
    pass(5);
    other.settle();
    player.await<MSG_RESP_ROOM_START>();
    other.await<MSG_RESP_ROOM_START>();
    EXPECT_EQ(player.await<MSG_RESP_TEAMDUNGEONENTERNUM>().entriesLeft, 2) << "an entry is spent at the start";

    std::set<int> heroIds;
    for (WireClient* member : {&player, &other}) {
        member->settle();
        // Only what the coming request brings may be in the inbox, because the order of its
        // messages is checked next.
        member->inbox.clear();
        member->send(MSG_REQUEST_TEAMDUNGEONINFO{});
        const auto info = member->await<MSG_RESP_ROOM_DUNGEON_INFO>();
        // Collects the room messages in order of arrival and folds direct repeats into one, so
        // 2626, 2628, 2628, 2627 becomes 2626, 2628, 2627. A message that comes again later, after
        // a different one, is kept and fails the check.
        std::vector<uint16_t> burst;
        for (const uint16_t id : member->inboxIds())
            if (id >= 2600 && id < 2700 && (burst.empty() || burst.back() != id)) burst.push_back(id);
        EXPECT_THAT(burst, ElementsAre(2626, 2628, 2627)) << "before the go-ahead";
        ASSERT_EQ(info.result, MSG_RESP_ROOM_DUNGEON_INFO::kFight);
        ASSERT_EQ(info.heroCount, 2);
        // With heroCount at 2, a set of two ids means that no id occurs twice; a shared id would
        // leave a set of one.
        std::set<int> ids;
        for (const RoomMemberHero& hero : Received(info, info.heroes, info.heroCount)) ids.insert(hero.heroId);
        EXPECT_EQ(ids.size(), 2u) << "hero ids are unique across members";
        // The first pass stores the player's set and so compares it with itself; the second pass
        // compares the other's set with it.
        if (heroIds.empty()) heroIds = ids;
        EXPECT_EQ(heroIds, ids) << "both fight the same battle";
    }
    // Finishing without a single blow counts as a loss. The rows come in room order, master first.
    const auto result = ask<MSG_RESP_ROOM_DUNGEON_RESULT>(MSG_REQUEST_FINISHBATTLE{});
    EXPECT_EQ(result.won, 0) << "nothing was destroyed";
    ASSERT_EQ(result.count, 2);
    EXPECT_EQ(result.rows[0].userId, player.userId);
    EXPECT_EQ(result.rows[1].userId, other.userId);
    EXPECT_EQ(other.ask<MSG_RESP_ROOM_DUNGEON_RESULT>(MSG_REQUEST_FINISHBATTLE{}).count, 2) << "the room's one outcome";
}

// No room is open here, so joining leaves the player waiting instead of entering. After ten
// seconds the server makes a room of four, the player as master and three rivals.
TEST_F(ServerTeamDungeonRooms, ALonePlayerInTheQueueIsMatchedWithRivals) {
    EXPECT_EQ(ask<MSG_RESP_ROOM_JOIN_ROOM>(
                  withHero(MSG_REQUEST_JOINROOM{.userId = player.userId, .dungeonId = kDungeon}, knight))
                  .waiting,
              1);
    pass(10);
    const auto room = player.await<MSG_RESP_ROOM_ENTER_ROOM>();
    ASSERT_EQ(room.count, 4);
    EXPECT_EQ(room.members[0].userId, player.userId);
    EXPECT_EQ(room.masterId, static_cast<uint32_t>(player.userId));
    // The player's own cell is inserted before the loop skips its entry, so four distinct cells
    // mean that nobody shares a place, the player included.
    std::set<int> cells;
    for (const RoomMemberEntry& member : Received(room, room.members, room.count)) {
        cells.insert(member.cell);
        // The player's id is an ordinary one, so the checks meant for rivals would fail on it.
        if (member.userId == player.userId) continue;
        EXPECT_GT(member.userId, kFirstRivalId);
        EXPECT_GT(member.leaderHero, 0) << "a rival brings its own hero";
        EXPECT_FALSE(member.name.view().empty());
    }
    EXPECT_EQ(cells.size(), 4u);
}

// Covers two ways out of a room, leaving by request and losing the link. In both, the one who
// stays hears of the exit and then receives the room again with itself as master.
TEST_F(ServerTeamDungeonRooms, AMasterWhoLeavesHandsTheRoomOnAndADroppedMemberIsSeenToGo) {
    ASSERT_EQ(create().result, kRoomOk);
    otherJoins();
    player.send(MSG_REQUEST_TEAMDUNGEONEXITROOM{});
    EXPECT_EQ(other.await<MSG_RESP_ROOM_EXIT_ROOM>().userId, player.userId);
    const auto passedOn = other.await<MSG_RESP_ROOM_ENTER_ROOM>();
    EXPECT_EQ(passedOn.masterId, static_cast<uint32_t>(other.userId));
    EXPECT_THAT(membersOf(passedOn), ElementsAre(other.userId));

    // The player comes back as the member; then the new master's link drops for good, and the room passes back.
    player.settle();
    EXPECT_EQ(ask<MSG_RESP_ROOM_JOIN_ROOM>(
                  withHero(MSG_REQUEST_JOINROOM{.userId = player.userId, .dungeonId = kDungeon}, knight))
                  .result,
              kRoomOk);
    // The other is master now, so it stands first and the returning player second, the reverse of
    // the order at the start.
    EXPECT_THAT(membersOf(player.await<MSG_RESP_ROOM_ENTER_ROOM>()), ElementsAre(other.userId, player.userId));
    // The id is copied before the link is reset, so nothing below has to ask the other client for
    // it.
    const int64_t gone = other.userId;
    player.inbox.clear();
    otherLink.reset();
    // A lost link is given time: the exit is looked for only after 121 seconds have passed.
    pass(121);
    EXPECT_EQ(player.await<MSG_RESP_ROOM_EXIT_ROOM>().userId, gone);
    const auto mine = player.await<MSG_RESP_ROOM_ENTER_ROOM>();
    EXPECT_EQ(mine.masterId, static_cast<uint32_t>(player.userId));
    EXPECT_THAT(membersOf(mine), ElementsAre(player.userId));
}

// The room shows a line-up as it was last handed in or refreshed. The test changes a hero in the
// account and asks that the refresh, the message to the room and the line-up query all give the
// new values.
TEST_F(ServerTeamDungeonRooms, AMembersLineUpIsRefreshedFromItsHeroesAsTheyStandNowAndTheRoomHearsOfIt) {
    // Clears the link's inbox before asking, so each call returns the answer to its own request. A
    // result other than 0 is a refusal.
    const auto refresh = [](WireClient& link) {
        link.settle();
        link.inbox.clear();
        return link.ask<MSG_RESP_ROOM_CHANGE_LINEUP>(MSG_REQUEST_ROOMCHANGELINEUP{});
    };
    EXPECT_NE(refresh(player).result, 0) << "in no room";
    ASSERT_EQ(create().result, kRoomOk);
    otherJoins();
    const MSG_RESP_ROOM_CHANGE_LINEUP before = refresh(player);
    ASSERT_EQ(before.result, 0);
    EXPECT_EQ(before.userId, player.userId);
    EXPECT_EQ(before.leaderHero, kKnight);
    // The first refresh may have reached the other member too; dropping it here makes sure that
    // the message heard below belongs to the second.
    other.settle();
    other.inbox.clear();

    // The experience is written straight into the account and the room is not told, so a higher
    // level in the next answer shows that the refresh reads the hero anew.
    onAccount(player.userId, [&](Account& account) { changeHero(account, knight)->exp = 1'000'000; });
    const MSG_RESP_ROOM_CHANGE_LINEUP after = refresh(player);
    EXPECT_GT(after.level, before.level) << "the hero's present level";
    EXPECT_GT(after.battlePower, before.battlePower);
    const auto heard = other.await<MSG_RESP_ROOM_CHANGE_LINEUP>();
    EXPECT_EQ(heard.userId, player.userId) << "the other member hears of it";
    EXPECT_EQ(heard.level, after.level);
    const auto lineup =
        other.ask<MSG_RESP_ROOM_PLAYER_LINEUP>(MSG_REQUEST_ROOMPLAYERLINEUP{.memberId = player.userId});
    ASSERT_EQ(lineup.count, 1);
    EXPECT_EQ(lineup.entries[0].battlePower, after.battlePower) << "and sees it in the member's line-up";

    // The archer is the only hero the other brought, since withHero() sends one, so its removal
    // leaves the line-up empty.
    onAccount(other.userId, [&](Account& account) { removeHero(account, archer); });
    EXPECT_NE(refresh(other).result, 0) << "no hero of the line-up is left";
}

// ---- Invitations and the room's chat

class ServerRoomInvitations : public ServerTeamDungeonRooms {
protected:
    // The base fixture has to come first, as it sets up the clients used here. The player gets a
    // name because invitations carry it, and the other's inbox is emptied so that a test counts
    // only its own invitations.
    void SetUp() override {
        ServerTeamDungeonRooms::SetUp();
        onAccount(player.userId, [](Account& account) { giveName(account, "Ada"); });
        roomId = static_cast<int32_t>(create().roomId);
        other.settle();
        other.inbox.clear();
    }
    // The tests rely on counts of new messages: the lapse test reads 1, then 1 again, then 0, and
    // clears nothing itself in between.
    static int invitationsTo(WireClient& link) { return heard(link, MSG_RESP_ROOM_INVITATION::kId); }
    // Takes the room as a parameter, not from roomId, so that a test can also answer with a room
    // it was not invited to.
    MSG_RESP_ROOM_AGREE_INVITE accept(int32_t room) {
        MSG_REQUEST_TEAMDUNGEONAGREEINVITE request{.roomId = room};
        return other.ask<MSG_RESP_ROOM_AGREE_INVITE>(withHero(request, archer));
    }

    int32_t roomId = 0;
};

TEST_F(ServerRoomInvitations, OnlyTheMasterInvitesAFriendWhoJoinsFromTheInvitationWhileItHolds) {
    // Neither request may produce an invitation: the first sender is in no room, the second is the
    // master but not yet a friend. The single count below covers both.
    other.send(MSG_REQUEST_ROOM_INVITE_FRIEND{.userId = other.userId});
    player.send(MSG_REQUEST_ROOM_INVITE_FRIEND{.userId = other.userId});
    EXPECT_EQ(invitationsTo(other), 0) << "not friends";
    EXPECT_EQ(accept(roomId).result, MSG_RESP_ROOM_AGREE_INVITE::kNoRoom) << "nobody was invited";

    befriend();
    other.send(MSG_REQUEST_ROOM_INVITE_FRIEND{.userId = player.userId});
    EXPECT_EQ(invitationsTo(player), 0) << "the friend is in no room";
    player.send(MSG_REQUEST_ROOM_INVITE_FRIEND{.userId = other.userId});
    const auto invitation = other.await<MSG_RESP_ROOM_INVITATION>();
    EXPECT_EQ(invitation.inviterId, player.userId);
    EXPECT_EQ(invitation.inviterName.str(), "Ada");
    EXPECT_EQ(invitation.roomId, static_cast<uint32_t>(roomId));
    EXPECT_EQ(invitation.dungeonId, kDungeon);
    EXPECT_GT(invitation.inviterPower, 0);
    // The wire, byte by byte: inviter at 16, name at 24, room at 56, dungeon at 60, power at 64.
    const auto* bytes = reinterpret_cast<const uint8_t*>(&invitation);
    // The id 2616 is 0x0A38, and its low byte 0x38 comes first, at offset 2.
    EXPECT_EQ(static_cast<int>(bytes[2]), 0x38) << "2616";
    EXPECT_EQ(bytes[24], 'A');
    // Only the lowest byte of the room id is read, so this holds for ids below 256.
    EXPECT_EQ(static_cast<int>(bytes[56]), roomId);
    EXPECT_EQ(static_cast<int>(bytes[60]), kDungeon);

    // The wrong room is refused without using up the invitation, for the right one is accepted
    // directly afterwards.
    EXPECT_EQ(accept(roomId + 1).result, MSG_RESP_ROOM_AGREE_INVITE::kNoRoom) << "another room";
    const auto joined = accept(roomId);
    ASSERT_EQ(joined.result, MSG_RESP_ROOM_AGREE_INVITE::kJoined);
    EXPECT_EQ(joined.roomId, roomId);
    EXPECT_EQ(joined.dungeonId, kDungeon);
    EXPECT_THAT(membersOf(other.await<MSG_RESP_ROOM_ENTER_ROOM>()), ElementsAre(player.userId, other.userId));
    EXPECT_THAT(membersOf(player.await<MSG_RESP_ROOM_ENTER_ROOM>()), ElementsAre(player.userId, other.userId));
    EXPECT_EQ(accept(roomId).result, MSG_RESP_ROOM_AGREE_INVITE::kNoRoom) << "an invitation opens the room once";
}

TEST_F(ServerRoomInvitations, AnInvitationLapsesAfterThreeMinutesAndARoomThatBeganTakesNobody) {
    befriend();
    player.send(MSG_REQUEST_ROOM_INVITE_FRIEND{.userId = other.userId});
    ASSERT_EQ(invitationsTo(other), 1);
    // One second past the three minutes.
    pass(181);
    EXPECT_EQ(accept(roomId).result, MSG_RESP_ROOM_AGREE_INVITE::kNoRoom);

    // A lapsed invitation does not stand in the way of a new one.
    player.send(MSG_REQUEST_ROOM_INVITE_FRIEND{.userId = other.userId});
    ASSERT_EQ(invitationsTo(other), 1);
    EXPECT_GT(player.ask<MSG_RESP_ROOM_READY>(MSG_REQUEST_TEAMDUNGEONROOMREADY{}).seconds, 0);
    // The invitation is still fresh here, so the answer is kBegun and not the kNoRoom that a
    // lapsed one gets.
    EXPECT_EQ(accept(roomId).result, MSG_RESP_ROOM_AGREE_INVITE::kBegun);
    player.send(MSG_REQUEST_ROOM_INVITE_FRIEND{.userId = other.userId});
    EXPECT_EQ(invitationsTo(other), 0) << "no invitation during the count-down";
}

TEST_F(ServerRoomInvitations, TheMasterCallsTheGuildOnceInTwentySeconds) {
    const auto call = [&](WireClient& link) {
        return link.ask<MSG_RESP_ROOM_INVITE_PLAYER>(MSG_REQUEST_TEAMDUNGEONINVITEPLAYER{}).result;
    };
    EXPECT_EQ(call(player), MSG_RESP_ROOM_INVITE_PLAYER::kRefused) << "no guild";
    joinTheWardens(player);
    joinTheWardens(other);
    settle();
    EXPECT_EQ(call(other), MSG_RESP_ROOM_INVITE_PLAYER::kRefused) << "in no room";
    EXPECT_EQ(call(player), MSG_RESP_ROOM_INVITE_PLAYER::kSent);
    EXPECT_EQ(other.await<MSG_RESP_ROOM_INVITATION>().roomId, static_cast<uint32_t>(roomId));
    EXPECT_EQ(invitationsTo(player), 0) << "not to the master";
    EXPECT_EQ(call(player), MSG_RESP_ROOM_INVITE_PLAYER::kRefused) << "too soon";
    // Twenty full seconds are enough; the call is accepted again at that very moment.
    pass(20);
    EXPECT_EQ(call(player), MSG_RESP_ROOM_INVITE_PLAYER::kSent);
    // The two were never made friends in this test, so the guild call alone entitles the other to
    // enter.
    EXPECT_EQ(accept(roomId).result, MSG_RESP_ROOM_AGREE_INVITE::kJoined);
}

TEST_F(ServerRoomInvitations, RoomLinesAndVoiceReachTheRoomInTheSpeakersName) {
    befriend();
    player.send(MSG_REQUEST_ROOM_INVITE_FRIEND{.userId = other.userId});
    other.await<MSG_RESP_ROOM_INVITATION>();
    // A sender of 0 claims no name. Passing another id makes the line speak for somebody else,
    // which the server must drop.
    const auto say = [](WireClient& link, const std::string& text, int64_t sender = 0) {
        link.send(MSG_REQUEST_CHAT{.senderId = sender, .channel = kTeamDungeonRoomChannel, .text = text});
        link.settle();
    };
    // The other holds an invitation at this point but has not accepted it, and being invited is
    // not enough to be heard.
    say(other, "outside");
    EXPECT_THAT(chatLines(player), ElementsAre()) << "not yet in the room";
    ASSERT_EQ(accept(roomId).result, MSG_RESP_ROOM_AGREE_INVITE::kJoined);
    settle();

    say(other, "ready?");
    EXPECT_THAT(chatLines(player), ElementsAre("ready?"));
    EXPECT_THAT(chatLines(other), ElementsAre("ready?")) << "echoed to the speaker";
    say(other, "as the master", player.userId);
    EXPECT_THAT(chatLines(player), ElementsAre()) << "another's name";

    // Voice goes out under kSentId and arrives under kId. The sender is left unset here, yet the
    // receiver finds the speaker's id in it, so the server fills it in.
    other.send(MSG_RESP_VOICECHATEX{.chunkLength = 40, .pieceCount = 1, .pieceNumber = 1, .channel = VoiceTeamDungeon,
                                    .seconds = 1},
               MSG_RESP_VOICECHATEX::kSentId);
    other.settle();
    player.settle();
    const auto voice = std::ranges::find(player.inbox, MSG_RESP_VOICECHATEX::kId, &MessageBuffer::id);
    // Fatal, because the next line dereferences the iterator.
    ASSERT_NE(voice, player.inbox.end());
    EXPECT_EQ(voice->as<MSG_RESP_VOICECHATEX>().senderId, other.userId);
    EXPECT_EQ(std::ranges::count(other.inbox, MSG_RESP_VOICECHATEX::kId, &MessageBuffer::id), 0) << "not echoed";
}

}  // namespace
}  // namespace server
