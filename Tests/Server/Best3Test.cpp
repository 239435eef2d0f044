/*
 * Drives the best-of-three ladder through its request and answer messages, as a client would, and
 * checks what the server sends back. The base fixture asks for the player's standing, builds small
 * lineups and keeps them; the derived fixture also starts a fight in its setup, so its tests begin
 * with round one open. Control runs from keeping teams, through an offered rival and a challenge,
 * to loss reports and round finishes, and ends in score, rank and reward. State lives in the
 * player's account and inbox, so order matters: teams must be kept before a challenge, and the
 * rival must come from the current offer. Days and seasons go by through pass().
 */
#include <gmock/gmock.h>

#include <cstring>

#include "Net/Messages/Battle.h"
#include "Net/Messages/Best3.h"
#include "Server/Features/Role.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

constexpr int kRivals = 12;  // "Best3Ladder.xml"
constexpr int kShown = 5;
constexpr int kRefreshes = 5;  // "BestOfThree.xml"
constexpr int kAttempts = 6;
// The rivals hold consecutive ids from here, strongest first: with twelve of them the last id is
// kFirstRival + 11, and that one has a score of 0.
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
        // Value-initialised, so the unused hero slots, baseId and exp go out as zero. The server
        // fills in baseId and exp from the roster.
        Best3Lineup lineup{};
        const int heroes[] = {first, second, third};
        const uint8_t cells[] = {5, 1, 9};
        for (int team = 0; team < 3; ++team) {
            lineup.teams[team].count = 1;
            // Hero ids travel as one byte, so an id above 255 would wrap here and name another
            // hero.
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
    // One day off a season of fourteen leaves thirteen. The comparison is exact, so the clock must
    // not be rounded to days or start again with each request.
    pass(kSecondsPerDay);
    EXPECT_EQ(ask<MSG_RESP_BEST3_REMAIN_TIME>(MSG_REQUEST_BEST3REMAINTIME{}).secondsLeft,
              kSeasonSeconds - kSecondsPerDay);
}

TEST_F(ServerBest3, KeptTeamsComeBackFilledFromTheRosterAndRankThePlayer) {
    // The 500 is the knight's experience. The lineup sent never mentions it, so finding it in the
    // answer shows that the server read the roster.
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
    // This compares each byte, unused hero slots included, so those must be identical in both
    // answers, not just the heroes that count.
    EXPECT_EQ(0, std::memcmp(&got.lineup, &kept.lineup, sizeof(Best3Lineup)));
    EXPECT_EQ(info().rank, kRivals + 1u) << "ranked with a score of 0, after the rival of the same score";

    // Pages count from 0 and hold ten entries: page 1 starts at rank 11, so entries[2] is rank 13.
    // Thirteen ranked players therefore fill page 0 and three places of page 1, and page 2 is
    // already refused.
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
    // A valid lineup is kept first, so that the end of the test can tell a refusal that leaves it
    // alone from one that overwrites or clears it.
    ASSERT_EQ(keep(oneEach(knight, archer, mage)).result, 0);

    Best3Lineup sixInATeam = oneEach(knight, archer, mage);
    sixInATeam.teams[0].count = 6;
    Best3Lineup emptyTeam = oneEach(knight, archer, mage);
    emptyTeam.teams[1].count = 0;
    Best3Lineup offTheGrid = oneEach(knight, archer, mage);
    // Cells run from 1 to 9, so 10 is the first value past the grid.
    offTheGrid.teams[2].heroes[0].cell = 10;
    Best3Lineup sameCell = oneEach(knight, archer, mage);
    sameCell.teams[0].count = 2;
    // The healer stands in no other team and is of another kind than the rest, so the shared cell
    // 5 is the one rule this lineup breaks.
    sameCell.teams[0].heroes[1] = {.cell = 5, .heroId = static_cast<uint8_t>(healer)};
    // Each case departs from the kept lineup in one respect. The id 200 works as a missing hero as
    // long as the six heroes created above receive other ids.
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
    // EXPECT lets the remaining cases run after a failure, and the rule's text tells which one
    // failed.
    for (const auto& refused : cases) EXPECT_EQ(keep(refused.lineup).result, 2) << refused.rule;

    // The third team is the one to look at, because the first five cases put something other than
    // the mage there.
    const auto got = ask<MSG_RESP_BEST3_GET_LINEUP>(MSG_REQUEST_BEST3GETLINEUP{});
    EXPECT_EQ(got.lineup.teams[2].heroes[0].heroId, mage) << "the teams kept before";
}

