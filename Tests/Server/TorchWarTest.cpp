// The torch war on the server: its season, grabs that run and arrive, the recharging counters, interceptions judged
// from the game's report, the rival guilds' own moves, and the reward.
#include <gmock/gmock.h>

#include <algorithm>
#include <span>

#include "Net/Messages/Battle.h"
#include "Net/Messages/Flame.h"
#include "Net/Messages/Guild.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

using testing::Contains;
using testing::Not;

// The player's usual guild. It lets him in at once, so a test can join before the sign-up ends or
// in the middle of the war.
constexpr int kOwnGuild = 1;  // "Ember Wardens": four of the content's members, who take anyone at once
constexpr int kStonewatch = 2;
// In seconds. Once a war has closed, the next one opens after kBetween and kSignUp together: 600 +
// 60 = 660.
constexpr Time kSignUp = 60, kWar = 60 * 60, kBetween = 10 * 60, kRecharge = 10 * 60;  // the server's defaults
constexpr int kRunner = 213;  // may grow to level 30; runs 90000 / 180 seconds
constexpr int kRunSeconds = 500;
constexpr int kLevel20 = 30000;  // experience
// Ten torches and four for each of five members, the content's four and the player: 30. This holds
// only if the player joins before the war opens. If he joins later, the guild fights with four
// members and 10 + 4 * 4 = 26.
constexpr int kOwnMaximum = 10 + 4 * 5;

// Puts the rivals' first move far beyond the longest of the quiet tests, which passes 6660
// seconds, so that torches change hands only through the player's own grabs and can be counted
// exactly.
Options Quiet() {
    Options options = LocalServerOptions();
    options.torchRivalMoveEvery = 1'000'000;
    return options;
}

// Rivals move every five seconds, for the tests that need runners to intercept or torches that
// change hands without the player.
Options Busy() {
    Options options = LocalServerOptions();
    options.torchRivalMoveEvery = 5;
    return options;
}

class TorchWar : public AccountTest {
protected:
    explicit TorchWar(Options options = Quiet()) : AccountTest(std::move(options)) {}

    void join(int guildId = kOwnGuild) {
        ASSERT_EQ(ask<MSG_RESP_JOINCONSORTIA>(MSG_REQUEST_JOINCONSORTIA{.guildId = guildId}).result, 0u);
    }
    MSG_RESP_FLAME_INFO info() { return ask<MSG_RESP_FLAME_INFO>(MSG_REQUEST_FLAMEINFO{}); }
    MSG_RESP_FLAME_GRAB grab(int heroId, int guildId = kStonewatch) {
        return ask<MSG_RESP_FLAME_GRAB>(MSG_REQUEST_FLAMEGRAB{.heroId = heroId, .guildId = guildId});
    }
    MSG_RESP_FLAME_GRAB_HERO heroes(int guildId = kStonewatch) {
        return ask<MSG_RESP_FLAME_GRAB_HERO>(MSG_REQUEST_FLAMEGRABHERO{.guildId = guildId});
    }
    MSG_RESP_FLAME_RANK ranking(int kind = 1) {
        return ask<MSG_RESP_FLAME_RANK>(MSG_REQUEST_FLAMERANK{.kind = static_cast<uint8_t>(kind)});
    }
    // The list is asked for anew at each call, and the runners are copied out of the answer, so
    // they outlive it but do not age with the clock: `secondsLeft` stays as it was when asked. The
    // copy stops at ten, whatever count the page gives.
    std::vector<FlameRunner> runners() {
        const auto page = ask<MSG_RESP_FLAME_DEFEND_LIST>(MSG_REQUEST_FLAMEDEFENDLIST{});
        EXPECT_EQ(page.result, 0);
        return {page.runners, page.runners + std::min<int>(page.runnerCount, 10)};
    }
    // Returns -1 for a guild that is not on the page, which no expected count of torches can
    // match.
    int heldBy(int guildId) {
        const MSG_RESP_FLAME_RANK page = ranking();
        for (const FlameRankEntry& entry : page.entries)
            if (static_cast<int>(entry.guildId) == guildId) return entry.held;
        return -1;
    }
    // A run is named by its owner and its run id together, both taken from the defend list.
    MSG_RESP_FLAME_DEFEND intercept(int heroId, const FlameRunner& runner) {
        return ask<MSG_RESP_FLAME_DEFEND>(MSG_REQUEST_FLAMEDEFEND{
            .heroId = heroId, .runnerId = runner.ownerId, .runId = static_cast<int32_t>(runner.runId)});
    }
    // The report is sent without waiting for an answer of its own. Settling before it keeps it
    // behind what was sent earlier, and settling after it lets a test check its effect straight
    // away.
    void report(bool won) {
        player.settle();
        player.send(MSG_REQUEST_FLAMEDEFENDRESULT{.won = static_cast<int8_t>(won)});
        player.settle();
    }
    // Lets the rival guilds move until one of their runners heads for the player's guild.
    FlameRunner awaitRunner() {
        // At most 200 waits of 5 seconds, 1000 in all. Even two such searches in one test end well
        // within the 3600 seconds of a war.
        for (int wait = 0; wait < 200; ++wait) {
            if (const std::vector<FlameRunner> list = runners(); !list.empty()) return list.front();
            pass(5);
        }
        ADD_FAILURE() << "no runner came";
        return {};
    }
};

