// The guild battle on the server: its season clock, the groups, the raids on the members' cities and their scores,
// the rivals' own fights, and the season's reward.
#include <gmock/gmock.h>

#include <algorithm>

#include "Net/Messages/Battle.h"
#include "Net/Messages/Guild.h"
#include "Net/Messages/GuildBattle.h"
#include "Net/Messages/Soldier.h"
#include "Server/Features/Soldiers.h"
#include "Support/AccountTest.h"
#include "Support/Hex.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr int kContentGuild = 1;  // "Ember Wardens", which takes anyone at once
// The first opponent in the group of guild 1, and the guild whose members most of these tests
// challenge.
constexpr uint32_t kStonewatch = 2;
// In seconds: 60 to sign up, 10800 of war and 600 of rest. After a war the clock counts down the
// rest and the next sign-up together, 660 seconds.
constexpr int64_t kSignUp = 60, kWar = 3 * kSecondsPerHour, kBetween = 10 * 60;  // the server's defaults
constexpr int kChallenges = 5;                                                   // "ConsortiaBattle.xml"
// The highest building id that razeAndFinish() reports. A city with higher ids would not be razed
// completely.
constexpr int kMostBuildings = 200;
constexpr int kFootman = 1;
constexpr uint16_t kRoleInfo = MSG_DBSERVER_ROLEINFO::kId;

// The season moves when a test passes time: join() and then pass(kSignUp) lead into the war.
// Requests carry the player's own id, which the server compares with the connection's account, and
// tests of a foreign id build their requests by hand.
class ServerGuildBattle : public AccountTest {
protected:
    void join(int guildId = kContentGuild) {
        ASSERT_EQ(ask<MSG_RESP_JOINCONSORTIA>(MSG_REQUEST_JOINCONSORTIA{.guildId = guildId}).result, 0u);
    }
    MSG_RESP_CONSORTIA_BATTLE_TIME time() {
        return ask<MSG_RESP_CONSORTIA_BATTLE_TIME>(MSG_REQUEST_CONSORTIABATTLETIME{.userId = player.userId});
    }
    MSG_RESP_CONSORTIA_BATTLE_INFO info() {
        return ask<MSG_RESP_CONSORTIA_BATTLE_INFO>(MSG_REQUEST_CONSORTIABATTLEINFO{.userId = player.userId});
    }
    // The whole list, from all its parts.
    std::vector<ConsortiaBattleMember> members(uint32_t guildId) {
        player.settle();
        // Parts left from an earlier call would otherwise be added to the list a second time.
        player.inbox.clear();
        player.send(MSG_REQUEST_CONSORTIABATTLEMEMBER{.userId = player.userId, .guildId = guildId});
        player.settle();
        std::vector<ConsortiaBattleMember> list;
        for (const MessageBuffer& message : player.inbox) {
            if (message.id() != MSG_RESP_CONSORTIA_BATTLE_MEMBER::kId) continue;
            const auto& part = message.as<MSG_RESP_CONSORTIA_BATTLE_MEMBER>();
            EXPECT_EQ(part.error, 0);
            // Copies as many entries as the part's count names; the places behind them in its
            // array hold no members.
            list.insert(list.end(), part.members, part.members + part.count);
        }
        return list;
    }
    MSG_RESP_CONSORTIA_BATTLE challenge(int64_t targetId) {
        return ask<MSG_RESP_CONSORTIA_BATTLE>(MSG_REQUEST_CONSORTIABATTLE{.userId = player.userId, .targetId = targetId});
    }
    // Razes the city under attack and finishes: three stars.
    MSG_RESP_CONSORTIA_BATTLE_RESULT razeAndFinish() {
        player.settle();
        // The ids of the city's buildings are not looked up; each id from 1 to 200 is simply
        // reported as destroyed.
        for (int id = 1; id <= kMostBuildings; ++id)
            player.send(MSG_REQUEST_DEFENDERBATTLELOSING{.extra = id, .kind = 2, .unitId = 1});
        // Checks that the finish brings this one answer and no ordinary battle result beside it.
        // The answer stays at the front of the inbox, where the next line reads it.
        EXPECT_THAT(answersTo(MSG_REQUEST_FINISHBATTLE{}), ElementsAre(MSG_RESP_CONSORTIA_BATTLE_RESULT::kId))
            << "the finish's only answer";
        return player.inbox.front().as<MSG_RESP_CONSORTIA_BATTLE_RESULT>();
    }
    // A member of each opposing guild, and more of the strongest, at most `count`.
    std::vector<ConsortiaBattleMember> targets(size_t count) {
        std::vector<ConsortiaBattleMember> all;
        for (const auto& opponent : info().opponents)
            for (const ConsortiaBattleMember& member : members(opponent.guildId)) all.push_back(member);
        // The list runs guild by guild, strongest member first within each, and the cut keeps its
        // front. A count of 6 gives the five members of Stonewatch and the first of the next
        // guild.
        all.resize(std::min(all.size(), count));
        return all;
    }
};

