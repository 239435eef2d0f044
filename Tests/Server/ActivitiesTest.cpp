// The time-limited activities: a batch with a first, a middle and a last part; each tier reached is claimed once, with
// those below it, for gems and items; progress is told as it changes; and a new round starts afresh.
#include "Net/Messages/Activity.h"
#include "Server/Features/Activities.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

class ServerActivities : public AccountTest {
protected:
    // The answer is a batch of messages, so this sends and collects instead of asking for one.
    // Clearing the inbox first keeps older parts out, and the parts stay in order of arrival,
    // which the tests rely on when they read the front and the back.
    std::vector<MSG_RESP_ACTIVE_INFO> describe() {
        std::vector<MSG_RESP_ACTIVE_INFO> parts;
        player.settle();
        player.inbox.clear();
        player.send(MSG_REQUEST_ACTIVEINFO{});
        player.settle();
        for (const MessageBuffer& message : player.inbox)
            if (message.id() == MSG_RESP_ACTIVE_INFO::kId) parts.push_back(message.as<MSG_RESP_ACTIVE_INFO>());
        return parts;
    }
    // The request names an activity and no tier: one claim takes whatever is reached and not yet
    // taken, and the answer's sets are indexed by tier from 0.
    MSG_RESP_ACTIVE_REWARD claim(uint32_t id) {
        return ask<MSG_RESP_ACTIVE_REWARD>(MSG_REQUEST_ACTIVEREWARD{.activityId = id});
    }
};

TEST_F(ServerActivities, TheBatchFlagsItsFirstAndLastPartsAndCarriesEachActivityWithItsProgress) {
    const auto parts = describe();
    // Three parts are the fewest that show a first, a middle and a last. The assertion also guards
    // the indexing below, which would read past the end of a shorter batch.
    ASSERT_GE(parts.size(), 3u);
    EXPECT_EQ(parts.front().batchPosition, MSG_RESP_ACTIVE_INFO::kFirst);
    EXPECT_EQ(parts[1].batchPosition, MSG_RESP_ACTIVE_INFO::kMiddle);
    EXPECT_EQ(parts.back().batchPosition, MSG_RESP_ACTIVE_INFO::kLast);
    for (const MSG_RESP_ACTIVE_INFO& part : parts) {
        EXPECT_NE(part.activity.id, 0u);
        EXPECT_EQ(part.schedule.activityId, part.activity.id);
        EXPECT_GT(part.activity.endTime, server.now());
        EXPECT_TRUE(part.activity.kind == kLuckBingoActivity || part.activity.tiers[0].threshold > 0) << "tiers, but the card";
    }
    // Searches by id through the projection, so the test does not depend on where in the batch the
    // activity stands.
    const auto days = std::ranges::find(parts, kDaysOfPlayActivity, [](const auto& part) { return part.activity.id; });
    ASSERT_NE(days, parts.end());
    EXPECT_EQ(days->schedule.progress, 1u) << "the login's day";
}

TEST_F(ServerActivities, ATierReachedIsClaimedOnceWithThoseBelowItForGemsAndItems) {
    // The balance is noted before the claim, so the check measures the 20 gems paid and not what
    // the account began with.
    const int gems = balanceOf(Currency::Credit);
    const MSG_RESP_ACTIVE_REWARD first = claim(kDaysOfPlayActivity);
    EXPECT_EQ(first.result, MSG_RESP_ACTIVE_REWARD::kGiven);
    EXPECT_EQ(first.sets[0].itemIds[0], 10);
    EXPECT_EQ(first.sets[1].itemIds[0], 0) << "the second tier is not reached";
    EXPECT_EQ(balanceOf(Currency::Credit), gems + 20);
    EXPECT_EQ(held(10), 2);
    const auto progress = player.await<MSG_RESP_ACTIVEUSERINFO>();
    EXPECT_EQ(progress.schedule.claimed, 1u);
    EXPECT_EQ(claim(kDaysOfPlayActivity).result, MSG_RESP_ACTIVE_REWARD::kRefused) << "taken";
    EXPECT_EQ(claim(99).result, MSG_RESP_ACTIVE_REWARD::kRefused) << "no such activity";

    // Three more heroes reach two tiers of the gathering at once; the game hears of the progress as it changes.
    describe();
    // Six heroes bring the progress to 8, so two were counted before them. The same base id serves
    // for all six, which shows that repeated heroes count too.
    for (int hero = 0; hero < 6; ++hero) newHero(211);
    player.send(MSG_REQUEST_ACTIVE{});
    player.settle();
    // Several progress messages may arrive, for other activities or for earlier counts. Each match
    // overwrites the one before, so the last is checked; if none comes, the progress stays 0 and
    // the check fails.
    MSG_RESP_ACTIVEUSERINFO told{};
    for (const MessageBuffer& message : player.inbox)
        if (message.id() == MSG_RESP_ACTIVEUSERINFO::kId &&
            message.as<MSG_RESP_ACTIVEUSERINFO>().schedule.activityId == kHeroGatheringActivity)
            told = message.as<MSG_RESP_ACTIVEUSERINFO>();
    EXPECT_EQ(told.schedule.progress, 8u) << "the last word is the count now";
    // A count of 8 reaches three tiers, and this one claim pays all of them: items 1, 2 and 3001.
    // The fourth set stays empty.
    const MSG_RESP_ACTIVE_REWARD heroes = claim(kHeroGatheringActivity);
    EXPECT_EQ(heroes.sets[0].itemIds[0], 1);
    EXPECT_EQ(heroes.sets[1].itemIds[0], 2);
    EXPECT_EQ(heroes.sets[2].itemIds[0], 3001);
    EXPECT_EQ(heroes.sets[3].itemIds[0], 0);
}

