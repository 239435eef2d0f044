// The best-of-three season, the player's teams as the rules keep them, the order of attack, and each round's heroes.
#include <limits>

#include "App/GameLogic.h"
#include "Data/Text.h"
#include "Model/DungePlayer.h"
#include "Model/ModelFixture.h"
#include "Model/Objects/Hero.h"
#include "Model/Player/Best3.h"
#include "Net/Messages/Best3.h"
#include "Net/Messages/Hero.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// One hero as the wire places it: a cell of the grid, the hero's id and its base id. The lineup
// answer is fed without base ids, so they stay 0 there, while the battle teams state them.
struct Entry {
    int cell;
    int heroId;
    int baseId = 0;
};

// Three teams in their wire form, starting at `at`: a count, then entries of 24 bytes.
std::string Teams(int at, const std::vector<std::vector<Entry>>& teams, std::vector<int> counts = {}) {
    // In the hex text "@n" moves on to byte n of the message. A team takes 220 bytes, 4 for its
    // count and room for nine entries of 24, so with `at` 16 the three teams start at 16, 236 and
    // 456 and end at 676.
    std::string hex;
    for (size_t team = 0; team < teams.size(); ++team) {
        const int start = at + 220 * static_cast<int>(team);
        // A count passed in `counts` goes out in place of the real number of entries; teams past
        // the end of `counts` state their true size.
        const size_t count = team < counts.size() ? counts[team] : teams[team].size();
        hex += "@" + std::to_string(start) + " " + Le(count, 1);
        for (size_t i = 0; i < teams[team].size(); ++i) {
            const Entry& entry = teams[team][i];
            hex += "@" + std::to_string(start + 4 + 24 * static_cast<int>(i)) + " " + Le(entry.cell, 1) +
                   Le(entry.heroId, 1) + Le(entry.baseId, 2);
        }
    }
    return hex;
}

std::vector<int> Heroes(const Best3LineupTeam& team) {
    std::vector<int> ids;
    for (int i = 0; i < team.count; ++i) ids.push_back(team.heroes[i].heroId);
    return ids;
}

std::vector<int> Queue(DungePlayer::Queue queue) {
    std::vector<int> ids;
    for (const Hero* hero : GetDungePlayer()->GetQueue(queue)) ids.push_back(static_cast<int>(hero->GetID()));
    return ids;
}

// The result points into `requests`, so the list must outlive it. A caller that reads the message
// keeps the list in a variable; a temporary list will do where the pointer is just compared with
// null.
const MessageBuffer* Sent(const std::vector<MessageBuffer>& requests, uint16_t id) {
    const auto found = std::ranges::find(requests, id, &MessageBuffer::id);
    return found == requests.end() ? nullptr : &*found;
}

class Best3 : public ModelTest {
protected:
    // Heroes 21 to 28 of different characters but 23, who is 22 a grade up; 29 is fodder.
    Best3() {
        // Base ids 211 and 212 are one character in two grades, which is what lets the team test
        // see a second grade refused.
        for (const auto& [heroId, baseId] : {std::pair{21, 201},
                                             {22, 211},
                                             {23, 212},
                                             {24, 221},
                                             {25, 231},
                                             {26, 241},
                                             {27, 311},
                                             {28, 321},
                                             {29, 503}})
            player.SetHeroListData(MSG_RESP_HEROINFO_TEMP{.baseId = static_cast<uint16_t>(baseId),
                                                          .heroId = static_cast<uint8_t>(heroId)});
    }
};

constexpr TextId kNoneLeftToday{34310};

}  // namespace

TEST_F(Best3, TheSeasonAskedForOnlyUpdatesTheDataAndItsOpponentsGoByRank) {
    player.GetBest3Info();
    // Loaded, 2 attempts used, a count of 9 opponents of which three are sent, ranked 5, 30 and 10.
    Feed(
        "3801 f40a 00 @8 0100000000000000 @29 0200 09 @32 1000000000000000 @76 05000000 "
        "@88 1100000000000000 @132 1e000000 @144 1200000000000000 @188 0a000000 @312");
    // The head 3801 f40a reads, low byte first, as length 0x138 = 312 and id 2804. Opponents are
    // 56 bytes apart from byte 32, with the rank 44 bytes into each.
    const MSG_RESP_BEST3_INFO& info = player.GetBest3State().info;
    EXPECT_EQ(info.userId, 0) << "only the data";
    EXPECT_EQ(player.GetBest3BattleNum(), 2);
    // The largest rank number comes first: 30, 10, 5. The stated count of 9 must not lead the sort
    // past the three that were sent.
    EXPECT_EQ(info.opponents[0].userId, 0x11);
    EXPECT_EQ(info.opponents[1].userId, 0x12);
    EXPECT_EQ(info.opponents[2].userId, 0x10);
}

