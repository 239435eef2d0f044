#include <gmock/gmock.h>

#include <cstring>

#include "Net/Messages/Best3.h"
#include "Server/Features/Role.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

constexpr int kRivals = 12;  // "Best3Ladder.xml"
constexpr int kShown = 5;
constexpr int kRefreshes = 5;  // "BestOfThree.xml"
constexpr int kAttempts = 6;
constexpr int64_t kFirstRival = 9'200'000'001;
constexpr uint32_t kSeasonSeconds = 14 * kSecondsPerDay;
// Kinds of different marks, a second grade of the first kind's mark, and a kind that only feeds others.
constexpr int kKnight = 201, kKnightGrown = 202, kArcher = 211, kMage = 221, kHealer = 231, kWisp = 501;

class ServerBest3 : public AccountTest {
protected:
    MSG_RESP_BEST3_INFO info() { return ask<MSG_RESP_BEST3_INFO>(MSG_REQUEST_BEST3INFO{}); }
    MSG_RESP_BEST3_SET_LINEUP keep(const Best3Lineup& lineup) {
        return ask<MSG_RESP_BEST3_SET_LINEUP>(MSG_REQUEST_BEST3SETLINEUP{.lineup = lineup});
    }
    // Three teams of one hero each, on cells 5, 1 and 9.
    Best3Lineup oneEach(int first, int second, int third) {
        Best3Lineup lineup{};
        const int heroes[] = {first, second, third};
        const uint8_t cells[] = {5, 1, 9};
        for (int team = 0; team < 3; ++team) {
            lineup.teams[team].count = 1;
            lineup.teams[team].heroes[0] = {.cell = cells[team], .heroId = static_cast<uint8_t>(heroes[team])};
        }
        return lineup;
    }
};

TEST_F(ServerBest3, ANewPlayerIsUnrankedAndOfferedFiveRivalsWithTheSeasonClock) {
    EXPECT_EQ(ask<MSG_RESP_BEST3_REMAIN_TIME>(MSG_REQUEST_BEST3REMAINTIME{}).secondsLeft, kSeasonSeconds);
    const MSG_RESP_BEST3_INFO answer = info();
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.userId, player.userId);
    EXPECT_EQ(answer.rank, 0u) << "not ranked before the teams are kept";
    EXPECT_EQ(answer.score, 0);
    EXPECT_EQ(answer.refreshesUsed, 0);
    ASSERT_EQ(answer.opponentCount, kShown);
    for (const Best3Opponent& opponent : std::span(answer.opponents).first(kShown)) {
        EXPECT_GE(opponent.userId, kFirstRival);
        EXPECT_LE(opponent.userId, kFirstRival + kRivals - 1);
        EXPECT_FALSE(opponent.name.view().empty());
        EXPECT_GT(opponent.faceHeroId, 0);
    }
    // The weakest rivals stand nearest a score of 0: the twelfth (score 0) ranks last.
    EXPECT_EQ(answer.opponents[0].userId, kFirstRival + kRivals - 1);
    EXPECT_EQ(answer.opponents[0].rank, static_cast<uint32_t>(kRivals));
    pass(kSecondsPerDay);
    EXPECT_EQ(ask<MSG_RESP_BEST3_REMAIN_TIME>(MSG_REQUEST_BEST3REMAINTIME{}).secondsLeft,
              kSeasonSeconds - kSecondsPerDay);
}

