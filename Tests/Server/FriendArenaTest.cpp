// The friend arena on the server: only a friend's placed defence may be fought, in one's own name, and its end is
// told once for the duel that was given.
#include <gmock/gmock.h>

#include "Net/Messages/Friend.h"
#include "Net/Messages/Racing.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Role.h"
#include "Server/World.h"
#include "Support/WireClient.h"

namespace server {
namespace {

constexpr int kDefenderKind = 211;

// Plays two logged-in guests against one server: Ana challenges and Ben defends. The helpers put
// the friendship and the defence in place separately, so that a test can leave one out and see
// which refusal follows.
class ServerFriendArena : public testing::Test {
protected:
    void SetUp() override {
        for (auto [player, name] : {std::pair{&ana, "Ana"}, {&ben, "Ben"}}) {
            player->logInAsGuest(name);
            // The name is set on the account itself, since the challenge answer is later checked
            // for the defender's name.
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
    // Ana asks and Ben accepts with choice 0. The request has to reach the server before the
    // acceptance, which is why the order matters, and both inboxes are empty afterwards.
    void befriend() {
        ana.ask<MSG_RESP_ADDFRIENDEX>(MSG_REQUEST_ADDFRIEND{.mode = 0, .friendId = ben.userId});
        settle();
        ben.ask<MSG_RESP_DEALADDFRIENDEXAUTH>(MSG_REQUEST_DEALADDFRIENDEXAUTH{.choice = 0, .applicantId = ana.userId});
        settle();
    }
    void placeBensDefence() {
        int heroId = 0;
        EXPECT_TRUE(server.withWorld([&](World& world) { heroId = addHero(*world.find(ben.userId), kDefenderKind).id; }));
        MSG_REQUEST_UPDATERACINGHERO3 defence{.count = 1};
        // In this request the baseId field carries the id of Ben's own hero, not its kind. The
        // challenge answer uses the field of the same name for the kind, 211.
        defence.heroes[0] = {.baseId = static_cast<uint16_t>(heroId), .level = 1, .cell = 1, .skillLevel = 1};
        ben.send(defence);
        settle();
    }
    // A sender of 0 names nobody and is not refused for it: the test without a defence gets as far
    // as kNoDefence with it.
    MSG_RESP_FRIENDRACINGINFO3 challenge(int64_t friendId, int64_t sender = 0) {
        return ana.ask<MSG_RESP_FRIENDRACINGINFO3>(MSG_REQUEST_FRIENDRACINGINFO{.userId = sender, .friendId = friendId});
    }

    // Declared before the clients, so it is built before them and destroyed after them.
    Server server{LocalServerOptions()};
    WireClient ana{server};
    WireClient ben{server};
};

TEST_F(ServerFriendArena, OnlyAFriendsPlacedDefenceIsFought) {
    // The defence stands before the friendship, so the first refusal can only be due to the
    // missing friendship.
    placeBensDefence();
    EXPECT_EQ(challenge(ben.userId).result, MSG_RESP_FRIENDRACINGINFO3::kFriendBusy) << "not a friend yet";
    befriend();
    EXPECT_EQ(challenge(ben.userId, ben.userId).result, MSG_RESP_FRIENDRACINGINFO3::kFriendBusy)
        << "a challenge in another player's name";
    const MSG_RESP_FRIENDRACINGINFO3 granted = challenge(ben.userId, ana.userId);
    ASSERT_EQ(granted.result, MSG_RESP_FRIENDRACINGINFO3::kFight);
    EXPECT_EQ(granted.enemy.userId, ben.userId);
    EXPECT_EQ(granted.enemy.name.str(), "Ben");
    ASSERT_EQ(granted.enemy.heroCount, 1);
    EXPECT_EQ(granted.enemy.heroes[0].baseId, kDefenderKind);
    EXPECT_EQ(granted.enemy.heroes[0].cell, 1);
    EXPECT_GE(granted.enemy.heroes[0].level, 1);
}

TEST_F(ServerFriendArena, AFriendWithoutADefenceCannotBeFought) {
    befriend();
    // Being friends already, Ana gets an answer of its own for the missing defence instead of
    // kFriendBusy.
    EXPECT_EQ(challenge(ben.userId).result, MSG_RESP_FRIENDRACINGINFO3::kNoDefence);
}

}  // namespace
}  // namespace server
