/*
 * Plays the boss that all players of a server fight together, with three clients on one server. A
 * fight is an attack request, a report of the boss's remaining health and a battle finish, after
 * which the server settles damage and reward. The boss's health is shared, so a fight by one
 * client is checked through the others. Time moves only when a test calls for it, which makes
 * rests and returning attacks exact to the second.
 */
#include <gmock/gmock.h>

#include "Net/Messages/Battle.h"
#include "Net/Messages/Hero.h"
#include "Net/Messages/SandTable.h"
#include "Server/Features/Bag.h"
#include "Server/Features/Friends.h"
#include "Server/Features/Wallet.h"
#include "Server/World.h"
#include "Support/WireClient.h"

namespace server {
namespace {

constexpr int kBossHp = 400'000;  // the first boss's, as the local server sets it
// 80,000, the most that one fight takes from the first boss, so five full fights bring it down.
constexpr int kFightShare = kBossHp / 5;

class ServerSandTableBoss : public testing::Test {
protected:
    // Each player gets a lineup before the boss arrives. Only ada and bo become friends, which
    // leaves cy as the stranger for the tests. The inboxes are emptied last, so that the boss news
    // a test awaits comes from its own fights.
    void SetUp() override {
        for (WireClient* player : {&ada, &bo, &cy}) {
            player->logInAsGuest(player == &ada ? "ada" : player == &bo ? "bo" : "cy");
            player->ask<MSG_RESP_SETHEROLINEUP>(
                MSG_REQUEST_SETHEROLINEUP{.team = 1, .count = 1, .entries = {{.heroId = 1, .cell = 4}}});
        }
        ASSERT_TRUE(server.withWorld([&](World& world) { befriend(*world.find(ada.userId), *world.find(bo.userId)); }));
        pass(1);  // the first boss comes with the server's first second
        for (WireClient* player : {&ada, &bo, &cy}) player->inbox.clear();
    }
    // Settles all three clients after moving the clock, since news of the boss goes to each of
    // them.
    void pass(int64_t seconds) {
        server.setTime(server.now() + seconds);
        for (WireClient* player : {&ada, &bo, &cy}) player->settle();
    }
    // A refused attack is still answered, with a bossBaseId of 0. A `friendId` of 0 asks for no
    // ally, and `paid` 1 offers gems for the attack.
    MSG_RESP_SAND_TABLE_BOSS attack(WireClient& player, int64_t friendId = 0, uint8_t paid = 0) {
        return player.ask<MSG_RESP_SAND_TABLE_BOSS>(MSG_REQUEST_STBOSSATTACK{.mode = paid, .friendId = friendId});
    }
    // The fight's end as the game sends it: the boss's health, then the battle's finish.
    MSG_RESP_SAND_TABLE_BATTLE_RESULT finish(WireClient& player, int hpLeft) {
        // The health must be reported before the finish, because the finish settles the fight with
        // what was reported.
        player.send(MSG_REQUEST_SANDTABLEBOSSHP{.hp = hpLeft});
        return player.ask<MSG_RESP_SAND_TABLE_BATTLE_RESULT>(MSG_REQUEST_FINISHBATTLE{});
    }
    int held(const WireClient& player, Currency currency) {
        int amount = 0;
        EXPECT_TRUE(server.withWorld([&](World& world) { amount = balance(*world.find(player.userId), currency); }));
        return amount;
    }