TEST_F(Best3, RefreshesRunOutWhenTheServerSaysSo) {
    Feed("3001 fc0a 00 @16 02 @24 2100000000000000 @68 01000000 @80 2200000000000000 @124 09000000 @304");
    EXPECT_EQ(player.GetBest3State().info.opponentCount, 2);
    EXPECT_EQ(player.GetBest3State().info.opponents[0].userId, 0x22);

    EXPECT_NE(Sent(game.requestsOf([&] { EXPECT_TRUE(player.ReqBest3Refresh()); }), 2811), nullptr);
    // Result 2 means that none are left today. The player remembers it, so the next call fails at
    // once with a toast and sends nothing.
    Feed("3001 fc0a 02 @304");
    EXPECT_EQ(Sent(game.requestsOf([&] { EXPECT_FALSE(player.ReqBest3Refresh()); }), 2811), nullptr);
    EXPECT_EQ(Driver::toast(), GetTextInfo(kNoneLeftToday));
}

TEST_F(Best3, TeamsKeepFiveOwnedFightersAndOneHeroOfEachCharacter) {
    // Hero 27 stands in both teams, but in the first it comes sixth and is cut along with 28,
    // which leaves it free for the second. 23 is refused because 22, the same character, already
    // fights in team 1.
    Feed("a802 f60a " +
         Teams(16, {{{1, 21}, {2, 22}, {3, 24}, {4, 25}, {5, 26}, {6, 27}, {7, 28}},
                    {{1, 23}, {0, 28}, {2, 29}, {3, 99}, {4, 27}},
                    {}}) +
         "@680");
    const Best3Lineup& teams = player.GetBest3Lineup();
    EXPECT_THAT(Heroes(teams.teams[0]), ElementsAre(21, 22, 24, 25, 26)) << "the first five";
    EXPECT_THAT(Heroes(teams.teams[1]), ElementsAre(27))
        << "not a second grade of 22, a hero on no cell, fodder or a hero the player lacks";
    EXPECT_EQ(player.GetBest3EmptyLineup(), 1);

    // Team 1 goes third, team 2 first, team 3 second.
    const int order[] = {2, 0, 1};
    // `order` is indexed by team and holds the place: order[0] = 2 sends team 1 to place 2, at
    // byte 24 + 2 * 220 = 464. Read the other way round, it would put team 3 first.
    const auto asked = game.requestsOf([&] { player.AttackBest3Player(0x77, order, 3); });
    const MessageBuffer* battle = Sent(asked, 2826);
    ASSERT_NE(battle, nullptr);
    const auto bytes = battle->bytes();
    // 24 bytes before the teams and 3 * 220 for them make 684, filled up to a multiple of 8.
    ASSERT_EQ(bytes.size(), 688u);
    EXPECT_EQ(bytes[16], 0x77);
    EXPECT_EQ(bytes[24], 1) << "team 2 in place 0";
    EXPECT_EQ(bytes[24 + 4 + 1], 27);
    EXPECT_EQ(bytes[24 + 220], 0) << "team 3 in place 1";
    EXPECT_EQ(bytes[24 + 440], 5) << "team 1 in place 2";
    EXPECT_EQ(GetDungePlayer()->GetOpponetId(), 0x77);
    EXPECT_TRUE(game.requestsOf([&] { player.AttackBest3Player(0x78, order, 3); }).empty()) << "one at a time";
}

