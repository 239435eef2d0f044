// The seasons of the guild modes: three phases, one season after another, from the clock alone.
#include <gmock/gmock.h>

#include "Server/Features/SeasonClock.h"

namespace server {
namespace {

TEST(SeasonClock, RunsItsThreePhasesOneSeasonAfterAnother) {
    // A season lasts 10 + 100 + 20 = 130 seconds, and season 1 opens at 1000, so 1130 opens season
    // 2.
    const SeasonClock clock({.signUp = 10, .war = 100, .between = 20}, 1000);
    // The rows sit on both sides of each phase's edge. 990 falls before the first opening and
    // counts as season 0; the last row is 50 seconds into season 8, 40 of them war, which leaves
    // 60.
    const struct {
        Time at;
        int64_t season;
        SeasonPhase phase;
        Time left;
        // Seconds to the next start or end of a war; from Between this adds the coming sign-up, as
        // 20 + 10 = 30 at 1110.
        Time untilWarChanges;
    } cases[] = {
        {990, 0, SeasonPhase::Between, 10, 20},   {1000, 1, SeasonPhase::SignUp, 10, 10},
        {1009, 1, SeasonPhase::SignUp, 1, 1},     {1010, 1, SeasonPhase::War, 100, 100},
        {1109, 1, SeasonPhase::War, 1, 1},        {1110, 1, SeasonPhase::Between, 20, 30},
        {1130, 2, SeasonPhase::SignUp, 10, 10},   {1000 + 130 * 7 + 50, 8, SeasonPhase::War, 60, 60},
    };
    for (const auto& moment : cases) {
        EXPECT_EQ(clock.seasonAt(moment.at), moment.season) << moment.at;
        EXPECT_EQ(clock.phaseAt(moment.at), moment.phase) << moment.at;
        EXPECT_EQ(clock.secondsLeft(moment.at), moment.left) << moment.at;
        EXPECT_EQ(clock.untilWarChanges(moment.at), moment.untilWarChanges) << moment.at;
    }
    // Even with all lengths zero, one second is left at the start.
    EXPECT_EQ(SeasonClock({.signUp = 0, .war = 0, .between = 0}, 0).secondsLeft(0), 1) << "no phase is empty";
}

}  // namespace
}  // namespace server
