#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Net/Messages/Friend.h"
#include "Net/Messages/Racing.h"
#include "Server/Credentials.h"
#include "Server/Features/Power.h"
#include "Server/Features/Role.h"
#include "Server/Messengers.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

constexpr uint8_t kZub = 1;

class ServerMessengerFriends : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        other.logInAsGuest("other-device");
        other.settle();
        token = onTheMessenger(player.userId, kZub, "zub-ana", "Ana", 3000);
        onTheMessenger(other.userId, kZub, "zub-ben", "Ben", 9000);
        settle();
    }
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
    void settle() {
        for (WireClient* link : {&player, &other}) {
            link->settle();
            link->inbox.clear();
        }
    }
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
    int offeredTo(WireClient& link) {
        link.settle();
        const auto offer = std::ranges::find(link.inbox, MSG_RESP_BROADCASTRACINGTIME::kId, &MessageBuffer::id);
        const int offered = offer == link.inbox.end() ? 0 : offer->as<MSG_RESP_BROADCASTRACINGTIME>().offered;
        link.inbox.clear();
        return offered;
    }

    std::unique_ptr<WireClient> otherLink = std::make_unique<WireClient>(server);
    WireClient& other = *otherLink;
    std::string token;
};

TEST_F(ServerMessengerFriends, TheRankingListsTheMessengersPlayersStrongestFirstOnlyOnTheMessengersWord) {
    EXPECT_EQ(rank("not the token").count, 0) << "refused";
    const MSG_RESP_FRIENDRANK page = rank(token);
    ASSERT_EQ(page.count, 2);
    EXPECT_EQ(page.pageCount, 1);
    EXPECT_EQ(page.entries[0].userId, other.userId);
    EXPECT_EQ(page.entries[0].name.str(), "Ben");
    EXPECT_EQ(page.entries[0].accountId.str(), "zub-ben");
    EXPECT_GT(page.entries[0].battlePower, page.entries[1].battlePower);
    EXPECT_EQ(page.entries[1].userId, player.userId);
    EXPECT_EQ(page.ownRank, 2);
    // The wire: the name of the first entry at 64, the own rank at 900, the platforms from 984.
    const auto* bytes = reinterpret_cast<const uint8_t*>(&page);
    EXPECT_EQ(static_cast<int>(bytes[16 + 48]), 'B');
    EXPECT_EQ(static_cast<int>(bytes[900]), 2);
    EXPECT_EQ(static_cast<int>(bytes[984]), 1);
    EXPECT_EQ(rank(token, 7).page, 0) << "a page past the last is the last";
}

TEST_F(ServerMessengerFriends, AFriendIsGivenFightsOnceADayAndTheMessengerTellsOnlyAFriend) {
    player.send(MSG_REQUEST_BLAGRACINGNUM{.friendId = other.userId, .count = 1});
    EXPECT_EQ(offeredTo(other), 1);
    player.send(MSG_REQUEST_BLAGRACINGNUM{.friendId = other.userId, .count = 1});
    EXPECT_EQ(offeredTo(other), 0) << "once a day";
    other.send(MSG_REQUEST_BLAGRACINGNUM{.userId = player.userId, .friendId = player.userId, .count = 1});
    other.settle();
    EXPECT_EQ(offeredTo(player), 0) << "in another's name";

    player.send(MSG_REQUEST_NOTIFYFRIENDRACINGTIME{.friendId = other.userId, .title = "Emberhold", .text = "Fights!",
                                                   .kind = 2});
    player.settle();
    ASSERT_EQ(noticesTo("zub-ben").size(), 1u);
    EXPECT_EQ(noticesTo("zub-ben")[0].text, "Fights!");

    // A notice to oneself, or to a player whom no messenger knows, goes nowhere.
    player.send(MSG_REQUEST_NOTIFYFRIENDRACINGTIME{.friendId = player.userId, .text = "myself", .kind = 2});
    player.send(MSG_REQUEST_NOTIFYFRIENDRACINGTIME{.friendId = 9'000'000'001, .text = "a rival", .kind = 2});
    player.settle();
    EXPECT_TRUE(noticesTo("zub-ana").empty());
    EXPECT_EQ(noticesTo("zub-ben").size(), 1u);
}

}  // namespace
}  // namespace server