class BusyTorchWar : public TorchWar {
protected:
    BusyTorchWar() : TorchWar(Busy()) {}
};

// Follows one whole cycle: sign-up, war, and the pause before the next. Nobody moves a torch, so
// the guild ends as it began, with 15 of its 30.
TEST_F(TorchWar, TheWarOpensRunsAndEndsOnTheServersClockWithTheGuildsStanding) {
    join();
    MSG_RESP_FLAME_INFO record = info();
    EXPECT_EQ(record.userId, player.userId);
    EXPECT_EQ(record.openSeconds, kSignUp);
    EXPECT_EQ(record.torchId, -1) << "no war yet";

    pass(kSignUp);
    record = info();
    EXPECT_EQ(record.openSeconds, 0u);
    EXPECT_EQ(record.closeSeconds, kWar);
    EXPECT_GE(record.torchId, 0);
    EXPECT_EQ(record.rankCount, kOwnMaximum);
    EXPECT_EQ(record.rankPosition, kOwnMaximum / 2);
    EXPECT_EQ(record.rewardMark, 0);
    const MSG_RESP_FLAME_RANK page = ranking();
    EXPECT_EQ(page.guildCount, 5) << "every guild of the content takes part";
    EXPECT_EQ(page.rankPosition, kOwnMaximum / 2);
    // Ranks count from 0 and agree with the order of the entries.
    for (uint16_t rank = 0; rank < page.guildCount; ++rank) EXPECT_EQ(page.entries[rank].rank, rank);

    pass(kWar);
    record = info();
    EXPECT_EQ(record.openSeconds, kBetween + kSignUp) << "until the next war";
    EXPECT_EQ(record.closeSeconds, 0);
    EXPECT_GE(record.torchId, 0) << "the last war's standing";
    EXPECT_EQ(record.rewardMark, 1);
    EXPECT_EQ(record.rewardCount, kOwnMaximum / 2);
    EXPECT_EQ(record.rewardRow, 3) << "half the torches: the row of 50 %";
}

TEST_F(TorchWar, AGrabRunsToTheOtherGuildAndBringsOneOfItsTorchesHome) {
    join();
    const int runner = newHero(kRunner, kLevel20);
    const int weak = newHero(kRunner);
    pass(kSignUp);
    MSG_RESP_FLAME_GRAB_HERO free = heroes();
    // This span looks into `free` itself and keeps the count of this moment. Once `free` is
    // assigned again, further down, a new span has to be made.
    const std::span ids(free.heroIds, free.heroCount);
    EXPECT_THAT(ids, Contains(runner));
    EXPECT_THAT(ids, Not(Contains(weak))) << "below level 20";
    EXPECT_EQ(grab(weak).result, MSG_RESP_FLAME_GRAB::kHeroBusy);
    EXPECT_EQ(grab(runner, kOwnGuild).result, MSG_RESP_FLAME_GRAB::kTorchGone) << "never from the own guild";

    const MSG_RESP_FLAME_GRAB sent = grab(runner);
    EXPECT_EQ(sent.result, MSG_RESP_FLAME_GRAB::kGrabbed);
    EXPECT_EQ(sent.heroId, static_cast<uint32_t>(runner));
    // The two refused grabs above cost nothing: only the one that set out is counted.
    EXPECT_EQ(sent.grabsUsed, 1);
    EXPECT_EQ(sent.grabCooldown, kRecharge);
    EXPECT_EQ(grab(runner).result, MSG_RESP_FLAME_GRAB::kHeroBusy) << "on its way already";
    free = heroes();
    EXPECT_THAT(std::span(free.heroIds, free.heroCount), Not(Contains(runner)));
    ASSERT_EQ(free.runningCount, 1);
    EXPECT_EQ(free.running[0].heroId, static_cast<uint32_t>(runner));
    EXPECT_EQ(free.running[0].totalSeconds, kRunSeconds);
    EXPECT_EQ(heroes(kOwnGuild + 2).runningCount, 0) << "only those heading for the chosen guild";

    // One second short of the 500 the torch must still be with Stonewatch. It changes hands on
    // arrival, not at the start: then 15 becomes 14 there and 16 at home.
    pass(kRunSeconds - 1);
    EXPECT_EQ(heroes().running[0].elapsedSeconds, kRunSeconds - 1);
    EXPECT_EQ(heldBy(kStonewatch), (10 + 4 * 5) / 2);
    pass(1);
    EXPECT_EQ(heroes().runningCount, 0);
    EXPECT_EQ(info().rankPosition, kOwnMaximum / 2 + 1);
    EXPECT_EQ(heldBy(kStonewatch), (10 + 4 * 5) / 2 - 1);
    EXPECT_EQ(heroes().heroCount, 1) << "the runner is free again";
}

