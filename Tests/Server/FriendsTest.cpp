/*
 * Checks how two players become friends, refuse each other and part again, and what each side is
 * told along the way. A request from one player is stored for the other, who sees it in a list and
 * accepts or refuses it; acceptance puts each player in the other's friend list. Two clients share
 * one server, so a step taken by one can be checked in the inbox of the other. The steps within a
 * test build on each other, and the inboxes are emptied between them so that an old message is not
 * taken for a new one.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "Net/Messages/Friend.h"
#include "Net/Messages/Role.h"
#include "Server/Features/Role.h"
#include "Server/World.h"
#include "Support/WireClient.h"

namespace server {
namespace {

class ServerFriends : public testing::Test {
protected:
    void SetUp() override {
        for (auto [player, name] : {std::pair{&ana, "Ana"}, {&ben, "Ben"}}) {
            player->logInAsGuest(name);
            // Sets the name on the account, which is where the request and friend lists checked
            // below get theirs.
            EXPECT_TRUE(server.withWorld([&](World& world) { giveName(*world.find(player->userId), name); }));
        }
        settle();
    }
    void settle() {
        for (WireClient* player : {&ana, &ben}) {
            player->settle();
            player->inbox.clear();
        }
    }
    // Mode 0 asks for a friendship and mode 1 ends one. Both get the same type of answer, whose
    // operation field tells them apart.
    MSG_RESP_ADDFRIENDEX add(WireClient& player, int64_t friendId, int32_t mode = 0) {
        return player.ask<MSG_RESP_ADDFRIENDEX>(MSG_REQUEST_ADDFRIEND{.mode = mode, .friendId = friendId});
    }
    // Choice 0 accepts the applicant and choice 1 refuses.
    MSG_RESP_DEALADDFRIENDEXAUTH answer(WireClient& player, int64_t applicantId, int32_t choice) {
        return player.ask<MSG_RESP_DEALADDFRIENDEXAUTH>(
            MSG_REQUEST_DEALADDFRIENDEXAUTH{.choice = choice, .applicantId = applicantId});
    }
    std::vector<int64_t> requestsOf(WireClient& player) {
        const auto list = player.ask<MSG_RESP_GETAPPLYFRDLIST>(MSG_REQUEST_GETAPPLYFRIENDLIST{});
        std::vector<int64_t> ids;
        for (const FriendApplyUserInfo& entry : Received(list, list.entries, list.count)) ids.push_back(entry.userId);
        return ids;
    }

    Server server{LocalServerOptions()};
    WireClient ana{server};
    WireClient ben{server};
};

TEST_F(ServerFriends, AnAcceptedRequestMakesBothFriendsAndTheyMayPart) {
    // Asking oneself gets the same result as asking for a player who does not exist.
    EXPECT_EQ(add(ana, ana.userId).result, MSG_RESP_ADDFRIENDEX::kNoSuchPlayer);
    EXPECT_EQ(answer(ben, ana.userId, 0).result, MSG_RESP_DEALADDFRIENDEXAUTH::kNotAsked) << "nobody asked";

    const MSG_RESP_ADDFRIENDEX asked = add(ana, ben.userId);
    EXPECT_EQ(asked.operation, MSG_RESP_ADDFRIENDEX::kAdd);
    EXPECT_EQ(asked.result, MSG_RESP_ADDFRIENDEX::kAsked);
    EXPECT_EQ(asked.userId, ben.userId);
    // Ben has sent nothing here: the server passes him the list of requests as soon as Ana asks.
    ben.settle();
    const auto told = ben.await<MSG_RESP_GETAPPLYFRDLIST>();
    ASSERT_EQ(told.count, 1u);
    EXPECT_EQ(told.entries[0].name.str(), "Ana");
    EXPECT_EQ(told.entries[0].userId, ana.userId);
    settle();
    // The second request is answered like the first, so the single entry in Ben's list below is
    // what shows that no duplicate was stored.
    EXPECT_EQ(add(ana, ben.userId).result, MSG_RESP_ADDFRIENDEX::kAsked) << "asking twice is one request";
    settle();
    EXPECT_THAT(requestsOf(ben), testing::ElementsAre(ana.userId));

    settle();
    // Sent without waiting for a particular answer, so that both messages it causes can be found
    // in the inbox and their order compared.
    ben.send(MSG_REQUEST_DEALADDFRIENDEXAUTH{.choice = 0, .applicantId = ana.userId});
    ben.settle();
    // Both must be there before their order is compared: a missing acceptance would be found at
    // the end of the list and so seem to come after the friend list.
    ASSERT_THAT(ben.inboxIds(), testing::IsSupersetOf({MSG_RESP_FRIENDLIST::kId, MSG_RESP_DEALADDFRIENDEXAUTH::kId}));
    // One copy serves both searches, because iterators can be compared only within the same
    // container.
    const std::vector<uint16_t> ids = ben.inboxIds();
    EXPECT_LT(std::ranges::find(ids, MSG_RESP_FRIENDLIST::kId), std::ranges::find(ids, MSG_RESP_DEALADDFRIENDEXAUTH::kId))
        << "the new friend is in the list when the acceptance arrives";
    const auto accepted = ben.await<MSG_RESP_DEALADDFRIENDEXAUTH>();
    EXPECT_EQ(accepted.result, MSG_RESP_DEALADDFRIENDEXAUTH::kAccepted);
    EXPECT_EQ(accepted.applicantId, ana.userId);
    const auto bensNew = ben.await<MSG_RESP_FRIENDLIST>();
    EXPECT_EQ(bensNew.kind, kFriendsJustAdded);
    ASSERT_EQ(bensNew.count, 1);
    EXPECT_EQ(bensNew.entries[0].userId, ana.userId);
    EXPECT_EQ(bensNew.status[0], 0) << "online";
    // Ana learns of the acceptance through a friend list of her own, although Ben was the one who
    // answered.
    ana.settle();
    const auto anasNew = ana.await<MSG_RESP_FRIENDLIST>();
    EXPECT_EQ(anasNew.kind, kFriendsJustAdded);
    EXPECT_EQ(anasNew.entries[0].name.str(), "Ben");
    settle();
    EXPECT_THAT(requestsOf(ben), testing::ElementsAre());

    const auto statuses = ana.ask<MSG_RESP_FRIENDSTATUS>(MSG_REQUEST_FRIENDSTATUS{});
    ASSERT_EQ(statuses.count, 1);
    EXPECT_EQ(statuses.entries[0].userId, ben.userId);
    EXPECT_EQ(statuses.entries[0].state, 0);
    EXPECT_EQ(add(ana, ben.userId).result, MSG_RESP_ADDFRIENDEX::kAlreadyFriends);

    settle();
    // For a removal kAsked means that it was done, as the empty friend list and the second attempt
    // below show.
    const MSG_RESP_ADDFRIENDEX parted = add(ben, ana.userId, 1);
    EXPECT_EQ(parted.operation, MSG_RESP_ADDFRIENDEX::kRemove);
    EXPECT_EQ(parted.result, MSG_RESP_ADDFRIENDEX::kAsked);
    ana.settle();
    EXPECT_EQ(ana.await<MSG_RESP_ADDFRIENDEX>().userId, ben.userId) << "the other side hears of it";
    // Ben ended the friendship alone, and it is gone on Ana's side too.
    EXPECT_EQ(ana.ask<MSG_RESP_FRIENDSTATUS>(MSG_REQUEST_FRIENDSTATUS{}).count, 0);
    EXPECT_EQ(add(ben, ana.userId, 1).result, MSG_RESP_ADDFRIENDEX::kNoSuchPlayer) << "no longer a friend";
}

TEST_F(ServerFriends, ARefusedRequestIsGoneAndFriendsComeBackAtLogin) {
    add(ana, ben.userId);
    settle();
    EXPECT_EQ(answer(ben, ana.userId, 1).result, MSG_RESP_DEALADDFRIENDEXAUTH::kRefused);
    EXPECT_THAT(requestsOf(ben), testing::ElementsAre());
    // The refusal used up the request, so accepting afterwards finds nothing, just as if Ana had
    // not asked.
    EXPECT_EQ(answer(ben, ana.userId, 0).result, MSG_RESP_DEALADDFRIENDEXAUTH::kNotAsked);

    // The refusal does not bar the two from each other: a new request, this time from Ben, can
    // still be accepted.
    add(ben, ana.userId);
    settle();
    EXPECT_EQ(answer(ana, ben.userId, 0).result, MSG_RESP_DEALADDFRIENDEXAUTH::kAccepted);

    WireClient again{server};
    // The same guest name leads a new client to the same account, so the friendship must come from
    // the server and not from the first client.
    again.logInAsGuest("Ana");
    again.settle();
    const auto list = again.await<MSG_RESP_FRIENDLIST>();
    // The list sent at login has kind 0, unlike kFriendsJustAdded for a friend gained during play.
    EXPECT_EQ(list.kind, 0);
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(list.entries[0].userId, ben.userId);
    EXPECT_EQ(list.entries[0].name.str(), "Ben");
}

}  // namespace
}  // namespace server