TEST_F(ServerBest3, OnlyAnOfferedRivalsTeamsAreShownAndRefreshesRunOutForTheDay) {
    // The offer is read before the refresh, which replaces it. The same rival id is then asked
    // about on both sides of that change: result 0 while offered, 2 afterwards.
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

    // Counting starts at 1 because the refresh above already used one: four more make five, and
    // the sixth is refused. The refused one is not counted, so refreshesUsed stays at 5.
    for (int used = 1; used < kRefreshes; ++used) EXPECT_EQ(ask<MSG_RESP_BEST3_REFRESH>(MSG_REQUEST_BEST3REFRESH{}).result, 0);
    EXPECT_EQ(ask<MSG_RESP_BEST3_REFRESH>(MSG_REQUEST_BEST3REFRESH{}).result, 2) << "none left today";
    EXPECT_EQ(info().refreshesUsed, kRefreshes);
    pass(kSecondsPerDay);
    EXPECT_EQ(info().refreshesUsed, 0) << "a new day";
}

TEST_F(ServerBest3, AChallengeTakesAnAttemptAgainstAnOfferedRivalWithTeamsThatKeepTheRules) {
    const int knight = newHero(kKnight, 500), archer = newHero(kArcher), mage = newHero(kMage);
    // A granted challenge is answered by three messages, so this hands back the whole inbox
    // instead of one answer. It is returned by value, and later requests cannot change what a
    // caller holds.
    const auto challenge = [&](int64_t opponent, const Best3Lineup& lineup) {
        answersTo(MSG_REQUEST_BEST3BATTLE{.userId = player.userId, .opponentId = opponent, .lineup = lineup});
        return player.inbox;
    };
    const int64_t offered = info().opponents[0].userId;
    const auto refusal = [&](int64_t opponent, const Best3Lineup& lineup) {
        const auto inbox = challenge(opponent, lineup);
        // EXPECT is needed here, since an ASSERT may not be used in a function that returns a
        // value. An empty inbox then gives -1, which matches none of the expected codes, instead
        // of reading past the end.
        EXPECT_EQ(inbox.size(), 1u);
        return inbox.empty() ? -1 : inbox[0].as<MSG_RESP_BEST3_BATTLE_WITH_LINEUP>().result;
    };
    // This must run before keep(), as nothing later in the test takes the kept teams away again.
    // The refusal codes seen here are 1 for no kept teams, 2 for no attempts left, 3 for a rival
    // not on offer and 4 for a lineup that breaks a rule.
    EXPECT_EQ(refusal(offered, oneEach(knight, archer, mage)), 1) << "no teams kept yet";
    ASSERT_EQ(keep(oneEach(knight, archer, mage)).result, 0);
    EXPECT_EQ(refusal(kFirstRival - 1, oneEach(knight, archer, mage)), 3) << "not a rival";
    EXPECT_EQ(refusal(kFirstRival, oneEach(knight, archer, mage)), 3) << "the strongest rival, far from a score of 0";
    EXPECT_EQ(refusal(offered, oneEach(knight, knight, mage)), 4) << "a hero twice";

    // Sent in the order of attack: the third team first. The rival's teams come first, for the game sets the field up
    // from them before it places the player's heroes.
    const auto granted = challenge(offered, oneEach(mage, archer, knight));
    ASSERT_EQ(granted.size(), 3u);
    ASSERT_EQ(granted[0].id(), MSG_RESP_BEST3_BATTLE_OPPONENT::kId);
    const auto battle = granted[1].as<MSG_RESP_BEST3_BATTLE_WITH_LINEUP>();
    EXPECT_EQ(battle.result, 0);
    EXPECT_EQ(battle.attackerId, player.userId);
    EXPECT_EQ(battle.opponentId, offered);
    // The lineup sent with the challenge sets the order of the rounds: the mage leads here,
    // although the kept lineup has the knight first. Base id and experience are again filled in
    // from the roster.
    EXPECT_EQ(battle.lineup.teams[0].heroes[0].heroId, mage);
    EXPECT_EQ(battle.lineup.teams[2].heroes[0].baseId, kKnight);
    EXPECT_EQ(battle.lineup.teams[2].heroes[0].exp, 500);
    const auto opponent = granted[0].as<MSG_RESP_BEST3_BATTLE_OPPONENT>();
    const auto shown = ask<MSG_RESP_BEST3_OPPONENT_LINEUP>(MSG_REQUEST_BEST3OPPONENTLINEUP{.opponentId = offered});
    EXPECT_EQ(0, std::memcmp(&opponent.lineup, &shown.lineup, sizeof(Best3Lineup))) << "the teams the ladder showed";
    // The four refusals above cost nothing, so the granted challenge is the first attempt counted.
    EXPECT_EQ(granted[2].as<MSG_RESP_BEST3_SYN_NUMBER>().attemptsUsed, 1);

    // Five more challenges bring the count from one to six, and the seventh is refused. No round
    // is finished in between, so a fight left undecided does not block the next challenge, and the
    // offer stays good throughout.
    for (int used = 1; used < kAttempts; ++used) ASSERT_EQ(challenge(offered, oneEach(knight, archer, mage)).size(), 3u);
    EXPECT_EQ(refusal(offered, oneEach(knight, archer, mage)), 2) << "none left today";
    EXPECT_EQ(info().attemptsUsed, kAttempts);
    pass(kSecondsPerDay);
    EXPECT_EQ(info().attemptsUsed, 0);
}