TEST_F(TorchWar, TenGrabsADayComeBackOneAtATime) {
    join();
    std::vector<int> runners;
    // One hero more than there are grabs. A hero on the way would be refused as busy, so the
    // eleventh grab needs a free one to show that the counter is what stops it.
    for (int i = 0; i < 11; ++i) runners.push_back(newHero(kRunner, kLevel20));
    pass(kSignUp);
    for (int i = 0; i < 10; ++i) ASSERT_EQ(grab(runners[i]).result, MSG_RESP_FLAME_GRAB::kGrabbed) << i;
    EXPECT_EQ(grab(runners[10]).result, MSG_RESP_FLAME_GRAB::kNoGrabsLeft);
    const auto counted = [&] { return ask<MSG_RESP_FLAME_COUNT>(MSG_REQUEST_FLAMECOUNT{.userId = player.userId}); };
    EXPECT_EQ(counted().grabsUsed, 10);
    // All ten grabs were made at the same moment, yet only one comes back after 600 seconds, and
    // the wait for the next starts at 600 again.
    pass(kRecharge);
    EXPECT_EQ(counted().grabsUsed, 9);
    EXPECT_EQ(counted().grabCooldown, kRecharge);
    EXPECT_EQ(grab(runners[10]).result, MSG_RESP_FLAME_GRAB::kGrabbed);
    // The grab just made brought the count back to ten, so it takes ten steps of 600 seconds to
    // reach 0. The wait is also gone then, as nothing is left to recharge.
    pass(10 * kRecharge);
    EXPECT_EQ(counted().grabsUsed, 0);
    EXPECT_EQ(counted().grabCooldown, 0u);
    const auto other = ask<MSG_RESP_FLAME_COUNT>(MSG_REQUEST_FLAMECOUNT{.userId = player.userId + 1});
    EXPECT_EQ(other.userId, player.userId) << "never another's counters";
    EXPECT_EQ(other.grabsUsed, 0);
}

TEST_F(BusyTorchWar, RivalsRunAtTheGuildAndAnInterceptionIsJudgedFromTheGamesReport) {
    join();
    const int defender = newHero(kRunner, kLevel20);
    pass(kSignUp);
    FlameRunner runner = awaitRunner();
    EXPECT_GT(runner.secondsLeft, 0);
    EXPECT_NE(runner.guildName.view(), "Ember Wardens");
    EXPECT_FALSE(runner.ownerName.view().empty());

    MSG_RESP_FLAME_DEFEND fight = intercept(defender, runner);
    ASSERT_EQ(fight.result, MSG_RESP_FLAME_DEFEND::kFight);
    EXPECT_EQ(fight.heroId, static_cast<uint32_t>(defender));
    EXPECT_EQ(fight.runnerOwnerId, runner.ownerId);
    EXPECT_EQ(fight.runnerBaseId, runner.baseId);
    EXPECT_EQ(fight.runnerLevel, runner.level);
    EXPECT_LE(fight.runnerPosyCount, 4);
    EXPECT_EQ(fight.defencesUsed, 1);
    EXPECT_EQ(fight.defendCooldown, kRecharge);
    // Asks for the list afresh each time, so it tells whether the run is on show now. `runner` is
    // only a copy from earlier.
    const auto listed = [&](uint32_t runId) {
        const std::vector<FlameRunner> list = runners();
        return std::ranges::any_of(list, [&](const FlameRunner& each) { return each.runId == runId; });
    };
    EXPECT_FALSE(listed(runner.runId)) << "one interception at a time";
    EXPECT_EQ(intercept(defender, runner).result, MSG_RESP_FLAME_DEFEND::kUnderAttack);

    // A win reported before the count-in is over cannot be true: it counts as lost, and the runner runs on.
    report(true);
    EXPECT_TRUE(listed(runner.runId));
    // The lost fight leaves both sides free: the same hero may go for the same runner again.
    ASSERT_EQ(intercept(defender, runner).result, MSG_RESP_FLAME_DEFEND::kFight);
    // Takes the clock past the count-in, so that this time the win is believed.
    pass(40);
    report(true);
    EXPECT_FALSE(listed(runner.runId)) << "sent home empty-handed";

    // A battle whose outcome never comes back is lost after its time.
    runner = awaitRunner();
    ASSERT_EQ(intercept(defender, runner).result, MSG_RESP_FLAME_DEFEND::kFight);
    pass(3 + 180 + 31);
    // `secondsLeft` dates from before the 214 seconds passed. A runner with no more than that left
    // would have arrived by now and be off the list whatever became of the battle, so only a
    // longer run can be checked.
    if (runner.secondsLeft > 3 + 180 + 31) {
        EXPECT_TRUE(listed(runner.runId));
    }
}