TEST_F(ServerBest3, KeptTeamsComeBackFilledFromTheRosterAndRankThePlayer) {
    const int knight = newHero(kKnight, 500), archer = newHero(kArcher), mage = newHero(kMage);
    const MSG_RESP_BEST3_SET_LINEUP kept = keep(oneEach(knight, archer, mage));
    ASSERT_EQ(kept.result, 0);
    const Best3LineupHero& first = kept.lineup.teams[0].heroes[0];
    EXPECT_EQ(kept.lineup.teams[0].count, 1);
    EXPECT_EQ(first.cell, 5);
    EXPECT_EQ(first.heroId, knight);
    EXPECT_EQ(first.baseId, kKnight);
    EXPECT_EQ(first.exp, 500);
    EXPECT_EQ(kept.lineup.teams[2].heroes[0].baseId, kMage);

    const auto got = ask<MSG_RESP_BEST3_GET_LINEUP>(MSG_REQUEST_BEST3GETLINEUP{});
    EXPECT_EQ(got.userId, player.userId);
    EXPECT_EQ(0, std::memcmp(&got.lineup, &kept.lineup, sizeof(Best3Lineup)));
    EXPECT_EQ(info().rank, kRivals + 1u) << "ranked with a score of 0, after the rival of the same score";

    const auto ranking = ask<MSG_RESP_BEST3_RANKING>(MSG_REQUEST_BEST3RANKING{.page = 1});
    EXPECT_EQ(ranking.result, 0);
    EXPECT_EQ(ranking.rankedCount, kRivals + 1u);
    EXPECT_EQ(ranking.page, 1u);
    const std::string own = with([](Account& account) { return nameOf(account); });
    EXPECT_EQ(ranking.entries[2].name.view(), own) << "the player stands thirteenth";
    EXPECT_EQ(ranking.entries[3].score, 0u) << "three on the second page, nothing after";
    EXPECT_EQ(ask<MSG_RESP_BEST3_RANKING>(MSG_REQUEST_BEST3RANKING{.page = 2}).result, 2) << "past the last page";
}

TEST_F(ServerBest3, TeamsThatBreakARuleAreRefusedAndTheKeptOnesStay) {
    const int knight = newHero(kKnight), grown = newHero(kKnightGrown), archer = newHero(kArcher),
              mage = newHero(kMage), healer = newHero(kHealer), wisp = newHero(kWisp);
    ASSERT_EQ(keep(oneEach(knight, archer, mage)).result, 0);

    Best3Lineup sixInATeam = oneEach(knight, archer, mage);
    sixInATeam.teams[0].count = 6;
    Best3Lineup emptyTeam = oneEach(knight, archer, mage);
    emptyTeam.teams[1].count = 0;
    Best3Lineup offTheGrid = oneEach(knight, archer, mage);
    offTheGrid.teams[2].heroes[0].cell = 10;
    Best3Lineup sameCell = oneEach(knight, archer, mage);
    sameCell.teams[0].count = 2;
    sameCell.teams[0].heroes[1] = {.cell = 5, .heroId = static_cast<uint8_t>(healer)};
    const struct {
        const char* rule;
        Best3Lineup lineup;
    } cases[] = {
        {"a hero in two teams", oneEach(knight, archer, knight)},
        {"two heroes of one kind", oneEach(knight, archer, grown)},
        {"a hero the player does not have", oneEach(knight, archer, 200)},
        {"no hero", oneEach(knight, archer, 0)},
        {"a hero that does not fight", oneEach(knight, archer, wisp)},
        {"more than five in a team", sixInATeam},
        {"an empty team", emptyTeam},
        {"a cell off the grid", offTheGrid},
        {"two heroes on one cell", sameCell},
    };
    for (const auto& refused : cases) EXPECT_EQ(keep(refused.lineup).result, 2) << refused.rule;

    const auto got = ask<MSG_RESP_BEST3_GET_LINEUP>(MSG_REQUEST_BEST3GETLINEUP{});
    EXPECT_EQ(got.lineup.teams[2].heroes[0].heroId, mage) << "the teams kept before";
}

TEST_F(ServerBest3, OnlyAnOfferedRivalsTeamsAreShownAndRefreshesRunOutForTheDay) {
    const MSG_RESP_BEST3_INFO before = info();
    const int64_t offered = before.opponents[0].userId;
    const auto shown = ask<MSG_RESP_BEST3_OPPONENT_LINEUP>(MSG_REQUEST_BEST3OPPONENTLINEUP{.opponentId = offered});
    EXPECT_EQ(shown.result, 0);
    EXPECT_EQ(shown.opponentId, offered);
    for (const Best3LineupTeam& team : shown.lineup.teams) {
        ASSERT_EQ(team.count, 3);
        EXPECT_GT(team.heroes[0].baseId, 0);
        EXPECT_GE(team.heroes[0].cell, 1);
        EXPECT_LE(team.heroes[0].cell, 9);
    }

    const auto refreshed = ask<MSG_RESP_BEST3_REFRESH>(MSG_REQUEST_BEST3REFRESH{});
    ASSERT_EQ(refreshed.result, 0);
    ASSERT_EQ(refreshed.opponentCount, kShown);
    EXPECT_NE(refreshed.opponents[0].userId, offered) << "the next rivals by score";
    EXPECT_EQ(ask<MSG_RESP_BEST3_OPPONENT_LINEUP>(MSG_REQUEST_BEST3OPPONENTLINEUP{.opponentId = offered}).result, 2)
        << "no longer offered";
    EXPECT_EQ(ask<MSG_RESP_BEST3_OPPONENT_LINEUP>(MSG_REQUEST_BEST3OPPONENTLINEUP{.opponentId = player.userId}).result,
              2);

    for (int used = 1; used < kRefreshes; ++used) EXPECT_EQ(ask<MSG_RESP_BEST3_REFRESH>(MSG_REQUEST_BEST3REFRESH{}).result, 0);
    EXPECT_EQ(ask<MSG_RESP_BEST3_REFRESH>(MSG_REQUEST_BEST3REFRESH{}).result, 2) << "none left today";
    EXPECT_EQ(info().refreshesUsed, kRefreshes);
    pass(kSecondsPerDay);
    EXPECT_EQ(info().refreshesUsed, 0) << "a new day";
}

