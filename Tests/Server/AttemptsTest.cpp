/*
 * Tests a pool of attempts that refills by one each period up to a cap. Attempts works on the
 * caller's two optionals, so the tests read the result there as well as through its methods.
 */
#include <gtest/gtest.h>

#include "Server/Features/Attempts.h"

namespace server {
namespace {

constexpr int kCap = 3;
constexpr Time kPeriod = 600;
constexpr Time kStart = 1'000'000;

TEST(ServerAttempts, ComeBackOneAPeriodFromTheFirstTakenUntilFull) {
    std::optional<int> left;
    std::optional<Time> nextAt;
    Attempts attempts(left, nextAt, kCap, kPeriod);
    // The empty count was filled up to the cap.
    EXPECT_EQ(left, kCap);
    EXPECT_EQ(attempts.secondsToNext(kStart), 0);

    attempts.take(kStart);
    attempts.take(kStart + 10);  // the clock runs from the first, taken while full
    attempts.take(kStart + 20);
    EXPECT_EQ(attempts.left(), 0);
    EXPECT_EQ(attempts.secondsToNext(kStart + 100), kPeriod - 100);
    attempts.take(kStart + 30);
    EXPECT_EQ(attempts.left(), 0);

    EXPECT_FALSE(attempts.catchUp(kStart + kPeriod - 1));
    // Two whole periods give back two attempts, and the next is due a full period after the
    // second.
    EXPECT_TRUE(attempts.catchUp(kStart + 2 * kPeriod));
    EXPECT_EQ(attempts.left(), 2);
    EXPECT_EQ(attempts.secondsToNext(kStart + 2 * kPeriod), kPeriod);
    EXPECT_TRUE(attempts.catchUp(kStart + 10 * kPeriod));
    EXPECT_EQ(attempts.left(), kCap);
    EXPECT_FALSE(nextAt.has_value());
}

TEST(ServerAttempts, APoolAboveItsNumberKeepsItWhenTheClockCatchesUp) {
    std::optional<int> left = kCap + 2;  // as a used item may leave it
    std::optional<Time> nextAt = kStart;
    Attempts attempts(left, nextAt, kCap, kPeriod);
    // Nothing is added to 5, so the answer is false, yet the clock stops.
    EXPECT_FALSE(attempts.catchUp(kStart + kPeriod));
    EXPECT_EQ(left, kCap + 2);
    EXPECT_FALSE(nextAt.has_value());

    // Filling sets the count to the cap, here down from 5 to 3.
    attempts.fill();
    EXPECT_EQ(left, kCap);
}

}  // namespace
}  // namespace server
