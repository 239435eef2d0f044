/*
 * Exercises three kinds of reward through a logged-in client: the daily one, those kept as bits,
 * and those for time online. Each test asks for a reward, moves the server's clock or changes the
 * city where needed, and compares the answer with the balance. Claims are repeated on purpose,
 * because an answer may look the same whether or not anything was paid.
 */
#include <gmock/gmock.h>

#include "Data/Records/Building.h"
#include "Net/Messages/Task.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

constexpr uint8_t kAccountBound = 5, kFirstTopUpTier = 9;
// A reward has two bits: kind 5 shows as bit 5 once done and as bit 21 once claimed, when bit 5 is
// cleared.
constexpr int kClaimedBitsFrom = 16;

class ServerRewardCentre : public AccountTest {
protected:
    MSG_RESP_GAINDAILYAWARD claimDay() { return ask<MSG_RESP_GAINDAILYAWARD>(MSG_REQUEST_GAINDAILYAWARD{}); }
    // With `claim` 0 the reward is reported as done, with 1 it is claimed. Either way the answer
    // restates the bits.
    uint32_t cash(uint8_t kind, int8_t claim) {
        return static_cast<uint32_t>(
            ask<MSG_RESP_GAINCASHAWARD>(MSG_REQUEST_GAINCASHAWARD{.claim = claim, .kind = kind}).rewardBits);
    }
};

TEST_F(ServerRewardCentre, TheDailyRewardIsPaidOnceADayToACityWithAnItemHouse) {
    EXPECT_EQ(role.loginDays, 1);
    EXPECT_EQ(role.dailyAwardState, 0);
    setBalanceOf(Currency::Honor, 0);
    EXPECT_EQ(claimDay().claimedToday, 0) << "no item house";
    EXPECT_EQ(balanceOf(Currency::Honor), 0);

    build(kItemHouse, 1);
    const MSG_RESP_GAINDAILYAWARD first = claimDay();
    EXPECT_EQ(first.loginDays, 1);
    EXPECT_EQ(first.claimedToday, 1);
    EXPECT_EQ(balanceOf(Currency::Honor), 100);
    claimDay();
    EXPECT_EQ(balanceOf(Currency::Honor), 100) << "once a day";

    // No new login happens here: the day count rises with the clock alone.
    pass(kSecondsPerDay);
    const MSG_RESP_GAINDAILYAWARD next = claimDay();
    EXPECT_EQ(next.loginDays, 2) << "a new day while logged in counts";
    EXPECT_EQ(next.claimedToday, 1);
}

TEST_F(ServerRewardCentre, AReportedRewardPaysOnceAndAPurchaseTierCannotBeReported) {
    setBalanceOf(Currency::Credit, 0);
    EXPECT_EQ(cash(kAccountBound, 1), 0u) << "not yet done";
    EXPECT_EQ(cash(kAccountBound, 0), 1u << kAccountBound);
    EXPECT_EQ(cash(kAccountBound, 1), 1u << (kAccountBound + kClaimedBitsFrom));
    EXPECT_EQ(balanceOf(Currency::Credit), 50);
    cash(kAccountBound, 1);
    EXPECT_EQ(balanceOf(Currency::Credit), 50);

    EXPECT_EQ(cash(kFirstTopUpTier, 0) & (1u << kFirstTopUpTier), 0u) << "only buying gems earns it";
}

TEST_F(ServerRewardCentre, OnlineAwardsFollowTheTimeSpentOnline) {
    const auto claim = [&] { return ask<MSG_RESP_GAINONLINEAWARD>(MSG_REQUEST_GAINONLINEAWARD{}); };
    EXPECT_EQ(claim().result, 1u) << "two minutes are not up";
    pass(120);
    const int gems = balanceOf(Currency::Credit);
    const MSG_RESP_GAINONLINEAWARD first = claim();
    EXPECT_EQ(first.result, 0u);
    EXPECT_EQ(first.stage, 1);
    EXPECT_EQ(balanceOf(Currency::Honor), 10);
    EXPECT_EQ(balanceOf(Currency::Credit), gems) << "two minutes earn no gems";
    EXPECT_EQ(claim().result, 1u) << "the next counts from the claim";
    // Each wait starts at the claim before it, so these four follow the first two minutes and make
    // five stages. Result 0 is paid, 1 too early, 2 none left.
    for (const Time minutes : {5, 15, 30, 60}) {
        pass(minutes * 60);
        EXPECT_EQ(claim().result, 0u);
    }
    EXPECT_EQ(claim().result, 2u) << "none left";
}

}  // namespace
}  // namespace server
