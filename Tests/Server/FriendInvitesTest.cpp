/*
 * Checks the invitation codes that players pass to friends, the rewards they bring and the lineup
 * that another player may look at. The host's code arrives at login, the guest enters it, and the
 * server then pays the guest and moves the host's tasks forward, which the host can turn into
 * rewards. Requests go through the two clients, while balances and item counts are read straight
 * from the world, so the tests compare what was announced with what was really paid.
 */
#include <gmock/gmock.h>

#include "Net/Messages/Activity.h"
#include "Net/Messages/Hero.h"
#include "Net/Messages/SandTable.h"
#include "Server/Features/Bag.h"
#include "Server/Features/Wallet.h"
#include "Server/World.h"
#include "Support/WireClient.h"

namespace server {
namespace {

class ServerFriendInvites : public testing::Test {
protected:
    void SetUp() override {
        host.logInAsGuest("host");
        // The code comes with the login messages, so it has to be taken before the inbox is
        // cleared below.
        code = host.await<MSG_RESP_INVITE_CODE>().code.str();
        guest.logInAsGuest("guest");
        guest.settle();
        host.inbox.clear();
        guest.inbox.clear();
    }

    int held(const WireClient& player, Currency currency) {
        int amount = 0;
        EXPECT_TRUE(server.withWorld([&](World& world) { amount = balance(*world.find(player.userId), currency); }));
        return amount;
    }
    int items(const WireClient& player, int itemId) {
        int count = 0;
        EXPECT_TRUE(server.withWorld([&](World& world) { count = itemCount(*world.find(player.userId), itemId); }));
        return count;
    }
    // Returns just the result code: 0 when the code is accepted and 1 when it is refused.
    uint8_t enter(WireClient& player, const std::string& text) {
        return player.ask<MSG_RESP_INPUT_INVITE_CODE>(MSG_REQUEST_INPUTINVITECODE{.code = text}).result;
    }
    MSG_RESP_GET_INVITE_REWARD claim(WireClient& player, uint8_t kind, int threshold) {
        return player.ask<MSG_RESP_GET_INVITE_REWARD>(
            MSG_REQUEST_GETINVITEREWARD{.taskKind = kind, .threshold = threshold});
    }

