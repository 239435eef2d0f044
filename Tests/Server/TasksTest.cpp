/*
 * Drives main tasks and achievements through a real client link to a server in the same process,
 * while the deeds themselves are done directly on the account. Most tests follow one pattern:
 * claim a goal that is not done, do what it asks, claim again, then compare the answer and the
 * balances. A claim doubles as a question, because even a refused one is answered with the goal as
 * it stands. The stored-city test manages its own server and client instead of the fixture's, as
 * it has to stop the server and alter its database between two logins.
 */
#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <ranges>
#include <set>

#include "Net/Messages/Task.h"
#include "Server/Database.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Dungeons.h"
#include "Server/Features/Tasks.h"
#include "Server/Features/Wallet.h"
#include "Server/World.h"
#include "Support/AccountTest.h"
#include "Support/WireClient.h"

namespace server {
namespace {

constexpr int kFirstMainTask = 101, kSecondMainTask = 102;
constexpr int kGroundskeeper = 6;  // clears 3, 15 and 50 obstacles for 20, 60 and 200 gems
constexpr int kKeep = 1, kLastKeepLevel = 8;

class ServerTasks : public AccountTest {
protected:
    // Claims and answers the goal as the server then tells it.
    AchievementTask claim(int id) {
        // A claimed main task is answered with the one that follows, so for main tasks an answer
        // with any main task's id is taken: claim(101) may return 102. An achievement keeps its id
        // through all its levels, and there the id must match.
        for (const auto& answer :
             answersOf<MSG_RESP_UPDATEACHIEVEMENT>(MSG_REQUEST_GAINACHIEVEAWARD{.achievementId = id}))
            if (answer.task.id == id || (id >= kFirstMainTaskId && answer.task.id >= kFirstMainTaskId))
                return answer.task;
        ADD_FAILURE() << "no word of the goal";
        return {};
    }
    template <class Answer, class Request>
    std::vector<Answer> answersOf(const Request& request) {
        // Messages still under way from earlier steps are let in and dropped before the request
        // goes out, so that an old update cannot pass for its answer.
        player.settle();
        player.inbox.clear();
        player.send(request);
        player.settle();
        std::vector<Answer> answers;
        for (const MessageBuffer& message : player.inbox)
            if (message.id() == Answer::kId) answers.push_back(message.as<Answer>());
        return answers;
    }
    void count(Feat feat, int amount) {
        with([&](Account& account) { countDeed(account, feat, amount); });
    }
};

TEST_F(ServerTasks, TheMainTasksFollowEachOtherAsTheirRewardsAreClaimed) {
    const AchievementTask before = claim(kFirstMainTask);
    EXPECT_EQ(before.id, kFirstMainTask);
    EXPECT_EQ(before.finished, 0) << "no mine has been emptied: the claim is refused";

    count(Feat::MinesCollected, 1);
    const int money = balanceOf(Currency::Money);
    const AchievementTask next = claim(kFirstMainTask);
    EXPECT_EQ(next.id, kSecondMainTask);
    EXPECT_EQ(next.claimed, 0);
    // A lower bound is enough here: the check also holds if the reward contains no money.
    EXPECT_GE(balanceOf(Currency::Money), money);

    EXPECT_EQ(claim(kFirstMainTask).id, kSecondMainTask) << "a task claimed before is not claimed again";
}

// Does what a main task asks: raises (or builds) its building to the level, or does its deed as often.
void DoTheTask(Account& account, const Row& task) {
    // A BuildID of 0 marks a task that asks for a deed instead of a building.
    if (const int baseId = task.number("BuildID"); baseId != 0) {
        Building* highest = nullptr;
        // The walk is over const buildings, so the writable pointer comes from changeBuilding.
        // With levels 2, 5 and 3 the pointer moves to the 2, then to the 5, and stays there; of
        // equal levels the first one met is kept.
        for (const auto& [id, building] : buildingsOf(account))
            if (building.baseId == baseId && (!highest || building.level > highest->level))
                highest = city::changeBuilding(account, id);
        if (!highest) {
            // Places are tried along the row y = 10 alone, at x = 10, 12, 14 and so on, so that
            // row must have a free one.
            Building building{.baseId = static_cast<uint16_t>(baseId), .level = 1, .x = 10, .y = 10};
            while (!city::standsFree(account, building)) building.x += 2;
            highest = city::changeBuilding(account, city::addBuilding(account, building).id);
        }
        // The level is never lowered: a building at 5 stays at 5 when 3 is asked, and a task
        // without a level counts as asking for 1.
        highest->level = std::max(highest->level, std::max(1, task.number("BuildLevel")));
        return;
    }
    const auto feat = static_cast<Feat>(task.number("Feat"));
    const int times = task.number("Num");
    // Stars and battle power are not counted as deeds. Stars are a total over dungeons, so
    // dungeons are finished from the first on until it suffices, none if it already does; battle
    // power is a balance and is set outright.
    if (feat == Feat::DungeonStars) {
        for (int dungeon = 1; dungeonStarTotal(account) < times; ++dungeon)
            finishDungeonBattle(account, dungeon, 3, {});
    } else if (feat == Feat::BattlePower) {
        setBalance(account, Currency::BattlePower, times);
    } else {
        countDeed(account, feat, times);
    }
}

// From the first hour's steps on through the Keep's eighth level, each task is refused until it is done as it says,
// and then chains the next.
TEST_F(ServerTasks, TheMainTasksLeadOnToTheKeepsEighthLevelEachDoneAsItSays) {
    const std::vector<Row> chain = with([](Account& account) { return account.world().table("MainTask.xml").rows; });
    ASSERT_GT(chain.size(), 12u) << "beyond the fourth keep";
    EXPECT_EQ(chain.back().number("BuildID"), kKeep);
    EXPECT_EQ(chain.back().number("BuildLevel"), kLastKeepLevel);
    std::set<int> ids;
    for (const Row& task : chain) {
        const int id = task.number("TaskID");
        EXPECT_TRUE(ids.insert(id).second) << "task " << id << " twice";
        // This claim has to be refused. Were the task already done by the steps before it, the
        // answer would name the next task and the assertion on the id would end the test.
        const AchievementTask before = claim(id);
        ASSERT_EQ(before.id, id) << "the chain in the table's order";
        if (before.finished == 0) {
            with([&](Account& account) { DoTheTask(account, task); });
        }
        const AchievementTask after = claim(id);
        // The last row is recognised by its address, which works because task is a reference into
        // chain and not a copy.
        if (&task == &chain.back()) {
            EXPECT_EQ(after.claimed, 1) << "the last task, claimed";
        } else {
            EXPECT_NE(after.id, id) << "task " << id << " done as it says";
        }
    }
}

// A city saved when the chain ended at the fourth keep, its reward claimed, goes on to the task that now follows, which
// is not claimed and can be claimed once done; the fourth keep's is not paid again.
TEST(ServerTasksStored, ACitySavedWhenTheChainEndedAtTheFourthKeepGoesOnToTheNextTask) {
    const Options options = LocalServerOptions();
    // Both are optionals so that they can be ended and started again within the test. The client
    // is built on the server, so it goes first and comes back last.
    std::optional<Server> server{options};
    std::optional<WireClient> player{*server};
    player->logInAsGuest();
    player->settle();
    // The user id is read at each call, so the same helper serves the second server and login too.
    // A failed assertion in here leaves the lambda, not the test.
    const auto with = [&](const std::function<void(Account&)>& deed) {
        ASSERT_TRUE(server->withWorld([&](World& world) { deed(*world.find(player->userId)); }));
    };
    std::vector<Row> chain;
    with([&](Account& account) {
        chain = account.world().table("MainTask.xml").rows;
        countDeed(account, Feat::MinesCollected, 1);  // so that the goals are saved
    });
    const auto keep4 = std::ranges::find_if(
        chain, [](const Row& task) { return task.number("BuildID") == kKeep && task.number("BuildLevel") == 4; });
    ASSERT_NE(keep4, chain.end());
    ASSERT_NE(keep4 + 1, chain.end()) << "the chain goes on past the fourth keep";
    const int keep4Id = keep4->number("TaskID"), nextId = (keep4 + 1)->number("TaskID");

    // Copied now, since the client that holds it is about to be destroyed.
    const int64_t owner = player->userId;
    player.reset();
    server.reset();
    {
        Database database(options.data / "accounts.db");
        std::vector<Database::Record> records = database.readAll();
        // One record is left, this owner's goals, and it alone is written back. The login further
        // down expects the same user and so relies on the account's other records staying as they
        // are.
        std::erase_if(records,
                      [&](const Database::Record& record) { return record.key != "goals" || record.owner != owner; });
        ASSERT_EQ(records.size(), 1u);
        // Together these two values say that the chain stands at the fourth keep's task with its
        // reward already taken, which was its end when nothing followed.
        records[0].value["mainTask"] = keep4Id;
        records[0].value["lastMainTaskClaimed"] = true;
        database.write(records);
    }
    server.emplace(options);
    player.emplace(*server);
    player->logInAsGuest();
    player->settle();
    ASSERT_EQ(player->userId, owner);

    // If the login tells no main task, the id stays 0 and the comparison with nextId fails.
    AchievementTask told{};
    for (const MessageBuffer& message : player->inbox)
        if (message.id() == MSG_RESP_ACHIEVEMENTINFO::kId) {
            const auto info = message.as<MSG_RESP_ACHIEVEMENTINFO>();
            for (const AchievementTask& goal : Received(info, info.tasks, info.count))
                if (goal.id >= kFirstMainTaskId) told = goal;
        }
    EXPECT_EQ(told.id, nextId) << "the login tells the task after the fourth keep";
    EXPECT_EQ(told.claimed, 0);

    // Unlike the fixture's claim, this one keeps the last main task told after the request, and
    // returns an id of 0 if there was none.
    const auto claim = [&](int id) {
        player->settle();
        player->inbox.clear();
        player->send(MSG_REQUEST_GAINACHIEVEAWARD{.achievementId = id});
        player->settle();
        AchievementTask answer{};
        for (const MessageBuffer& message : player->inbox)
            if (message.id() == MSG_RESP_UPDATEACHIEVEMENT::kId)
                if (const auto update = message.as<MSG_RESP_UPDATEACHIEVEMENT>(); update.task.id >= kFirstMainTaskId)
                    answer = update.task;
        return answer;
    };
    int gems = 0;
    with([&](Account& account) { gems = balance(account, Currency::Credit); });
    EXPECT_EQ(claim(keep4Id).id, nextId) << "the fourth keep's claim is not taken again";
    with([&](Account& account) { EXPECT_EQ(balance(account, Currency::Credit), gems) << "nor paid again"; });
    EXPECT_EQ(claim(nextId).finished, 0) << "the next task waits to be done";
    with([&](Account& account) { DoTheTask(account, *(keep4 + 1)); });
    const AchievementTask after = claim(nextId);
    EXPECT_NE(after.id, nextId) << "done, its claim moves the chain on";
    EXPECT_EQ(after.claimed, 0);
}

TEST_F(ServerTasks, AnAchievementPaysEachLevelOnce) {
    // Starting from nothing, the balance is simply the sum of the rewards paid so far.
    setBalanceOf(Currency::Credit, 0);
    EXPECT_EQ(claim(kGroundskeeper).finished, 0);
    EXPECT_EQ(balanceOf(Currency::Credit), 0);

    count(Feat::ObstaclesCleared, 3);
    const AchievementTask claimed = claim(kGroundskeeper);
    EXPECT_EQ(claimed.stage, 1);
    EXPECT_EQ(claimed.finished, 0) << "15 obstacles for the second level";
    EXPECT_EQ(claimed.progress, 3u);
    EXPECT_EQ(balanceOf(Currency::Credit), 20);
    claim(kGroundskeeper);
    EXPECT_EQ(balanceOf(Currency::Credit), 20);

    // This takes the count past both 15 and 50, yet a claim pays a single level: 20 + 60 = 80
    // after the first claim, 80 + 200 = 280 after the second.
    count(Feat::ObstaclesCleared, 100);
    claim(kGroundskeeper);
    const AchievementTask last = claim(kGroundskeeper);
    // The stage counts from 0 and has no value past the last level, so it stays at 2 once all is
    // claimed; the claimed flag is what tells the difference.
    EXPECT_EQ(last.stage, 2);
    EXPECT_EQ(last.finished, 1);
    EXPECT_EQ(last.claimed, 1) << "all three levels are claimed";
    EXPECT_EQ(balanceOf(Currency::Credit), 280);
    claim(kGroundskeeper);
    EXPECT_EQ(balanceOf(Currency::Credit), 280);
}

}  // namespace
}  // namespace server