TEST_F(ServerBest3, AChallengeInSomeoneElsesNameIsRefused) {
    const int knight = newHero(kKnight), archer = newHero(kArcher), mage = newHero(kMage);
    ASSERT_EQ(keep(oneEach(knight, archer, mage)).result, 0);
    const int64_t offered = info().opponents[0].userId;
    // Teams are kept and the rival is on offer, so the sender's id is the one thing that can cause
    // the refusal: 0 for no one, and the player's own id plus one for someone else.
    for (const int64_t sender : {int64_t{0}, player.userId + 1}) {
        const auto answer = ask<MSG_RESP_BEST3_BATTLE_WITH_LINEUP>(
            MSG_REQUEST_BEST3BATTLE{.userId = sender, .opponentId = offered, .lineup = oneEach(knight, archer, mage)});
        EXPECT_EQ(answer.result, MSG_RESP_BEST3_BATTLE_WITH_LINEUP::kNotYours);
    }
    EXPECT_EQ(info().attemptsUsed, 0) << "no attempt spent";
}

// A fight under way, round by round, as the game reports it.
class ServerBest3Fight : public ServerBest3 {
protected:
    // The number of heroes in each of a rival's teams. A round is won when this many have fallen
    // and the player still has a hero standing.
    static constexpr int kRivalTeam = 3;
    static constexpr int kHeroLost = 1;

