#include <gmock/gmock.h>

#include <ranges>
#include <set>

#include "Net/Messages/Task.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Dungeons.h"
#include "Server/Features/Tasks.h"
#include "Server/Features/Wallet.h"
#include "Server/World.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

constexpr int kFirstMainTask = 101, kSecondMainTask = 102;
constexpr int kGroundskeeper = 6;  // clears 3, 15 and 50 obstacles for 20, 60 and 200 gems
constexpr int kKeep = 1, kLastKeepLevel = 8;

class ServerTasks : public AccountTest {
protected:
    // Claims and answers the goal as the server then tells it.
    AchievementTask claim(int id) {
        for (const auto& answer :
             answersOf<MSG_RESP_UPDATEACHIEVEMENT>(MSG_REQUEST_GAINACHIEVEAWARD{.achievementId = id}))
            if (answer.task.id == id || (id >= kFirstMainTaskId && answer.task.id >= kFirstMainTaskId))
                return answer.task;
        ADD_FAILURE() << "no word of the goal";
        return {};
    }
    template <class Answer, class Request>
    std::vector<Answer> answersOf(const Request& request) {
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
    EXPECT_GE(balanceOf(Currency::Money), money);

    EXPECT_EQ(claim(kFirstMainTask).id, kSecondMainTask) << "a task claimed before is not claimed again";
}

// Does what a main task asks: raises (or builds) its building to the level, or does its deed as often.
void DoTheTask(Account& account, const Row& task) {
    if (const int baseId = task.number("BuildID"); baseId != 0) {
        Building* highest = nullptr;
        for (const auto& [id, building] : buildingsOf(account))
            if (building.baseId == baseId && (!highest || building.level > highest->level))
                highest = city::changeBuilding(account, id);
        if (!highest) {
            Building building{.baseId = static_cast<uint16_t>(baseId), .level = 1, .x = 10, .y = 10};
            while (!city::standsFree(account, building)) building.x += 2;
            highest = city::changeBuilding(account, city::addBuilding(account, building).id);
        }
        highest->level = std::max(highest->level, std::max(1, task.number("BuildLevel")));
        return;
    }
    const auto feat = static_cast<Feat>(task.number("Feat"));
    const int times = task.number("Num");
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
        const AchievementTask before = claim(id);
        ASSERT_EQ(before.id, id) << "the chain in the table's order";
        if (before.finished == 0) {
            with([&](Account& account) { DoTheTask(account, task); });
        }
        const AchievementTask after = claim(id);
        if (&task == &chain.back()) {
            EXPECT_EQ(after.claimed, 1) << "the last task, claimed";
        } else {
            EXPECT_NE(after.id, id) << "task " << id << " done as it says";
        }
    }
}

TEST_F(ServerTasks, AnAchievementPaysEachLevelOnce) {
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

    count(Feat::ObstaclesCleared, 100);
    claim(kGroundskeeper);
    const AchievementTask last = claim(kGroundskeeper);
    EXPECT_EQ(last.stage, 2);
    EXPECT_EQ(last.finished, 1);
    EXPECT_EQ(last.claimed, 1) << "all three levels are claimed";
    EXPECT_EQ(balanceOf(Currency::Credit), 280);
    claim(kGroundskeeper);
    EXPECT_EQ(balanceOf(Currency::Credit), 280);
}

}  // namespace
}  // namespace server