TEST_F(ServerActivities, ANewRoundStartsAfreshAndTheDaysOfPlayCountTheDaysOfIt) {
    EXPECT_EQ(claim(kDaysOfPlayActivity).result, MSG_RESP_ACTIVE_REWARD::kGiven);
    const uint32_t end = describe().front().activity.endTime;
    // The difference reaches the end of the round exactly, and the added day lands inside the next
    // one.
    pass(end - server.now() + kSecondsPerDay);
    const auto parts = describe();
    // The new end is counted from the old end, not from the moment of asking: one day into a round
    // of seven, six days remain.
    EXPECT_EQ(parts.front().activity.endTime, end + 7 * kSecondsPerDay);
    const auto days = std::ranges::find(parts, kDaysOfPlayActivity, [](const auto& part) { return part.activity.id; });
    ASSERT_NE(days, parts.end());
    EXPECT_EQ(days->schedule.claimed, 0u) << "a new round";
    EXPECT_EQ(days->schedule.progress, 1u) << "today, played while here";
    // The claim made in the old round does not block this one: progress 1 reaches the first tier
    // again.
    EXPECT_EQ(claim(kDaysOfPlayActivity).result, MSG_RESP_ACTIVE_REWARD::kGiven);
}

}  // namespace
}  // namespace server

namespace server {
namespace {

// Adds nothing to the account fixture; the name only groups the lamp's test apart from the other
// activities.
class ServerLamp : public AccountTest {};

TEST_F(ServerLamp, GemsBoughtEarnWishesThatAreMadeOnceOrTenAtATimeAndLogged) {
    EXPECT_EQ(ask<MSG_RESP_LAMP_WISH>(MSG_REQUEST_LAMPWISH{.activityId = int32_t{kLampActivity}}).result,
              MSG_RESP_LAMP_WISH::kRefused)
        << "no gems bought yet";
    // Counts the gems on the account directly, without a purchase. 1150 of them earn eleven
    // wishes: one is made next, the state then shows ten left, and the batch of ten uses those up.
    with([](Account& account) { countGemsForActivities(account, 1150); });
    const MSG_RESP_LAMP_WISH once = ask<MSG_RESP_LAMP_WISH>(MSG_REQUEST_LAMPWISH{.activityId = int32_t{kLampActivity}});
    EXPECT_EQ(once.result, MSG_RESP_LAMP_WISH::kWished);
    // The item is drawn by the server, so the check goes by the id in the answer. It asks for at
    // least the count, as the account may already hold some.
    EXPECT_GE(held(once.itemId), static_cast<int>(once.count));
    const auto state = player.await<MSG_RESP_UPDATE_LAMPWISH>().state;
    EXPECT_EQ(state.wishes, 10);
    EXPECT_EQ(state.progress, 1);
    EXPECT_EQ(state.charged, 1150);
    const MSG_RESP_LAMP_WISH_MULTI ten =
        ask<MSG_RESP_LAMP_WISH_MULTI>(MSG_REQUEST_LAMPWISH10{.activityId = int32_t{kLampActivity}, .count = 10});
    EXPECT_EQ(ten.result, MSG_RESP_LAMP_WISH_MULTI::kWished);
    // Slots are filled from 0, so an item in slot 9 stands for a full batch of ten.
    EXPECT_NE(ten.itemIds[9], 0);
    EXPECT_EQ(ask<MSG_RESP_LAMP_WISH>(MSG_REQUEST_LAMPWISH{.activityId = int32_t{kLampActivity}}).result,
              MSG_RESP_LAMP_WISH::kRefused)
        << "every wish is made";

    // Records come newest first, ten to a page. The batch of ten fills page 0, starting with its
    // last wish, and the single wish made before it falls to the first slot of page 1.
    const auto first = ask<MSG_RESP_LAMPWISH_RECORD>(MSG_REQUEST_LAMPWISHRECORD{.activityId = int32_t{kLampActivity}, .page = 0});
    EXPECT_EQ(first.records[0].itemId, static_cast<uint16_t>(ten.itemIds[9])) << "the newest first";
    EXPECT_NE(first.records[9].itemId, 0);
    const auto second = ask<MSG_RESP_LAMPWISH_RECORD>(MSG_REQUEST_LAMPWISHRECORD{.activityId = int32_t{kLampActivity}, .page = 1});
    EXPECT_EQ(second.records[0].itemId, static_cast<uint16_t>(once.itemId));
    EXPECT_EQ(second.records[1].itemId, 0) << "eleven wishes in all";

    // Eleven wishes reach the tiers of 1, 5 and 10.
    const auto taken = ask<MSG_RESP_GETREWARD_LAMPWISH>(MSG_REQUEST_LAMPWISHGETREWARD{.activityId = int32_t{kLampActivity}});
    EXPECT_EQ(taken.result, MSG_RESP_GETREWARD_LAMPWISH::kGiven);
    // Index 2 is the tier of 10, the highest that eleven wishes reach; the empty set after it
    // shows that a further tier is not paid early.
    EXPECT_NE(taken.sets[2].itemIds[0], 0);
    EXPECT_EQ(taken.sets[3].itemIds[0], 0);
    // No wish was made since the last claim, so no new tier is due.
    EXPECT_EQ(ask<MSG_RESP_GETREWARD_LAMPWISH>(MSG_REQUEST_LAMPWISHGETREWARD{.activityId = int32_t{kLampActivity}}).result,
              MSG_RESP_GETREWARD_LAMPWISH::kRefused);
}

}  // namespace
}  // namespace server
