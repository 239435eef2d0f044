// The rules of the activity screens: whether a reward waits, by the tiers, what is claimed and the progress; and the
// tier aimed at.
#include "Model/ModelFixture.h"
#include "UI/Shop/ActivityRules.h"
#include "UI/Shop/InternalActivityFrame.h"
#include "UI/Shop/LuckyBinggoFrame.h"

namespace {

// Fills the tier slots from the front and leaves the rest at their defaults, so {10, 20, 30} sets
// slots 0 to 2. The list must not be longer than the slots.
ActiveInfo WithTiers(std::initializer_list<uint32_t> thresholds, uint32_t kind = 3) {
    ActiveInfo info{.id = 41, .kind = kind};
    size_t index = 0;
    for (const uint32_t threshold : thresholds) info.tiers[index++].threshold = threshold;
    return info;
}

// `claimed` is the threshold of the last tier claimed, not its index or a count: 10 means that the
// tier at 10 is taken.
struct StatusCase {
    const char* what;
    std::initializer_list<uint32_t> tiers;
    unsigned claimed;
    unsigned progress;
    int status;
};

// The tier that counts is the first one above the claim, and reaching it exactly is enough. With
// 10 claimed from {10, 20, 30}, progress 20 makes the tier at 20 claimable, while 15 does not.
// Idle is expected in one row alone, where the last of ten tiers is still ahead.
const StatusCase kStatusCases[] = {
    {"nothing claimed, first tier not reached", {10, 20, 30}, 0, 9, kActivityDone},
    {"nothing claimed, first tier reached exactly", {10, 20, 30}, 0, 10, kActivityClaimable},
    {"first claimed, second reached", {10, 20, 30}, 10, 20, kActivityClaimable},
    {"first claimed, second not reached", {10, 20, 30}, 10, 15, kActivityDone},
    {"the last used tier claimed", {10, 20, 30}, 30, 99, kActivityDone},
    {"five tiers, the third claimed, the fourth not reached", {1, 2, 3, 4, 5}, 3, 3, kActivityDone},
    {"ten tiers, the ninth claimed, the tenth not reached", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 9, 9, kActivityIdle},
    {"ten tiers, the ninth claimed, the tenth reached", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 9, 10, kActivityClaimable},
    {"ten tiers, all claimed", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10, 10, kActivityDone},
    {"a claim between tiers whose tier is no longer reached", {10, 20, 30}, 15, 12, kActivityDone},
    {"no tier in use", {}, 0, 50, kActivityDone},
};

class ActivityRules : public ModelTest {};

TEST_F(ActivityRules, TheStatusFollowsTheTiersTheClaimAndTheProgress) {
    for (const StatusCase& test : kStatusCases) {
        const ActiveInfo info = WithTiers(test.tiers);
        EXPECT_EQ(getActivityStatus(&info, test.claimed, test.progress), test.status) << test.what;
    }
}

// The return value is 0 while a tier is still ahead and 1 when none is. `prev`, `next` and `tier`
// are outputs, reused from call to call, so the order of the calls matters to what an unwritten
// one would hold.
TEST_F(ActivityRules, TheCurrentTierIsTheFirstNotReachedAndAnActivityWithoutTiersIsAllReached) {
    // Activity 41 with tiers 10, 20 and 30, its progress exactly on the second.
    Feed("e803 ad0d 02 @8 29000000 @40 0a000000 @128 14000000 @216 1e000000 @932 03000000 @936 29000000 14000000 "
         "0a000000 @1000");
    ActiveRewardInfo prev{};
    ActiveRewardInfo next{};
    int tier = 0;
    // Progress 20 counts the second tier as passed, so the span runs from 20 to 30.
    EXPECT_EQ(getCurrentActiveReward(41, prev, next, tier), 0);
    EXPECT_EQ(prev.threshold, 20u);
    EXPECT_EQ(next.threshold, 30u);
    EXPECT_EQ(tier, 3);
    // This variant takes the progress as an argument. At 35 all tiers are passed and both ends
    // rest on the last, 30. `tier` is 3 here as it was above, so only the return value tells the
    // two states apart.
    EXPECT_EQ(getCurrentLampActiveReward(41, 35, prev, next, tier), 1);
    EXPECT_EQ(prev.threshold, 30u);
    EXPECT_EQ(next.threshold, 30u);
    EXPECT_EQ(tier, 3);
    EXPECT_EQ(getCurrentLampActiveReward(41, 0, prev, next, tier), 0);
    EXPECT_EQ(tier, 0);
    EXPECT_EQ(next.threshold, 10u);

    // Activity 42 has no tier in use: nothing to divide by, and nothing to take.
    Feed("e803 ad0d 02 @8 2a000000 @932 03000000 @936 2a000000 05000000 @1000");
    // `next` still holds 10 from the call before, so the zero below shows that it was written
    // anew.
    EXPECT_EQ(getCurrentActiveReward(42, prev, next, tier), 1);
    EXPECT_EQ(prev.threshold, 0u);
    EXPECT_EQ(next.threshold, 0u);
    EXPECT_EQ(InternalActivityFrame::getActiveStatus(player.GetActiveInfo(42), player.GetActiveSchedule(42)), kActivityDone);
}

TEST_F(ActivityRules, TheListPutsClaimableFirstAndFinishedLast) {
    // Starts in the reverse of the wanted order, so a comparison that left the list as it is would
    // fail.
    std::vector<T_UserActiveInfo> entries{{.status = kActivityDone}, {.status = kActivityIdle}, {.status = kActivityClaimable}};
    std::stable_sort(entries.begin(), entries.end(), CompareActiveStatus);
    EXPECT_EQ(entries[0].status, kActivityClaimable);
    EXPECT_EQ(entries[1].status, kActivityIdle);
    EXPECT_EQ(entries[2].status, kActivityDone);
}

}  // namespace