    // The base setup comes first because the heroes belong to the account it prepares. A failed
    // ASSERT in SetUp makes GoogleTest skip the test body, so no test runs without a fight under
    // way.
    void SetUp() override {
        ServerBest3::SetUp();
        heroes = {newHero(kKnight), newHero(kArcher), newHero(kMage)};
        ASSERT_EQ(keep(oneEach(heroes[0], heroes[1], heroes[2])).result, 0);
        opponent = info().opponents[0].userId;
        const auto ids = answersTo(MSG_REQUEST_BEST3BATTLE{
            .userId = player.userId, .opponentId = opponent, .lineup = oneEach(heroes[0], heroes[1], heroes[2])});
        // In order: the rival's teams, the granted battle, and the count of attempts used.
        ASSERT_THAT(ids, testing::ElementsAre(2816, 2827, 2828));
    }
    // Sends one report for each fallen hero. The unit id is 0 in all of them, so a round is judged
    // by how many reports arrive, not by which unit they name.
    void rivalsFall(int count = kRivalTeam) {
        for (int fallen = 0; fallen < count; ++fallen)
            player.send(MSG_REQUEST_DEFENDERBATTLELOSING{.kind = kHeroLost, .unitId = 0});
    }
    // Names the fallen hero by id, which lets the server tell whether it belongs to the team of
    // the current round.
    void ownFalls(int heroId) { player.send(MSG_REQUEST_BATTLELOSING{.kind = kHeroLost, .unitId = heroId}); }
    std::vector<MessageBuffer> finishRound() {
        answersTo(MSG_REQUEST_FINISHBATTLE{});
        return player.inbox;
    }
    // A finish after the fight was decided is no round: it is refused as a finish that finds no battle.
    bool refusedAsNoBattle(const std::vector<MessageBuffer>& answers) {
        // The size is checked first, so an empty inbox gives false without touching answers[0],
        // and the id is checked before the bytes are read as that message.
        return answers.size() == 1 && answers[0].id() == MSG_RESP_FINISHBATTLE::kId &&
               answers[0].as<MSG_RESP_FINISHBATTLE>().refused == MSG_RESP_FINISHBATTLE::kRefused;
    }

    // The index is both the team and the round: heroes[0] is the whole first team, so its fall
    // loses the first round.
    std::vector<int> heroes;
    int64_t opponent = 0;
};

TEST_F(ServerBest3Fight, WinningTwoOfThreeRaisesTheScoreAndTheLevelWhoseRewardIsClaimedOnce) {
    rivalsFall();
    auto answers = finishRound();
    ASSERT_EQ(answers.size(), 1u);
    // Length 6, id 2818, won, the second round next.
    EXPECT_THAT(answers[0].bytes(), testing::ElementsAre(6, 0, 0x02, 0x0B, 1, 2));

    rivalsFall();
    ownFalls(heroes[1]);  // the second team's only hero: a draw of the field goes to the opponent
    answers = finishRound();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_THAT(answers[0].bytes(), testing::ElementsAre(6, 0, 0x02, 0x0B, 0, 3));

    ownFalls(heroes[0]);  // of the first team: not in this round, changes nothing
    rivalsFall(kRivalTeam + 2);  // more than the team holds counts as the team
    // The result is 16 bytes, low byte first: length, id 0x0B03 (2819), one byte for each round, a
    // zero byte that brings the score to offset 8, then 200 and 30 in four bytes each. The score
    // is 2 × 40 + 120 = 200.
    answers = finishRound();
    ASSERT_GE(answers.size(), 2u);
    // Won, lost, won; two rounds of 40 and the win's 120 at the first level's bonus of 0; 30 consumption score.
    EXPECT_THAT(answers[0].bytes(), testing::ElementsAre(16, 0, 0x03, 0x0B, 1, 0, 1, 0, 200, 0, 0, 0, 30, 0, 0, 0));
    const auto refreshed = answers[1].as<MSG_RESP_BEST3_WIN_REFRESH>();
    ASSERT_EQ(answers[1].id(), MSG_RESP_BEST3_WIN_REFRESH::kId);
    EXPECT_EQ(refreshed.score, 200);
    EXPECT_EQ(refreshed.opponentCount, kShown);
    EXPECT_EQ(balanceOf(Currency::ConsumptionScore), 30);
    EXPECT_TRUE(refusedAsNoBattle(finishRound())) << "a decided fight takes no further round";

    // A score of 200 reaches the second level and stands twelfth, after the rival of 200: 30 gems doubled.
    const MSG_RESP_BEST3_INFO after = info();
    EXPECT_EQ(after.score, 200);
    // Levels count from 0, so 1 is the second level.
    EXPECT_EQ(after.rewardLevel, 1);
    EXPECT_EQ(after.rank, 12u);
    EXPECT_EQ(after.rewardPending, 60u);
    // Read before the claim, so that the checks measure the gain of 60 whatever the account held.
    // The second claim must leave the balance where the first put it.
    const int gems = balanceOf(Currency::Credit);
    const auto claimed = ask<MSG_RESP_BEST3_REWARD>(MSG_REQUEST_BEST3REWARD{.userId = player.userId});
    EXPECT_EQ(claimed.result, MSG_RESP_BEST3_REWARD::kGiven);
    EXPECT_EQ(claimed.amount, 60);
    EXPECT_EQ(balanceOf(Currency::Credit), gems + 60);
    EXPECT_EQ(ask<MSG_RESP_BEST3_REWARD>(MSG_REQUEST_BEST3REWARD{.userId = player.userId}).result,
              MSG_RESP_BEST3_REWARD::kRefused);
    EXPECT_EQ(balanceOf(Currency::Credit), gems + 60);
    EXPECT_EQ(info().rewardPending, 0u);
}