    // The server is declared before the clients that refer to it: members are destroyed in reverse
    // order, so the clients go first.
    Server server{LocalServerOptions()};
    WireClient ada{server};
    WireClient bo{server};
    WireClient cy{server};
};

TEST_F(ServerSandTableBoss, AFightTakesTheClaimedDamageWithinItsShareAndEveryoneSeesTheHealthFall) {
    const MSG_RESP_SAND_TABLE_BOSS fight = attack(ada);
    ASSERT_NE(fight.bossBaseId, 0) << "a boss stands";
    EXPECT_EQ(fight.bossHp, kBossHp);
    EXPECT_EQ(fight.ownCount, 1);
    EXPECT_EQ(fight.allyCount, 0);

    // The game claims far more than one fight can do: the damage is held to the fight's share.
    const int essence = held(ada, Currency::BlueEssence);
    // A health of -5 claims 400,005 damage. Only 80,000 of it counts, and the boss is left with
    // 320,000.
    const MSG_RESP_SAND_TABLE_BATTLE_RESULT result = finish(ada, -5);
    EXPECT_EQ(result.kind, MSG_RESP_SAND_TABLE_BATTLE_RESULT::kBossKind);
    EXPECT_EQ(result.won, 1);
    EXPECT_NE(result.itemId, 0) << "the boss's item";
    ASSERT_EQ(result.rewardCount, 1);
    EXPECT_EQ(result.rewards[0].kind, SandTableReward::kBlueEssence);
    EXPECT_EQ(held(ada, Currency::BlueEssence), essence + result.rewards[0].amount);
    for (WireClient* player : {&ada, &bo, &cy}) {
        player->settle();
        EXPECT_EQ(player->await<MSG_RESP_UPDATESANDTABLEBOSSINFO>().hp, static_cast<uint32_t>(kBossHp - kFightShare));
    }

    // A second report of the same fight, or one with no fight, changes nothing; a fight that did no harm wins nothing.
    ada.send(MSG_REQUEST_SANDTABLEBOSSHP{.hp = 0});
    attack(cy);
    // Cy reports 400,000 left while the boss has 320,000, which is no damage. Bo then meets it at
    // 320,000, so neither this report nor ada's stray one moved the health.
    const MSG_RESP_SAND_TABLE_BATTLE_RESULT harmless = finish(cy, kBossHp);
    EXPECT_EQ(harmless.won, 0);
    EXPECT_EQ(harmless.rewardCount, 0);
    cy.settle();
    const MSG_RESP_SAND_TABLE_BOSS next = attack(bo);
    EXPECT_EQ(next.bossHp, kBossHp - kFightShare);
}

TEST_F(ServerSandTableBoss, OnlyAFriendLendsALineupAndRestsAfterIt) {
    EXPECT_EQ(attack(ada, cy.userId).bossBaseId, 0) << "not a friend";
    const MSG_RESP_SANDTABLEBOSSATTACKFRIENDINFO before =
        ada.ask<MSG_RESP_SANDTABLEBOSSATTACKFRIENDINFO>(MSG_REQUEST_BOSSINVITEFRIEND{});
    ASSERT_EQ(before.count, 1);
    EXPECT_EQ(before.friends[0].userId, bo.userId);
    EXPECT_EQ(before.friends[0].cooldown, 0u);
    // The entry after the last friend carries -1 as its user id.
    EXPECT_EQ(before.friends[1].userId, -1);

    const MSG_RESP_SAND_TABLE_BOSS fight = attack(ada, bo.userId);
    EXPECT_EQ(fight.allyId, bo.userId);
    EXPECT_EQ(fight.allyCount, 1);
    // Both players lined up hero 1, so the ally's hero needs another id within the fight.
    EXPECT_NE(fight.allies[0].heroId, fight.own[0].heroId) << "the ally's heroes are told apart";
    finish(ada, fight.bossHp - 100);

    EXPECT_EQ(attack(ada, bo.userId).bossBaseId, 0) << "the friend rests";
    const MSG_RESP_SANDTABLEBOSSATTACKFRIENDINFO after =
        ada.ask<MSG_RESP_SANDTABLEBOSSATTACKFRIENDINFO>(MSG_REQUEST_BOSSINVITEFRIEND{});
    EXPECT_EQ(after.friends[0].cooldown, 1800u);
    pass(1800);
    EXPECT_EQ(attack(ada, bo.userId).allyId, bo.userId) << "rested";
}

TEST_F(ServerSandTableBoss, FiveFreeAttacksThenGemsAndOneComesBackEveryTwentyMinutes) {
    // Counts the free attacks left after each fight. Every finish reports full health, so the boss
    // takes no harm and stands for the whole test.
    for (int free = 4; free >= 0; --free) {
        ASSERT_NE(attack(ada).bossBaseId, 0);
        EXPECT_EQ(ada.await<MSG_RESP_ADDATTACKBOSSNUM>().freeAttacks, free);
        finish(ada, kBossHp);
    }
    EXPECT_EQ(attack(ada).bossBaseId, 0) << "none left";
    const int gems = held(ada, Currency::Credit);
    ASSERT_NE(attack(ada, 0, 1).bossBaseId, 0) << "paid";
    EXPECT_EQ(held(ada, Currency::Credit), gems - 5);
    finish(ada, kBossHp);
    pass(1200);
    // Drops the counts sent earlier, so the 0 read below belongs to the attack that came back and
    // was used at once.
    ada.inbox.clear();
    EXPECT_NE(attack(ada).bossBaseId, 0);
    EXPECT_EQ(ada.await<MSG_RESP_ADDATTACKBOSSNUM>().freeAttacks, 0);
}

TEST_F(ServerSandTableBoss, AFallenBossGoesForEveryoneAndTheNextComesAfterTheRest) {
    // Five fights of 80,000 use up the 400,000. Ada fights three times and bo twice, both within
    // their five free attacks.
    for (int fight = 0; fight < 5; ++fight) {
        ASSERT_NE(attack(fight % 2 ? bo : ada).bossBaseId, 0);
        finish(fight % 2 ? bo : ada, 0);
    }
    bo.settle();
    MSG_RESP_UPDATESANDTABLEBOSSINFO last{};
    // Bo's inbox holds a health update for the earlier fights too, so they are read through until
    // the one with boss id 0, which tells of the fall.
    while (true) {
        const MSG_RESP_UPDATESANDTABLEBOSSINFO info = bo.await<MSG_RESP_UPDATESANDTABLEBOSSINFO>();
        last = info;
        if (info.bossId == 0) break;
    }
    EXPECT_EQ(last.bossId, 0u) << "fallen";
    EXPECT_EQ(attack(cy).bossBaseId, 0) << "no boss between bosses";
    pass(5 * 60);
    const MSG_RESP_SAND_TABLE_BOSS next = attack(cy);
    EXPECT_NE(next.bossBaseId, 0);
    EXPECT_EQ(next.bossHp, 2 * kBossHp) << "the second boss, stronger";
}

}  // namespace
}  // namespace server