namespace {

// `stamped` lists (row, column) pairs on the 4 by 4 card, and `position` is a cell of the border
// around it. Status 0 means the line is not complete, 1 that the gift can be taken.
struct LineCase {
    const char* what;
    std::initializer_list<std::pair<int, int>> stamped;
    int position;
    int status;
};

// Positions run clockwise from the top-left corner: corners at 0, 5, 10 and 15, the top at 1 to 4,
// the right at 6 to 9, the bottom at 11 to 14 and the left at 16 to 19. Column c thus opens 1 + c
// and 14 - c, and row r opens 6 + r and 19 - r: column 1 gives 2 and 13, row 0 gives 6 and 19.
const LineCase kLines[] = {
    {"an empty card", {}, 0, 0},
    {"the main diagonal opens the top-left corner", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 0, 1},
    {"and the bottom-right", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 10, 1},
    {"but not the other corners", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 5, 0},
    {"the other diagonal opens the top-right corner", {{0, 3}, {1, 2}, {2, 1}, {3, 0}}, 5, 1},
    {"and the bottom-left", {{0, 3}, {1, 2}, {2, 1}, {3, 0}}, 15, 1},
    {"the second stamp column opens the top cell above it", {{0, 1}, {1, 1}, {2, 1}, {3, 1}}, 2, 1},
    {"and the bottom cell below it", {{0, 1}, {1, 1}, {2, 1}, {3, 1}}, 13, 1},
    {"the first stamp row opens the right cell beside it", {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, 6, 1},
    {"and the left cell beside it", {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, 19, 1},
    {"three stamps of a row are not enough", {{3, 0}, {3, 1}, {3, 2}}, 16, 0},
    {"no position beyond the twentieth", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 20, 0},
};

TEST(LuckyBingo, EachBorderPositionWaitsForItsLineAndATakenOneStaysTaken) {
    for (const LineCase& test : kLines) {
        // Fresh arrays for each row keep stamps from leaking into the next, and with nothing
        // claimed the status rests on the lines alone.
        int stamps[4][4] = {};
        int claimed[20] = {};
        for (const auto& [row, column] : test.stamped) stamps[row][column] = 1;
        EXPECT_EQ(LuckyBinggoFrame::GetGiftSlostStatus(test.position, stamps, claimed), test.status) << test.what;
    }
    int stamps[4][4] = {};
    int claimed[20] = {};
    // The card is empty, so no line is complete; the non-zero entry by itself gives 2.
    claimed[7] = 91;
    EXPECT_EQ(LuckyBinggoFrame::GetGiftSlostStatus(7, stamps, claimed), 2) << "the item taken there";
}

}  // namespace