TEST_F(ServerGuildBattle, TheSeasonSignsUpFightsAndRestsOnTheServersClock) {
    join();
    MSG_RESP_CONSORTIA_BATTLE_TIME clock = time();
    EXPECT_EQ(clock.userId, player.userId);
    EXPECT_EQ(clock.started, 0);
    EXPECT_EQ(clock.secondsLeft, kSignUp);
    // The value 1 stands for the time outside a war; a player without a guild gets 3 during one.
    EXPECT_EQ(info().disqualified, 1) << "no battle during the sign-up";

    pass(kSignUp);
    clock = time();
    EXPECT_EQ(clock.started, 1);
    EXPECT_EQ(clock.secondsLeft, kWar);
    const MSG_RESP_CONSORTIA_BATTLE_INFO record = info();
    EXPECT_EQ(record.userId, player.userId);
    EXPECT_EQ(record.disqualified, 0);
    EXPECT_EQ(record.wins, 0);
    // The player's guild heads a group that the other four content guilds fill.
    std::vector<uint32_t> opponents;
    for (const auto& guild : record.opponents) opponents.push_back(guild.guildId);
    // The own guild, 1, is not among its opponents.
    EXPECT_THAT(opponents, ElementsAre(2, 3, 4, 5));
    EXPECT_EQ(record.opponents[0].name.view(), "Stonewatch");
    EXPECT_EQ(record.opponents[0].bannerId, 5);
    EXPECT_GT(record.opponents[0].power, 0u);

    // Stops one second before the end, so the next second tests the very moment at which the war
    // closes.
    pass(kWar - 1);
    EXPECT_EQ(time().secondsLeft, 1u);
    pass(1);
    clock = time();
    EXPECT_EQ(clock.started, 0);
    EXPECT_EQ(clock.secondsLeft, kBetween + kSignUp) << "until the next war";
    EXPECT_EQ(info().disqualified, 1);
}

TEST_F(ServerGuildBattle, AChallengeRaidsTheMembersCityAndAWinScoresForPlayerAndGuild) {
    join();
    pass(kSignUp);
    const std::vector<ConsortiaBattleMember> stonewatch = members(kStonewatch);
    ASSERT_EQ(stonewatch.size(), 5u);
    EXPECT_EQ(stonewatch[0].name.view(), "Hedda Flint") << "strongest first";
    EXPECT_EQ(stonewatch[0].power, 5200u);
    // Other tests rely on this order when they take front() as the strongest and back() as the
    // weakest member.
    EXPECT_TRUE(std::ranges::is_sorted(stonewatch, std::greater{}, &ConsortiaBattleMember::power));

    // The go-ahead before the city, which the role record ends; the stake is 100 and a hundredth of the power.
    const std::vector<uint16_t> answers =
        answersTo(MSG_REQUEST_CONSORTIABATTLE{.userId = player.userId, .targetId = stonewatch[0].userId});
    // At least the go-ahead, something of the city and the role record; how many messages the city
    // takes is left open.
    ASSERT_GE(answers.size(), 3u);
    EXPECT_EQ(answers.front(), MSG_RESP_CONSORTIA_BATTLE::kId);
    EXPECT_EQ(answers.back(), kRoleInfo);
    const auto granted = player.inbox.front().as<MSG_RESP_CONSORTIA_BATTLE>();
    EXPECT_EQ(granted.kind, MSG_RESP_CONSORTIA_BATTLE::kGranted);
    EXPECT_EQ(granted.opponentId, stonewatch[0].userId);
    // The strongest member's power of 5200 gives 100 + 5200 / 100 = 152, the score that the win
    // brings below.
    EXPECT_EQ(granted.watchValue, 152u);
    EXPECT_EQ(player.await<MSG_DBSERVER_ROLEINFO>().name.view(), "Hedda Flint");

    const MSG_RESP_CONSORTIA_BATTLE_RESULT result = razeAndFinish();
    // The answer is compared byte by byte, so the order, the width and the padding of its fields
    // are held fixed along with their values.
    EXPECT_THAT(BytesOf(result), ElementsAreArray(Hex("2000 260c 000000000000000000000000 03 01 0000 98000000 "
                                                      "0000000000000000")));

    const MSG_RESP_CONSORTIA_BATTLE_INFO record = info();
    // The player's win is the guild's first score, so both stand at the same 152.
    EXPECT_EQ(record.score, 152u);
    EXPECT_EQ(record.guildScore, 152u);
    EXPECT_EQ(record.wins, 1);
    ASSERT_EQ(record.beatenCount, 1);
    EXPECT_EQ(record.beaten[0], stonewatch[0].userId);
    EXPECT_EQ(challenge(stonewatch[0].userId).kind, MSG_RESP_CONSORTIA_BATTLE::kAlreadyBeaten);

    // The ranking of the own guild: the player first, with the score.
    const auto page = ask<MSG_RESP_CONSORTIA_BATTLE_RANK>(
        MSG_REQUEST_CONSORTIABATTLERANK{.userId = player.userId, .guildId = kContentGuild, .page = kCBPageOfSelf});
    EXPECT_EQ(page.error, 0);
    // kCBPageOfSelf asks for the page on which the player stands, and the answer gives that page's
    // real number.
    EXPECT_EQ(page.page, 0);
    EXPECT_EQ(page.members[0].userId, player.userId);
    EXPECT_EQ(page.members[0].score, 152u);
}