TEST_F(BusyTorchWar, TheDefendListNeverShowsARunnerWithNoTimeLeftAndTheRivalsMoveTheTorches) {
    join();
    pass(kSignUp);
    const auto held = [&] {
        std::vector<int> all;
        const MSG_RESP_FLAME_RANK page = ranking();
        for (const FlameRankEntry& entry : page.entries) all.push_back(entry.held);
        return all;
    };
    const std::vector<int> before = held();
    // Steps of 7 seconds against moves every 5 make the looks fall at changing distances from the
    // moves. The 129 steps pass 903 seconds, all within the war.
    for (int second = 0; second < 900; second += 7) {
        pass(7);
        for (const FlameRunner& runner : runners()) EXPECT_GT(runner.secondsLeft, 0);
    }
    EXPECT_NE(held(), before);
}

TEST_F(TorchWar, OnlyAMemberOfAGuildAtWarGrabsDefendsAndClaimsItsReward) {
    const int runner = newHero(kRunner, kLevel20);
    // The war opens before the player joins, which fixes his guild's torches at those of four
    // members.
    pass(kSignUp);
    EXPECT_EQ(grab(runner).result, MSG_RESP_FLAME_GRAB::kTorchGone) << "outside any guild";
    EXPECT_EQ(ask<MSG_RESP_FLAME_DEFEND_LIST>(MSG_REQUEST_FLAMEDEFENDLIST{}).result,
              MSG_RESP_FLAME_DEFEND_LIST::kRefused);
    // The run is made up. Outside a guild the answer is kNotOpen, and only a member learns that
    // there is no such run.
    EXPECT_EQ(intercept(runner, {.ownerId = 1, .runId = 1}).result, MSG_RESP_FLAME_DEFEND::kNotOpen);
    join();
    EXPECT_EQ(intercept(runner, {.ownerId = 1, .runId = 1}).result, MSG_RESP_FLAME_DEFEND::kOver) << "no such run";
    using Reward = MSG_RESP_FLAME_REWARD;
    EXPECT_EQ(ask<Reward>(MSG_REQUEST_FLAMEREWARD{}).result, Reward::kRefused) << "nothing while the war runs";

    pass(kWar);
    const MSG_RESP_FLAME_INFO record = info();
    ASSERT_EQ(record.rewardMark, 1);
    // Read before the claim, so that the checks below see what the reward adds, whatever the guest
    // already had.
    const int honour = balanceOf(Currency::Honor), clips = balanceOf(Currency::HeroClip);
    const Reward given = ask<Reward>(MSG_REQUEST_FLAMEREWARD{});
    EXPECT_EQ(given.result, Reward::kGiven);
    // The guild began the war with four members: half of its 26 torches, each once for a half held.
    EXPECT_EQ(given.honour, 13);
    EXPECT_EQ(given.heroClips, 13);
    EXPECT_EQ(given.credits, 13);
    EXPECT_EQ(balanceOf(Currency::Honor), honour + 13);
    EXPECT_EQ(balanceOf(Currency::HeroClip), clips + 13);
    EXPECT_EQ(ask<Reward>(MSG_REQUEST_FLAMEREWARD{}).result, Reward::kRefused) << "once";
    // Claiming clears the mark that the war's end had set.
    EXPECT_EQ(info().rewardMark, 0);
}

}  // namespace
}  // namespace server
