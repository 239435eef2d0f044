#include <gmock/gmock.h>

#include "Net/Messages/Task.h"
#include "Server/Features/Tasks.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

constexpr int kFirstMainTask = 101, kSecondMainTask = 102;
constexpr int kGroundskeeper = 6;  // clears 3, 15 and 50 obstacles for 20, 60 and 200 gems

class ServerTasks : public AccountTest {
protected:
    // Claims and answers the goal as the server then tells it.
    AchievementTask claim(int id) {
        for (const auto& answer : answersOf<MSG_RESP_UPDATEACHIEVEMENT>(MSG_REQUEST_GAINACHIEVEAWARD{.achievementId = id}))
            if (answer.task.id == id || (id >= kFirstMainTaskId && answer.task.id >= kFirstMainTaskId)) return answer.task;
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