TEST_F(Best3, EachRoundSetsUpItsOwnTeamsAndARoundBeyondTheThirdSetsUpNone) {
    // The HUD hands each round on once its end has been shown; here it is handed on at once.
    const auto round = [](uint8_t next) {
        GetDungePlayer()->Server_RespBest3BattleRound(Stamped<MSG_RESP_BEST3_BATTLE_ROUND>({.result = 1, .nextRound = next}));
    };
    // The opponent's teams: a hero on a cell beyond the grid is left out.
    Feed("a802 000b " + Teams(16, {{{1, 1, 201}, {12, 2, 211}}, {{2, 3, 311}}, {{3, 4, 221}}}) + "@680");
    EXPECT_THAT(Queue(DungePlayer::Queue::Defenders), ElementsAre(1));
    round(2);
    EXPECT_THAT(Queue(DungePlayer::Queue::Defenders), ElementsAre(1)) << "no round before the battle has begun";

    // Both players' ids stand before the teams here, so the teams start at byte 32 and the message
    // is 0x2b8 = 696 bytes long.
    Feed("b802 0b0b 00 @8 " + Le(player.GetUserId(), 8) + "7700000000000000 " +
         Teams(32, {{{1, 21, 201}, {2, 22, 211}}, {{1, 24, 221}}, {{2, 25, 231}}}) + "@696");
    EXPECT_EQ(GameLogic::Instance()->GetState(), E_Game_State::Best3);
    EXPECT_EQ(player.GetBest3BattleNum(), 1);
    EXPECT_EQ(GetDungePlayer()->GetUserId(), 0x77);
    // The HUD has begun to send the opponent's heroes in, first of all.
    EXPECT_THAT(Queue(DungePlayer::Queue::Attackers), ElementsAre(21, 22));
    EXPECT_THAT(GetDungePlayer()->GetBattleHeroMap(), testing::SizeIs(3));
    const Hero* first = GetDungePlayer()->GetQueue(DungePlayer::Queue::Attackers).front();
    EXPECT_EQ(first->GetPlayerId(), player.GetUserId());
    EXPECT_GT(first->GetPosX(), 0);

    round(2);
    EXPECT_THAT(Queue(DungePlayer::Queue::Attackers), ElementsAre(24));
    EXPECT_THAT(Queue(DungePlayer::Queue::Defenders), ElementsAre(3));
    EXPECT_EQ(GetDungePlayer()->GetQueue(DungePlayer::Queue::Defenders).front()->GetPlayerId(), 0x77);
    // Heroes 24 and 3. Those of the first round must leave the map as well as the queues.
    EXPECT_THAT(GetDungePlayer()->GetBattleHeroMap(), testing::SizeIs(2));

    // Refused rounds leave the queues of round 2 as they were, and the battle can still go on to
    // round 3.
    round(4);
    round(0);
    EXPECT_THAT(Queue(DungePlayer::Queue::Attackers), ElementsAre(24)) << "rounds count from 1 to 3";
    EXPECT_THAT(Queue(DungePlayer::Queue::Defenders), ElementsAre(3));

    round(3);
    EXPECT_THAT(Queue(DungePlayer::Queue::Attackers), ElementsAre(25));
    EXPECT_THAT(Queue(DungePlayer::Queue::Defenders), ElementsAre(4));

    // The result: three rounds, 40 points.
    const int score = player.GetBest3State().info.score;
    // The gain is the first number, 0x28 = 40; the 10 behind it does not count towards the score.
    Feed("1000 030b 010001 @8 28000000 0a000000");
    EXPECT_EQ(player.GetBest3State().info.score, score + 40);
    // Gains past what a score holds stop at its largest.
    Feed("1000 030b 010001 @8 ffffff7f 0a000000");
    // 0x7fffffff is the largest int32_t itself, so a plain sum with the points already won would
    // overflow.
    Feed("1000 030b 010001 @8 ffffff7f 0a000000");
    EXPECT_EQ(player.GetBest3State().info.score, std::numeric_limits<int32_t>::max());
}

TEST_F(Best3, TheModeOpensAtItsBattlePowerAndFirstAsksForTheSeason) {
    // One point short of the threshold must send nothing; 9,000 itself is enough.
    player.SetBattlePower(8999);
    EXPECT_TRUE(game.requestsOf([&] { EXPECT_FALSE(player.GoToBest3Racing()); }).empty());
    EXPECT_EQ(Driver::toast(), "You need a battle power of 9,000.");

    player.SetBattlePower(9000);
    std::vector<uint16_t> ids;
    for (const MessageBuffer& sent : game.requestsOf([&] { EXPECT_TRUE(player.GoToBest3Racing()); }))
        ids.push_back(sent.id());
    EXPECT_THAT(ids, ElementsAre(2801, 2805, 2803)) << "the time left, the teams that the device lacks, the season";
}