TEST_F(ServerBest3, AChallengeTakesAnAttemptAgainstAnOfferedRivalWithTeamsThatKeepTheRules) {
    const int knight = newHero(kKnight, 500), archer = newHero(kArcher), mage = newHero(kMage);
    const auto challenge = [&](int64_t opponent, const Best3Lineup& lineup) {
        answersTo(MSG_REQUEST_BEST3BATTLE{.opponentId = opponent, .lineup = lineup});
        return player.inbox;
    };
    const int64_t offered = info().opponents[0].userId;
    const auto refusal = [&](int64_t opponent, const Best3Lineup& lineup) {
        const auto inbox = challenge(opponent, lineup);
        EXPECT_EQ(inbox.size(), 1u);
        return inbox.empty() ? -1 : inbox[0].as<MSG_RESP_BEST3_BATTLE_WITH_LINEUP>().result;
    };
    EXPECT_EQ(refusal(offered, oneEach(knight, archer, mage)), 1) << "no teams kept yet";
    ASSERT_EQ(keep(oneEach(knight, archer, mage)).result, 0);
    EXPECT_EQ(refusal(kFirstRival - 1, oneEach(knight, archer, mage)), 3) << "not a rival";
    EXPECT_EQ(refusal(kFirstRival, oneEach(knight, archer, mage)), 3) << "the strongest rival, far from a score of 0";
    EXPECT_EQ(refusal(offered, oneEach(knight, knight, mage)), 4) << "a hero twice";

    // Sent in the order of attack: the third team first.
    const auto granted = challenge(offered, oneEach(mage, archer, knight));
    ASSERT_EQ(granted.size(), 3u);
    const auto battle = granted[0].as<MSG_RESP_BEST3_BATTLE_WITH_LINEUP>();
    EXPECT_EQ(battle.result, 0);
    EXPECT_EQ(battle.attackerId, player.userId);
    EXPECT_EQ(battle.opponentId, offered);
    EXPECT_EQ(battle.lineup.teams[0].heroes[0].heroId, mage);
    EXPECT_EQ(battle.lineup.teams[2].heroes[0].baseId, kKnight);
    EXPECT_EQ(battle.lineup.teams[2].heroes[0].exp, 500);
    const auto opponent = granted[1].as<MSG_RESP_BEST3_BATTLE_OPPONENT>();
    const auto shown = ask<MSG_RESP_BEST3_OPPONENT_LINEUP>(MSG_REQUEST_BEST3OPPONENTLINEUP{.opponentId = offered});
    EXPECT_EQ(0, std::memcmp(&opponent.lineup, &shown.lineup, sizeof(Best3Lineup))) << "the teams the ladder showed";
    EXPECT_EQ(granted[2].as<MSG_RESP_BEST3_SYN_NUMBER>().attemptsUsed, 1);

    for (int used = 1; used < kAttempts; ++used) ASSERT_EQ(challenge(offered, oneEach(knight, archer, mage)).size(), 3u);
    EXPECT_EQ(refusal(offered, oneEach(knight, archer, mage)), 2) << "none left today";
    EXPECT_EQ(info().attemptsUsed, kAttempts);
    pass(kSecondsPerDay);
    EXPECT_EQ(info().attemptsUsed, 0);
}

}  // namespace
}  // namespace server
