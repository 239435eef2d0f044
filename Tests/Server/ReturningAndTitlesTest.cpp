// The returning player's gift, the titles of nobility and the reward centre's tasks of the week, on the server.
#include <gmock/gmock.h>

#include "Net/Messages/Activity.h"
#include "Net/Messages/Friend.h"
#include "Net/Messages/Task.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

// A guest of its own leaves and returns here while the fixture's player stays the bystander.
// returnAfter plays the whole absence and leaves in the fields what the returning session was
// told, what it held before claiming and how its two claims were answered, so a test only
// compares.
class ServerReturning : public AccountTest {
protected:
    // The player of another device leaves, stays away for `days` and comes back.
    MSG_DBSERVER_ROLEINFO returnAfter(double days) {
        {
            // The block ends this client before the clock moves, so the days that follow pass
            // without its session. Logging in again as "away" is what makes the later client the
            // same player.
            WireClient leaving{server};
            leaving.logInAsGuest("away");
            leaving.settle();
        }
        pass(10 * 60);  // the session is over
        // The ten minutes above count towards the absence too. 2.9 days become about 2.907, still
        // short of three, so that case stays on the near side of the limit.
        server.setTime(server.now() + static_cast<Time>(days * kSecondsPerDay));
        WireClient back{server};
        const MSG_DBSERVER_ROLEINFO again = back.logInAsGuest("away");
        back.settle();
        regression = back.await<MSG_RESP_REGRESSIONINFO>();
        // Both holdings are read after the login has settled and before the first claim. Read
        // later, they would already hold the gift and the test's sums would come out short.
        gems = ofAway([](Account& account) { return balance(account, Currency::Credit); });
        pouches = ofAway([](Account& account) { return itemCount(account, 10); });
        claimed = back.ask<MSG_RESP_GET_REGRESSION_REWARD>(MSG_REQUEST_GETREGRESSIONREWARD{});
        // The same claim again in the same session, to show that a gift is given once.
        second = back.ask<MSG_RESP_GET_REGRESSION_REWARD>(MSG_REQUEST_GETREGRESSIONREWARD{});
        awayId = back.userId;
        return again;
    }
    // Applies `look` to the accounts other than the fixture's player and keeps the last result, so
    // it relies on there being a single other account. With none it gives 0.
    int ofAway(const std::function<int(Account&)>& look) {
        int value = 0;
        EXPECT_TRUE(server.withWorld([&](World& world) {
            for (Account& account : world.accounts())
                if (account.id() != player.userId) value = look(*world.find(account.id()));
        }));
        return value;
    }
    MSG_RESP_REGRESSIONINFO regression{};
    MSG_RESP_GET_REGRESSION_REWARD claimed{}, second{};
    int gems = 0, pouches = 0;
    int64_t awayId = 0;
};

TEST_F(ServerReturning, AnAbsenceOfThreeDaysOrMoreEarnsOneGiftThatGrowsWithTheDaysUpToFiveTimes) {
    EXPECT_EQ(role.daysAway, 0);
    // days away, multiplier (0: no gift)
    const std::vector<std::pair<double, int>> cases{{2.9, 0}, {3, 1}, {5.5, 3}, {30, 5}};
    // One account goes through the cases in turn. That works because returnAfter logs it in and
    // out before each absence and reads its holdings afresh.
    for (const auto& [days, multiplier] : cases) {
        SCOPED_TRACE(days);
        const MSG_DBSERVER_ROLEINFO again = returnAfter(days);
        // Part days are dropped: 5.5 days are told as 5. The multipliers fit the whole days less
        // two, held at five: 3 gives 1, 5 gives 3, and 30 gives 5 rather than 28. An absence too
        // short for a gift is told as 0 days.
        EXPECT_EQ(again.daysAway, multiplier ? static_cast<int>(days) : 0);
        EXPECT_EQ(regression.firstRewardDay, 3);
        EXPECT_EQ(regression.rewardDays, 5);
        EXPECT_EQ(claimed.result,
                  multiplier ? MSG_RESP_GET_REGRESSION_REWARD::kGiven : MSG_RESP_GET_REGRESSION_REWARD::kRefused);
        EXPECT_EQ(second.result, MSG_RESP_GET_REGRESSION_REWARD::kRefused) << "once";
        // Worked for 5.5 days: the multiplier 3 brings 6 of item 10 and 60 gems. With multiplier 0
        // both sums check that a refused claim paid nothing.
        EXPECT_EQ(ofAway([](Account& account) { return itemCount(account, 10); }), pouches + 2 * multiplier);
        EXPECT_EQ(ofAway([](Account& account) { return balance(account, Currency::Credit); }), gems + 20 * multiplier)
            << "the gems of the gift go to the wallet";
        if (multiplier) {
            EXPECT_EQ(static_cast<int>(claimed.itemIds[0]), 10);
            EXPECT_EQ(static_cast<int>(claimed.counts[0]), 2 * multiplier);
        }
    }
}

TEST_F(ServerReturning, ALongSessionIsNoAbsence) {
    // Four days would be long enough for a gift, but they pass within a session, so the login
    // below must not count them.
    pass(4 * kSecondsPerDay);
    WireClient back{server};
    EXPECT_EQ(back.logInAsGuest().daysAway, 0);
}

