// Achievements, the main task and the active tasks as their answers arrive, and what they announce.
#include "App/CmdMgr.h"
#include "Model/ModelFixture.h"
#include "Net/Messages/Task.h"

namespace {

using testing::ElementsAre;
using Tasks = ModelTest;

}  // namespace

TEST_F(Tasks, TheListKeepsAchievementsApartFromTheMainTaskAndReadsNoMoreThanArrived) {
    // A count of 200, of which two records came: achievement 9 done and unclaimed, and main task 100.
    Feed("2000 6d07 c8000000 @16 05000000 09010100 00000000 64000100");
    const AchievementTask* gold = player.GetAchievementTask(9);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->progress, 5u);
    EXPECT_EQ(player.GetAchievementTask(100), nullptr);
    EXPECT_EQ(player.GetMainTask().id, 100);
    EXPECT_EQ(player.GetAchievementsGainNum(), 1);
}

TEST_F(Tasks, AnAchievementIsAnnouncedWhenItIsNewlyDone) {
    std::vector<std::string> announced;
    NC::AddListener<std::string>(NC::Cmd::AchievementFinished, [&](std::string text) { announced.push_back(text); });

    Feed("0c00 7007 03000000 0a000000");  // progress only
    Feed("0c00 7007 0a000000 0a000100");  // done
    Feed("0c00 7007 0a000000 0a000100");  // the same again
    Feed("0c00 7007 0a000000 0a000101");  // claimed
    Feed("0c00 7007 0b000000 0a010100");  // the next stage done
    EXPECT_THAT(announced, ElementsAre("fb_content_id:10&fb_level:0", "fb_content_id:10&fb_level:1"));

    Feed("0c00 7007 01000000 65000100");  // the main task moves on; no achievement
    EXPECT_EQ(player.GetMainTask().id, 101);
    EXPECT_EQ(player.GetAchievementTask(101), nullptr);
    EXPECT_EQ(announced.size(), 2u);
    NC::CmdMgr::GetInstance()->RemoveListeners(NC::Cmd::AchievementFinished);
}

TEST_F(Tasks, ActiveTasksCountOnTheRewardBadgeOnceDescribedAndTheDoublingTaskDoublesProduction) {
    EXPECT_EQ(player.GetProductionMultiplier(), 1);
    // Task 3 done and unclaimed, task 4 under way.
    Feed("2000 7307 02000000 @16 01000000 03000100 00000000 04000000");
    ASSERT_NE(player.GetActiveTask(3), nullptr);
    EXPECT_EQ(player.GetActiveTask(4)->progress, 0u);
    const int before = player.GetRewardUncClaimedNum();

    // The description of task 3: its key at 178, its kind 21 at 179. A count of 9 for the one that came.
    Feed("d000 7607 09000000 @186 0315 @208");
    ASSERT_NE(player.GetActiveTaskCommentInfo(3), nullptr);
    EXPECT_EQ(player.GetActiveTaskByMarkId(21), player.GetActiveTask(3));
    EXPECT_EQ(player.GetActiveTaskByMarkId(10), nullptr);
    EXPECT_EQ(player.GetProductionMultiplier(), 2);
    EXPECT_EQ(player.GetRewardUncClaimedNum(), before + 1);

    Feed("0c00 7507 01000000 03000101");  // claimed
    EXPECT_EQ(player.GetRewardUncClaimedNum(), before);

    Feed("1000 7307 00000000 @16");  // a new list replaces the old one
    EXPECT_EQ(player.GetActiveTask(3), nullptr);
}
