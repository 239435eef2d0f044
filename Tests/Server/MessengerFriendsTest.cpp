/*
 * Checks what two players signed in to the same messenger can do for each other: rank, give
 * fights, send notices, look at a profile and like a city. SetUp binds both accounts to the
 * messenger and keeps the first player's token, which the ranking demands. The tests then send
 * requests over either link and look for the answer in the inbox of the player it should reach.
 * The helpers empty the inboxes after reading, so that one answer is not counted twice, and some
 * results are read straight from the world.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "Net/Messages/Battle.h"
#include "Net/Messages/Friend.h"
#include "Net/Messages/Racing.h"
#include "Server/Credentials.h"
#include "Server/Features/MessengerFriends.h"
#include "Server/Features/Power.h"
#include "Server/Features/Role.h"
#include "Server/Messengers.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

// The messenger's number in sign-ins and requests; noticesTo asks for the same messenger as "zub".
constexpr uint8_t kZub = 1;

class ServerMessengerFriends : public AccountTest {
protected:
    // The base logs the player in first, since his userId is needed here. The other logs in from a
    // device of its own and so has a separate account. Powers of 3000 and 9000 put the other
    // player ahead in the ranking.
    void SetUp() override {
        AccountTest::SetUp();
        other.logInAsGuest("other-device");
        other.settle();
        token = onTheMessenger(player.userId, kZub, "zub-ana", "Ana", 3000);
        onTheMessenger(other.userId, kZub, "zub-ben", "Ben", 9000);
        settle();
    }
    // Signs in to the messenger and ties the account to that identity, then returns the token the
    // messenger gave. The power is set for one source alone, so an account's whole battle power
    // may be higher; the ranking test compares the two players instead of expecting exact numbers.
    std::string onTheMessenger(int64_t userId, uint8_t login, const std::string& openId, const std::string& name,
                               int power) {
        const std::string given = server.signInToMessenger(login, openId);
        EXPECT_TRUE(server.withWorld([&](World& world) {
            Account& account = *world.find(userId);
            bindProvider(account, Messengers::providerOf(login), openId);
            giveName(account, name);
            setPower(account, PowerSource::Buildings, power);
        }));
        return given;
    }
    // Empties both inboxes, so that later searches do not find messages left from the logins.
    void settle() {
        for (WireClient* link : {&player, &other}) {
            link->settle();
            link->inbox.clear();
        }
    }
    // The openId is always the player's own, so a refusal can come from the token alone.
    MSG_RESP_FRIENDRANK rank(const std::string& accessToken, uint8_t page = 0) {
        return ask<MSG_RESP_FRIENDRANK>(MSG_REQUEST_HALVEXFRIENDRANK{
            .openId = "zub-ana", .accessToken = accessToken, .loginType = kZub, .page = page});
    }
    std::vector<Messengers::Notice> noticesTo(const std::string& openId) {
        std::vector<Messengers::Notice> notices;
        EXPECT_TRUE(server.withWorld([&](World& world) {
            notices = world.transient<Messengers>().noticesTo("zub", openId);
        }));
        return notices;
    }
    // Returns the fights in the first offer found, or 0 when none came. The number is read before
    // the inbox is cleared, because clearing invalidates the iterator.
    int offeredTo(WireClient& link) {
        link.settle();
        const auto offer = std::ranges::find(link.inbox, MSG_RESP_BROADCASTRACINGTIME::kId, &MessageBuffer::id);
        const int offered = offer == link.inbox.end() ? 0 : offer->as<MSG_RESP_BROADCASTRACINGTIME>().offered;
        link.inbox.clear();
        return offered;
    }

    // Must stay declared above the reference below, as members are initialised in order of
    // declaration.
    std::unique_ptr<WireClient> otherLink = std::make_unique<WireClient>(server);
    WireClient& other = *otherLink;
    std::string token;
};

TEST_F(ServerMessengerFriends, TheRankingListsTheMessengersPlayersStrongestFirstOnlyOnTheMessengersWord) {
    // A refusal is an ordinary answer with an empty list, not a missing one.
    EXPECT_EQ(rank("not the token").count, 0) << "refused";
    const MSG_RESP_FRIENDRANK page = rank(token);
    ASSERT_EQ(page.count, 2);
    EXPECT_EQ(page.pageCount, 1);
    EXPECT_EQ(page.entries[0].userId, other.userId);
    EXPECT_EQ(page.entries[0].name.str(), "Ben");
    EXPECT_EQ(page.entries[0].accountId.str(), "zub-ben");
    EXPECT_GT(page.entries[0].battlePower, page.entries[1].battlePower);
    EXPECT_EQ(page.entries[1].userId, player.userId);
    // Ranks count from 1, so entry 1 is rank 2.
    EXPECT_EQ(page.ownRank, 2);
    // The wire: the name of the first entry at 64, the own rank at 900, the platforms from 984.
    const auto* bytes = reinterpret_cast<const uint8_t*>(&page);
    // Raw bytes pin the layout, which reading by field name would not: 16 + 48 = 64, where "Ben"
    // begins. The casts make a failure print numbers instead of characters.
    EXPECT_EQ(static_cast<int>(bytes[16 + 48]), 'B');
    EXPECT_EQ(static_cast<int>(bytes[900]), 2);
    EXPECT_EQ(static_cast<int>(bytes[984]), 1);
    // There is one page, so asking for page 7 gives page 0.
    EXPECT_EQ(rank(token, 7).page, 0) << "a page past the last is the last";
}

TEST_F(ServerMessengerFriends, AFriendIsGivenFightsOnceADayAndTheMessengerTellsOnlyAFriend) {
    player.send(MSG_REQUEST_BLAGRACINGNUM{.friendId = other.userId, .count = 1});
    EXPECT_EQ(offeredTo(other), 1);
    player.send(MSG_REQUEST_BLAGRACINGNUM{.friendId = other.userId, .count = 1});
    EXPECT_EQ(offeredTo(other), 0) << "once a day";
    // The link is the other player's, but userId names the player. Such an offer is dropped, not
    // put down to the link's owner, whose offers without a userId do arrive in the next test.
    other.send(MSG_REQUEST_BLAGRACINGNUM{.userId = player.userId, .friendId = player.userId, .count = 1});
    other.settle();
    EXPECT_EQ(offeredTo(player), 0) << "in another's name";

    player.send(MSG_REQUEST_NOTIFYFRIENDRACINGTIME{.friendId = other.userId, .title = "Emberhold", .text = "Fights!",
                                                   .kind = 2});
    player.settle();
    // Asserted, because the next line reads the first notice.
    ASSERT_EQ(noticesTo("zub-ben").size(), 1u);
    EXPECT_EQ(noticesTo("zub-ben")[0].text, "Fights!");

    // A notice to oneself, or to a player whom no messenger knows, goes nowhere.
    player.send(MSG_REQUEST_NOTIFYFRIENDRACINGTIME{.friendId = player.userId, .text = "myself", .kind = 2});
    player.send(MSG_REQUEST_NOTIFYFRIENDRACINGTIME{.friendId = 9'000'000'001, .text = "a rival", .kind = 2});
    player.settle();
    EXPECT_TRUE(noticesTo("zub-ana").empty());
    // Still the one notice from before, so neither of the last two went astray to the friend.
    EXPECT_EQ(noticesTo("zub-ben").size(), 1u);
}

// A friend's gift is taken from the mailbox once, at most five a day: the friend's fights join the challenges left.
TEST_F(ServerMessengerFriends, AFriendsGiftIsTakenOnceAndAddsItsFightsToTheChallenges) {
    other.send(MSG_REQUEST_BLAGRACINGNUM{.friendId = player.userId, .count = 1});
    other.settle();
    EXPECT_EQ(offeredTo(player), 1);
    const MSG_RESP_HALVEXFRIENDINFO info =
        ask<MSG_RESP_HALVEXFRIENDINFO>(MSG_REQUEST_HALVEXFRIENDINFO{.friendId = other.userId});
    EXPECT_EQ(info.status, MSG_RESP_HALVEXFRIENDINFO::kShown);
    EXPECT_EQ(info.userId, other.userId);
    // The offer stays visible here until it is taken, and then drops to 0.
    EXPECT_EQ(info.offerValue, 1);
    EXPECT_EQ(info.nickname.str(), "Ben");

    // Tries to take a friend's gift and returns the challenges left, or nothing when no grant
    // came. It asks for 9 fights, yet the sums below show that a gift adds the one fight given, so
    // the count asked for has no effect.
    const auto taken = [&](int64_t friendId) {
        player.send(MSG_REQUEST_ACCEPTRACINGNUM{.friendId = friendId, .count = 9});
        player.settle();
        const auto granted = std::ranges::find(player.inbox, MSG_RESP_ADDRACINGNUM::kId, &MessageBuffer::id);
        const std::optional<uint32_t> left =
            granted == player.inbox.end() ? std::nullopt
                                          : std::optional(granted->as<MSG_RESP_ADDRACINGNUM>().attemptsLeft);
        player.inbox.clear();
        return left;
    };
    const std::optional<uint32_t> left = taken(other.userId);
    ASSERT_TRUE(left);
    EXPECT_EQ(taken(other.userId), std::nullopt) << "taken already";
    EXPECT_EQ(taken(9'000'000'001), std::nullopt) << "never offered";
    EXPECT_EQ(ask<MSG_RESP_HALVEXFRIENDINFO>(MSG_REQUEST_HALVEXFRIENDINFO{.friendId = other.userId}).offerValue, 0);

    // Five a day: a sixth friend's gift waits for the next day.
    std::vector<std::unique_ptr<WireClient>> more;
    // Numbered from 2, since the gift above was the day's first. Gift 5 must leave four more
    // challenges than gift 1 did, and gift 6 is refused.
    for (int gift = 2; gift <= 6; ++gift) {
        // Held by pointer, so that the clients live to the end of the test and the references stay
        // valid as the vector grows.
        WireClient& giver = *more.emplace_back(std::make_unique<WireClient>(server));
        giver.logInAsGuest("giver-device-" + std::to_string(gift));
        onTheMessenger(giver.userId, kZub, "zub-giver-" + std::to_string(gift), "Giver", 100);
        giver.send(MSG_REQUEST_BLAGRACINGNUM{.friendId = player.userId, .count = 1});
        giver.settle();
        // The sixth offer arrives too: the daily limit is on taking, not on being offered.
        EXPECT_EQ(offeredTo(player), 1);
        const std::optional<uint32_t> now = taken(giver.userId);
        EXPECT_EQ(now.has_value(), gift <= 5) << "gift " << gift;
        if (now) {
            EXPECT_EQ(*now, *left + gift - 1);
        }
    }
    // Yesterday's refused offer is still there to take, with no new one sent.
    pass(24 * 60 * 60);
    EXPECT_TRUE(taken(more.back()->userId)) << "the next day";
}

// The mailbox and the friends' panel describe only messenger friends and the player, with a face that the messenger's
// stand-in serves at the sizes that the game asks for.
TEST_F(ServerMessengerFriends, OnlyAFriendIsDescribedAndItsFaceIsServed) {
    const MSG_RESP_HALVEXFRIENDINFO friendly =
        ask<MSG_RESP_HALVEXFRIENDINFO>(MSG_REQUEST_HALVEXFRIENDINFO{.friendId = other.userId});
    const std::string face = friendly.faceUrl.str();
    const std::string prefix = server.webUrl() + "/messenger/faces/";
    ASSERT_EQ(face.substr(0, prefix.size()), prefix);
    EXPECT_EQ(ask<MSG_RESP_HALVEXFRIENDINFO>(MSG_REQUEST_HALVEXFRIENDINFO{.friendId = player.userId}).status,
              MSG_RESP_HALVEXFRIENDINFO::kShown)
        << "the player's own row";
    const MSG_RESP_HALVEXFRIENDINFO stranger =
        ask<MSG_RESP_HALVEXFRIENDINFO>(MSG_REQUEST_HALVEXFRIENDINFO{.friendId = 9'000'000'001});
    EXPECT_EQ(stranger.status, MSG_RESP_HALVEXFRIENDINFO::kNothingToShow);
    EXPECT_EQ(stranger.faceUrl.str(), "");

    httplib::Client web(server.webUrl());
    // The client already knows the host, so it is cut off and the path remains.
    const std::string path = face.substr(server.webUrl().size());
    // The address carries no size; whoever fetches the face appends it.
    for (const char* size : {"/40", "/46"}) {
        const auto picture = web.Get(path + size);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->status, 200);
        // A PNG file starts with one byte that is not text, followed by these three letters.
        EXPECT_EQ(picture->body.substr(1, 3), "PNG");
    }
    // An unknown player, an id that is no number, and a path that climbs out of the folder.
    for (const std::string& nobody : {std::string("/messenger/faces/9000000001/40"), std::string("/messenger/faces/x/40"),
                                      std::string("/messenger/faces/../../config.xml")}) {
        const auto missing = web.Get(nobody);
        ASSERT_TRUE(missing) << nobody;
        EXPECT_EQ(missing->status, 404) << nobody;
    }
}

// A friend's city may be liked once a day; the visit tells the game which.
TEST_F(ServerMessengerFriends, AFriendsCityIsLikedOnceADay) {
    // Visits the other player's city and returns the flag the visit reports. The inbox is cleared
    // first, so that the role found belongs to this visit. A lambda that returns a value cannot
    // use ASSERT, so a missing answer gives -1, which matches neither flag.
    const auto visitFlag = [&] {
        player.settle();
        player.inbox.clear();
        player.send(MSG_REQUEST_CHOOSEPLAYER{.targetId = other.userId});
        player.settle();
        const auto role = std::ranges::find(player.inbox, MSG_DBSERVER_ROLEINFO::kId, &MessageBuffer::id);
        EXPECT_NE(role, player.inbox.end());
        const int flag = role == player.inbox.end() ? -1 : role->as<MSG_DBSERVER_ROLEINFO>().friendFlag;
        player.inbox.clear();
        return flag;
    };
    // The flag is 1 while the city may still be liked and 2 once the player has liked it that day.
    EXPECT_EQ(visitFlag(), 1);
    player.send(MSG_REQUEST_ADDFRIENDPRAISE{.friendId = other.userId});
    player.send(MSG_REQUEST_ADDFRIENDPRAISE{.friendId = other.userId});
    // Sent by the city's owner under the player's name, to like his own city.
    other.send(MSG_REQUEST_ADDFRIENDPRAISE{.userId = player.userId, .friendId = other.userId});
    // The likes came over two links, so both must settle before the result is read.
    player.settle();
    other.settle();
    EXPECT_EQ(visitFlag(), 2);
    // Counted in the world, because the flag would read 2 after one like or after three.
    int likes = 0;
    EXPECT_TRUE(server.withWorld([&](World& world) { likes = likesOf(*world.find(other.userId)); }));
    EXPECT_EQ(likes, 1) << "once a day, and never in another's name";
}

}  // namespace
}  // namespace server