class ServerNobility : public AccountTest {
protected:
    // The answer is 1 both when the award has just been taken and when there was nothing left to
    // take, so it can't tell whether anything was paid. The tests read the balances for that.
    uint8_t claim() { return ask<MSG_RESP_GAINNOBILITYAWARD>(MSG_REQUEST_GAINNOBILITYAWARD{}).taken; }
    void setPower(int power) {
        with([&](Account& account) { setBalance(account, Currency::BattlePower, power); });
        player.settle();
    }
};

TEST_F(ServerNobility, EachTitlesAwardIsTakenOnceAndANewTitleBringsANewOne) {
    setPower(100);
    EXPECT_EQ(claim(), 1) << "the first title has no award";
    const int gems = balanceOf(Currency::Credit);
    // Without this, the await below could be met by an older award message instead of the one that
    // the new title sets off.
    player.inbox.clear();
    setPower(600);  // Squire: 20 gems, 100 honour, 10 shards
    EXPECT_EQ(player.await<MSG_RESP_GAINNOBILITYAWARD>().taken, 0) << "told as the title is reached";
    const int honour = balanceOf(Currency::Honor), clips = balanceOf(Currency::HeroClip);
    EXPECT_EQ(claim(), 1);
    EXPECT_EQ(balanceOf(Currency::Credit), gems + 20);
    EXPECT_EQ(balanceOf(Currency::Honor), honour + 100);
    EXPECT_EQ(balanceOf(Currency::HeroClip), clips + 10);
    EXPECT_EQ(claim(), 1);
    EXPECT_EQ(balanceOf(Currency::Credit), gems + 20) << "once";

    player.inbox.clear();
    setPower(1600);
    EXPECT_EQ(player.await<MSG_RESP_GAINNOBILITYAWARD>().taken, 0) << "the knight's award waits";
    // 700 lies in the same title as the 600 above. The mark of a taken award belongs to its title
    // and outlives a promotion, so going back does not offer the squire's award again.
    setPower(700);
    EXPECT_EQ(player.await<MSG_RESP_GAINNOBILITYAWARD>().taken, 1) << "back to squire, whose award was taken";
}

TEST_F(ServerNobility, TheNobilityBoardGivesEachPlayerTheTitleOfTheirPower) {
    ask<MSG_RESP_CREATEROLE>(MSG_REQUEST_CREATEROLE{.name = "Ada"});
    setPower(3200);  // Baron, the fourth title
    const auto board =
        ask<MSG_RESP_RANKINFO>(MSG_REQUEST_PLAYERRANK{.kind = static_cast<int32_t>(RankKind::Nobility), .page = -1});
    ASSERT_GT(board.ownRank, 0);
    ASSERT_GT(board.count, 0);
    for (int at = 0; at < board.count; ++at)
        if (board.entries[at].userId == player.userId) {
            // Titles are counted from 0 on the board, so the fourth is 3.
            EXPECT_EQ(board.entries[at].points, 3);
        }
}

class ServerWeeklyTasks : public AccountTest {};

TEST_F(ServerWeeklyTasks, AReportedTaskIsPaidOnceAndTheListRenewsOnMonday) {
    // The login's pushes: the tasks' words, then their progress.
    WireClient other{server};
    // A second guest has an inbox of its own, where the login's pushes can be read in the order
    // they came.
    other.logInAsGuest("other");
    other.settle();
    const auto words = other.await<MSG_RESP_ACTIVETASKCOMMENT>();
    EXPECT_EQ(words.count, 5);
    EXPECT_EQ(words.comments[0].comment.str(), "#155010");
    // The words are split over two messages, five and then one, which together match the six tasks
    // of the progress message.
    EXPECT_EQ(other.await<MSG_RESP_ACTIVETASKCOMMENT>().count, 1);
    EXPECT_EQ(other.await<MSG_RESP_ACTIVETASKINFO>().count, 6);

    const auto claimOf = [&](int task) {
        return ask<MSG_RESP_UPDATEACTIVETASK>(MSG_REQUEST_GAINACTIVETASKAWARD{.taskId = task}).task;
    };
    const int gems = balanceOf(Currency::Credit);
    EXPECT_EQ(claimOf(176).claimed, 0) << "not done yet";
    player.send(MSG_REQUEST_COMPLETEACTIVETASK{.taskId = 176});
    const AchievementTask done = player.await<MSG_RESP_UPDATEACTIVETASK>().task;
    EXPECT_EQ(done.finished, 1);
    EXPECT_EQ(claimOf(176).claimed, 1);
    EXPECT_EQ(claimOf(176).claimed, 1);
    EXPECT_EQ(balanceOf(Currency::Credit), gems + 20) << "once";
    EXPECT_EQ(answersTo(MSG_REQUEST_COMPLETEACTIVETASK{.taskId = 40}), std::vector<uint16_t>{}) << "a notice is no task";

    // Seven days cross a Monday whatever weekday the server's clock started on.
    pass(7 * kSecondsPerDay);
    EXPECT_EQ(claimOf(176).finished, 0) << "a new week";
}

}  // namespace
}  // namespace server
