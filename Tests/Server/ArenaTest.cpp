/*
 * Checks the arena ladder, the league and the ranking boards by sending a game's requests and
 * reading the answers, while names, balances and other players are set directly on the accounts. A
 * ladder fight takes three requests in order: the challenge, the begin, and the end with its
 * result. Some tests leave one out to see what the server keeps. The expected ranks, totals and
 * pages follow from a field of 34 opponents with the player added as the 35th, so a change to that
 * field moves most of the numbers here.
 */
#include <gmock/gmock.h>

#include <map>

#include "Net/Messages/Battle.h"
#include "Net/Messages/Friend.h"
#include "Net/Messages/Guild.h"
#include "Net/Messages/Racing.h"
#include "Net/Messages/Role.h"
#include "Server/Features/Arena.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Role.h"
#include "Server/Features/Tasks.h"
#include "Server/Features/Wallet.h"
#include "Support/AccountTest.h"
#include "Support/WireClient.h"

namespace server {
namespace {

constexpr int kLadderSize = 34;  // the table's opponents; a new player stands below them
constexpr int kAttempts = 5;
constexpr Time kAttemptSeconds = 2 * kSecondsPerHour;
constexpr int kWinHonour = 12;  // "ArenaRoad.xml"
constexpr int kLossHonour = 3;
constexpr int kFootHonour = 120;                    // an hour at a rank from 31 to 100
constexpr int64_t kLowestOpponent = 9'100'000'034;  // the challenger at rank 34
// The ids run in different directions: the challenger's above ends in its rank, 34, while the
// strongest rival has the last number of ten, 10, and stands at rank 1.
constexpr int64_t kStrongest = 9'000'000'010;       // the strongest rival's lord, at rank 1

class ServerArena : public AccountTest {
protected:
    MSG_RESP_RACINGINFO3 ladder() { return ask<MSG_RESP_RACINGINFO3>(MSG_REQUEST_RACINGINFO{}); }
    // Result 0 means granted. The refusals met in these tests are 1 while the player's own fight
    // is under way, 2 with no attempts left, and 3 for an opponent not among those shown.
    MSG_RESP_RACINGBATTLE challenge(int64_t opponent) {
        return ask<MSG_RESP_RACINGBATTLE>(MSG_REQUEST_RACINGBATTLE{.opponentId = opponent});
    }
    // A granted fight, begun and ended with this result; the rank that the server then tells.
    uint32_t fight(int64_t opponent, int result, bool begin = true) {
        EXPECT_EQ(challenge(opponent).result, 0u);
        // Without the begin the fight is granted but never started, and the server gives its
        // reported result no effect.
        if (begin) ask<MSG_RESP_RACINGBEGIN>(MSG_REQUEST_RACINGBATTLEBEGIN{});
        // The rank may come among other messages, so the whole inbox is searched for it and not
        // just the first answer.
        const auto ids = answersTo(MSG_REQUEST_RACINGBATTLEEND{.result = result});
        for (const MessageBuffer& message : player.inbox)
            if (message.id() == MSG_RESP_RACINRANK::kId) return message.as<MSG_RESP_RACINRANK>().rank;
        // Ranks start at 1, so 0 says that no rank was told and fails a comparison with any
        // expected place.
        return 0;
    }
};

TEST_F(ServerArena, ANewPlayerStandsAtTheFootAndSeesTheFiveAboveWithTheirLineUps) {
    const auto answer = ladder();
    EXPECT_EQ(answer.rank, kLadderSize + 1u);
    EXPECT_EQ(answer.attemptsLeft, kAttempts);
    EXPECT_EQ(answer.honourPerHour, kFootHonour);
    EXPECT_EQ(answer.secondsToHonour, kSecondsPerHour);
    ASSERT_EQ(answer.opponentCount, 5);
    EXPECT_EQ(answer.reportCount, 0);
    // The ranks run 30, 31, 32, 33, 34: the best comes first, and the last entry stands right
    // above the player.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(answer.opponents[i].enemy.rank, kLadderSize - 4 + i);
    const RacingEnemyInfo3& lowest = answer.opponents[4].enemy;
    EXPECT_EQ(lowest.userId, kLowestOpponent);
    EXPECT_EQ(lowest.name.view(), "Osric Tarn");
    ASSERT_GE(lowest.heroCount, 1);
    EXPECT_EQ(lowest.portraitHeroId, lowest.heroes[0].baseId);
    EXPECT_LE(lowest.heroes[0].cell, 2);
    EXPECT_EQ(ladder().opponents[0].enemy.heroes[0].baseId, answer.opponents[0].enemy.heroes[0].baseId)
        << "line-ups come from the table, the same each time";
}

TEST_F(ServerArena, AWonFightSwapsThePlacesPaysHonourAndIsReported) {
    // Starting from zero, the balance shows just what the fights below pay.
    setBalanceOf(Currency::Honor, 0);
    constexpr unsigned kTop = kLadderSize - 4;  // the highest of the five shown
    const int64_t target = ladder().opponents[0].enemy.userId;
    EXPECT_EQ(fight(target, 1), kTop);
    EXPECT_EQ(balanceOf(Currency::Honor), kWinHonour);
    const auto after = ladder();
    EXPECT_EQ(after.rank, kTop);
    EXPECT_EQ(after.attemptsLeft, kAttempts - 1);
    ASSERT_EQ(after.reportCount, 1);
    EXPECT_EQ(after.reports[0].attacker, 1);
    // From rank 35 to rank 30 is a gain of five places.
    EXPECT_EQ(after.reports[0].placesChanged, 5);
    EXPECT_FALSE(after.reports[0].otherName.view().empty());
    // From rank 30 the player sees 25 to 29, so the last entry is 29.
    EXPECT_EQ(after.opponents[4].enemy.rank, kTop - 1) << "the five above the new place";

    // A loss keeps the place and pays the smaller honour; a fight left before it began pays nothing.
    EXPECT_EQ(fight(after.opponents[0].enemy.userId, 0), kTop);
    // 12 for the win and 3 for the loss make 15, and the fight that never begins leaves it at 15.
    EXPECT_EQ(balanceOf(Currency::Honor), kWinHonour + kLossHonour);
    EXPECT_EQ(fight(after.opponents[0].enemy.userId, 1, false), kTop) << "the rank is restated";
    EXPECT_EQ(ladder().rank, kTop) << "a win that never began changes nothing";
    EXPECT_EQ(balanceOf(Currency::Honor), kWinHonour + kLossHonour);
}

// A raid's replay and an arena fight's are named by their numbers: the two are numbered apart.
TEST_F(ServerArena, AFightIsNumberedApartFromTheRaidBeforeIt) {
    constexpr int64_t kFirstRival = 9'000'000'001;
    setBalanceOf(Currency::Money, 1000);
    const auto raid = ask<MSG_RESP_BATTLEPLAYER>(MSG_REQUEST_BATTLEPLAYER{.targetId = kFirstRival});
    ASSERT_EQ(raid.result, MSG_RESP_BATTLEPLAYER::kFound);
    ladder();
    const uint32_t fight = challenge(kLowestOpponent).reportId;
    EXPECT_NE(fight, 0u);
    EXPECT_NE(fight, raid.reportId);
}

// The achievement of arena wins counts each won fight, and no lost one.
TEST_F(ServerArena, WonFightsCountTowardTheArenaAchievement) {
    for (const int result : {MSG_REQUEST_RACINGBATTLEEND::kWon, MSG_REQUEST_RACINGBATTLEEND::kLost,
                             MSG_REQUEST_RACINGBATTLEEND::kWon}) {
        // The ladder is asked for before each fight because a win changes who may be challenged.
        // The player goes from 35 to 30, loses against 25 and stays, then beats 25 and takes that
        // place.
        fight(ladder().opponents[0].enemy.userId, result);
    }
    EXPECT_EQ(with([](Account& account) { return deedsDone(account, Feat::ArenaWins); }), 2);
}

TEST_F(ServerArena, RefusesWhatCannotBeFought) {
    // A new player at rank 35 is shown ranks 30 to 34, so rank 1 is out of reach. An id that
    // belongs to nobody gets the same answer.
    EXPECT_EQ(challenge(kStrongest).result, 3u) << "not among the opponents shown";
    EXPECT_EQ(challenge(12345).result, 3u);
    // This and the next check come before any challenge is granted; a granted fight would change
    // what the server answers.
    EXPECT_EQ(ask<MSG_RESP_RACINRANK>(MSG_REQUEST_RACINGBATTLEEND{.result = 1}).rank, kLadderSize + 1u)
        << "no fight granted: the rank is restated";
    EXPECT_EQ(ask<MSG_RESP_RACINGBEGIN>(MSG_REQUEST_RACINGBATTLEBEGIN{}).result, MSG_RESP_RACINGBEGIN::kNoFight)
        << "no fight granted to begin";

    // Losses keep the player at rank 35, so the same opponent stays among those shown and each of
    // the five challenges can be granted.
    for (int i = 0; i < kAttempts; ++i) fight(kLowestOpponent, 0);
    EXPECT_EQ(challenge(kLowestOpponent).result, 2u) << "no attempts left";
    pass(kAttemptSeconds);
    EXPECT_EQ(ladder().attemptsLeft, 1) << "one comes back each period";
    // The clock moved by exactly one period, which gave one attempt back, so the next is again a
    // full period away.
    EXPECT_EQ(ladder().secondsToAttempt, kAttemptSeconds);
}

// A game that goes away in the middle of a ladder fight finds it settled as lost when it logs in again, and may
// challenge at once; a fight granted and never begun is dropped. While a fight runs, the refusal names it.
TEST_F(ServerArena, AFightWhoseGameWentAwayIsLostAtTheNextLogin) {
    setBalanceOf(Currency::Honor, 0);
    const int64_t target = ladder().opponents[0].enemy.userId;
    ASSERT_EQ(challenge(target).result, 0u);
    ask<MSG_RESP_RACINGBEGIN>(MSG_REQUEST_RACINGBATTLEBEGIN{});
    EXPECT_EQ(challenge(target).result, 1u) << "the player's own fight is under way";

    // A second client logs in as the same guest, as a game does when it comes back. The first
    // client never ends its fight, so the login has to settle it.
    WireClient again{server};
    again.logInAsGuest();
    again.settle();
    const auto after = again.ask<MSG_RESP_RACINGINFO3>(MSG_REQUEST_RACINGINFO{});
    EXPECT_EQ(after.rank, kLadderSize + 1u) << "lost: the place is kept";
    // The lost fight has used up one of the five attempts.
    EXPECT_EQ(after.attemptsLeft, kAttempts - 1);
    ASSERT_EQ(after.reportCount, 1) << "the log shows the fight";
    EXPECT_EQ(after.reports[0].placesChanged, 0);
    EXPECT_EQ(balanceOf(Currency::Honor), kLossHonour);
    // This grants a fight that is deliberately not begun; the third login below finds it and must
    // drop it without a report or honour.
    EXPECT_EQ(again.ask<MSG_RESP_RACINGBATTLE>(MSG_REQUEST_RACINGBATTLE{.opponentId = target}).result, 0u);

    WireClient third{server};
    third.logInAsGuest();
    third.settle();
    EXPECT_EQ(third.ask<MSG_RESP_RACINGINFO3>(MSG_REQUEST_RACINGINFO{}).reportCount, 1)
        << "a fight never begun leaves no report";
    // The win is reported for the dropped fight, and the rank stays at 35.
    EXPECT_EQ(third.ask<MSG_RESP_RACINRANK>(MSG_REQUEST_RACINGBATTLEEND{.result = 1}).rank, kLadderSize + 1u)
        << "and can no longer be told";
    EXPECT_EQ(balanceOf(Currency::Honor), kLossHonour);
}

TEST_F(ServerArena, TheLadderPaysHonourEachHourByRank) {
    ladder();
    setBalanceOf(Currency::Honor, 0);
    pass(2 * kSecondsPerHour);
    // The clock jumps both hours at once and each is still paid. Rank 35 lies in the band from 31
    // to 100, so this is 2 * 120 = 240.
    EXPECT_EQ(balanceOf(Currency::Honor), 2 * kFootHonour);
    EXPECT_EQ(ask<MSG_RESP_RACINGAWARD>(MSG_REQUEST_RACINGAWARD{}).secondsToReward, kSecondsPerHour);
}

TEST_F(ServerArena, TheDefenceHoldsOnlyThePlayersOwnHeroesOnce) {
    const int hero = newHero(311);
    // The first entry is a proper one. The second and the fourth repeat the same hero in other
    // cells, and the third names hero 250, which this test never gives the player. One entry
    // remains, in cell 1: the first mention of a hero counts.
    MSG_REQUEST_UPDATERACINGHERO3 request{.count = 4};
    request.heroes[0] = {.baseId = static_cast<uint16_t>(hero), .cell = 1};
    request.heroes[1] = {.baseId = static_cast<uint16_t>(hero), .cell = 2};
    request.heroes[2] = {.baseId = 250, .cell = 0};
    request.heroes[3] = {.baseId = static_cast<uint16_t>(hero), .cell = 9};
    const auto answer = ask<MSG_RESP_RACINGHERO3>(request);
    ASSERT_EQ(answer.count, 1);
    EXPECT_EQ(answer.heroes[0].baseId, 311);
    EXPECT_EQ(answer.heroes[0].cell, 1);
}

TEST_F(ServerArena, TheLeagueRanksNamedPlayers) {
    with([](Account& account) { giveName(account, "Ada"); });
    // Page -1 asks for the page that holds the player, and the answer tells which one it was, here
    // 0.
    const auto ranking = ask<MSG_RESP_RANKINFO>(MSG_REQUEST_PLAYERRANK{.kind = 3, .page = -1});
    EXPECT_EQ(ranking.kind, 3);
    EXPECT_EQ(ranking.page, 0);
    ASSERT_EQ(ranking.count, 1);
    EXPECT_EQ(ranking.entries[0].name.view(), "Ada");
    EXPECT_EQ(ranking.ownRank, 1);
}

// The power board holds the named players among the ten rival cities (450 to 18,000 battle power) and the ladder's
// twenty-four challengers (120 to 13,680), of whom ten stand above 5,000 and none below 120.
TEST_F(ServerArena, ThePowerBoardRanksPlayersAmongTheRivalsAndFindsTheOwnPage) {
    // The kinds used in these tests are 0 for power, 1 for the player's own ladder, 2 for titles
    // and 3 for the league. Pages count from 0 and hold ten entries.
    const auto rank = [&](int page) { return ask<MSG_RESP_RANKINFO>(MSG_REQUEST_PLAYERRANK{.kind = 0, .page = page}); };
    EXPECT_EQ(rank(-1).total, 34) << "no name, no place";
    EXPECT_EQ(rank(-1).ownRank, 0);
    with([](Account& account) { giveName(account, "Ada"); });
    setBalanceOf(Currency::BattlePower, 5000);
    const auto first = rank(-1);
    EXPECT_EQ(first.total, 35);
    EXPECT_EQ(first.page, 1);
    // Sixteen stand above 5,000, so the player has index 16 from the top: page 16 / 10 = 1, entry
    // 16 % 10 = 6.
    EXPECT_EQ(first.ownRank, 17);
    ASSERT_EQ(first.count, 10);
    EXPECT_EQ(first.entries[6].name.view(), "Ada");
    EXPECT_EQ(first.entries[6].power, 5000);
    EXPECT_EQ(first.entries[7].attackBarred, 1) << "a challenger keeps no city to raid";
    EXPECT_EQ(first.entries[7].barredFor, RankEntry::kNoCity);
    const auto top = rank(0);
    EXPECT_EQ(top.entries[0].name.view(), "Warlord Kest");
    EXPECT_EQ(top.entries[0].power, 18000);
    EXPECT_EQ(top.entries[0].userId, kStrongest);
    EXPECT_EQ(top.entries[0].attackBarred, 0);
    // Below the weakest challenger's 120, so the player comes last of 35. Index 34 is entry 4 of
    // page 3.
    setBalanceOf(Currency::BattlePower, 100);
    const auto last = rank(-1);
    EXPECT_EQ(last.ownRank, 35);
    EXPECT_EQ(last.page, 3) << "the page that holds the player";
    ASSERT_EQ(last.count, 5) << "with the four above";
    EXPECT_EQ(last.entries[4].name.view(), "Ada");
    EXPECT_EQ(rank(9).page, 3) << "a page past the end gives the last";
    const auto titles = ask<MSG_RESP_RANKINFO>(MSG_REQUEST_PLAYERRANK{.kind = 2});
    EXPECT_EQ(titles.total, 35) << "the titles follow the power board";
    EXPECT_EQ(titles.entries[0].points, 7) << "a duke at 18,000";
}

// The boards are kept in order as players change, rather than worked out for each page.
TEST_F(ServerArena, TheBoardsFollowOtherPlayersChanges) {
    const auto rank = [&](int kind) {
        return ask<MSG_RESP_RANKINFO>(MSG_REQUEST_PLAYERRANK{.kind = kind, .page = -1});
    };
    with([](Account& account) { giveName(account, "Ada"); });
    setBalanceOf(Currency::BattlePower, 5000);
    EXPECT_EQ(rank(0).ownRank, 17);
    EXPECT_EQ(rank(3).total, 1) << "the asking player, without points";

    UserId other = 0;
    // Looks the account up by id on each call. The id is captured by reference, so the lambda can
    // be defined before the account exists, but it may only be called once the id is set.
    const auto change = [&](const std::function<void(Account&)>& deed) {
        EXPECT_TRUE(server.withWorld([&](World& world) { deed(*world.find(other)); }));
    };
    EXPECT_TRUE(server.withWorld([&](World& world) { other = world.createAccount().id(); }));
    // Power alone does not bring Bo onto the board; the total grows only when he gets a name.
    change([](Account& bo) { setBalance(bo, Currency::BattlePower, 5000); });
    EXPECT_EQ(rank(0).total, 35) << "no name, no place";
    change([](Account& bo) { giveName(bo, "Bo"); });
    const auto tied = rank(0);
    EXPECT_EQ(tied.total, 36);
    // Both have 5,000. The older account keeps rank 17 and Bo takes 18, which is entry 7 of page
    // 1.
    EXPECT_EQ(tied.ownRank, 17) << "the older account first";
    EXPECT_EQ(tied.entries[7].name.view(), "Bo");
    // While a shield keeps attackers from Bo, the board offers no attack on him.
    EXPECT_EQ(tied.entries[7].attackBarred, 0);
    change([](Account& bo) { bo.state<city::City>().protectedUntil = bo.now() + 3600; });
    EXPECT_EQ(rank(0).entries[7].attackBarred, 1) << "shielded";
    EXPECT_EQ(rank(0).entries[7].barredFor, RankEntry::kShielded) << "and the board says why";
    change([](Account& bo) { endProtection(bo); });
    EXPECT_EQ(rank(0).entries[7].attackBarred, 0);

    // More than the strongest rival's 18,000, so Bo moves from just below the player to the top
    // and pushes the player down to 18.
    change([](Account& bo) { setBalance(bo, Currency::BattlePower, 20000); });
    EXPECT_EQ(rank(0).ownRank, 18);
    const auto passed = ask<MSG_RESP_RANKINFO>(MSG_REQUEST_PLAYERRANK{.kind = 0, .page = 0});
    EXPECT_EQ(passed.entries[0].name.view(), "Bo");
    EXPECT_EQ(passed.entries[0].power, 20000);

    // winLeagueStep takes no step number, so the call before it names step 1 as the one being
    // fought.
    change([](Account& bo) {
        leagueRival(bo, 1);
        winLeagueStep(bo);
    });
    const auto league = rank(3);
    EXPECT_EQ(league.total, 2);
    EXPECT_EQ(league.entries[0].name.view(), "Bo");
    EXPECT_GT(league.entries[0].points, 0);
    // The player, still without points, now stands behind Bo, who has some.
    EXPECT_EQ(league.ownRank, 2);
}

// Members of one guild do not raid each other: the board bars the attack on a guild-mate and names his guild, and the
// server refuses the attack whatever a game sends.
TEST_F(ServerArena, AGuildMateIsBarredOnThePowerBoardAndCannotBeAttacked) {
    WireClient other{server};
    // The device name gives this client a guest account of its own; without it both clients would
    // share one and there would be no second player.
    other.logInAsGuest("other-device");
    other.settle();
    for (const UserId id : {player.userId, other.userId})
        EXPECT_TRUE(server.withWorld([&](World& world) {
            Account& account = *world.find(id);
            giveName(account, id == player.userId ? "Ada" : "Bo");
            // Equal power puts the two next to each other, at ranks 17 and 18 on the same page, so
            // Bo can be found on the page that holds the player.
            setBalance(account, Currency::BattlePower, 5000);
            setBalance(account, Currency::Money, 100000);
        }));
    // Asks for the board anew on each call, since the bar and the guild name change as the two
    // join the guild. If Bo is missing, the test is marked as failed and gets an empty entry to go
    // on with.
    const auto boEntry = [&] {
        const auto board = ask<MSG_RESP_RANKINFO>(MSG_REQUEST_PLAYERRANK{.kind = 0, .page = -1});
        for (const RankEntry& entry : Received(board, board.entries, board.count))
            if (entry.userId == other.userId) return entry;
        ADD_FAILURE() << "Bo is not on the player's page";
        return RankEntry{};
    };
    EXPECT_EQ(boEntry().attackBarred, 0);
    EXPECT_EQ(boEntry().guildName.view(), "");

    const auto guilds =
        ask<MSG_RESP_RANKCONSORTIA>(MSG_REQUEST_RANKCONSORTIA{.listKind = MSG_REQUEST_RANKCONSORTIA::kRanking});
    // The guild is found by its name, so no guild id is written into the test. If the name is not
    // listed, the value stays at kNoGuild and the assertion stops the test before a join is sent.
    int wardens = kNoGuild;
    for (const MSG_RESP_RANKCONSORTIA_TEMP& entry : Received(guilds, guilds.entries, guilds.count))
        if (entry.name.view() == "Ember Wardens") wardens = entry.guildId;
    ASSERT_NE(wardens, kNoGuild);
    EXPECT_EQ(ask<MSG_RESP_JOINCONSORTIA>(MSG_REQUEST_JOINCONSORTIA{.guildId = wardens}).result, 0u);
    // Clears what reached Bo's client since his login, so the answer read next belongs to his own
    // join.
    other.settle();
    other.inbox.clear();
    EXPECT_EQ(other.ask<MSG_RESP_JOINCONSORTIA>(MSG_REQUEST_JOINCONSORTIA{.guildId = wardens}).result, 0u);

    const RankEntry mate = boEntry();
    EXPECT_EQ(mate.attackBarred, 1) << "a guild-mate";
    EXPECT_EQ(mate.barredFor, RankEntry::kGuildMate);
    EXPECT_EQ(mate.guildName.view(), "Ember Wardens");
    // Exactly one message comes back, the refusal itself, and the next line reads that one from
    // the front of the inbox.
    EXPECT_THAT(answersTo(MSG_REQUEST_BATTLEPLAYER{.targetId = other.userId}), testing::ElementsAre(1018));
    EXPECT_EQ(player.inbox.front().as<MSG_RESP_BATTLEPLAYER>().result, MSG_RESP_BATTLEPLAYER::kNobody);
    EXPECT_EQ(balanceOf(Currency::Money), 100000) << "a refusal takes nothing";
}

TEST_F(ServerArena, TheLadderBoardIsThePlayersOwnLadder) {
    with([](Account& account) { giveName(account, "Ada"); });
    const auto own = ask<MSG_RESP_RANKINFO>(MSG_REQUEST_PLAYERRANK{.kind = 1, .page = -1});
    EXPECT_EQ(own.kind, 1);
    EXPECT_EQ(own.total, kLadderSize + 1);
    EXPECT_EQ(own.ownRank, kLadderSize + 1);
    // Rank 35 has index 34, so it is entry 4 of page 3. Ranks 31 to 35 share that page, and rank
    // 34 is entry 3.
    EXPECT_EQ(own.page, 3);
    ASSERT_EQ(own.count, 5) << "the foot of the ladder shares the player's page";
    EXPECT_EQ(own.entries[3].userId, kLowestOpponent);
    EXPECT_EQ(own.entries[3].name.view(), "Osric Tarn");
    EXPECT_EQ(own.entries[4].name.view(), "Ada");
    const auto top = ask<MSG_RESP_RANKINFO>(MSG_REQUEST_PLAYERRANK{.kind = 1, .page = 0});
    ASSERT_EQ(top.count, 10);
    EXPECT_EQ(top.entries[0].userId, kStrongest);
    EXPECT_FALSE(top.entries[0].name.view().empty());
    const auto third = ask<MSG_RESP_RANKINFO>(MSG_REQUEST_PLAYERRANK{.kind = 1, .page = 2});
    ASSERT_EQ(third.count, 10);
    // Page 2 holds ranks 21 to 30, so entry 9 is rank 30, the best opponent a new player may
    // challenge.
    EXPECT_EQ(third.entries[9].name.view(), "Zeb Harrow");
}

// A lord or a challenger has one battle power: the ladder fights with the one that the power board shows.
TEST_F(ServerArena, EveryOpponentFightsWithThePowerThatTheBoardShows) {
    with([](Account& account) { giveName(account, "Ada"); });
    std::map<int64_t, int> onTheBoard;
    // Thirty-five entries take four pages: three of ten and one of five.
    for (int page = 0; page < 4; ++page) {
        const auto board = ask<MSG_RESP_RANKINFO>(MSG_REQUEST_PLAYERRANK{.kind = 0, .page = page});
        for (const RankEntry& entry : Received(board, board.entries, board.count))
            onTheBoard[entry.userId] = entry.power;
    }
    // Repeated ids would collapse in the map, so this size also shows that each opponent is listed
    // once. It guards the lookups with at below, which throw for an id that is missing.
    ASSERT_EQ(onTheBoard.size(), kLadderSize + 1u);
    EXPECT_EQ(onTheBoard.at(kStrongest), 18000) << "the strongest lord, with his whole city";
    // Counts the comparisons, so that empty or short ladder pages cannot let the test pass without
    // checking all 35 entries.
    int compared = 0;
    for (int page = 0; page < 4; ++page) {
        const auto board = ask<MSG_RESP_RANKINFO>(MSG_REQUEST_PLAYERRANK{.kind = 1, .page = page});
        for (const RankEntry& entry : Received(board, board.entries, board.count)) {
            EXPECT_EQ(entry.power, onTheBoard.at(entry.userId)) << entry.name.view();
            ++compared;
        }
    }
    EXPECT_EQ(compared, kLadderSize + 1);
    // The arena screen is a third source of the same power, filled by another message than the two
    // boards.
    const auto shown = ladder();
    for (const RacingOpponentSlot& slot : Received(shown, shown.opponents, shown.opponentCount))
        EXPECT_EQ(slot.enemy.battlePower, onTheBoard.at(slot.enemy.userId)) << slot.enemy.name.view();
}

// Each step storms the next rival's city; a step won pays what the league screen promised.
TEST_F(ServerArena, TheLeagueIsFoughtStepByStep) {
    EXPECT_EQ(ask<MSG_RESP_LEAGUEPLAYER>(MSG_REQUEST_LEAGUEPLAYER{.step = 2}).opponentId, -1) << "not yet";
    // The step is answered by more than one message, the rival first and his city after him, so
    // the test looks at all the ids. The check of the first id comes before the front of the inbox
    // is read as that type.
    const auto ids = answersTo(MSG_REQUEST_LEAGUEPLAYER{.step = 1});
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), MSG_RESP_LEAGUEPLAYER::kId);
    EXPECT_EQ(player.inbox.front().as<MSG_RESP_LEAGUEPLAYER>().opponentId, 9'000'000'001);
    EXPECT_THAT(ids, testing::Contains(MSG_DBSERVER_ROLEINFO::kId)) << "the rival's city follows";

    setBalanceOf(Currency::BattlePower, 10000);
    setBalanceOf(Currency::Honor, 0);
    // The sum comes to 118.26, paid as 118, and the call returns the same amount that the balance
    // then shows.
    EXPECT_EQ(with([](Account& account) { return winLeagueStep(account); }), 118);  // (100 + 80) * 0.9 * 0.73
    EXPECT_EQ(balanceOf(Currency::Honor), 118);
    // Winning step 1 opens step 2, which was refused at the start. The fallback 0 stands for a
    // step that is still closed.
    EXPECT_EQ(with([](Account& account) { return leagueRival(account, 2).value_or(0); }), 2);
    // The points are earned before the player has a name. The board stays empty until then, and
    // after naming it shows 26, so nothing earned earlier is lost.
    EXPECT_EQ(ask<MSG_RESP_RANKINFO>(MSG_REQUEST_PLAYERRANK{.kind = 3}).count, 0) << "no name, no place";
    with([](Account& account) { giveName(account, "Ada"); });
    EXPECT_EQ(ask<MSG_RESP_RANKINFO>(MSG_REQUEST_PLAYERRANK{.kind = 3}).entries[0].points,
              26);  // (30 + 90) * 0.3 * 0.73
}

}  // namespace
}  // namespace server