TEST_F(ServerGuildBattle, AnswersComeInTheOrderOfTheirRequests) {
    join();
    pass(kSignUp);
    // Empties the inbox so that the four answers below are all it holds.
    player.settle();
    player.inbox.clear();
    // The four requests go out without waiting for an answer in between, so the order of the
    // answers is the server's doing.
    player.send(MSG_REQUEST_CONSORTIABATTLETIME{.userId = player.userId});
    player.send(MSG_REQUEST_CONSORTIABATTLEINFO{.userId = player.userId});
    player.send(MSG_REQUEST_CONSORTIABATTLEMEMBER{.userId = player.userId, .guildId = kStonewatch});
    player.send(MSG_REQUEST_CONSORTIABATTLERANK{.userId = player.userId, .guildId = kContentGuild, .page = kCBPageOfSelf});
    player.settle();
    EXPECT_THAT(player.inboxIds(), ElementsAre(MSG_RESP_CONSORTIA_BATTLE_TIME::kId, MSG_RESP_CONSORTIA_BATTLE_INFO::kId,
                                               MSG_RESP_CONSORTIA_BATTLE_MEMBER::kId, MSG_RESP_CONSORTIA_BATTLE_RANK::kId))
        << "the record before the ranking that the screen asks for after it";
}

TEST_F(ServerGuildBattle, ADefeatScoresNothingUsesNoChallengeAndGivesTheFallenSoldiersBack) {
    // The id of the barracks comes from the soldier information that the player receives after
    // logging in; losses have to name the building in which the soldier was housed.
    const int barracks = player.await<MSG_RESP_SOLDIERINFO>().buildingId;
    const auto housed = [&] { return with([&](Account& account) { return housedSoldiers(account, barracks, kFootman); }); };
    const int before = housed();
    // Two footmen are lost in the first fight, so at least two must be there.
    ASSERT_GE(before, 2);
    join();
    pass(kSignUp);
    const std::vector<ConsortiaBattleMember> stonewatch = members(kStonewatch);
    ASSERT_EQ(challenge(stonewatch.back().userId).kind, MSG_RESP_CONSORTIA_BATTLE::kGranted);
    // Each message books one fallen footman of these barracks.
    for (int fallen = 0; fallen < 2; ++fallen)
        player.send(MSG_REQUEST_BATTLELOSING{.extra = barracks, .kind = 0, .unitId = kFootman});
    player.settle();
    // The losses are taken from the account during the battle, before its outcome is known, so a
    // defeat has to give them back at the finish.
    EXPECT_EQ(housed(), before - 2);
    // Nothing was razed, so finishing here is a defeat.
    ASSERT_THAT(answersTo(MSG_REQUEST_FINISHBATTLE{}), ElementsAre(MSG_RESP_CONSORTIA_BATTLE_RESULT::kId));
    const auto result = player.inbox.front().as<MSG_RESP_CONSORTIA_BATTLE_RESULT>();
    EXPECT_EQ(result.won, 0);
    // The fight was valid for the guild battle although it brought no points.
    EXPECT_EQ(result.scored, 1);
    EXPECT_EQ(result.scoreGained, 0u);
    EXPECT_EQ(housed(), before) << "as the game books a lost fight";
    EXPECT_EQ(info().wins, 0);

    // A won fight keeps its losses.
    ASSERT_EQ(challenge(stonewatch.back().userId).kind, MSG_RESP_CONSORTIA_BATTLE::kGranted) << "may be tried again";
    player.send(MSG_REQUEST_BATTLELOSING{.extra = barracks, .kind = 0, .unitId = kFootman});
    ASSERT_GT(razeAndFinish().won, 0);
    // The count starts again from `before`, since the defeat returned both men, and the one lost
    // in the won fight stays lost.
    EXPECT_EQ(housed(), before - 1);
}

