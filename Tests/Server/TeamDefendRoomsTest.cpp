/*
 * Plays the team defence mode with two clients, player and other, on one server whose time is
 * moved on by pass(). A room comes about by creation, through the queue or by invitation; its
 * start runs a count-down of five seconds, after which the members receive the layouts and waves,
 * and a finished battle is answered with the rewards. Since a change in a room is also sent to the
 * other members, many steps settle and clear an inbox first, so that an older message of the same
 * type is not taken for the awaited one. The second fixture builds on the first and begins with a
 * room already open under the player.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <set>

#include "Net/Messages/Battle.h"
#include "Net/Messages/Chat.h"
#include "Net/Messages/Guild.h"
#include "Net/Messages/TeamDefend.h"
#include "Server/Features/Friends.h"
#include "Server/Features/Gems.h"
#include "Server/Features/Guild.h"
#include "Server/Features/Nobility.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"
#include "Support/RoomsTest.h"

namespace server {
namespace {

constexpr uint16_t kStage = 11;  // the first of "TeamDefend.xml", on places 5, 6, 9 and 10
constexpr uint8_t kRallyPost = 74, kBallista = 17, kKeep = 1;
// The rivals' user ids lie above this value, which does not fit into 32 bits.
constexpr int64_t kFirstRivalId = 9'000'000'000;

using testing::ElementsAre;

class ServerTeamDefendRooms : public RoomsTest {
protected:
    // The title of nobility that the account's battle power reaches; past the first for so strong a player.
    int titleOfUser(int64_t id) {
        // Asserting a title above 0 keeps the comparisons built on it from passing with 0 on both
        // sides.
        int title = 0;
        onAccount(id, [&](Account& account) { title = titleOf(account); });
        EXPECT_GT(title, 0);
        return title;
    }
    // A rally post with the hero, and two ballistae of which the second binds the hero again.
    static TeamDefendBuilding layoutWith(int heroId) {
        // Seats and towers are numbered within their kind and not by building slot: the ballista
        // in buildings[2] is the second one and therefore uses towers[1]. What is not set here
        // stays zero, the rotation included.
        TeamDefendBuilding layout{};
        layout.count = 3;
        layout.buildings[0] = {10, 10, kRallyPost};
        layout.buildings[1] = {4, 4, kBallista};
        layout.buildings[2] = {20, 4, kBallista};
        layout.seats[0].heroId = static_cast<uint8_t>(heroId);
        layout.towers[1] = {.heroCount = 1, .heroIds = {static_cast<uint8_t>(heroId)}};
        return layout;
    }
    MSG_RESP_TEAMDEFENDCREATEROOM create() {
        return ask<MSG_RESP_TEAMDEFENDCREATEROOM>(MSG_REQUEST_TEAMDEFENDCREATEROOM{.dungeonId = kStage, .layout = layoutWith(knight)});
    }
    // Needs a room open at the stage with a free place, as the queue then brings the player
    // straight into it. The inbox is cleared first because a test may call this twice, and the
    // earlier entry would otherwise answer for the later one.
    MSG_RESP_TEAMDEFENDENTERROOM otherJoins() {
        other.settle();
        other.inbox.clear();
        const auto joined = other.ask<MSG_RESP_TEAM_DEFEND_JOIN_ROOM>(
            MSG_REQUEST_TEAMDEFENDJOINROOM{.dungeonId = kStage, .layout = layoutWith(archer)});
        EXPECT_EQ(joined.result, kDefendOk);
        EXPECT_EQ(joined.userId, other.userId);
        return other.await<MSG_RESP_TEAMDEFENDENTERROOM>();
    }
};

TEST_F(ServerTeamDefendRooms, ALayoutKeepsOnlyTheModesBuildingsWithinTheirNumbersAndTheOwnersHeroesOnce) {
    TeamDefendBuilding layout = layoutWith(knight);
    layout.count = 7;
    layout.buildings[3] = {12, 20, kKeep};       // not one of the mode's buildings
    layout.buildings[4] = {14, 20, kBallista};   // a third ballista, beyond the limit of two
    layout.buildings[5] = {200, 20, kBallista};  // off the member's ground
    layout.buildings[6] = {16, 16, kRallyPost};
    layout.seats[1].heroId = static_cast<uint8_t>(archer);  // the other player's hero
    const auto created =
        ask<MSG_RESP_TEAMDEFENDCREATEROOM>(MSG_REQUEST_TEAMDEFENDCREATEROOM{.dungeonId = kStage, .layout = layout});
    ASSERT_EQ(created.result, kDefendOk);
    EXPECT_EQ(created.area, 5) << "the stage's first place";
    const TeamDefendBuilding& kept = created.layout;
    // Of seven buildings the keep, the third ballista and the one at x = 200 are dropped, which
    // leaves four. The list closes up, so the rally post sent in slot 6 is now found in slot 3.
    ASSERT_EQ(kept.count, 4);
    EXPECT_EQ(kept.buildings[3].baseId, kRallyPost);
    EXPECT_EQ(kept.seats[0].heroId, knight);
    EXPECT_EQ(kept.seats[0].baseId, kKnight) << "completed with the hero's details";
    EXPECT_GE(kept.seats[0].level, 1);
    EXPECT_EQ(kept.seats[1].heroId, 0) << "a hero that the player does not own is dropped";
    // The same hero was sent in a seat and in a tower; the seat wins and the tower is left empty.
    EXPECT_EQ(kept.towers[1].heroCount, 0) << "a hero seated already is not bound again";
    EXPECT_EQ(kept.levels[0].level, 1);

    // An empty layout, an unknown stage and a second room are refused.
    EXPECT_EQ(other.ask<MSG_RESP_TEAMDEFENDCREATEROOM>(MSG_REQUEST_TEAMDEFENDCREATEROOM{.dungeonId = kStage}).result,
              kDefendNoLayout);
    // The other player asks here because he is in no room, so the refusal comes from the stage and
    // not from being busy.
    EXPECT_EQ(other.ask<MSG_RESP_TEAMDEFENDCREATEROOM>(
                      MSG_REQUEST_TEAMDEFENDCREATEROOM{.dungeonId = 99, .layout = layoutWith(archer)})
                  .result,
              kDefendUnknown);
    EXPECT_EQ(create().result, kDefendBusy);
}

TEST_F(ServerTeamDefendRooms, MembersSeeEachOtherMoveAndOnlyTheMasterKicksAndStarts) {
    // A title follows from battle power, and titleOfUser expects one above 0, so the second
    // account is given power before it joins.
    onAccount(other.userId, [](Account& account) { setBalance(account, Currency::BattlePower, 400'000); });
    const auto created = create();
    ASSERT_EQ(created.result, kDefendOk);
    EXPECT_EQ(created.nobilityId, titleOfUser(player.userId)) << "the master's own title";
    const auto entered = otherJoins();
    EXPECT_EQ(entered.roomId, created.roomId);
    // The creator stands on place 5, so the newcomer gets the next of the stage's places.
    EXPECT_EQ(entered.area, 6);
    const auto master = other.await<MSG_RESP_TEAMDEFENDOTHERPLAYER>();
    EXPECT_EQ(master.userId, player.userId) << "the newcomer meets the master";
    EXPECT_EQ(master.nobilityId, titleOfUser(player.userId));
    const auto newcomer = player.await<MSG_RESP_TEAMDEFENDOTHERPLAYER>();
    EXPECT_EQ(newcomer.userId, other.userId);
    EXPECT_EQ(newcomer.nobilityId, titleOfUser(other.userId));
    EXPECT_EQ(newcomer.layout.seats[0].baseId, kArcher);

    // Places of the stage only, and free ones; a turn and a new layout go to everyone.
    EXPECT_EQ(other.ask<MSG_RESP_TEAMDEFENDCHANGEPOSITION>(MSG_REQUEST_TEAMDEFENDCHANGEPOSITION{.area = 0}).area, 6);
    // The answer names the place where the member now stands, whether or not he moved. Place 0 is
    // not the stage's and 5 is the master's, so both leave him on 6, while 10 is free.
    EXPECT_EQ(other.ask<MSG_RESP_TEAMDEFENDCHANGEPOSITION>(MSG_REQUEST_TEAMDEFENDCHANGEPOSITION{.area = 5}).area, 6);
    EXPECT_EQ(other.ask<MSG_RESP_TEAMDEFENDCHANGEPOSITION>(MSG_REQUEST_TEAMDEFENDCHANGEPOSITION{.area = 10}).area, 10);
    // The first change that the master hears of is the one to 10; the two refused requests were
    // not passed on to him.
    EXPECT_EQ(player.await<MSG_RESP_TEAMDEFENDCHANGEPOSITION>().area, 10);
    // Rotations are quarter turns from 0 to 3, and a request for 7 is brought into that range.
    EXPECT_EQ(other.ask<MSG_RESP_TEAMDEFENDCHANGERATATE>(MSG_REQUEST_TEAMDEFENDCHANGERATATE{.rotation = 7}).rotation, 3);
    TeamDefendBuilding smaller = layoutWith(archer);
    smaller.count = 1;
    EXPECT_EQ(other.ask<MSG_RESP_TEAMDEFENDCHANGEBUILDING>(
                      MSG_REQUEST_TEAMDEFENDCHANGEBUILDING{.userId = player.userId, .layout = smaller})
                  .refused,
              1)
        << "never in someone else's name";
    const auto changed = other.ask<MSG_RESP_TEAMDEFENDCHANGEBUILDING>(
        MSG_REQUEST_TEAMDEFENDCHANGEBUILDING{.userId = other.userId, .layout = smaller});
    EXPECT_EQ(changed.refused, 0);
    EXPECT_EQ(changed.layout.count, 1);
    // The layout sent had a rotation of 0, yet 3 comes back: the room keeps the turn apart from
    // the layout that a member sends.
    EXPECT_EQ(changed.layout.rotation, 3) << "the turn stays";

    // The member may neither kick nor start.
    EXPECT_EQ(other.ask<MSG_RESP_TEAMDEFENDKICKPLAYER>(MSG_REQUEST_TEAMDEFENDKICKPLAYER{.memberId = player.userId}).result, 1);
    // A refused start has no result code of its own; 0 seconds is the refusal.
    EXPECT_EQ(other.ask<MSG_RESP_TEAMDEFENDROOMREADY>(MSG_REQUEST_TEAMDEFENDROOMREADY{}).seconds, 0);
    player.settle();
    player.inbox.clear();
    EXPECT_EQ(ask<MSG_RESP_TEAMDEFENDKICKPLAYER>(MSG_REQUEST_TEAMDEFENDKICKPLAYER{.memberId = other.userId}).userId,
              other.userId);
    EXPECT_EQ(other.await<MSG_RESP_TEAMDEFENDKICKPLAYER>().userId, other.userId) << "the kicked member is told";
    EXPECT_EQ(otherJoins().roomId, created.roomId) << "and may come back by the queue";
}

TEST_F(ServerTeamDefendRooms, TheStartSendsEveryMemberTheLayoutsAndTheWavesInOrderAndTheResultRewardsAll) {
    ASSERT_EQ(create().result, kDefendOk);
    otherJoins();
    EXPECT_EQ(ask<MSG_RESP_TEAMDEFENDROOMREADY>(MSG_REQUEST_TEAMDEFENDROOMREADY{}).seconds, 5);
    // Both inboxes are emptied before the count-down runs out, so that what is read below is the
    // battle's burst and not the messages from joining.
    player.inbox.clear();
    other.settle();
    other.inbox.clear();
    pass(5);
    std::set<int> seenHeroes;
    for (WireClient* member : {&player, &other}) {
        member->settle();
        // Repeats in a row are folded into one entry, while an id that returns after a different
        // one is listed again. The soldiers of the four later waves thus take a single place at
        // this point, and their true number is counted separately below.
        std::vector<uint16_t> burst;
        for (const uint16_t id : member->inboxIds())
            if (id >= 2700 && id < 2800 && id != 2733 && (burst.empty() || burst.back() != id)) burst.push_back(id);
        EXPECT_THAT(burst, ElementsAre(2724, 2726, 2727, 2728, 2727, 2725)) << "waves 1 to 4 come with soldiers alone";
        // Messages of one type are handed out in the order they came, so the first is the master's
        // layout and the second the member's.
        const auto first = member->await<MSG_RESP_TEAMDEFENDBATTLEPLAYER>();
        const auto second = member->await<MSG_RESP_TEAMDEFENDBATTLEPLAYER>();
        EXPECT_EQ(first.userId, player.userId);
        EXPECT_EQ(second.userId, other.userId);
        EXPECT_NE(first.layout.seats[0].heroId, second.layout.seats[0].heroId) << "hero ids no two members share";
        EXPECT_NE(first.layout.buildings[0].x, second.layout.buildings[0].x) << "each member's ground its own";
        // Heroes get ids for the battle that are distinct between members, and both clients must
        // be told the same ones. Each pass adds the id of the master's hero as that client sees
        // it, so one element in the set means that they agree.
        seenHeroes.insert(first.layout.seats[0].heroId);
        const auto answers = std::ranges::count(member->inboxIds(), MSG_RESP_TEAMDEFENDBATTLESOLDIER::kId);
        EXPECT_EQ(answers, 5) << "one for each wave";
        // Waves count from 0, so the start value must lie below that for the first to pass as
        // ascending.
        int previous = -1;
        for (int64_t answer = 0; answer < answers; ++answer) {
            const auto soldiers = member->await<MSG_RESP_TEAMDEFENDBATTLESOLDIER>();
            ASSERT_EQ(soldiers.count, 1);
            EXPECT_GT(soldiers.entries[0].waveId, previous) << "ascending";
            previous = soldiers.entries[0].waveId;
        }
    }
    EXPECT_EQ(seenHeroes.size(), 1u) << "both see the same battle";
    const auto result = ask<MSG_RESP_TEAM_DEFEND_RESULT>(MSG_REQUEST_FINISHBATTLE{});
    EXPECT_EQ(result.won, 1) << "nothing of the defence fell";
    ASSERT_EQ(result.count, 2);
    EXPECT_EQ(result.rows[0].userId, player.userId);
    EXPECT_GT(result.rows[1].itemId, 0u);
    // The second member asks after the battle has been settled for the first, so the outcome must
    // still be there for him.
    EXPECT_EQ(other.ask<MSG_RESP_TEAM_DEFEND_RESULT>(MSG_REQUEST_FINISHBATTLE{}).count, 2) << "the room's one outcome";
}

TEST_F(ServerTeamDefendRooms, TheBattleLaysEachGroundTurnedAsTheRoomShowsIt) {
    ASSERT_EQ(create().result, kDefendOk);
    otherJoins();
    // A turn is told to everyone in the room. Without the clearing, the other player's request
    // could be answered by the master's turn to 1 that is already in his inbox.
    const auto turn = [&](WireClient& link, uint8_t rotation) {
        link.settle();
        link.inbox.clear();
        return link.ask<MSG_RESP_TEAMDEFENDCHANGERATATE>(MSG_REQUEST_TEAMDEFENDCHANGERATATE{.rotation = rotation}).rotation;
    };
    EXPECT_EQ(turn(player, 1), 1);
    EXPECT_EQ(turn(other, 3), 3);
    int ballista = 0;
    EXPECT_TRUE(server.withWorld([&](World& world) {
        // The width is read from the table, so the expected places stay right if the building's
        // size changes there; its row has to exist.
        ballista = world.table("Building.xml").find("Id", kBallista)->number("Lattice1");
    }));
    ASSERT_GT(ballista, 0);
    EXPECT_GT(ask<MSG_RESP_TEAMDEFENDROOMREADY>(MSG_REQUEST_TEAMDEFENDROOMREADY{}).seconds, 0);
    player.inbox.clear();
    pass(5);
    const auto mine = player.await<MSG_RESP_TEAMDEFENDBATTLEPLAYER>();
    const auto theirs = player.await<MSG_RESP_TEAMDEFENDBATTLEPLAYER>();
    // The ballista at (20, 4) of a ground of 32 cells: one quarter turn takes it to (4, 32 - 20 - width), three to
    // (32 - 4 - width, 20). The grounds lie from (8, 8) on the battle map, 40 cells apart.
    const TeamDefendPlacement first = mine.layout.buildings[2], second = theirs.layout.buildings[2];
    ASSERT_EQ(first.baseId, kBallista);
    // With a width of 3, for example, the first ballista would stand at (12, 17) and the second at
    // (73, 28), the second ground beginning at x = 8 + 40 = 48. Adding 0 makes plain int values of
    // the coordinates, so that the pairs have the same type.
    EXPECT_EQ(std::pair(first.x + 0, first.y + 0), std::pair(8 + 4, 8 + 32 - 20 - ballista));
    EXPECT_EQ(std::pair(second.x + 0, second.y + 0), std::pair(48 + 32 - 4 - ballista, 8 + 20));
}

TEST_F(ServerTeamDefendRooms, ALonePlayerInTheQueueIsMatchedWithRivalsInARoomThatStartsByItself) {
    EXPECT_EQ(ask<MSG_RESP_TEAM_DEFEND_JOIN_ROOM>(
                  MSG_REQUEST_TEAMDEFENDJOINROOM{.dungeonId = kStage, .layout = layoutWith(knight)})
                  .waiting,
              1);
    pass(10);
    EXPECT_EQ(player.await<MSG_RESP_TEAMDEFENDENTERROOM>().area, 5);
    // The player's own place is entered first. Three rivals can bring the set to the stage's four
    // places only if no two members share one.
    std::set<int> areas{5};
    for (int rival = 0; rival < 3; ++rival) {
        const auto member = player.await<MSG_RESP_TEAMDEFENDOTHERPLAYER>();
        EXPECT_GT(member.userId, kFirstRivalId);
        EXPECT_GT(member.layout.count, 0) << "a rival brings its own layout";
        EXPECT_FALSE(member.name.view().empty());
        areas.insert(member.area);
    }
    EXPECT_EQ(areas, (std::set<int>{5, 6, 9, 10}));
    EXPECT_EQ(player.await<MSG_RESP_TEAMDEFENDROOMREADY>().seconds, 5) << "no master: the count-down runs at once";
    // In a matched room nobody is master, so even the one real player is refused the kick.
    EXPECT_EQ(ask<MSG_RESP_TEAMDEFENDKICKPLAYER>(MSG_REQUEST_TEAMDEFENDKICKPLAYER{.memberId = kFirstRivalId + 1}).result, 1);
    pass(5);
    player.await<MSG_RESP_TEAMDEFENDSTART>();
    player.await<MSG_RESP_TEAM_DEFEND_BATTLE>();
}

TEST_F(ServerTeamDefendRooms, AMasterWhoLeavesHandsTheRoomOnAndADroppedMemberIsSeenToGo) {
    ASSERT_EQ(create().result, kDefendOk);
    otherJoins();
    other.settle();
    other.inbox.clear();
    player.send(MSG_REQUEST_TEAMDEFENDEXITROOM{});
    EXPECT_EQ(other.await<MSG_RESP_TEAMDEFENDEXITROOM>().userId, player.userId);
    // The message that answers a creation also tells a member that he has become the master,
    // without his having asked. The start that follows shows that he really has the right.
    EXPECT_EQ(other.await<MSG_RESP_TEAMDEFENDCREATEROOM>().result, kDefendOk) << "the room is the member's now";
    EXPECT_EQ(other.ask<MSG_RESP_TEAMDEFENDROOMREADY>(MSG_REQUEST_TEAMDEFENDROOMREADY{}).seconds, 5);

    // Both wait in the queue and are matched into one room; then the member's link drops for good.
    other.send(MSG_REQUEST_TEAMDEFENDEXITROOM{});
    // He leaves the room that is counting down and the exit is let through first, so that both
    // players enter the queue without a room.
    other.settle();
    for (WireClient* member : {&player, &other})
        ASSERT_EQ(member->ask<MSG_RESP_TEAM_DEFEND_JOIN_ROOM>(
                          MSG_REQUEST_TEAMDEFENDJOINROOM{.dungeonId = kStage, .layout = layoutWith(member == &player ? knight : archer)})
                      .result,
                  kDefendOk);
    pass(10);
    // The comma operator lets the other client settle before its own entry is read; equal room ids
    // show that the two were matched together.
    EXPECT_EQ(player.await<MSG_RESP_TEAMDEFENDENTERROOM>().roomId, (other.settle(), other.await<MSG_RESP_TEAMDEFENDENTERROOM>().roomId));
    // The id is needed after the link is gone, so it is copied before the reset.
    const int64_t gone = other.userId;
    player.inbox.clear();
    otherLink.reset();
    pass(121);
    EXPECT_EQ(player.await<MSG_RESP_TEAMDEFENDEXITROOM>().userId, gone);
}

TEST_F(ServerTeamDefendRooms, TheModesKindsAreRaisedOneAtATimeForTheirPriceAndLayoutsStandAtTheirLevels) {
    onAccount(player.userId, [](Account& account) {
        for (const Currency currency : {Currency::Money, Currency::Crystal, Currency::Honor, Currency::Credit})
            setBalance(account, currency, 1'000'000);
    });
    // The order of the currencies fixes the indexes used below: 0 to 2 are what a raise costs, and
    // 3 is the gems, which pay for finishing early.
    const auto balances = [&] {
        std::vector<int> held;
        onAccount(player.userId, [&](Account& account) {
            for (const Currency currency : {Currency::Money, Currency::Crystal, Currency::Honor, Currency::Credit})
                held.push_back(balance(account, currency));
        });
        return held;
    };
    const auto raise = [&](uint8_t baseId) {
        return ask<MSG_RESP_TEAMDEFENDBUILDINGLEVELUP>(MSG_REQUEST_TEAMDEFENDBUILDINGLEVELUP{.baseId = baseId});
    };
    const std::vector<int> before = balances();
    const auto started = raise(kBallista);
    ASSERT_EQ(started.result, 0);
    EXPECT_GT(started.seconds, 0u);
    const std::vector<int> paid = balances();
    for (int currency = 0; currency < 3; ++currency) EXPECT_LT(paid[currency], before[currency]) << "gold, crystal, honour";
    // Refused because the ballista is still being raised, not for lack of means: a million of each
    // currency was given at the start.
    EXPECT_NE(raise(kRallyPost).result, 0) << "one kind at a time";
    EXPECT_NE(raise(kKeep).result, 0) << "not one of the mode's kinds";

    player.inbox.clear();
    pass(started.seconds);
    const auto done = player.await<MSG_RESP_TEAMDEFENDBUILDINGLEVELUPCOMPLETE>();
    EXPECT_EQ(done.baseId, kBallista);
    EXPECT_EQ(done.level, 2);
    const auto created = create();
    ASSERT_EQ(created.result, kDefendOk);
    // The levels are looked up by the kind's id and not by position. The iterator points into
    // created, which must outlive it.
    const auto ballista = std::ranges::find(created.layout.levels, kBallista, &TeamDefendLevel::baseId);
    ASSERT_NE(ballista, std::end(created.layout.levels));
    EXPECT_EQ(ballista->level, 2) << "the room's layout stands at the raised level";

    // A second raise, from 2 to 3, is needed because the first ended by itself and left nothing to
    // buy off.
    const auto second = raise(kBallista);
    ASSERT_EQ(second.result, 0);
    const auto bought = ask<MSG_RESP_TEAMDEFENDBUILDINGLEVELUPSPEEDUP>(MSG_REQUEST_TEAMDEFENDBUILDINGLEVELUPSPEEDUP{});
    EXPECT_EQ(bought.result, 0);
    EXPECT_EQ(bought.level, 3) << "gems finish it at once";
    // No time passes between the start of this raise and its purchase, so the price is that of its
    // whole duration. The comparison with the balance from before both raises also shows that
    // raising itself takes no gems.
    EXPECT_EQ(balances()[3], before[3] - gemsForTime(second.seconds)) << "the gems for the time left";
    EXPECT_NE(ask<MSG_RESP_TEAMDEFENDBUILDINGLEVELUPSPEEDUP>(MSG_REQUEST_TEAMDEFENDBUILDINGLEVELUPSPEEDUP{}).result, 0)
        << "nothing left to finish";
}

// ---- Invitations and the room's chat

class ServerTeamDefendInvitations : public ServerTeamDefendRooms {
protected:
    void SetUp() override {
        ServerTeamDefendRooms::SetUp();
        // The name is given before any invitation goes out, since invitations carry it to the
        // invited player.
        onAccount(player.userId, [](Account& account) { giveName(account, "Ada"); });
        roomId = static_cast<int32_t>(create().roomId);
        settle();
    }
    // Each call counts what has come since the one before. The test on lapsing relies on that: it
    // reads 1, then 1 again for a second invitation, then 0.
    static int invitationsTo(WireClient& link) { return heard(link, MSG_RESP_TEAM_DEFEND_INVITATION::kId); }
    MSG_RESP_TEAMDEFENDAGREEINVITEPLAYER accept(int32_t room) {
        return other.ask<MSG_RESP_TEAMDEFENDAGREEINVITEPLAYER>(
            MSG_REQUEST_TEAMDEFENDAGREEINVITEPLAYER{.roomId = room, .layout = layoutWith(archer)});
    }

    // Signed as in the request that accepts an invitation; the answers carry it unsigned, hence
    // the casts where the two meet.
    int32_t roomId = 0;
};

TEST_F(ServerTeamDefendInvitations, OnlyTheMasterInvitesAFriendWhoJoinsFromTheInvitationWhileItHolds) {
    // Two requests that must both fail: one from a player without a room, one from the master to
    // somebody who is not yet a friend.
    other.send(MSG_REQUEST_TEAMDEFEND_INVITE_FRIEND{.userId = other.userId});
    player.send(MSG_REQUEST_TEAMDEFEND_INVITE_FRIEND{.userId = other.userId});
    EXPECT_EQ(invitationsTo(other), 0) << "not friends";
    EXPECT_EQ(accept(roomId).result, kInviteGone) << "nobody was invited";

    befriend();
    other.send(MSG_REQUEST_TEAMDEFEND_INVITE_FRIEND{.userId = player.userId});
    EXPECT_EQ(invitationsTo(player), 0) << "the friend is in no room";
    player.send(MSG_REQUEST_TEAMDEFEND_INVITE_FRIEND{.userId = other.userId, .power = 4321});
    const auto invitation = other.await<MSG_RESP_TEAM_DEFEND_INVITATION>();
    EXPECT_EQ(invitation.inviterId, player.userId);
    EXPECT_EQ(invitation.inviterName.str(), "Ada");
    EXPECT_EQ(invitation.roomId, static_cast<uint32_t>(roomId));
    EXPECT_EQ(invitation.stageId, kStage);
    EXPECT_EQ(invitation.inviterPower, 4321);

    // Naming the wrong room does not use up the invitation, as the accepted request right after it
    // shows.
    EXPECT_EQ(accept(roomId + 1).result, kInviteGone) << "another room";
    player.inbox.clear();
    const auto joined = accept(roomId);
    ASSERT_EQ(joined.result, kInviteOk);
    EXPECT_EQ(joined.roomId, static_cast<uint32_t>(roomId));
    // The message holds the master's id in 32 bits, so the expected value is narrowed in the same
    // way.
    EXPECT_EQ(joined.masterId, static_cast<int32_t>(player.userId));
    EXPECT_EQ(joined.dungeonId, kStage);
    EXPECT_EQ(joined.layout.seats[0].baseId, kArcher) << "the layout as the server keeps it";
    EXPECT_EQ(joined.nobilityId, titleOfUser(other.userId)) << "the newcomer's own title";
    EXPECT_EQ(other.await<MSG_RESP_TEAMDEFENDOTHERPLAYER>().userId, player.userId) << "after the entry, the master";
    EXPECT_EQ(player.await<MSG_RESP_TEAMDEFENDOTHERPLAYER>().userId, other.userId) << "and the master sees the newcomer";
    EXPECT_EQ(accept(roomId).result, kInviteGone) << "an invitation opens the room once";
}

TEST_F(ServerTeamDefendInvitations, AnInvitationLapsesAfterThreeMinutesAndARoomThatBeganTakesNobody) {
    befriend();
    player.send(MSG_REQUEST_TEAMDEFEND_INVITE_FRIEND{.userId = other.userId});
    ASSERT_EQ(invitationsTo(other), 1);
    // One second more than the three minutes, or 180 seconds, for which an invitation holds.
    pass(181);
    EXPECT_EQ(accept(roomId).result, kInviteGone);

    // A fresh invitation, so that the next refusal is due to the count-down and not to age.
    player.send(MSG_REQUEST_TEAMDEFEND_INVITE_FRIEND{.userId = other.userId});
    ASSERT_EQ(invitationsTo(other), 1);
    EXPECT_GT(player.ask<MSG_RESP_TEAMDEFENDROOMREADY>(MSG_REQUEST_TEAMDEFENDROOMREADY{}).seconds, 0);
    EXPECT_EQ(accept(roomId).result, kInviteGone) << "counting down";
    player.send(MSG_REQUEST_TEAMDEFEND_INVITE_FRIEND{.userId = other.userId});
    EXPECT_EQ(invitationsTo(other), 0) << "no invitation during the count-down";
}

TEST_F(ServerTeamDefendInvitations, TheMasterCallsTheGuildOnceInTwentySecondsAndTheRoomTalksOnItsChannel) {
    const auto call = [&](WireClient& link) {
        return link.ask<MSG_RESP_TEAMDEFENDINVITEPLAYER>(MSG_REQUEST_TEAMDEFENDINVITEPLAYER{.power = 99}).result;
    };
    EXPECT_EQ(call(player), kInviteNoGuild) << "no guild";
    joinTheWardens(player);
    joinTheWardens(other);
    settle();
    // The same code answers several refusals: no guild, no room and, further down, a call made too
    // soon.
    EXPECT_EQ(call(other), kInviteNoGuild) << "in no room";
    EXPECT_EQ(call(player), kInviteOk);
    EXPECT_EQ(other.await<MSG_RESP_TEAM_DEFEND_INVITATION>().inviterPower, 99);
    EXPECT_EQ(invitationsTo(player), 0) << "not to the master";
    EXPECT_EQ(call(player), kInviteNoGuild) << "too soon";
    // Exactly twenty seconds are enough; the wait does not have to be exceeded.
    pass(20);
    EXPECT_EQ(call(player), kInviteOk);

    const auto say = [](WireClient& link, const std::string& text) {
        link.send(MSG_REQUEST_CHAT{.channel = kTeamDefendRoomChannel, .text = text});
        link.settle();
    };
    say(other, "outside");
    EXPECT_THAT(chatLines(player), ElementsAre()) << "not yet in the room";
    // The two were never made friends here: an invitation from a call to the guild opens the room
    // just as a friend's does.
    ASSERT_EQ(accept(roomId).result, kInviteOk);
    settle();
    say(other, "hold the gate");
    // The match is exact, so it also rules out that the line spoken from outside arrives late,
    // once the speaker is a member.
    EXPECT_THAT(chatLines(player), ElementsAre("hold the gate"));
    EXPECT_THAT(chatLines(other), ElementsAre("hold the gate")) << "echoed to the speaker";
}

}  // namespace
}  // namespace server