TEST_F(ServerBest3Fight, LosingTheFirstTwoRoundsEndsTheFightWithoutAScoreBelowNothing) {
    // A round that runs out of time with heroes on both sides goes to the opponent.
    rivalsFall(kRivalTeam - 1);
    auto answers = finishRound();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_THAT(answers[0].bytes(), testing::ElementsAre(6, 0, 0x02, 0x0B, 0, 2));
    // Nothing is reported for this round, so both teams still stand and it is lost like the first.
    // Two losses decide the fight: the third round is never played, and its entry in the result
    // stays 0.
    answers = finishRound();
    ASSERT_GE(answers.size(), 1u);
    const auto result = answers[0].as<MSG_RESP_BEST3_BATTLE_RESULT>();
    ASSERT_EQ(answers[0].id(), MSG_RESP_BEST3_BATTLE_RESULT::kId);
    EXPECT_THAT(result.rounds, testing::ElementsAre(0, 0, 0));
    // The score stops at 0, and the message reports the change really made, 0, not -20.
    EXPECT_EQ(result.scoreGained, 0) << "the loss's 20 from a score of 0";
    EXPECT_EQ(result.consumptionScoreGained, 10u);
    EXPECT_TRUE(refusedAsNoBattle(finishRound()));
    EXPECT_EQ(info().score, 0);
    // The attempt was spent when the setup's challenge was granted, and losing does not give it
    // back.
    EXPECT_EQ(info().attemptsUsed, 1);
    EXPECT_EQ(ask<MSG_RESP_BEST3_REWARD>(MSG_REQUEST_BEST3REWARD{}).result, MSG_RESP_BEST3_REWARD::kRefused);
}

TEST_F(ServerBest3Fight, TheSeasonsRollOverIsToldAtOnceAndLeavesItsPrizeToClaim) {
    for (int round = 0; round < 2; ++round) {
        rivalsFall();
        finishRound();
    }
    // Two straight wins bring 2 × 40 + 120 = 200, the same as winning two rounds and losing one: a
    // lost round takes nothing off a won fight.
    ASSERT_EQ(info().score, 200);
    // The level's reward is claimed before the season ends, so the 60 pending afterwards can only
    // be the season's prize and not this reward carried over.
    ASSERT_EQ(ask<MSG_RESP_BEST3_REWARD>(MSG_REQUEST_BEST3REWARD{}).amount, 60);
    // With the inbox emptied, whatever is found below was sent by the server while time passed,
    // not in answer to an earlier request.
    player.inbox.clear();
    pass(kSeasonSeconds);
    const auto season = std::ranges::find(player.inbox, MSG_RESP_BEST3_REMAIN_TIME::kId, &MessageBuffer::id);
    ASSERT_NE(season, player.inbox.end()) << "heard without asking";
    EXPECT_EQ(season->as<MSG_RESP_BEST3_REMAIN_TIME>().secondsLeft, kSeasonSeconds);
    const auto told = std::ranges::find(player.inbox, MSG_RESP_BEST3_INFO::kId, &MessageBuffer::id);
    ASSERT_NE(told, player.inbox.end());
    EXPECT_EQ(told->as<MSG_RESP_BEST3_INFO>().score, 0);
    EXPECT_EQ(told->as<MSG_RESP_BEST3_INFO>().rewardPending, 60u) << "the second level's prize for the twelfth";
}

}  // namespace
}  // namespace server