TEST_F(ServerGuildBattle, WithNoChallengesLeftTheChallengeIsRefused) {
    join();
    pass(kSignUp);
    // Five targets to use up the challenges and a sixth that has not been beaten, so that the last
    // refusal cannot be kAlreadyBeaten.
    const std::vector<ConsortiaBattleMember> chosen = targets(kChallenges + 1);
    ASSERT_EQ(chosen.size(), static_cast<size_t>(kChallenges + 1));
    for (int won = 0; won < kChallenges; ++won) {
        ASSERT_EQ(challenge(chosen[won].userId).kind, MSG_RESP_CONSORTIA_BATTLE::kGranted);
        ASSERT_GT(razeAndFinish().won, 0);
    }
    EXPECT_THAT(answersTo(MSG_REQUEST_CONSORTIABATTLE{.userId = player.userId, .targetId = chosen.back().userId}),
                ElementsAre(MSG_RESP_CONSORTIA_BATTLE::kId))
        << "and no city follows";
    // Kind 6 is the refusal for want of challenges.
    EXPECT_EQ(player.inbox.front().as<MSG_RESP_CONSORTIA_BATTLE>().kind, 6);
    EXPECT_EQ(info().wins, kChallenges);
}

TEST_F(ServerGuildBattle, TheRivalsFightOnTheServersClockSoTheGroupsRankingMoves) {
    join();
    pass(kSignUp);
    // Adds up the scores of the four opposing guilds, as it is not fixed which of them scores
    // first.
    const auto scores = [&] {
        int total = 0;
        for (const auto& guild : info().opponents) total += static_cast<int>(guild.score);
        return total;
    };
    EXPECT_EQ(scores(), 0);
    // The player raids nobody in these five minutes, so a score can come from nothing but the
    // rivals' own fights.
    for (int minute = 0; minute < 5; ++minute) pass(60);
    EXPECT_GT(scores(), 0);
}