    Server server{LocalServerOptions()};
    WireClient host{server};
    WireClient guest{server};
    std::string code;
};

TEST_F(ServerFriendInvites, AFriendsCodeWelcomesANewPlayerOnceAndCountsForTheFriend) {
    EXPECT_EQ(code.size(), kInviteCodeWidth);
    EXPECT_NE(code, guest.ask<MSG_RESP_INVITE_CODE>(MSG_REQUEST_INVITECODE{}).code.str());
    // Refused codes do not use up the guest's one chance, as the accepted code further down shows.
    EXPECT_EQ(enter(guest, "EH00000000"), 1) << "nobody's code";
    EXPECT_EQ(enter(host, code), 1) << "one's own code";

    const int credit = held(guest, Currency::Credit);
    const int food = items(guest, 4);
    // Drops the earlier messages, so the invite info awaited below is the one sent for the
    // accepted code.
    guest.inbox.clear();
    const MSG_RESP_INPUT_INVITE_CODE welcome =
        guest.ask<MSG_RESP_INPUT_INVITE_CODE>(MSG_REQUEST_INPUTINVITECODE{.code = code});
    ASSERT_EQ(welcome.result, 0);
    // Credit travels in the item list under an item id of its own, but is paid into the wallet:
    // the balance rises by 50. Item 4 goes to the bag, 2 pieces.
    EXPECT_EQ(welcome.items[0].itemId, kInviteCreditItem);
    EXPECT_EQ(welcome.items[0].count, 50);
    EXPECT_EQ(welcome.items[1].itemId, 4);
    // Three entries are filled, and an item id of 0 in the fourth marks the end.
    EXPECT_EQ(welcome.items[3].itemId, 0) << "the list ends";
    EXPECT_EQ(held(guest, Currency::Credit), credit + 50);
    EXPECT_EQ(items(guest, 4), food + 2);
    const MSG_RESP_INVITE_INFO guestInfo = guest.await<MSG_RESP_INVITE_INFO>();
    EXPECT_NE(guestInfo.rewardTaken[0], 0u);

    // The host did nothing for this message; the guest's entry made the server send it. Kind 6
    // counts the invited friends and kind 2 follows their battle power.
    const MSG_RESP_INVITE_INFO hostInfo = host.await<MSG_RESP_INVITE_INFO>();
    EXPECT_EQ(hostInfo.invitedPlayers, 1);
    EXPECT_EQ(hostInfo.schedule[0].kind, 6);
    EXPECT_EQ(hostInfo.schedule[0].progress, 1);
    EXPECT_EQ(hostInfo.schedule[1].kind, 2);
    EXPECT_GT(hostInfo.schedule[1].progress, 0) << "the friend's battle power";

    EXPECT_EQ(enter(guest, code), 1) << "only once";
    EXPECT_EQ(held(guest, Currency::Credit), credit + 50);
}

TEST_F(ServerFriendInvites, ATaskRewardIsTakenOnceItsThresholdIsReached) {
    // Puts the host at one invited friend, which reaches the threshold of 1 but not that of 2.
    ASSERT_EQ(enter(guest, code), 0);
    EXPECT_EQ(claim(host, 6, 2).result, 1) << "one friend is not two";
    EXPECT_EQ(claim(host, 6, 4).result, 1) << "no reward at 4";
    EXPECT_EQ(claim(host, 7, 1).result, 1) << "no such task";
    const int credit = held(host, Currency::Credit);
    // The guest's entry has already sent the host an invite info with nothing claimed. Without
    // this clear, the await below could find that one instead of the one that follows the claim.
    host.inbox.clear();
    const MSG_RESP_GET_INVITE_REWARD reward = claim(host, 6, 1);
    ASSERT_EQ(reward.result, 0);
    EXPECT_EQ(reward.rewards[0].kind, kInviteCreditKind);
    EXPECT_EQ(reward.rewards[0].count, 20);
    EXPECT_EQ(reward.rewards[1].count, 0);
    EXPECT_EQ(held(host, Currency::Credit), credit + 20);
    EXPECT_EQ(host.await<MSG_RESP_INVITE_INFO>().schedule[0].claimed, 1);
    // The threshold is still reached, so the refusal comes from the reward being taken, and the
    // balance stays at 20 above the start.
    EXPECT_EQ(claim(host, 6, 1).result, 1) << "taken already";
    EXPECT_EQ(held(host, Currency::Credit), credit + 20);
}

TEST_F(ServerFriendInvites, AFriendsLineupListsTheTeamWithItsPlaces) {
    // The lineup is set by hero id and with cells counted from 0, but the friend's view names the
    // kind and counts the places from 1: hero 1 on cell 4 shows up as kind 211 in slot 5.
    host.ask<MSG_RESP_SETHEROLINEUP>(
        MSG_REQUEST_SETHEROLINEUP{.team = 1, .count = 1, .entries = {{.heroId = 1, .cell = 4}}});
    // No code has been entered in this test, so the lineup is shown without an invitation between
    // the two players.
    const auto line =
        guest.ask<MSG_RESP_SANDTABLEINVITEFRIENDLINEUPINFO>(MSG_REQUEST_BOSSFRIENDLINEUP{.friendId = host.userId});
    EXPECT_EQ(line.friendId, host.userId);
    ASSERT_EQ(line.heroCount, 1);
    EXPECT_EQ(line.heroes[0].baseId, 211);
    EXPECT_EQ(line.heroes[0].teamSlot, 5);
    // An unknown player still gets an answer, with no heroes in it, so the client is not left
    // waiting.
    const auto nobody =
        guest.ask<MSG_RESP_SANDTABLEINVITEFRIENDLINEUPINFO>(MSG_REQUEST_BOSSFRIENDLINEUP{.friendId = 424242});
    EXPECT_EQ(nobody.heroCount, 0);
}

}  // namespace
}  // namespace server