TEST_F(ServerGuildBattle, OnlyAMemberOfAGroupedGuildFightsAndOnlyInItsOwnName) {
    // The war is on before the player joins, so the refusals that follow come from having no guild
    // and not from the season.
    pass(kSignUp);
    EXPECT_EQ(info().disqualified, 3) << "outside any guild";
    EXPECT_EQ(challenge(8'000'000'005).kind, MSG_RESP_CONSORTIA_BATTLE::kNotMember);
    // A member who joins during the war can take part at once, as his guild already stands in the
    // group.
    join();
    const int64_t someoneElse = player.userId + 1;
    // A request in another's name is answered with userId 0, not with that player's clock.
    EXPECT_EQ(ask<MSG_RESP_CONSORTIA_BATTLE_TIME>(MSG_REQUEST_CONSORTIABATTLETIME{.userId = someoneElse}).userId, 0);
    EXPECT_EQ(ask<MSG_RESP_CONSORTIA_BATTLE_INFO>(MSG_REQUEST_CONSORTIABATTLEINFO{.userId = someoneElse}).disqualified,
              3);
    // A target that the player could challenge in his own name, so the refusal comes from the
    // foreign userId alone.
    const ConsortiaBattleMember target = members(kStonewatch).front();
    EXPECT_EQ(ask<MSG_RESP_CONSORTIA_BATTLE>(MSG_REQUEST_CONSORTIABATTLE{.userId = someoneElse, .targetId = target.userId})
                  .kind,
              MSG_RESP_CONSORTIA_BATTLE::kNotMember);
    EXPECT_EQ(ask<MSG_RESP_CONSORTIA_BATTLE_MEMBER>(
                  MSG_REQUEST_CONSORTIABATTLEMEMBER{.userId = someoneElse, .guildId = kStonewatch})
                  .error,
              3);
    // Nor a member of the own guild, nor anyone outside the group.
    EXPECT_EQ(challenge(player.userId).kind, MSG_RESP_CONSORTIA_BATTLE::kNotMember);
    // Error 4 is for a guild that is not among the opponents, while a foreign userId gives 3.
    EXPECT_EQ(ask<MSG_RESP_CONSORTIA_BATTLE_MEMBER>(
                  MSG_REQUEST_CONSORTIABATTLEMEMBER{.userId = player.userId, .guildId = kContentGuild})
                  .error,
              4);
}

TEST_F(ServerGuildBattle, TheSeasonsRewardIsClaimedOnceAndTheLastSeasonStaysToBeSeen) {
    join();
    pass(kSignUp);
    // The strongest member, worth 152 points, so the reward can be measured against a known score.
    const ConsortiaBattleMember target = members(kStonewatch).front();
    ASSERT_EQ(challenge(target.userId).kind, MSG_RESP_CONSORTIA_BATTLE::kGranted);
    ASSERT_EQ(razeAndFinish().scoreGained, 152u);
    using Reward = MSG_RESP_CONSORTIA_BATTLE_REWARD;
    EXPECT_EQ(ask<Reward>(MSG_REQUEST_CONSORTIABATTLEREWARD{.userId = player.userId}).result, Reward::kRefused)
        << "nothing before the war ends";

    pass(kWar);
    const MSG_RESP_CONSORTIA_BATTLE_TIME clock = time();
    EXPECT_EQ(clock.started, 0);
    const int honour = balanceOf(Currency::Honor);
    // The clock's answer states the honour waiting to be claimed. It is read before the claim,
    // which sets it back to 0.
    const uint32_t reward = clock.rewardMark[0];
    EXPECT_EQ(clock.rewardMark[1], 0u) << "no exploits";
    EXPECT_GE(reward, 152u) << "with any bonus of the guild's place";
    // A claim in another's name is refused and leaves the player's own reward in place, since the
    // next claim still gets it.
    EXPECT_EQ(ask<Reward>(MSG_REQUEST_CONSORTIABATTLEREWARD{.userId = player.userId + 1}).result, Reward::kRefused);
    const Reward granted = ask<Reward>(MSG_REQUEST_CONSORTIABATTLEREWARD{.userId = player.userId});
    EXPECT_EQ(granted.result, Reward::kGranted);
    EXPECT_EQ(granted.honour, reward) << "as the reward's pop-up shows it";
    EXPECT_EQ(balanceOf(Currency::Honor), honour + static_cast<int>(reward));
    EXPECT_EQ(ask<Reward>(MSG_REQUEST_CONSORTIABATTLEREWARD{.userId = player.userId}).result, Reward::kRefused);
    EXPECT_EQ(time().rewardMark[0], 0u);

    // After the war info() answers that there is no battle; the finished season is read through
    // the INACTIVE requests instead. They still give the scores although the reward has been
    // claimed.
    const auto last = ask<MSG_RESP_CONSORTIA_BATTLE_INFO_INACTIVE>(
        MSG_REQUEST_CONSORTIABATTLEINFOINACTIVE{.userId = player.userId});
    EXPECT_EQ(last.state, MSG_RESP_CONSORTIA_BATTLE_INFO_INACTIVE::kQualified);
    EXPECT_EQ(last.guildScore, 152u);
    EXPECT_TRUE(std::ranges::any_of(last.opponents, [](const auto& guild) { return guild.guildId == kStonewatch; }));
    const auto page = ask<MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE>(
        MSG_REQUEST_CONSORTIABATTLERANKINACTIVE{.userId = player.userId, .guildId = kContentGuild, .page = kCBPageOfSelf});
    EXPECT_EQ(page.code, MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE::kPageFollows);
    EXPECT_EQ(page.members[0].userId, player.userId);
    EXPECT_EQ(page.members[0].score, 152u);
}

}  // namespace
}  // namespace server
